#pragma once
// The SQL statement catalogue: one builder per statement the program sends to MySQL
// or to the local SQLite table newresults. A builder returns the text and the values
// to bind to its "?" placeholders, in order; no value is ever pasted into a text.
// Builders keep no state and need no connection.

#include "dbstatement.h"
#include "formats.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class QSqlQuery;

using SqlStatement = mv::DbStatement;
using SqlStatements = QList<SqlStatement>;
// A text as the database client escapes it for a string literal, without the quotes.
// Account statements take user names, hosts and passwords only through it.
using SqlEscape = std::function<QString(const QString &)>;

// Runs the statement on the query (mv::execbound); false on a database error.
bool execstatement(QSqlQuery &query, const SqlStatement &statement);

// An identifier as a quoted name, a quote character inside doubled.
QString quotedidentifier(const QString &name, QChar quote = QLatin1Char('`'));
// A moment as the text both databases store: "yyyy-mm-dd hh:mm:ss".
QString sqldatetime(const QDateTime &moment);
// A decimal value of the local table: rounded half up to two decimals. A value that
// is no finite number is reported under the label and bound as NULL.
QVariant storeddecimal(const QString &label, int precision, float value);

// The closed sets the CREATE TABLE statements take their options from.
enum class TTableEngine { myisam, innodb };
enum class TTableCharset { latin1, utf8mb4 };
enum class TTableCollation { latin1_swedish_ci, utf8mb4_general_ci };
// The five MySQL tables of the program.
enum class TMysqlTable { testers, owners, protocols, tests, cameras };

QString enginename(TTableEngine engine);  // "MyIsam", "InnoDB"
// "myisam" or "innodb" in any case; nothing for any other text.
std::optional<TTableEngine> enginefromtext(const QString &text);

// An engine of the closed set, written in the letter case it was given in.
class TEngineName {
public:
    TEngineName(TTableEngine engine = TTableEngine::myisam) : kind(engine), spelling(enginename(engine)) {}
    // The text when it names one of the engines in any case; nothing otherwise.
    static std::optional<TEngineName> fromtext(const QString &text);
    TTableEngine engine() const { return kind; }
    const QString &text() const { return spelling; }

private:
    TEngineName(TTableEngine engine, const QString &text) : kind(engine), spelling(text) {}
    TTableEngine kind;
    QString spelling;
};
QString charsetname(TTableCharset charset);
QString collationname(TTableCollation collation);
QString tablename(TMysqlTable table);
// The characters a text column of the program's schema holds (the column matched
// without regard to case); 0 for a column that is not a varchar one.
int columnlength(TMysqlTable table, const QString &column);

// Settings of the table-builder commands.
inline TEngineName tableengine;
inline TTableCharset tablecharset = TTableCharset::latin1;
inline TTableCollation tablecollation = TTableCollation::latin1_swedish_ci;
inline QString builddatabase = QStringLiteral("testmirevolantab");
// The MySQL database of the current connection (empty until one is chosen).
inline QString currentdatabase;

struct TOwnerRecord {
    QString first_name, last_name, town, postcode, country, street, number, telephone, email;
};

struct TTesterRecord {
    QString first_name, last_name, town, postcode, country, telephone, email;
};

struct TCameraRecord {
    QString brand, focal;
    int idowner = 0;
    QString lens_model;
    int make = 0;
    QString max_diaph_values, model;
    int nbr_speeds = 0;
    QString other, shutter, sn_body, sn_lens, variation, type, format, shutter_type, comments,
        idbody, modelandidbody;
};

struct TTestRecord {
    QString place;
    QDateTime date;
    QString country;
    QString testdevice, temperature, humidity, sensitivity, testresult;
    int idcamera = 0, idprotocol = 0, idtester = 0, times = 0;
    float passed = 0;
};

