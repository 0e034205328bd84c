/*
 * Creates and fills the program's tables on a scratch database and reads them back, all through
 * the scratch database's statements and its admin connection. The creation statements come from
 * TMySQLSyntax, keyed by table name in a map that is rebuilt at each call. createprogramtables can
 * therefore switch the global tableengine around that build. refuseupdate adds a trigger so that a
 * test can provoke a server error.
 */
#include "programtables.h"

#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Built at each call: the statements take the engine setting of that moment.
QMap<QString, SqlStatement> creations()
{
    return {{"testers", TMySQLSyntax::createtesters()}, {"owners", TMySQLSyntax::createowners()},
            {"tests", TMySQLSyntax::createtests()},     {"protocols", TMySQLSyntax::createprotocols()},
            {"cameras", TMySQLSyntax::createcameras()}};
}

} // namespace

bool createtables(const ScratchDatabase &scratch, const QStringList &tables)
{
    const QMap<QString, SqlStatement> statements = creations();
    bool made = true;
    for (const QString &table : tables)
        made = made && scratch.exec(statements.value(table, {"CREATE TABLE " + table + " (id INT)", {}}).text);
    // The default protocol rows go in only after every listed table exists, wherever protocols
    // sits in the list.
    if (tables.contains("protocols"))
        made = made && scratch.exec(TMySQLSyntax::insertdefaultprotocols().text);
    return made;
}

bool createprogramtables(const ScratchDatabase &scratch, TTableEngine engine)
{
    const TEngineName before = tableengine;
    // The engine changes only while the statements are built and is put back at once, so the
    // global setting is unchanged after the call.
    tableengine = engine;
    const QMap<QString, SqlStatement> statements = creations();
    tableengine = before;
    bool made = true;
    for (const QString &table : programtables)
        made = made && scratch.exec(statements.value(table).text);
    return made;
}

bool fillprogramtables(const ScratchDatabase &scratch)
{
    return scratch.exec(TMySQLSyntax::insertdefaultprotocols().text)
           && scratch.exec("INSERT INTO owners (First_name, Last_name, Telephone) VALUES"
                           " ('Ada', 'Lovelace', '1'), ('Bob', 'Marley', '2'), ('Cy', 'Young', '3')")
           && scratch.exec("INSERT INTO testers (First_name, Last_name, Email) VALUES"
                           " ('Tom', 'Tester', 't@x'), ('Una', 'User', 'u@x'), ('Val', 'Vee', 'v@x')")
           && scratch.exec("INSERT INTO cameras (Brand, Model, idbody, sn_lens, idowner, shutter,"
                           " lens_model, focal, max_diaph_values, nbr_speeds, type, format,"
                           " shutter_type, modelandidbody, sn_body) VALUES"
                           " ('B', 'M1', 'b1', 'l1', 1, 's', 'lm', '50mm', '2', 9, 't', 'f', 'st', 'M1-b1', 'S1'),"
                           " ('B', 'M2', 'b2', 'l2', 2, 's', 'lm', '50', '2', 9, 't', 'f', 'st', 'M2-b2', 'S2'),"
                           " ('B', 'M3', 'b3', 'l3', 9, 's', 'lm', '50', '2', 9, 't', 'f', 'st', 'M3-b3', 'S3')")
           && scratch.exec("INSERT INTO tests (place, date, testdevice, testresult, Times, Passed,"
                           " idcamera, idprotocol, idtester) VALUES"
                           " ('Paris', '2024-01-02 03:04:05', 'd', 'p1', 9, 0.5, 1, 1, 1),"
                           " ('Lyon', '2024-01-03 03:04:05', 'd', 'p1', 9, 1, 1, 2, 2),"
                           " ('Nice', '2024-01-04 03:04:05', 'd', 'p1', 9, 1, 2, 1, 2)");
}

QMap<int, QStringList> everyrow(const ScratchDatabase &scratch, const QString &table)
{
    QMap<int, QStringList> rows;
    QSqlQuery query(scratch.admin());
    if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(table)))
        return rows;
    while (query.next()) {
        QStringList values;
        for (int column = 0; column < query.record().count(); ++column)
            values << query.value(column).toString();
        // The first column's value, converted to int, keys the row. Rows that share a key keep
        // only the last one read, and a non-numeric first column gives 0.
        rows.insert(query.value(0).toInt(), values);
    }
    return rows;
}

bool refuseupdate(const ScratchDatabase &scratch, const QString &table, const QString &column, const QString &value)
{
    // The trigger is named refuse_ plus the table name, so a second call on the same table fails
    // on the existing name. SQLSTATE 45000 is the user-defined signal.
    return scratch.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE UPDATE ON %1 FOR EACH ROW "
                                       "IF NEW.%2 = '%3' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; "
                                       "END IF")
                            .arg(table, column, value));
}
