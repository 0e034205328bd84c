// The special query: one-off statements, their error reports, the counts of the
// diagnostic and the table builder's statements.

#include "dataaccess.h"

#include "dialogs.h"
#include "exceptionname.h"
#include "msgcatalog.h"

namespace {

// The server's error code for a command refused on a table, which gets a message of its own.
const int tableaccessdenied = 1142;

// Picks the message by what the error carries. The table-access code comes first, then any other
// server code shown with its number, and otherwise the error's kind and text.
QString reporttext(const mv::DbError &error)
{
    if (error.servercode() == tableaccessdenied)
        return msgtext(1314);
    if (error.hasservercode())
        return msgtext(1315) + QStringLiteral(" : ") + QString::number(error.servercode());
    return QStringLiteral("DB ERROR: ") + QLatin1String(mv::DbError::kindname) + QLatin1Char(' ')
           + error.text();
}

} // namespace

// Reports the error being handled, by its kind.
void TDataModule1::reportspecialerror()
{
    // Must be called from inside a catch block, because the bare throw rethrows the active
    // exception and without one the program terminates. An exception of none of the three kinds
    // passes out again.
    try {
        throw;
    } catch (const mv::DbError &error) {
        mv::showmessage(reporttext(error));
    } catch (const TProgramError &error) {
        mv::showmessage(QStringLiteral("ERROR: ") + error.classname() + QLatin1Char(' ') + error.message());
    } catch (const std::exception &error) {
        mv::showmessage(QStringLiteral("ERROR: ") + mv::classname(error) + QLatin1Char(' ')
                        + QString::fromLocal8Bit(error.what()));
    }
}

// Returns true on failure. The error is shown and the special query is replaced, so the next
// statement starts on a fresh query.
bool TDataModule1::openspecial(const SqlStatement &sql)
{
    try {
        openon(ZQueryspecial, sql);
        return false;
    } catch (const std::exception &) {
        reportspecialerror();
        renewspecial();
        return true;
    }
}

// A fresh special query with no connection takes the place of the one that failed.
void TDataModule1::renewspecial()
{
    // The failed query is deleted only after the data source points at its replacement, so the
    // source never holds a deleted query.
    mv::DbQuery *failed = ZQueryspecial;
    ZQueryspecial = new mv::DbQuery(QStringLiteral("ZQueryspecial"), this);
    DataSourcespecial->setquery(ZQueryspecial);
    delete failed;
}

// Binds the special query, opens the statement and gives its number of rows.
int TDataModule1::openspecialrows(const SqlStatement &sql)
{
    // The query is bound before every open, since renewspecial can leave one with no connection.
    setqueryconnection(5);
    openon(ZQueryspecial, sql);
    return ZQueryspecial->recordcount();
}

// Meant for statements that give one value, such as a count. The result is the first column of the
// row current after opening.
int TDataModule1::specialint(const SqlStatement &sql)
{
    openspecialrows(sql);
    return integervalue(ZQueryspecial->field(0));
}

void TDataModule1::specialstring(const SqlStatement &sql, QString &text)
{
    openspecialrows(sql);
    text = ZQueryspecial->field(0).toString();
}

void TDataModule1::serverversion(QString &text) { specialstring(TMySQLSyntax::selectversion(), text); }

int TDataModule1::mysqlcolumnsize(const QString &table, const QString &column, const QString &schema)
{
    return specialint(TMySQLSyntax::selectcolumnsize(table, column, schema));
}

int TDataModule1::mysqlcolumncount(const QString &table, const QString &schema)
{
    return specialint(TMySQLSyntax::countcolumns(table, schema));
}

QSqlRecord TDataModule1::mysqltablecolumns(const QString &table)
{
    openspecialrows(TMySQLSyntax::selectnorows(table));
    return ZQueryspecial->record();
}

int TDataModule1::counttestsprotocol(int idprotocol)
{
    return openspecialrows(TMySQLSyntax::selecttestsofprotocol(idprotocol));
}

// The camera's id is looked up first; no such camera gives id 0, and so no test.
int TDataModule1::counttestsprotocolcamera(int idprotocol, const QString &modelandidbody)
{
    const int idcamera = specialint(TMySQLSyntax::selectcameraid(modelandidbody));
    return openspecialrows(TMySQLSyntax::selecttestsofprotocolcamera(idprotocol, idcamera));
}

// -1 tells the caller that the protocols could not be read, apart from 0 for an empty table. The
// error is not shown.
int TDataModule1::countprotocols()
{
    try {
        return openspecialrows(TMySQLSyntax::selectallprotocols());
    } catch (const std::exception &) {
        return -1;
    }
}

// Alters the five tables one after another. If an execute raises, the earlier tables stay altered
// and the close is skipped.
void TDataModule1::changeengine(TTableEngine engine)
{
    setqueryconnection(5);
    for (TMysqlTable table : {TMysqlTable::testers, TMysqlTable::owners, TMysqlTable::protocols,
                              TMysqlTable::tests, TMysqlTable::cameras}) {
        ZQueryspecial->setsql(TMySQLSyntax::altertableengine(table, engine));
        ZQueryspecial->execute();
    }
    ZQueryspecial->close();
}

// Gives execon's result: true when the statement ran, or false with the server's code kept in
// execerror.
bool TDataModule1::execspecial(const SqlStatement &sql)
{
    setqueryconnection(5);
    return execon(ZQueryspecial, sql);
}

// Each of these entry points runs through execspecial, and only the statement the caller passes
// differs.
bool TDataModule1::execcreatetesters(const SqlStatement &sql) { return execspecial(sql); }
bool TDataModule1::execcreateowners(const SqlStatement &sql) { return execspecial(sql); }
bool TDataModule1::execcreateprotocols(const SqlStatement &sql) { return execspecial(sql); }
bool TDataModule1::execinsertprotocols(const SqlStatement &sql) { return execspecial(sql); }
bool TDataModule1::execcreatecameras(const SqlStatement &sql) { return execspecial(sql); }
bool TDataModule1::execcreatetests(const SqlStatement &sql) { return execspecial(sql); }
bool TDataModule1::execdroptests(const SqlStatement &sql) { return execspecial(sql); }
bool TDataModule1::execdropowners(const SqlStatement &sql) { return execspecial(sql); }
bool TDataModule1::execdroptesters(const SqlStatement &sql) { return execspecial(sql); }
bool TDataModule1::execdropprotocols(const SqlStatement &sql) { return execspecial(sql); }
bool TDataModule1::execdropcameras(const SqlStatement &sql) { return execspecial(sql); }

// Unlike execspecial, this runs on the special query itself and catches nothing, so a failure
// reaches the caller.
void TDataModule1::execcreatedatabase(const SqlStatement &sql)
{
    setqueryconnection(5);
    ZQueryspecial->setsql(sql);
    ZQueryspecial->execute();
}

void TDataModule1::execusedatabase(const SqlStatement &sql) { execcreatedatabase(sql); }
