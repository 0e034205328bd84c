#pragma once
// The MySQL data module: the two connections (one per MySQL version mode), a query
// and a data source per table, the special query for one-off statements, and the
// routines the windows run on them. Windows bind their grids and edits to the data
// sources (DataSourceowners, ...).

#include "dbconnection.h"
#include "dbdatasource.h"
#include "dberror.h"
#include "dbquery.h"
#include "errors.h"
#include "sql.h"

#include <QHash>
#include <QObject>
#include <QSqlRecord>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class QAbstractItemModel;

// "1" while connected to the server, "0" after a disconnection; empty before either.
inline QString serverstate;
// The last connection used the stored password (true) or a typed one (false).
inline bool passwordfromini = false;
// Per mode, three states: 0 never connected, 1 connected, 2 disconnected.
inline std::array<int, 3> connstate56{0, 0, 0};
inline std::array<int, 3> connstate57{0, 0, 0};
// The program's five tables, and those of them "show tables" found (same positions).
inline const QStringList tablenames{QStringLiteral("testers"), QStringLiteral("owners"),
                                    QStringLiteral("tests"), QStringLiteral("protocols"),
                                    QStringLiteral("cameras")};
inline QStringList tablespresent{QString(), QString(), QString(), QString(), QString()};

// The rights of the connected account, written only by userrights: a flag per scope.
enum TRightsScope { rightsglobal, rightsdatabase, rightscameras, rightstesters, rightstests,
                    rightsprotocols, rightsowners };
enum TRightsFlag { rightselect, rightupdate, rightinsert, rightdelete };
inline std::array<std::array<bool, 4>, 7> rightsflags{};
// The flag is held globally, on the database or on the table of that scope.
inline bool holdsright(TRightsScope table, TRightsFlag flag)
{
    return rightsflags[rightsglobal][flag] || rightsflags[rightsdatabase][flag] ||
           rightsflags[table][flag];
}

// A host name or address that could not be resolved.
class ESocketError : public TProgramError {
public:
    explicit ESocketError(const QString &message) : TProgramError("ESocketError", message) {}
};

// What a failed statement, record or cancel left of a window's changes: still
// pending, undone by the server (a deadlock rolls the whole transaction back), or
// gone with the connection (the server keeps nothing a lost session had not committed).
enum class TFailurefate { pending, undone, lost };
// What a reading of a window's table came to: the rows read, the rows kept as they were
// because another user locks the table, or none (the query closed).
enum class TReadingfate { read, locked, failed };
// What a reading after record or at Refresh lets become of a command's typing that was
// not written (mode 1 insert, 2 edit, 3 delete; typed: it changed a field): shown again
// by showagain, which answers false when the command's record is gone, and the line
// that tells it; nothing is put back of an insert or edit that changed nothing.
QString putbackline(int mode, bool typed, TReadingfate fate, const std::function<bool()> &showagain);
// The server's errors for a row or a table another session holds, and for a deadlock.
inline constexpr int lockwaittimeout = 1205;
inline constexpr int deadlock = 1213;
// The code of the windows' command-button state machines for what a failed record or
// cancel left: 7 record and cancel offered again, 6 as after a record, 0 only close
// (the table cannot be opened again).
inline int failurecommands(TFailurefate fate)
{
    return fate == TFailurefate::pending ? 7 : fate == TFailurefate::undone ? 6 : 0;
}

// True when the MySQL client driver is available and loads.
bool findmysqllib();

class TDataModule1 : public QObject {
    Q_OBJECT
public:
    explicit TDataModule1(QObject *parent = nullptr);
    ~TDataModule1() override;

    mv::DbConnection Z56Connection;
    mv::DbConnection Z57Connection;
    mv::DbQuery *ZQueryconnect1;
    mv::DbQuery *ZQueryconnect2;
    mv::DbQuery *ZQuerycameras;
    mv::DbQuery *ZQuerytesters;
    mv::DbQuery *ZQuerytests;
    mv::DbQuery *ZQueryprotocoles;
    mv::DbQuery *ZQueryowners;
    mv::DbQuery *ZQueryspecial;  // replaced by a fresh one after an error of openspecial
    mv::DbDataSource *DataSourcecameras;
    mv::DbDataSource *DataSourcetesters;
    mv::DbDataSource *DataSourcetests;
    mv::DbDataSource *DataSourceprotocoles;
    mv::DbDataSource *DataSourceowners;
    mv::DbDataSource *DataSourcespecial;