// One speed's row of a test unit in newresults (measured starts at 0).
struct TNewResultRow {
    int testunit = 0;
    QDateTime date;
    QString location, testeur, temperature, humidity, sensitivity;
    int protocole = 0;
    QString camera;
    float tolerance = 0;
    int interpretation = 0;
    float nominal = 0, minus_1tiers_ev = 0, plus_1tiers_ev = 0;
    QString usernominal;
};

// The filters of a test-unit search; "%" leaves tester, place or date out.
struct TTestUnitSearch {
    QString camera, protocole, testeur, location, date;
};

class TMySQLSyntax {
public:
    // Schema, database and engine (MySQL).
    static SqlStatement createtesters();
    static SqlStatement createowners();
    static SqlStatement createprotocols();
    static SqlStatement createcameras();
    static SqlStatement createtests();
    static SqlStatement droptesters();
    static SqlStatement droptests();
    static SqlStatement dropprotocols();
    static SqlStatement dropowners();
    static SqlStatement dropcameras();
    static SqlStatement insertdefaultprotocols();
    static SqlStatement createdatabase(const QString &database);
    static SqlStatement usedatabase(const QString &database);
    static SqlStatement selectengine(const QString &table);
    static SqlStatement altertableengine(TMysqlTable table, TTableEngine engine);
    static SqlStatement selectversion();
    static SqlStatement selectdatabase();
    static SqlStatement selectcolumnsize(const QString &table, const QString &column,
                                         const QString &schema);
    static SqlStatement countcolumns(const QString &table, const QString &schema);
    // Whether the database is seen (dbfound 0 or 1) and how many of the program's five
    // tables it holds (tablesfound).
    static SqlStatement countprogramtables(const QString &schema);
    // A selection of every column of the table that reads no row.
    static SqlStatement selectnorows(const QString &table);

    // Records of the five MySQL tables.
    static SqlStatement selectallowners();
    static SqlStatement selectownername(int idowner);
    static SqlStatement insertowner(const TOwnerRecord &owner);
    static SqlStatement updateowner(int idowner, const TOwnerRecord &owner);
    static SqlStatement deleteowner(int idowner);
    static SqlStatement countcamerasofowner(int idowner);
    static SqlStatement selectalltesters();
    static SqlStatement inserttester(const TTesterRecord &tester);
    static SqlStatement updatetester(int idtester, const TTesterRecord &tester);
    static SqlStatement deletetester(int idtester);
    static SqlStatement counttestsoftester(int idtester);
    static SqlStatement selectallprotocols();
    static SqlStatement updateprotocol(int idprotocol, const QString &name,
                                       const QString &description);
    static SqlStatement selectallcameras();
    static SqlStatement insertcamera(const TCameraRecord &camera);
    static SqlStatement updatecamera(int idcamera, const TCameraRecord &camera);
    static SqlStatement deletecamera(int idcamera);
    static SqlStatement counttestsofcamera(int idcamera);
    static SqlStatement selectcameraid(const QString &modelandidbody);
    static SqlStatement selectalltests();
    static SqlStatement selecttestsjoined();
    static SqlStatement inserttest(const TTestRecord &test);
    static SqlStatement updatetest(int idtest, const TTestRecord &test);
    static SqlStatement deletetest(int idtest);
    static SqlStatement selecttestsofprotocol(int idprotocol);
    // The record whose key field holds the id, its row locked until the transaction
    // ends (Edit record reads it so before its update).
    static SqlStatement selectrowforupdate(TMysqlTable table, const QString &keyfield, int id);
    // The camera's id comes from selectcameraid, run by the data module
    // (counttestsprotocolcamera): the catalogue itself runs no query.
    static SqlStatement selecttestsofprotocolcamera(int idprotocol, int idcamera);
    // Date separator "-" and short date format "yyyy-mm-dd"; the rest unchanged.
    static void sqldatesettings(TFormatSettings &settings);

