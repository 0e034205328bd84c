// The table queries: open, run a statement, count, move the cursor, save or discard
// the changes made through the data sources.

#include "dataaccess.h"

#include "mainsettings.h"

#include <QScopeGuard>

// After a commit the rows shown are the table's: a reading refused for a lock wait
// leaves them, where any other failure leaves the query closed. Either way the reading
// ends the transaction it opened when nothing of ours is written in it.
void TDataModule1::openon(mv::DbQuery *on, const SqlStatement &sql)
{
    const auto ended = qScopeGuard([this, on] { endreading(on); });
    if (!keeprows || !on->active()) {
        on->close();
        on->setsql(sql);
        on->open();
        return;
    }
    try {
        on->openinplace(sql);
    } catch (const mv::DbError &error) {
        if (error.servercode() != lockwaittimeout)
            on->close();
        throw;
    }
}

// The statement runs beside the query. When it fails, nothing was written and the
// query keeps the rows it read, a new one too; what was typed into them is dropped, as
// closing would drop it. The error is kept for the window to tell.
bool TDataModule1::runbeside(mv::DbQuery *on, const std::function<void(mv::DbQuery &statement)> &run)
{
    execerror = 0;
    try {
        mv::DbQuery statement(on->objectName());
        statement.setconnection(on->connection());
        run(statement);
        return true;
    } catch (const mv::DbError &error) {
        execerror = error.servercode();
        serverundid(connectionof(on), error);
    } catch (const std::exception &) {
    }
    on->revertupdates();
    endreading(on);
    return false;
}

// When the statement runs, the query is left closed with it: the window reopens the
// query with its select-all statement, and what it wrote waits in the transaction for
// record or cancel.
bool TDataModule1::execon(mv::DbQuery *on, const SqlStatement &sql)
{
    return runbeside(on, [&](mv::DbQuery &statement) {
        statement.setsql(sql);
        statement.execute();
        if (mv::DbConnection *connection = connectionof(on))
            connection->notewrite();
        on->setsql(sql);
    });
}

// The lock taken opens the transaction the statement that follows writes in; a failure
// ends it as a failed statement does.
bool TDataModule1::readlocked(mv::DbQuery *on, const SqlStatement &sql, QSqlRecord &row)
{
    return runbeside(on, [&](mv::DbQuery &statement) {
        statement.setsql(sql);
        statement.open();
        row = statement.record();
        if (statement.isempty()) {
            row.clear();
            return;
        }
        for (int column = 0; column < row.count(); ++column)
            row.setValue(column, statement.field(column));
    });
}

int TDataModule1::counton(mv::DbQuery *on, const SqlStatement &sql)
{
    openon(on, sql);
    return integervalue(on->field(0));
}

void TDataModule1::opencameras(const SqlStatement &sql, int &count)
{
    setqueryconnection(0);
    openon(ZQuerycameras, sql);
    ZQuerycameras->last();
    count = ZQuerycameras->recordcount();
    ZQuerycameras->first();
}

void TDataModule1::openowners(const SqlStatement &sql)
{
    setqueryconnection(4);
    openon(ZQueryowners, sql);
}

void TDataModule1::opentesters(const SqlStatement &sql)
{
    setqueryconnection(1);
    openon(ZQuerytesters, sql);
}

void TDataModule1::openprotocols(const SqlStatement &sql)
{
    setqueryconnection(3);
    openon(ZQueryprotocoles, sql);
}

void TDataModule1::opentests(const SqlStatement &sql)
{
    setqueryconnection(2);
    openon(ZQuerytests, sql);
}

void TDataModule1::readtests(const SqlStatement &sql, const std::function<void(const QSqlQuery &row)> &eachrow)
{
    setqueryconnection(2);
    ZQuerytests->close();
    ZQuerytests->setsql(sql);
    ZQuerytests->readforward(eachrow);
}

bool TDataModule1::execinsertcamera(const SqlStatement &sql) { return execon(ZQuerycameras, sql); }
bool TDataModule1::execupdatecamera(const SqlStatement &sql) { return execon(ZQuerycameras, sql); }
bool TDataModule1::execdeletecamera(const SqlStatement &sql) { return execon(ZQuerycameras, sql); }
bool TDataModule1::execinsertowner(const SqlStatement &sql) { return execon(ZQueryowners, sql); }
bool TDataModule1::execupdateowner(const SqlStatement &sql) { return execon(ZQueryowners, sql); }
bool TDataModule1::execdeleteowner(const SqlStatement &sql) { return execon(ZQueryowners, sql); }
bool TDataModule1::execinserttester(const SqlStatement &sql) { return execon(ZQuerytesters, sql); }
bool TDataModule1::execupdatetester(const SqlStatement &sql) { return execon(ZQuerytesters, sql); }
bool TDataModule1::execdeletetester(const SqlStatement &sql) { return execon(ZQuerytesters, sql); }
bool TDataModule1::execinserttest(const SqlStatement &sql) { return execon(ZQuerytests, sql); }
bool TDataModule1::execupdatetest(const SqlStatement &sql) { return execon(ZQuerytests, sql); }
bool TDataModule1::execdeletetest(const SqlStatement &sql) { return execon(ZQuerytests, sql); }
bool TDataModule1::execupdateprotocol(const SqlStatement &sql) { return execon(ZQueryprotocoles, sql); }

