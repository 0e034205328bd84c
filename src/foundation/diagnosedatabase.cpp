/*
 * Compares the two databases with the structure the program expects. For the local table and each
 * MySQL table, the columns become a list of TActualColumn. structurematches checks that list
 * against a ttablestructure and calls back for the declared length of each text column. The file
 * also counts the named protocols and, for each protocol 1 to 10, checks the local test units and
 * the (unit, camera) pairs against the MySQL test counts, folding protocol 11 into protocol 1.
 * Database errors pass through to the caller; databaseerrornote turns the one being handled into a
 * short note.
 */
#include "diagnosedatabase.h"

#include "databaseerror.h"
#include "dataaccess.h"
#include "diagnosestructures.h"
#include "sqliteaccess.h"

#include <QSqlField>
#include <QSqlRecord>

#include <functional>

namespace {

const QString localtable = QStringLiteral("newresults");

// QSQLITE reports DATETIME as text: the declared type decides.
bool istexttype(const QString &declaredtype)
{
    const QString type = declaredtype.toUpper();
    return type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("TEXT"));
}

// The store keeps the default protocol 11 as protocol 1, so protocol 1 counts the
// MySQL tests of both.
int withdefaultprotocol(int protocol, const std::function<int(int)> &count)
{
    // Example: with 5 MySQL tests under protocol 1 and 2 under protocol 11, protocol 1 counts 7;
    // protocol 2 counts only its own.
    return count(protocol) + (protocol == 1 ? count(11) : 0);
}

QStringList distinctcameras(const QString &cameras)
{
    QStringList distinct;
    // Empty entries from ";;" or a trailing ";" are dropped, and the first spelling of a name seen
    // in another case is the one kept.
    for (const QString &camera : cameras.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!distinct.contains(camera, Qt::CaseInsensitive))
            distinct << camera;
    return distinct;
}

} // namespace

bool newresultsmatches(TDataModule2 &store)
{
    store.countresults();
    QList<TActualColumn> columns;
    for (const TColumnDeclaration &column : store.sqlitecolumns(localtable))
        columns << TActualColumn{column.name, istexttype(column.type)};
    // The expected table is sized to the 18 names of newresultsfields, so a local table with any
    // other column count fails before any length is asked for.
    return structurematches(tresultstable(int(newresultsfields.size())), store.sqlitecolumncount(localtable),
                            columns, [&store](const QString &column) {
                                return store.sqlitecolumnsize(localtable, column);
                            });
}

bool mysqltablematches(TDataModule1 &module, const ttablestructure &expected, const QString &table,
                       const QString &schema)
{
    const QSqlRecord record = module.mysqltablecolumns(table);
    QList<TActualColumn> columns;
    for (int i = 0; i < record.count(); ++i)
        columns << TActualColumn{record.fieldName(i), record.field(i).metaType().id() == QMetaType::QString};
    return structurematches(expected, module.mysqlcolumncount(table, schema), columns,
                            [&](const QString &column) { return module.mysqlcolumnsize(table, column, schema); });
}

int namedprotocolcount(TDataModule1 &module)
{
    module.openprotocols(TMySQLSyntax::selectallprotocols());
    mv::DbQuery &query = *module.ZQueryprotocoles;
    int named = 0;
    // Walks every row from the first; a row whose name is null or empty is not counted.
    for (query.first(); !query.eof(); query.next())
        if (!query.fieldbyname(QStringLiteral("name")).toString().isEmpty())
            ++named;
    return named;
}

TAgreement storeagreement(TDataModule1 &module, TDataModule2 &store)
{
    TAgreement agreement;
    for (int protocol = 1; protocol <= 10; ++protocol) {
        // The local unit count of a protocol must equal the MySQL test count exactly for the
        // protocol to agree.
        const int tests = withdefaultprotocol(protocol, [&](int p) { return module.counttestsprotocol(p); });
        if (store.countprotocoltestunits(protocol) == tests)
            ++agreement.units;
    }
    for (int protocol = 1; protocol <= 10; ++protocol) {
        QString cameras;
        // The returned number is the count of (unit, camera) pairs, and cameras is filled with the
        // camera names separated by ";".
        const int pairs = store.listtestunitcameras(protocol, cameras);
        int tests = 0;
        // Each camera is counted once even when it appears in several pairs, so the summed tests
        // of the distinct cameras are set against the number of pairs.
        for (const QString &camera : distinctcameras(cameras))
            tests += withdefaultprotocol(protocol, [&](int p) { return module.counttestsprotocolcamera(p, camera); });
        if (tests == pairs)
            ++agreement.cameras;
    }
    return agreement;
}

QString databaseerrornote()
{
    try {
        // Rethrows the exception being handled, so this must be called inside a catch block; an
        // exception of any other type leaves this function unchanged.
        throw;
    } catch (const mv::DbError &error) {
        return QStringLiteral("err ") + QString::number(error.servercode());
    } catch (const EDatabaseError &error) {
        return QStringLiteral("err ") + error.error.nativeErrorCode();
    }
}
