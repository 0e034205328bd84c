// The local store with 1 000, 10 000 and 100 000 stored units of mixed protocols,
// each routine beside the same statements run straight through the sqlite3 C API
// (the floor). Units cycle through protocols 1 .. 10; a camera has 100 units, ten of
// each protocol.

#include "acceptableband.h"
#include "benchunits.h"
#include "rawsqlite.h"
#include "mainprotocols.h"
#include "mainsettings.h"
#include "numbers.h"
#include "sqliteaccess.h"
#include "maintestrecords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

// Every benchmark records, searches and reads units of this protocol.
constexpr int recordedprotocol = Pk7;

// A unit of the recorded protocol near the middle of the store, and its camera.
int middleunit(int units) { return (units / 2 / 10) * 10 + recordedprotocol; }

// One run folder per size, filled once; the store is opened on the folder asked for.
class Stores {
public:
    // Sets the shared globals once for the whole run. testinfo's protocol and camera are what
    // newunitvalues copies into its rows, and the fixed dates keep them the same on every run.
    Stores()
    {
        initdata = new TInitData;
        initdata->tolerance = 2.5f;
        initdata->interpretation = 1;
        testinfo = new TTestInfo(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        testinfo->setidprotocol(recordedprotocol);
        testinfo->setcamera(QStringLiteral("Bench"));
        restorinfo = new TRestorInfo(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        restorinfo->setmatchingmode(2);
        restorinfo->setnbexceptions(23);
    }

    // Reuses the store when the same size is asked again; otherwise it closes the open one first.
    // It makes and fills the size's folder only once, makes it the current folder, and opens the
    // store there. Benchmarks run size by size, so a store is reopened whenever the size changes.
    // It throws when opensqlitedb reports anything but 0.
    TDataModule2 &open(int units)
    {
        if (openunits == units)
            return *store;
        // Closed before the current folder changes, so two stores are never open at once.
        store.reset();
        auto &folder = folders[units];
        if (!folder) {
            folder = std::make_unique<QTemporaryDir>();
            fillstore(folder->filePath(QStringLiteral("dbmirevolanta.sqlite")), units);
        }
        QDir::setCurrent(folder->path());
        store = std::make_unique<TDataModule2>();
        if (store->opensqlitedb() != 0)
            throw std::runtime_error("the store does not open");
        openunits = units;
        return *store;
    }

private:
    std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<TDataModule2> store;
    // No size is 0, so the first call always opens a store.
    int openunits = 0;
};

// Made and freed by main, while the application object lives.
std::unique_ptr<Stores> benchstores;

// Valid only between main's creation of benchstores and its reset.
Stores &stores() { return *benchstores; }

// Gives one value per speed of the protocol, in table order, each with verdict "A+" and a measured
// value taken from measuredof for unit + 1.
QList<TMeasuredValue> recordingof(int unit)
{
    QList<TMeasuredValue> values;
    for (const TSpeedRow &speed : protocoltable(recordedprotocol)->rows)
        values << TMeasuredValue{QStringLiteral("A+"), float(measuredof(unit + 1, speed.nominal)), speed.nominal};
    return values;
}

QStringList nominallabels()
{
    QStringList labels;
    for (const TSpeedRow &speed : protocoltable(recordedprotocol)->rows)
        labels << nominaltext(speed.nominal);
    return labels;
}

// Searches by the camera of the middle unit and the protocol number, with "%" in the other fields.
// For 10 000 units the middle unit is (10000 / 2 / 10) * 10 + 7 = 5007. A camera holds ten units
// of each protocol, so ten units are expected back.
TTestUnitSearch searchofcamera(int units)
{
    return {cameraofunit(middleunit(units)), QString::number(recordedprotocol), QStringLiteral("%"),
            QStringLiteral("%"), QStringLiteral("%")};
}

// Only the insert is timed. Pointing testinfo at the new unit lets deletecurrenttestunit remove it
// untimed, so the store keeps its size on every pass.
void BM_newtestunit(benchmark::State &state)
{
    TDataModule2 &store = stores().open(int(state.range(0)));
    for (auto _ : state) {
        const int unit = store.newtestunit();
        state.PauseTiming();
        testinfo->settestunit(unit);
        store.deletecurrenttestunit();
        state.ResumeTiming();
    }
}

// The rows newtestunit inserts for testinfo, the unit number left to set.
QList<QVariantList> newunitvalues()
{
    QList<QVariantList> rows;
    for (const TSpeedRow &speed : protocoltable(recordedprotocol)->rows) {
        TNewResultRow row = rowofunit(0, speed);
        row.protocole = recordedprotocol;
        row.camera = testinfo->getcamera();
        rows << insertvalues(row);
    }
    return rows;
}

// Does the same work as newtestunit straight through sqlite3. BEGIN IMMEDIATE takes the write lock
// before the max is read, the new unit is max + 1, and its number is bound as the first value of
// each row. Only the removal is left out of the timing.
void BM_newtestunit_floor(benchmark::State &state)
{
    stores().open(int(state.range(0)));
    RawConnection raw(TDataModule2::databasefilepath());
    RawStatement last(raw.db, QStringLiteral("SELECT max(testunit) FROM newresults"));
    // Statements built from empty arguments serve only for their SQL text; the real values are
    // bound on each run.
    RawStatement insert(raw.db, TMySQLSyntax::insertnewresult({}).text);
    RawStatement remove(raw.db, TMySQLSyntax::deletetestunit(0).text);
    QList<QVariantList> rows = newunitvalues();
    for (auto _ : state) {
        raw.exec("BEGIN IMMEDIATE");
        int unit = 0;
        // On an empty table max() is NULL and sqlite3_column_int reads it as 0, so the first unit
        // is 1.
        last.run({}, [&](sqlite3_stmt *row) { unit = sqlite3_column_int(row, 0) + 1; });
        for (QVariantList &values : rows) {
            values[0] = unit;
            insert.run(values);
        }
        raw.exec("COMMIT");
        state.PauseTiming();
        remove.run({unit});
        state.ResumeTiming();
    }
}

void BM_recording(benchmark::State &state)
{
    const int units = int(state.range(0));
    TDataModule2 &store = stores().open(units);
    const int unit = middleunit(units);
    const QList<TMeasuredValue> values = recordingof(unit);
    // The whole recording goes in one call, and the call must report a commit.
    for (auto _ : state)
        if (!store.savemeasuredvalues(unit, values).committed)
            state.SkipWithError("recording not committed");
}

void BM_recording_onecommitperspeed(benchmark::State &state)
{
    const int units = int(state.range(0));
    TDataModule2 &store = stores().open(units);
    const int unit = middleunit(units);
    const QList<TMeasuredValue> values = recordingof(unit);
    // One savemeasured call per speed, kept to set against the single commit of
    // savemeasuredvalues.
    for (auto _ : state)
        for (const TMeasuredValue &value : values)
            store.savemeasured(value.inrange, unit, value.measured, value.nominal);
}

void BM_recording_floor(benchmark::State &state)
{
    const int units = int(state.range(0));
    stores().open(units);
    const int unit = middleunit(units);
    const QList<TMeasuredValue> values = recordingof(unit);
    RawConnection raw(TDataModule2::databasefilepath());
    RawStatement update(raw.db, TMySQLSyntax::updatemeasured({}, 0, 0, 0).text);
    QList<QVariantList> bound;
    // The bound values are built once outside the loop, so only the updates and their single
    // transaction are timed.
    for (const TMeasuredValue &value : values)
        bound << TMySQLSyntax::updatemeasured(value.inrange, unit, value.measured, value.nominal).values;
    for (auto _ : state) {
        raw.exec("BEGIN IMMEDIATE");
        for (const QVariantList &row : bound)
            update.run(row);
        raw.exec("COMMIT");
    }
}

void BM_retrievetestunitwresults(benchmark::State &state)
{
    const int units = int(state.range(0));
    TDataModule2 &store = stores().open(units);
    const TTestUnitSearch search = searchofcamera(units);
    // retrievetestunitwresults reads these globals, so they are set before timing starts.
    matchprotocolid = recordedprotocol;
    resultvalues7 = nominallabels();
    int first = 0;
    for (auto _ : state)
        if (store.retrievetestunitwresults(search, first) != 10)
            state.SkipWithError("not the camera's 10 units");
}

void BM_retrievetestunitwresults_floor(benchmark::State &state)
{
    const int units = int(state.range(0));
    stores().open(units);
    const TTestUnitSearch search = searchofcamera(units);
    RawConnection raw(TDataModule2::databasefilepath());
    const SqlStatement searchstatement = TMySQLSyntax::searchtestunits(search);
    RawStatement find(raw.db, searchstatement.text);
    RawStatement values(raw.db, TMySQLSyntax::selectnominalmeasured(0, 0).text);
    for (auto _ : state) {
        QList<int> candidates;
        // Mirrors the routine: search for the candidates, then read each one's values. The sum
        // goes through DoNotOptimize so the reads cannot be dropped.
        find.run(searchstatement.values, [&](sqlite3_stmt *row) { candidates << sqlite3_column_int(row, 0); });
        double sum = 0;
        for (int unit : candidates)
            values.run({recordedprotocol, unit}, [&](sqlite3_stmt *row) { sum += sqlite3_column_double(row, 1); });
        benchmark::DoNotOptimize(sum);
        if (candidates.size() != 10)
            state.SkipWithError("not the camera's 10 units");
    }
}

void BM_displaymeasured(benchmark::State &state)
{
    const int units = int(state.range(0));
    TDataModule2 &store = stores().open(units);
    const int unit = middleunit(units);
    const QStringList labels = nominallabels();
    for (auto _ : state)
        if (store.displaymeasured(labels, 0, 0, unit, recordedprotocol).size() != 23)
            state.SkipWithError("not 23 values placed");
}

void BM_displaymeasured_floor(benchmark::State &state)
{
    const int units = int(state.range(0));
    stores().open(units);
    const int unit = middleunit(units);
    RawConnection raw(TDataModule2::databasefilepath());
    RawStatement values(raw.db, TMySQLSyntax::selectnominalmeasured(0, 0).text);
    for (auto _ : state) {
        double sum = 0;
        values.run({recordedprotocol, unit}, [&](sqlite3_stmt *row) {
            sum += sqlite3_column_double(row, 0) + sqlite3_column_double(row, 1);
        });
        benchmark::DoNotOptimize(sum);
    }
}

void sizes(benchmark::internal::Benchmark *b)
{
    // Every benchmark runs on the same three store sizes, reported in microseconds.
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_newtestunit)->Apply(sizes);
BENCHMARK(BM_newtestunit_floor)->Apply(sizes);
BENCHMARK(BM_recording)->Apply(sizes);
BENCHMARK(BM_recording_floor)->Apply(sizes);
BENCHMARK(BM_recording_onecommitperspeed)->Apply(sizes);
BENCHMARK(BM_retrievetestunitwresults)->Apply(sizes);
BENCHMARK(BM_retrievetestunitwresults_floor)->Apply(sizes);
BENCHMARK(BM_displaymeasured)->Apply(sizes);
BENCHMARK(BM_displaymeasured_floor)->Apply(sizes);

} // namespace

int main(int argc, char **argv)
{
    // The application object is made first and lives until after benchstores is reset, since Qt
    // SQL connections need it.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchstores = std::make_unique<Stores>();
    benchmark::RunSpecifiedBenchmarks();
    benchstores.reset();
    benchmark::Shutdown();
    return 0;
}