    // Connections (dataaccessconnect.cpp).
    bool connect56();
    bool connect57();
    void disconnect56();
    void disconnect57();
    void disconnectmysql();
    bool checkconnectparams(const QString &user, const QString &database, const QString &host);
    void setconnectedstate();
    void setdisconnectedstate();
    bool pingmysql();
    bool commitmysql();
    bool rollbackmysql();

    // Failures of the windows' statements, records and cancels (dataaccessfailures.cpp).
    // The mode's connection is open and the server answers.
    bool connectionanswers();
    // After an exec routine gave false: message 235 with the server's error, and in
    // words what a lost connection, a row another user holds or a deadlock means.
    // changesheld: the window's changes since the last record wait in a transaction,
    // which a lost connection undoes; deleting: the statement refused was a delete,
    // which kept no typing.
    TFailurefate statementfailure(bool changesheld, bool deleting = false);
    // After a post or cancel routine gave false, its error told: in words what a lost
    // connection or a deadlock means.
    TFailurefate savefailure();

    // The connection of the MySQL version mode (5.7 before 5.6); none without a mode.
    mv::DbConnection *modeconnection();
    // The server's lists on the mode connection (dataaccessshow.cpp): the first column
    // of every row of a "show" statement, run on the connection's own query.
    QStringList shownames(const QString &statement);
    // A reading of a window's table after record, or at its Refresh. A table query it
    // opens again, which the server refuses for a lock wait, keeps the rows it showed
    // (after a commit still the table's rows) with its cursor and pending changes; any
    // other database error leaves the query closed. One box tells what it came to,
    // then the window's own line for that (none when empty): 1374 after a lock, the
    // error's report after another failure, only the window's line after a reading.
    TReadingfate readkeepingrows(const std::function<void()> &reading,
                                 const std::function<QString(TReadingfate)> &windowline = {});

    // The mode connection closed and opened again on the database.
    void reconnectdatabase(const QString &database);

    // Binding: 0 cameras, 1 testers, 2 tests, 3 protocols, 4 owners, 5 special.
    void setqueryconnection(int index);
    void bindqueries();

    // The special query (dataaccessspecial.cpp).
    bool openspecial(const SqlStatement &sql);
    int specialint(const SqlStatement &sql);
    void specialstring(const SqlStatement &sql, QString &text);
    void serverversion(QString &text);
    int mysqlcolumnsize(const QString &table, const QString &column, const QString &schema);
    int mysqlcolumncount(const QString &table, const QString &schema);
    // The columns of a table of the connected database, no row read.
    QSqlRecord mysqltablecolumns(const QString &table);
    int counttestsprotocol(int idprotocol);
    int counttestsprotocolcamera(int idprotocol, const QString &modelandidbody);
    int countprotocols();

    // The table builder (dataaccessspecial.cpp).
    void changeengine(TTableEngine engine);
    bool execcreatetesters(const SqlStatement &sql);
    bool execcreateowners(const SqlStatement &sql);
    bool execcreateprotocols(const SqlStatement &sql);
    bool execinsertprotocols(const SqlStatement &sql);
    bool execcreatecameras(const SqlStatement &sql);
    bool execcreatetests(const SqlStatement &sql);
    bool execdroptests(const SqlStatement &sql);
    bool execdropowners(const SqlStatement &sql);
    bool execdroptesters(const SqlStatement &sql);
    bool execdropprotocols(const SqlStatement &sql);
    bool execdropcameras(const SqlStatement &sql);
    void execcreatedatabase(const SqlStatement &sql);
    void execusedatabase(const SqlStatement &sql);

    // Which of the five tables the list of "show tables" holds.
    bool checktables(const QStringList &names, int &count1, int &count2);

    // Host names and addresses (dataaccesshost.cpp).
    void resolvehost(const QString &host, QString &address);
    void hostbyaddress(const QString &address, QString &name);
    [[noreturn]] void winsockerror(const QString &operation, const QString &systemtext);