    // The local table newresults (SQLite).
    static SqlStatement insertnewresult(const TNewResultRow &row);
    static SqlStatement updatemeasured(const QString &inrange, int testunit, float measured,
                                       float nominal);
    static SqlStatement countdistincttestunits(int protocole, const QString &alias);
    static SqlStatement selectdistincttestunits(int protocole, const QString &alias);
    static SqlStatement selectdistincttestunitscamera(int protocole, const QString &alias1,
                                                      const QString &alias2);
    static SqlStatement selectnominalmeasured(int protocole, int testunit);
    static SqlStatement selecttestunitheader(int protocole, int testunit);
    static SqlStatement selectinterpretationtolerance(int protocole, int testunit);
    static SqlStatement deletetestunit(int testunit);
    // The date filter is read by texttodatetime; one that is no date raises EConvertError.
    static SqlStatement searchtestunits(const TTestUnitSearch &search);
    static SqlStatement selectallnewresults();
    static SqlStatement pragmatableinfo(const QString &table);
    static SqlStatement pragmatablecolumns(const QString &table);
    static SqlStatement selectalltestunits();
    // The caller appends the unit number to the values of these three.
    static SqlStatement countunmeasuredprefix();
    static SqlStatement countmeasuresprefix();
    static SqlStatement deletetestunitprefix();

    // Privileges of the connected account (MySQL grant tables).
    static SqlStatement selectcurrentuser();
    static SqlStatement selectuserselectpriv(const QString &user, const QString &host);
    static SqlStatement selectdbselectpriv(const QString &user, const QString &db, const QString &host);
    static SqlStatement selecttableselectpriv(const QString &user, const QString &db, const QString &host,
                                              const QString &table);

    // Privileges of any account, for the rights score and the privilege window. Kinds
    // 1 to 5 are select, update, insert, create, delete; kind 0 of the user counts rows.
    static SqlStatement selectuserpriv(const QString &user, const QString &host, int kind);
    static SqlStatement selectdbpriv(const QString &user, const QString &host, const QString &db, int kind);
    static SqlStatement selectdbusers(const QString &user, const QString &host, const QString &pattern);
    static SqlStatement selecttablepriv(const QString &user, const QString &host, const QString &db,
                                        const QString &table);
    static SqlStatement selectcolumnpriv(const QString &user, const QString &host, const QString &db,
                                         const QString &table);
    static SqlStatement selecthostpriv(const QString &db, const QString &host, int kind);
    static SqlStatement hosttableexists();
    // The global, database and table rights of the user at "%", host1 or host2.
    static int privilegequeries(const QString &user, const QString &host1, const QString &host2,
                                const QString &db, SqlStatements &list);
    // The table rights on cameras, testers, owners, tests and protocols, in that order.
    static int tableprivilegequeries(const QString &user, const QString &host1, const QString &host2,
                                     const QString &db, SqlStatements &list);
    // The account text split at its first "@" (host "%" without one), and its count.
    static SqlStatement countuserhost(const QString &account, QString &user, QString &host);

    // Account statements (sqlaccounts.cpp), always for the user at host "%". Those
    // carrying the password are secret.
    static int createuserstatements(const QString &user, const QString &password, const QString &db,
                                    const SqlEscape &escape, SqlStatements &list);
    static int createadminstatements(const QString &user, const QString &password, const SqlEscape &escape,
                                     SqlStatements &list);
    // Kind 1 mysql.user, 2 mysql.host, 3 mysql.db, 4 mysql.tables_priv; a grant that
    // is not plain adds writing mysql.db and the grant option.
    static SqlStatement grantmysqltable(const QString &user, int kind, bool plain, const SqlEscape &escape);
    static int dropuserstatements(const QString &user, const SqlEscape &escape, SqlStatements &list);
    // Undoes a creation that failed half-way.
    static SqlStatement dropuserifexists(const QString &user, const SqlEscape &escape);
    static SqlStatement renameuser(const QString &oldname, const QString &newname, const SqlEscape &escape);
};

// The program-wide catalogue; it exists from the start, before any connection.
inline const TMySQLSyntax mysqlsyntax{};
