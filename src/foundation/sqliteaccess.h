#pragma once
// The local results store: the SQLite file "dbmirevolanta.sqlite" of the run folder,
// whose table newresults holds one row per speed of every measured test unit. The
// store never creates the file; the program ships an empty one.
//
// Three connection sets, each a connection with its transaction and its query:
// results (SQLite3Connection, SQLite3Transactionresults, SQLite3Queryresults), special
// (SQLite3Connectionspecial, ...) on the same file, rebuild (SQLite3Connectionrebuild,
// ...) on a rebuilt copy. The default protocol 11 is stored, listed and searched as
// protocol 1. Errors of the database reach the caller as EDatabaseError unless a
// routine says otherwise.

#include "sql.h"
#include "sqliteaccessset.h"
#include "unitinterfacetestunits.h"

#include <QDateTime>
#include <QList>
#include <QSqlError>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class TTestInfo;
class TRestorInfo;

// One speed of a new test unit: nominal time, acceptable band and caption.
struct TUnitSpeed {
    float nominal = 0, minacc = 0, maxacc = 0;
    QString caption;
};

// One speed's value of a recording: its verdict code, measured and nominal time.
struct TMeasuredValue {
    QString inrange;
    float measured = 0, nominal = 0;
};

// How a recording went: the rows updated before it ended, whether it was committed,
// and the database error that stopped it (none when a row was just not found).
struct TRecording {
    int updated = 0;
    bool committed = false;
    QSqlError error;
};

// The first row's data of a stored unit, for the data edits of a protocol window.
struct TTestUnitHeader {
    QDateTime date;
    QString datetext;  // in the process-wide formats
    QString location, camera, testeur;
};

// The settings a stored unit was measured under, for the sync edits of a window.
struct TTestUnitInterpretation {
    qint32 interpretation = 0;
    float tolerance = 0;
    QString interpretationname;  // "old", "new" or "err"
    QString tolerancetext;       // a decimal number with "."
};

// A stored measured value for the result edit at that index of a window.
struct TMeasuredPlacement {
    int index = 0;
    QString measured;
    bool operator==(const TMeasuredPlacement &) const = default;
};

// A column of a local table: its name and declared type.
struct TColumnDeclaration {
    QString name;
    QString type;
};

class TDataModule2 {
public:
    explicit TDataModule2(const QString &drivername = QStringLiteral("QSQLITE"));

    TSQLiteSet results;
    TSQLiteSet special;
    TSQLiteSet rebuild;

    // The main database: current directory + "dbmirevolanta.sqlite".
    static QString databasefilepath();

    // Whether the SQLite driver is there and loads; no message.
    bool loadsqlitelibrary() const;
    // The version the driver's library gives on a database in memory; empty when it
    // does not load or does not answer.
    QString sqlitelibraryversion() const;
    // Opens the main database: 0 opened, -1 the opening or the first query failed
    // (after an error box), -9 no file, -99 no SQLite driver.
    int opensqlitedb();
    // Point a set at the main database without opening it.
    void connectresults();
    void connectspecial();
    // Commit the set's transaction when it is active; false when it is not (silently)
    // or when the commit fails (after an error box).
    bool commitresults();
    bool commitspecial();

    // Creates the next test unit (the highest stored + 1) for testinfo, read and
    // inserted in one transaction, and stores its number in testinfo. The new unit,
    // or 0 when none was stored (testinfo's unit is 0 then). The speeds of the
    // protocol tables, or the given ones (those of the open window).
    int newtestunit();
    int newtestunit(const QList<TUnitSpeed> &speeds);
    // Inserts the rows of a unit for testinfo's protocol in one transaction: the
    // speeds of the protocol tables, or the given ones. Any failure rolls back and
    // gives false (a database error after an error box); a protocol outside 1..11,
    // or no speed at all, inserts nothing.
    bool insert_testunit(int testunit);
    bool insert_testunit(int testunit, const QList<TUnitSpeed> &speeds);
    // Saves one speed's value and code; false when no row of the unit has that
    // nominal time, or when the commit fails.
    bool savemeasured(const QString &inrange, int testunit, float measured, float nominal);
    // Saves the values of one recording in one transaction: all or none.
    TRecording savemeasuredvalues(int testunit, const QList<TMeasuredValue> &values);
    // Deletes the rows of testinfo's unit; the commit's result.
    bool deletecurrenttestunit();

    // The units that fit the search: their number; testunitlist gets "unit;-1" lines
    // and lastunit the last unit (both untouched when none fits).
    int retrievetestunits(const TTestUnitSearch &search, int &lastunit);
    // The units that fit the search and whose values match the result values of
    // matchprotocolid under restorinfo's matching mode: their number; testunitlist
    // gets "unit;differences" lines, firstunit the first accepted unit.
    int retrievetestunitwresults(const TTestUnitSearch &search, int &firstunit);
    // The number of units of the protocol; when there are any, the protocol's list
    // testunitsinp1 .. testunitsinp10 is made anew with them.
    int loadtestunits(int protocol);
    // Reads a unit's date, place, camera and tester into the record; nothing when
    // the unit has no row.
    std::optional<TTestUnitHeader> loadtestheader(int protocol, TTestInfo &record, int testunit);
    // Reads a unit's interpretation and tolerance into the record; nothing when the
    // unit has no row.
    std::optional<TTestUnitInterpretation> loadtestinterpretation(int protocol, TRestorInfo &record,
                                                                  int testunit);
    // The unit's measured values for the result edits whose nominal label texts are
    // given: the rows after the first skip ones, at most limit placed (0: no limit),
    // each for the first label within nominalepsilon of its nominal time.
    QList<TMeasuredPlacement> displaymeasured(const QStringList &nominallabels, int skip,
                                              int limit, int testunit, int protocol);
    // Every column of the unit's rows by name, in insertion order (the report's rows).
    QList<QVariantMap> selectunitrows(int testunit);