    // The table queries (dataaccesstables.cpp).
    void opencameras(const SqlStatement &sql, int &count);
    void openowners(const SqlStatement &sql);
    void opentesters(const SqlStatement &sql);
    void openprotocols(const SqlStatement &sql);
    void opentests(const SqlStatement &sql);
    // The statement's rows handed to eachrow as they are read, none kept: ZQuerytests
    // stays closed (the reconstruction reads every test so).
    void readtests(const SqlStatement &sql, const std::function<void(const QSqlQuery &row)> &eachrow);
    bool execinsertcamera(const SqlStatement &sql);
    bool execupdatecamera(const SqlStatement &sql);
    bool execdeletecamera(const SqlStatement &sql);
    bool execinsertowner(const SqlStatement &sql);
    bool execupdateowner(const SqlStatement &sql);
    bool execdeleteowner(const SqlStatement &sql);
    bool execinserttester(const SqlStatement &sql);
    bool execupdatetester(const SqlStatement &sql);
    bool execdeletetester(const SqlStatement &sql);
    bool execinserttest(const SqlStatement &sql);
    bool execupdatetest(const SqlStatement &sql);
    bool execdeletetest(const SqlStatement &sql);
    bool execupdateprotocol(const SqlStatement &sql);
    // The first row the select reads, beside the table query (none when it reads none);
    // false when it fails, kept as an exec routine's failure.
    bool readlocked(mv::DbQuery *query, const SqlStatement &sql, QSqlRecord &row);
    // The server's error number of the last exec routine's statement when it failed;
    // 0 after one that ran, or a failure without a number (no connection).
    int lastexecerror() const { return execerror; }
    int countcameratests(const SqlStatement &sql);
    int countownercameras(const SqlStatement &sql);
    int counttestertests(const SqlStatement &sql);
    void locatecamera(int id, int mode);
    void locateowner(int id, int mode);
    void locatetester(int id, int mode);
    void locateprotocol(int id, int mode);
    void locatetest(int id, int mode);
    int priorcameraid();
    int priorownerid();
    int priortesterid();
    int priortestid();
    bool postcameras();
    bool postowners();
    bool posttesters();
    bool postprotocols();
    bool posttests();
    bool cancelcameras();
    bool cancelowners();
    bool canceltesters();
    bool cancelprotocols();
    bool canceltests();

    // Combo-box fillers (dataaccessfillers.cpp): each adds entries (text, carrier in
    // the user-role data, as QComboBox::addItem does) to the box's model.
    int fillownerscb(QAbstractItemModel &box);
    int filltesterscb(QAbstractItemModel &box);
    int fillprotocolscb(QAbstractItemModel &box);
    int fillcamerascb(QAbstractItemModel &box);
    void commatodot(const QString &text, QString &result);

private:
    mv::DbQuery *query(int index) const;
    mv::DbQuery *modeconnectquery();
    mv::DbConnection *openconnection();
    // The connection the query is bound to; none when it is bound to neither.
    mv::DbConnection *connectionof(const mv::DbQuery *query);
    // A reading, or a statement the server refused, leaves no transaction open on the
    // query's connection while nothing of ours is written in it: the next reading sees
    // what other users committed, and their table locks are granted at once.
    void endreading(const mv::DbQuery *query);
    void serverundid(mv::DbConnection *connection, const mv::DbError &error);
    bool connectmode(mv::DbConnection &connection);
    bool connectwithprompt(mv::DbConnection &connection);
    void disconnectconnection(mv::DbConnection &connection);
    bool endtransaction(bool commit);
    // The server's numbered error, or the fixed text of a failed save or refresh; a
    // save the server stopped answering in may have been written all the same.
    void reporttransactionerror(bool commit, const mv::DbError &error);
    void renewspecial();
    void reportspecialerror();
    void openon(mv::DbQuery *query, const SqlStatement &sql);
    bool runbeside(mv::DbQuery *query, const std::function<void(mv::DbQuery &statement)> &run);
    bool execon(mv::DbQuery *query, const SqlStatement &sql);
    int counton(mv::DbQuery *query, const SqlStatement &sql);
    int openspecialrows(const SqlStatement &sql);
    bool execspecial(const SqlStatement &sql);
    void locate(mv::DbQuery *query, int id, int mode);
    int priorid(mv::DbQuery *query);
    bool post(mv::DbQuery *query);
    bool cancel(mv::DbQuery *query);
    int fillpersons(QAbstractItemModel &box, mv::DbQuery *query, const QString &idfield,
                    const std::function<QVariant(int)> &carrier);
    std::optional<QHash<int, QString>> ownernames();

    int execerror = 0;
    // A reading after a commit is running.
    bool keeprows = false;
    // The last save or refresh that failed since the last post or cancel began.
    struct TSaveerror {
        int code = 0;
        bool commit = false;
        // A commit the server stopped answering in (2013) may have been written.
        bool maybewritten() const { return commit && code == 2013; }
    } saveerror;
};

// Created at start after the main window, freed when it closes.
inline TDataModule1 *DataModule1 = nullptr;

// The host's other form for the rights check: its name when it is an IPv4 address,
// else its address; a host that cannot be resolved stands for itself.
QString hostotherform(TDataModule1 &module, const QString &host);

// A column's value as an integer: null reads 0; a value that is no integer raises
// EConvertError.
int integervalue(const QVariant &value);
