/*
 * Supplies the statements that build the newresults table, read from an embedded UTF-16 text, and
 * the two extra indexes the store adds.
 */
#include "sqliteaccessschema.h"

#include <QString>

namespace {

#include "newresults_sql.inc"

} // namespace

// One statement per line of the file.
QStringList newresultscreation()
{
    QStringList statements;
    // Blank lines are dropped, so each statement must sit on one line of the text.
    for (const QString &line : QString::fromUtf16(newresultssql).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            statements << line.trimmed();
    return statements;
}

QStringList newresultsindexes()
{
    return {QStringLiteral("CREATE INDEX IF NOT EXISTS mv_newresults_testunit ON newresults (testunit, protocole)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS mv_newresults_protocole"
                           " ON newresults (protocole, camera, testunit)")};
}
