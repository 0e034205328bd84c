/*
 * Writes the result string from a window's row texts and reads each row's value back. The writer
 * turns measured texts into fields, joins pairs with "|" and groups with "-infra-" behind the
 * prefix. The reader finds each nominal's pair through the caller's finder and keeps a value only
 * if it is not "n/t" and mv::parsedecimal accepts it.
 */
#include "resultstring.h"

#include "numbers.h"

#include <cmath>

namespace {

const QString untested = QStringLiteral("n/t");
const QString pairseparator = QStringLiteral("|");
const QString infrafield = QStringLiteral("-infra");

QString prefix(qint32 protocol, bool extended)
{
    return QStringLiteral("p") + QString::number(protocol) + (extended ? QStringLiteral("-supra-")
                                                                       : QStringLiteral("-"));
}

QString pairs(const QList<TResultpair> &rows)
{
    QStringList written;
    for (const TResultpair &row : rows)
        written << row.nominal + QLatin1Char(':') + measuredfield(row.measured);
    return written.join(pairseparator);
}

// The text up to, not including, the first stop character (all of it without one).
QString upto(const QString &text, QChar stop)
{
    const qsizetype at = text.indexOf(stop);
    return at < 0 ? text : text.left(at);
}

// The value after the first ":" of the pair starting at position (1-based).
std::optional<QString> valueat(const QString &text, int position, bool endsatdash)
{
    if (position <= 0)
        return std::nullopt;
    // Example: in "p1-1000.00:998|500.00:n/t", position 4 gives segment "1000.00:998" and value
    // "998"; at the "500.00" pair the value "n/t" gives none.
    const QString segment = upto(text.mid(position - 1), QLatin1Char('|'));
    const qsizetype colon = segment.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    QString value = segment.mid(colon + 1);
    // The last supra pair has no "|" after it, so in display reading its segment runs on into
    // "-infra-". For "2000.00:1990-infra-1000.00:998", cutting at "-" leaves "1990".
    if (endsatdash)
        value = upto(value, QLatin1Char('-'));
    if (value == untested || !mv::parsedecimal(value))
        return std::nullopt;
    return value;
}

} // namespace

QString measuredfield(const QString &typed)
{
    const std::optional<float> value = mv::parsesingle(typed);
    // signbit also turns -0 into "n/t".
    if (!value || typed == QLatin1String("0") || std::signbit(*value))
        return untested;
    return typed;
}

QString writeresultstring(qint32 protocol, const QList<QList<TResultpair>> &groups)
{
    QStringList parts;
    for (const QList<TResultpair> &group : groups)
        parts << pairs(group);
    return prefix(protocol, groups.size() > 1) + parts.join(QStringLiteral("-infra-"));
}

QList<std::optional<QString>> readresultvalues(const QString &resultstring,
                                               const QList<QStringList> &groupnominals,
                                               TResultreading reading, TFieldfinder findfield)
{
    QList<std::optional<QString>> values;
    if (resultstring.size() < readableresultlength)
        return values;
    const QString dotted = QString(resultstring).replace(QLatin1Char(','), QLatin1Char('.'));
    const bool extended = groupnominals.size() > 1;
    for (qsizetype g = 0; g < groupnominals.size(); ++g) {
        const bool supra = extended && g == 0;
        const bool analysedsupra = supra && reading == TResultreading::analysis;
        const qsizetype infra = dotted.indexOf(infrafield);
        // In analysis, a string without "-infra" searches an empty text, so every supra row reads
        // none.
        const QString searched = analysedsupra ? (infra < 0 ? QString() : dotted.left(infra)) : dotted;
        for (const QString &nominal : groupnominals[g])
            values << valueat(searched, findfield(nominal, searched),
                              supra && reading == TResultreading::display);
    }
    return values;
}
