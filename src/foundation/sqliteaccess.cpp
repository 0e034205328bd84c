/*
 * Runs the local SQLite results file through TDataModule2, which holds three named connections
 * (results, special, rebuild) on one driver. opensqlitedb checks the driver and the file, opens
 * and probes newresults, then adds indexes; each write starts a transaction on results, runs
 * catalogue statements and ends in commitresults or a rollback. A test unit is written as one row
 * per speed of the current protocol, filled from testinfo and initdata, and is later searched,
 * matched against result values, read back into header and interpretation records, or deleted.
 * Protocol Pk99 is stored as Pk1, and the per-protocol unit lists and result values live in ten
 * module-wide variables reached by protocol number.
 */
#include "sqliteaccess.h"

#include "acceptableband.h"
#include "databaseerror.h"
#include "diagnosecaseloop.h"
#include "dialogs.h"
#include "errors.h"
#include "maincodes.h"
#include "mainprotocols.h"
#include "mainsettings.h"
#include "msgcatalog.h"
#include "numbers.h"
#include "sqldriver.h"
#include "sqliteaccessmatching.h"
#include "sqliteaccessschema.h"
#include "maintestrecords.h"
#include "utilities.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

#include <array>
#include <cmath>

namespace {

const QString databasefilename = QStringLiteral("dbmirevolanta.sqlite");
const QString inserttrace = QStringLiteral("case proto-10 : in insert_testunit of sqliteaccess");
const QString matchtrace = QStringLiteral("case proto-12 : in retrievetestunitwresults of sqliteaccess");
const QString unitalias = QStringLiteral("TUN");
const QString cameraalias = QStringLiteral("CAM");

// Protocol Pk99 is read and written under Pk1's rows; every other number passes through unchanged.
int storedprotocol(int protocol) { return protocol == Pk99 ? Pk1 : protocol; }

QDateTime storeddatetime(const QString &text)
{
    const QDateTime moment = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A text with a time is tried first; a bare date falls back to midnight of that day, and a
    // text that is neither gives an invalid moment.
    return moment.isValid() ? moment
                            : QDateTime(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
}

void showdatabaseerror(const QSqlError &error, const QString &withoutcode)
{
    mv::showmessage(databaseerrortext(error, withoutcode), mv::MessageKind::Error);
}

void showopenerror(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    const QString lines = QStringLiteral("\n\n\r");
    // Without a native error code only the plain connection message is shown; with one, the code
    // and the driver's text are placed between the same heading and closing line.
    mv::showmessage(code.isEmpty()
                        ? QStringLiteral("Erreur de connexion à la base de données.") + lines
                              + QStringLiteral("Fin de programme.")
                        : QStringLiteral("Erreur de connexion à la base de données :") + lines + code
                              + QStringLiteral(" : ") + error.text() + lines
                              + QStringLiteral("Fin de programme."),
                    mv::MessageKind::Error);
}

bool protocolchecked(int protocol, const QString &trace)
{
    return checkprotocolcase(protocol, trace, msgtext(223) + trace);
}

QList<TUnitSpeed> speedsofprotocol(int protocol)
{
    QList<TUnitSpeed> speeds;
    // A protocol without a table gives an empty list, which insert_testunit refuses; each speed
    // carries its nominal, its acceptable band and the row's caption.
    if (const TProtocolTable *table = protocoltable(protocol))
        for (const TSpeedRow &row : table->rows)
            speeds << TUnitSpeed{row.nominal, minimumacceptable(row.nominal),
                                 maximumacceptable(row.nominal), row.caption.toString()};
    return speeds;
}

TNewResultRow newresultrow(int testunit, const TUnitSpeed &speed)
{
    TNewResultRow row;
    row.testunit = testunit;
    row.date = testinfo->getthedate();
    row.location = testinfo->getlocation();
    row.testeur = testinfo->gettesteur();
    row.temperature = testinfo->gettemperature();
    row.humidity = testinfo->gethumidity();
    row.sensitivity = testinfo->getsensitivity();
    row.protocole = storedprotocol(testinfo->getidprotocol());
    row.camera = testinfo->getcamera();
    row.tolerance = initdata->tolerance;
    row.interpretation = initdata->interpretationcode(initdata->interpretation);
    row.nominal = speed.nominal;
    row.minus_1tiers_ev = speed.minacc;
    row.plus_1tiers_ev = speed.maxacc;
    row.usernominal = speed.caption;
    return row;
}

bool acceptedmatch(int differences)
{
    // Mode 1 accepts only an exact match; mode 2 accepts up to the set number of exceptions, so
    // with 2 exceptions a unit with 2 differences passes and one with 3 does not; any other mode
    // rejects every unit.
    switch (restorinfo->getmatchingmode()) {
    case 1: return differences == 0;
    case 2: return differences <= restorinfo->getnbexceptions();
    default: return false;
    }
}

int firstlabelnear(const QList<float> &labels, float nominal)
{
    // A label that failed to parse is NaN, so fabs gives NaN, the comparison is false and that
    // label never matches.
    for (int i = 0; i < labels.size(); ++i)
        if (std::fabs(labels[i] - nominal) < nominalepsilon)
            return i;
    return -1;
}

} // namespace

// Each set gets its own connection name so the three stay distinct on the same driver.
TDataModule2::TDataModule2(const QString &drivername)
    : results(QStringLiteral("SQLite3Connection"), drivername),
      special(QStringLiteral("SQLite3Connectionspecial"), drivername),
      rebuild(QStringLiteral("SQLite3Connectionrebuild"), drivername), drivername(drivername)
{
}

QString TDataModule2::databasefilepath() { return QDir::current().filePath(databasefilename); }

bool TDataModule2::loadsqlitelibrary() const
{
    return sqldriverloads(drivername, QStringLiteral("SQLite3Libraryprobe"));
}

QString TDataModule2::sqlitelibraryversion() const
{
    if (!loadsqlitelibrary())
        return {};
    const QString probename = QStringLiteral("SQLite3Versionprobe");
    QString version;
    {
        // The database object lives only in this block so it is gone before removeDatabase; an
        // in-memory database is enough to ask the library its version, and no file is touched.
        QSqlDatabase memory = QSqlDatabase::addDatabase(drivername, probename);
        memory.setDatabaseName(QStringLiteral(":memory:"));
        if (memory.open()) {
            QSqlQuery query(memory);
            if (query.exec(QStringLiteral("select sqlite_version()")) && query.next())
                version = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(probename);
    return version;
}

int TDataModule2::opensqlitedb()
{
    // Return codes: -99 when the driver does not load, -9 when the file is absent from the current
    // directory, -1 when opening or probing fails (after the error is shown), 0 on success.
    if (!loadsqlitelibrary())
        return -99;
    if (!QFileInfo::exists(databasefilepath()))
        return -9;
    try {
        connectresults();
        results.open();
        // Reading newresults checks that the file holds the table, not only that it opens.
        results.probe(TMySQLSyntax::selectallnewresults());
    } catch (const EDatabaseError &e) {
        results.close();
        showopenerror(e.error);
        return -1;
    }
    // Indexes are added only after a successful open.
    createindexes();
    return 0;
}

// Speed lookups and indexes: no row or column of the table changes. A file that
// cannot take an index (read-only) is still used, only slower.
void TDataModule2::createindexes()
{
    for (const QString &index : newresultsindexes()) {
        try {
            results.execute({index, {}});
        } catch (const EDatabaseError &) {
        }
    }
}

void TDataModule2::connectresults() { results.setdatabasefile(databasefilepath()); }
void TDataModule2::connectspecial() { special.setdatabasefile(databasefilepath()); }

bool TDataModule2::commitresults() { return commit(results); }
bool TDataModule2::commitspecial() { return commit(special); }

bool TDataModule2::commit(TSQLiteSet &set)
{
    // Without an open transaction there is nothing to save; false is returned with no message.
    if (!set.transactionactive())
        return false;
    try {
        set.commit();
        return true;
    } catch (const EDatabaseError &e) {
        showdatabaseerror(e.error, QStringLiteral("Erreur de sauvegarde des données"));
        return false;
    }
}

// Starts the results transaction and runs the statement; an error rolls back.
int TDataModule2::changeinresults(const SqlStatement &statement)
{
    results.starttransaction();
    try {
        // Returns what execute reports for the statement; savemeasured reads 0 as no row changed.
        // The rollback runs before the error is passed on, so the caller never sees a half-made
        // change.
        return results.execute(statement);
    } catch (const EDatabaseError &) {
        results.rollback();
        throw;
    }
}

int TDataModule2::newtestunit() { return newtestunit(speedsofprotocol(testinfo->getidprotocol())); }

int TDataModule2::newtestunit(const QList<TUnitSpeed> &speeds)
{
    // Cleared first so that any failure leaves testinfo without a unit.
    testinfo->settestunit(0);
    results.starttransaction();
    int unit = 0;
    try {
        // The next unit is one above the highest stored; on an empty table max is NULL, toInt
        // gives 0, and the first unit is 1.
        unit = results.rows({QStringLiteral("SELECT max(testunit) FROM newresults"), {}})
                   .value(0).value(0).toInt() + 1;
    } catch (const EDatabaseError &) {
        results.rollback();
        throw;
    }
    if (!insert_testunit(unit, speeds)) {
        results.rollback();  // a refused protocol leaves the transaction open
        return 0;
    }
    // Only a unit whose rows were inserted and committed is recorded in testinfo.
    testinfo->settestunit(unit);
    return unit;
}

bool TDataModule2::insert_testunit(int testunit)
{
    return insert_testunit(testunit, speedsofprotocol(testinfo->getidprotocol()));
}

bool TDataModule2::insert_testunit(int testunit, const QList<TUnitSpeed> &speeds)
{
    // A protocol that fails checkprotocolcase and an empty speed list both return false before any
    // row is written.
    if (!protocolchecked(testinfo->getidprotocol(), inserttrace) || speeds.isEmpty())
        return false;
    try {
        results.starttransaction();
        insertunitrows(results, testunit, speeds);
    } catch (const EDatabaseError &e) {
        results.rollback();
        showdatabaseerror(e.error, QStringLiteral("Erreur de sauvegarde des données"));
        return false;
    }
    // All speed rows of the unit go in one commit.
    return commitresults();
}

void TDataModule2::insertunitrows(TSQLiteSet &set, int testunit, const QList<TUnitSpeed> &speeds)
{
    for (const TUnitSpeed &speed : speeds)
        set.execute(TMySQLSyntax::insertnewresult(newresultrow(testunit, speed)));
}

bool TDataModule2::savemeasured(const QString &inrange, int testunit, float measured, float nominal)
{
    // An update that changes no row is rolled back and reported as false; a database error is
    // rethrown by changeinresults after its own rollback.
    if (changeinresults(TMySQLSyntax::updatemeasured(inrange, testunit, measured, nominal)) == 0) {
        results.rollback();
        return false;
    }
    return commitresults();
}

TRecording TDataModule2::savemeasuredvalues(int testunit, const QList<TMeasuredValue> &values)
{
    TRecording recording;
    try {
        results.starttransaction();
        for (const TMeasuredValue &value : values) {
            // The first value that matches no row stops the loop and rolls back every earlier
            // update, so committed stays false while updated still counts the rolled-back ones.
            if (results.execute(TMySQLSyntax::updatemeasured(value.inrange, testunit, value.measured,
                                                            value.nominal)) == 0) {
                results.rollback();
                return recording;
            }
            ++recording.updated;
        }
    } catch (const EDatabaseError &e) {
        results.rollback();
        recording.error = e.error;
        return recording;
    }
    recording.committed = commitresults();
    return recording;
}

bool TDataModule2::deletecurrenttestunit()
{
    changeinresults(TMySQLSyntax::deletetestunit(testinfo->gettestunit()));
    return commitresults();
}

QList<int> TDataModule2::searchunits(const TTestUnitSearch &search)
{
    TTestUnitSearch stored = search;
    qint32 err = 0;
    // A protocol filter that reads as a number is mapped through storedprotocol; any other text is
    // sent unchanged.
    const int protocol = strtointerr(search.protocole, err);
    if (err == 0)
        stored.protocole = QString::number(storedprotocol(protocol));
    QList<int> units;
    for (const QVariantList &row : results.rows(TMySQLSyntax::searchtestunits(stored)))
        units << row.value(0).toInt();
    return units;
}

QList<double> TDataModule2::storedmeasures(int protocol, int testunit)
{
    QList<double> measures;
    for (const QVariantList &row :
         results.rows(TMySQLSyntax::selectnominalmeasured(storedprotocol(protocol), testunit)))
        measures << row.value(1).toDouble();
    return measures;
}

int TDataModule2::retrievetestunits(const TTestUnitSearch &search, int &lastunit)
{
    const QList<int> units = searchunits(search);
    if (units.isEmpty())
        return 0;
    // An empty search leaves testunitlist and lastunit as they were. Each entry reads "unit;-1",
    // the -1 standing where a matched search puts its difference count.
    lastunit = units.last();
    testunitlist.clear();
    for (int unit : units)
        testunitlist << QString::number(unit) + QStringLiteral(";-1");
    return int(units.size());
}

int TDataModule2::retrievetestunitwresults(const TTestUnitSearch &search, int &firstunit)
{
    const QList<int> candidates = searchunits(search);
    if (candidates.isEmpty())
        return 0;
    testunitlist.clear();
    for (int unit : candidates) {
        // The protocol comes from matchprotocolid, not from the search, and is checked for every
        // candidate; a failed check skips it.
        if (!protocolchecked(matchprotocolid, matchtrace))
            continue;
        const int protocol = storedprotocol(matchprotocolid);
        // countdifferences compares the unit's stored measures with the protocol's result values,
        // under the protocol's speed count.
        const int differences = countdifferences(resultvalues(protocol),
                                                 storedmeasures(protocol, unit),
                                                 speedcounts[protocol]);
        if (acceptedmatch(differences))
            testunitlist << QString::number(unit) + QLatin1Char(';') + QString::number(differences);
    }
    if (testunitlist.isEmpty())
        return 0;
    // firstunit is the number before the semicolon of the first accepted entry.
    firstunit = intbeforesemicolon(testunitlist.first());
    return int(testunitlist.size());
}

int TDataModule2::loadtestunits(int protocol)
{
    const int stored = storedprotocol(protocol);
    const QList<QVariantList> rows = results.rows(TMySQLSyntax::selectdistincttestunits(stored, unitalias));
    // Only protocols Pk1 to Pk10 hold a list; the row count is returned even when no list is
    // stored, and an empty result keeps the previous list.
    if (!rows.isEmpty() && stored >= Pk1 && stored <= Pk10) {
        auto units = std::make_unique<TTestUnitinP>();
        units->setcount(int(rows.size()));
        for (int i = 0; i < rows.size(); ++i)
            units->setitem(i, rows[i].value(0).toInt());
        // The new list replaces, and frees, the one held for that protocol.
        testunitsinp(stored) = std::move(units);
    }
    return int(rows.size());
}

std::optional<TTestUnitHeader> TDataModule2::loadtestheader(int protocol, TTestInfo &record,
                                                            int testunit)
{
    const QList<QVariantList> rows =
        results.rows(TMySQLSyntax::selecttestunitheader(storedprotocol(protocol), testunit));
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantList &first = rows.first();
    TTestUnitHeader header;
    // Columns are date, location, camera, tester; only the first row is read.
    header.date = storeddatetime(first.value(0).toString());
    header.datetext = datetimetext(header.date);
    header.location = first.value(1).toString();
    header.camera = first.value(2).toString();
    header.testeur = first.value(3).toString();
    // The header is also copied into the caller's record, so both hold the same values.
    record.setcamera(header.camera);
    record.setlocation(header.location);
    record.setthedate(header.date);
    record.settesteur(header.testeur);
    return header;
}

std::optional<TTestUnitInterpretation>
TDataModule2::loadtestinterpretation(int protocol, TRestorInfo &record, int testunit)
{
    const QList<QVariantList> rows =
        results.rows(TMySQLSyntax::selectinterpretationtolerance(storedprotocol(protocol), testunit));
    if (rows.isEmpty())
        return std::nullopt;
    TTestUnitInterpretation stored;
    stored.interpretation = rows.first().value(0).toInt();
    stored.tolerance = rows.first().value(1).toFloat();
    // oldnewcode receives the stored code and the name field by reference.
    oldnewcode(stored.interpretation, stored.interpretationname);
    stored.tolerancetext = mv::singletext(stored.tolerance);
    record.settolerance(stored.tolerance);
    record.setinterpretation(stored.interpretation);
    return stored;
}

QList<TMeasuredPlacement> TDataModule2::displaymeasured(const QStringList &nominallabels, int skip,
                                                        int limit, int testunit, int protocol)
{
    QList<float> labels;
    for (const QString &label : nominallabels)
        labels << float(mv::parsedecimal(label).value_or(NAN));
    const QList<QVariantList> rows =
        results.rows(TMySQLSyntax::selectnominalmeasured(storedprotocol(protocol), testunit));
    QList<TMeasuredPlacement> placements;
    // Rows start at skip (a negative skip counts as 0) and at most limit placements are kept, 0 or
    // less meaning no limit; rows whose nominal matches no label are passed over without counting
    // toward the limit.
    for (qsizetype r = std::max(skip, 0); r < rows.size(); ++r) {
        if (limit > 0 && placements.size() >= limit)
            break;
        const int index = firstlabelnear(labels, rows[r].value(0).toFloat());
        if (index >= 0)
            placements << TMeasuredPlacement{index, mv::generaltext(rows[r].value(1).toDouble(), 15)};
    }
    return placements;
}

int TDataModule2::countprotocoltestunits(int protocol)
{
    return int(results.rows(TMySQLSyntax::selectdistincttestunits(storedprotocol(protocol), unitalias)).size());
}

int TDataModule2::listtestunitcameras(int protocol, QString &cameras)
{
    const QList<QVariantList> rows = results.rows(
        TMySQLSyntax::selectdistincttestunitscamera(storedprotocol(protocol), unitalias, cameraalias));
    cameras.clear();
    // Each camera in column 1 is followed by a semicolon, so two units give "A;B;"; the count is
    // the row count.
    for (const QVariantList &row : rows)
        cameras += row.value(1).toString() + QLatin1Char(';');
    return int(rows.size());
}

int TDataModule2::countresults()
{
    connectresults();
    return countrows(results);
}

// Counted by SQLite rather than row by row: the same number, without reading the rows.
int TDataModule2::countrows(TSQLiteSet &set)
{
    // An empty table still gives one row, read as 0.
    return set.rows({QStringLiteral("SELECT count(*) FROM newresults"), {}}).value(0).value(0).toInt();
}

namespace {

// The one of ten per-protocol variables that serves the protocol (11 as 1).
template <typename T>
T &ofprotocol(const std::array<T *, 10> &variables, int protocol, const char *what)
{
    const int stored = storedprotocol(protocol);
    // A protocol outside Pk1 to Pk10 after the Pk99 mapping throws EListError naming the variable
    // and the protocol as passed in.
    if (stored < Pk1 || stored > Pk10)
        throw EListError(QStringLiteral("no %1 for protocol %2").arg(QLatin1String(what)).arg(protocol));
    return *variables[stored - 1];
}

} // namespace

std::unique_ptr<TTestUnitinP> &testunitsinp(int protocol)
{
    // The address array is built on each call, protocol 1's variable first.
    return ofprotocol<std::unique_ptr<TTestUnitinP>>(
        {&testunitsinp1, &testunitsinp2, &testunitsinp3, &testunitsinp4, &testunitsinp5,
         &testunitsinp6, &testunitsinp7, &testunitsinp8, &testunitsinp9, &testunitsinp10},
        protocol, "test-unit list");
}

QStringList &resultvalues(int protocol)
{
    return ofprotocol<QStringList>({&resultvalues1, &resultvalues2, &resultvalues3, &resultvalues4,
                                    &resultvalues5, &resultvalues6, &resultvalues7, &resultvalues8,
                                    &resultvalues9, &resultvalues10},
                                   protocol, "result values");
}

void resetsqliteaccessstate()
{
    sqliteinuse = false;
    testunitlist.clear();
    // The loop covers Pk1 to Pk10, every protocol ofprotocol accepts besides Pk99, which shares
    // Pk1's variables.
    for (int protocol = Pk1; protocol <= Pk10; ++protocol) {
        testunitsinp(protocol).reset();
        resultvalues(protocol).clear();
    }
    matchprotocolid = 0;
    rebuilddbname.clear();
}