    // Diagnostic counts.
    int countprotocoltestunits(int protocol);
    // The number of (unit, camera) rows of the protocol; cameras gets each camera
    // followed by ";".
    int listtestunitcameras(int protocol, QString &cameras);
    int countresults();

    // Rebuild copies (sqliteaccessrebuild.cpp). A new copy "dbmirevolanta-rebuild-"
    // + the millisecond time stamp of now + ".sqlite" in the run folder, with the table,
    // its unique index and the store's indexes; the rebuild set and rebuilddbname move
    // to it once it is complete. False when a file of that name is there (silently)
    // or the copy cannot be made (after a message).
    bool createrebuilddb();
    // The rows of a unit for testinfo's protocol (11 stored as 1) on the rebuild set,
    // its transaction started and left open; false, nothing inserted, for a protocol
    // outside 1..11. Database errors reach the caller.
    bool insert_testunit_rebuild(int testunit, const QList<TUnitSpeed> &speeds);
    // One speed's value and code on the rebuild set, in its open transaction; false
    // when no row of the unit has that nominal time.
    bool savemeasured_rebuild(const QString &inrange, int testunit, float measured, float nominal);
    // Commits the rebuild set's transaction when it is active (as commitresults).
    bool commitrebuild();
    // The rows of the current rebuild copy.
    int countrebuildresults();

    // The special set on the main database (sqliteaccessspecial.cpp).
    // Adds the first field of every row, as a decimal integer, to the list; true.
    bool specialquerylist(const SqlStatement &statement, QStringList &list);
    // The first field of the first row as an integer.
    int counttestunitrecords(const SqlStatement &statement);
    int countunmeasuredrecords(const SqlStatement &statement);
    // Starts the special transaction, an active results transaction committed first:
    // the special BEGIN IMMEDIATE would wait on its lock.
    void beginspecial();
    // Runs a changing statement: the rows it changed. Outside a special transaction it
    // makes one of its own and commits it (0 when the commit fails); inside one begun
    // already it leaves the commit to that transaction's owner.
    int specialexec(const SqlStatement &statement);
    // The number of columns of a table of the main database; 0 for no such table.
    int sqlitecolumncount(const QString &table);
    // The declared length of a column (declaredcharsize); -1 when the table has no
    // column of exactly that name.
    int sqlitecolumnsize(const QString &table, const QString &column);
    // The columns of a table of the main database in their order; none for no such table.
    QList<TColumnDeclaration> sqlitecolumns(const QString &table);

private:
    bool commit(TSQLiteSet &set);
    void insertunitrows(TSQLiteSet &set, int testunit, const QList<TUnitSpeed> &speeds);
    int countrows(TSQLiteSet &set);
    int specialcount(const SqlStatement &statement);
    int changeinresults(const SqlStatement &statement);
    QList<int> searchunits(const TTestUnitSearch &search);
    QList<double> storedmeasures(int protocol, int testunit);
    void createindexes();

    const QString drivername;
};

// The program-wide data module, created at start after DataModule1.
inline TDataModule2 *DataModule2 = nullptr;

// The main database was opened at start.
inline bool sqliteinuse = false;
// Lines "unit;value" left by the last search that found units.
inline QStringList testunitlist;
// Each protocol's stored test units, made by loadtestunits.
inline std::unique_ptr<TTestUnitinP> testunitsinp1, testunitsinp2, testunitsinp3, testunitsinp4,
    testunitsinp5, testunitsinp6, testunitsinp7, testunitsinp8, testunitsinp9, testunitsinp10;
// The protocol of the test whose result string is matched.
inline qint32 matchprotocolid = 0;
// Per protocol, the values read from a test's result string, one entry per speed
// (empty for a speed without value).
inline QStringList resultvalues1, resultvalues2, resultvalues3, resultvalues4, resultvalues5,
    resultvalues6, resultvalues7, resultvalues8, resultvalues9, resultvalues10;
// The full path of the last rebuild copy made in this run; empty before.
inline QString rebuilddbname;
// The length of a declared type that holds "CHAR(": the integer up to the next ")"
// (0 when it is none, -1 when there is no ")"); 0 for a type without "CHAR(".
int declaredcharsize(const QString &declaredtype);

// How far a stored nominal time may be from a window's nominal text.
inline constexpr float nominalepsilon = 0.01f;

// The list of protocol 1 .. 10 (11 gives protocol 1's).
std::unique_ptr<TTestUnitinP> &testunitsinp(int protocol);
QStringList &resultvalues(int protocol);
// The store's program-wide state back to its start (tests).
void resetsqliteaccessstate();
