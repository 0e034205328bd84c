/*
 * Builds the report's lines from the per-row results. Rows map to line numbers around the fixed
 * separator line, and each line's text comes from the message catalogue through the row's k.
 */
#include "diagnosereport.h"

#include "msgcatalog.h"

namespace {

constexpr int reportlines = 17;
constexpr int separatorline = rowspergroup + 1;

int reportline(int row) { return row < rowspergroup ? row + 1 : row + 2; }

QString linehead(int line) { return QString::number(line) + QStringLiteral(" : "); }

// The black text of a row not tested: the version not read, or no database chosen.
QString untestedtext(int row)
{
    if (row == rowversion)
        return msgtext(1355);
    if (row == rowagreement || row == rowmysqlstructure || row == rowprotocoltable)
        return msgtext(1354);
    return QString();
}

TReportLine rowline(int row, int result)
{
    // For rowhttp, k is 10, so a failure shows text 340 and a success text 370.
    const int k = diagrownames[row].k;
    const QString head = linehead(reportline(row));
    if (result == 0)
        return {head + msgtext(330 + k), reportred};
    if (result == 1)
        return {head + msgtext(360 + k), reportblue};
    // Every result other than 0 or 1 lands here, not only -1.
    return {head + untestedtext(row), reportblack};
}

} // namespace

QList<QString> emptyreport()
{
    QList<QString> lines;
    for (int line = 1; line <= reportlines; ++line)
        lines << linehead(line);
    return lines;
}

QList<TReportLine> diagnosisreport(const std::array<int, diagrowcount> &results)
{
    QList<TReportLine> lines;
    for (int row = 0; row < diagrowcount; ++row) {
        // The separator goes in before the first MySQL row, which gives 17 lines for 16 rows.
        if (row == rowspergroup)
            lines << TReportLine{linehead(separatorline) + msgtext(339), reportblack};
        lines << rowline(row, results[row]);
    }
    return lines;
}
