// One unit's rows of newresults, every column by name, for the report and the chart.

#include "sqliteaccess.h"

#include <QStringList>

namespace {

// Reads every newresults row of one test unit, ordered by idtest, and turns each into a map from
// column name to value, so callers find fields by name rather than by position.
const QStringList allcolumns = {
    "idtest", "testunit", "date", "location", "protocole", "camera", "nominal", "usernominal",
    "minus_1tiers_ev", "plus_1tiers_ev", "measured", "inrange", "testeur", "temperature",
    "humidity", "sensitivity", "tolerance", "interpretation"};

SqlStatement selectunitrowsstatement(int testunit)
{
    static const QString text = QStringLiteral("SELECT %1 FROM newresults WHERE testunit = ? ORDER BY idtest")
                                    .arg(allcolumns.join(QStringLiteral(", ")));
    return {text, {testunit}};
}

} // namespace

QList<QVariantMap> TDataModule2::selectunitrows(int testunit)
{
    QList<QVariantMap> named;
    for (const QVariantList &row : results.rows(selectunitrowsstatement(testunit))) {
        QVariantMap fields;
        // Keys come from allcolumns, the same list that built the SELECT, so position i is column
        // i; a row shorter than the list gives an invalid QVariant for the missing names.
        for (qsizetype i = 0; i < allcolumns.size(); ++i)
            fields.insert(allcolumns[i], row.value(i));
        named << fields;
    }
    return named;
}
