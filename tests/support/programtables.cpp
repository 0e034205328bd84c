#include "programtables.h"

#include "sql.h"

#include <QMap>

bool createtables(const ScratchDatabase &scratch, const QStringList &tables)
{
    const QMap<QString, SqlStatement> creations{
        {"testers", TMySQLSyntax::createtesters()}, {"owners", TMySQLSyntax::createowners()},
        {"tests", TMySQLSyntax::createtests()},     {"protocols", TMySQLSyntax::createprotocols()},
        {"cameras", TMySQLSyntax::createcameras()}};
    bool made = true;
    for (const QString &table : tables)
        made = made && scratch.exec(creations.value(table, {"CREATE TABLE " + table + " (id INT)", {}}).text);
    if (tables.contains("protocols"))
        made = made && scratch.exec(TMySQLSyntax::insertdefaultprotocols().text);
    return made;
}