int TDataModule1::countcameratests(const SqlStatement &sql) { return counton(ZQuerytests, sql); }
int TDataModule1::countownercameras(const SqlStatement &sql) { return counton(ZQuerycameras, sql); }
int TDataModule1::counttestertests(const SqlStatement &sql) { return counton(ZQuerytests, sql); }

// Every row is fetched when the query opens, so id 0 with mode 2 needs no move to
// the last row first: the search below ends there.
void TDataModule1::locate(mv::DbQuery *on, int id, int mode)
{
    if (id == 0 && mode == 0)
        return;
    on->first();
    while (!on->eof() && integervalue(on->field(0)) != id)
        on->next();
}

void TDataModule1::locatecamera(int id, int mode) { locate(ZQuerycameras, id, mode); }
void TDataModule1::locateowner(int id, int mode) { locate(ZQueryowners, id, mode); }
void TDataModule1::locatetester(int id, int mode) { locate(ZQuerytesters, id, mode); }
void TDataModule1::locateprotocol(int id, int mode) { locate(ZQueryprotocoles, id, mode); }
void TDataModule1::locatetest(int id, int mode) { locate(ZQuerytests, id, mode); }

// The row before the current one; from the first row, the second.
int TDataModule1::priorid(mv::DbQuery *on)
{
    on->prior();
    if (on->bof()) {
        on->first();
        on->next();
    }
    return integervalue(on->field(0));
}

int TDataModule1::priorcameraid() { return priorid(ZQuerycameras); }
int TDataModule1::priorownerid() { return priorid(ZQueryowners); }
int TDataModule1::priortesterid() { return priorid(ZQuerytesters); }
int TDataModule1::priortestid() { return priorid(ZQuerytests); }

// Applies the pending changes, then commits when the mode's connection does not
// commit by itself. A failure is shown and gives false.
bool TDataModule1::post(mv::DbQuery *on)
{
    saveerror = {};
    mv::DbConnection *connection = connectionof(on);
    const int unapplied = on->pendingrows();
    // Marked written once a row is: a refused first row leaves nothing to hold.
    const auto notewritten = [&] {
        if (connection && on->pendingrows() < unapplied)
            connection->notewrite();
    };
    try {
        on->applyupdates();
        notewritten();
    } catch (const mv::DbError &error) {
        notewritten();
        serverundid(connection, error);
        reporttransactionerror(true, error);
        return false;
    }
    bool result = true;
    if (mysql56 && !Z56Connection.autocommit())
        result = commitmysql();
    if (mysql57 && !Z57Connection.autocommit())
        result = commitmysql();
    return result;
}

bool TDataModule1::postcameras() { return post(ZQuerycameras); }
bool TDataModule1::postowners() { return post(ZQueryowners); }
bool TDataModule1::postprotocols() { return post(ZQueryprotocoles); }
bool TDataModule1::posttests() { return post(ZQuerytests); }

// The query is then made open again with all testers: its last statement may be the
// window's insert, update or delete, which opening it would run a second time.
bool TDataModule1::posttesters()
{
    bool result = post(ZQuerytesters);
    try {
        if (!ZQuerytesters->active())
            opentesters(TMySQLSyntax::selectalltesters());
    } catch (const mv::DbError &error) {
        reporttransactionerror(false, error);
        result = false;
    }
    return result;
}

// Drops the pending changes; when the mode's connection does not commit by itself,
// its open transaction is rolled back too, so the statements the window ran are
// undone as well.
bool TDataModule1::cancel(mv::DbQuery *on)
{
    saveerror = {};
    try {
        on->cancelupdates();
    } catch (const std::exception &) {
        return false;
    }
    const mv::DbConnection *connection = modeconnection();
    if (connection && !connection->autocommit())
        return rollbackmysql();
    return true;
}

bool TDataModule1::cancelcameras() { return cancel(ZQuerycameras); }
bool TDataModule1::cancelowners() { return cancel(ZQueryowners); }
bool TDataModule1::canceltesters() { return cancel(ZQuerytesters); }
bool TDataModule1::cancelprotocols() { return cancel(ZQueryprotocoles); }
bool TDataModule1::canceltests() { return cancel(ZQuerytests); }
