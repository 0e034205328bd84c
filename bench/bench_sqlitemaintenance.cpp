// The local store's maintenance commands through the main window's menu, each beside
// its floor through the sqlite3 C API:
// - File > clean the results table (Yes answered) on a store of 100 000 units, every
//   tenth one never measured; floor: one grouped selection and one delete in one
//   transaction.
// - File > Rebuild the sqlite table > Tests-data reproducing of 10 000, then 100 000
//   MySQL tests of the sandbox (protocols 1 .. 10 in turn, every speed measured) into a
//   fresh copy, with the peak resident memory of the process while it runs; floor: the
//   same rows inserted and updated in one transaction into a fresh copy with the same
//   indexes, plus the joined tests read by the MySQL client (its peak memory too).
// Every iteration starts on its own run folder; making it is not timed. The peak of one
// size is cleanest in a process of its own: --benchmark_filter=/100000.

#include "acceptableband.h"
#include "benchsandbox.h"
#include "benchunits.h"
#include "dataaccess.h"
#include "mainform.h"
#include "mainwindowfixture.h"
#include "peakmemory.h"
#include "rawmysql.h"
#include "rawsqlite.h"
#include "resultstring.h"
#include "scratchdatabase.h"
#include "sqliteaccess.h"
#include "sqliteaccessschema.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int cleanunits = 100000;
constexpr int rebuildsizes[] = {10000, 100000};
constexpr int testspercamera = 100;

bool emptyunit(int unit) { return unit % 10 == 0; }

QString shippedstore() { return QStringLiteral(MIREVOLANTA_BUILT_RESOURCES "/dbmirevolanta.sqlite"); }

// The store to clean, filled once; each iteration works on a copy of it.
class CleanStore {
public:
    CleanStore() { fillstore(path(), cleanunits, emptyunit); }
    QString path() const { return folder.filePath(QStringLiteral("dbmirevolanta.sqlite")); }

    // The rows of the units never measured, which the clean deletes.
    int emptyrows() const
    {
        int rows = 0;
        for (int unit = 1; unit <= cleanunits; ++unit)
            if (emptyunit(unit))
                rows += speedcounts[protocolofunit(unit)];
        return rows;
    }

private:
    QTemporaryDir folder;
};

void copyinto(const QString &from, const QString &to)
{
    QFile::remove(to);
    QFile::copy(from, to);
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

// The measured text of a test's speed in its result string.
QString measuredtext(int test, float nominal) { return QString::number(measuredof(test, nominal)); }

QString resultstringof(int test)
{
    const int protocol = protocolofunit(test);
    const TProtocolTable &table = *protocoltable(protocol);
    QList<QList<TResultpair>> groups(table.extended ? 2 : 1);
    for (const TSpeedRow &row : table.rows)
        groups[row.group == TSpeedGroup::infra ? 1 : 0]
            << TResultpair{nominaltext(row.nominal), measuredtext(test, row.nominal)};
    return writeresultstring(protocol, groups);
}

QString cameraof(int test) { return QStringLiteral("M%1").arg((test - 1) / testspercamera + 1); }

// The MySQL tests of the rebuild, on a scratch database of the sandbox, made once.
class RebuildTests {
public:
    RebuildTests(const SandboxAccount &server, int rebuildtests)
        : server(server), scratch(server, QStringLiteral("mirevolanta"))
    {
        bool filled = scratch.exec(TMySQLSyntax::createtesters().text) && scratch.exec(TMySQLSyntax::createcameras().text)
                      && scratch.exec(TMySQLSyntax::createtests().text)
                      // The program's key of tests (smallint unsigned) holds 65 535 tests at most.
                      && scratch.exec("ALTER TABLE tests MODIFY Idtest int unsigned NOT NULL AUTO_INCREMENT")
                      && scratch.exec("INSERT INTO testers (First_name, Last_name, Email) VALUES ('Ann', 'Lee', 'a@x')");
        QStringList cameras;
        for (int c = 1; c <= rebuildtests / testspercamera; ++c)
            cameras << QStringLiteral("('B', 'M%1', 'v', 'b', 'l', 1, 's', 'lm', '50', '2', 9, 't', 'f', 'st', 'mb')").arg(c);
        filled = filled && scratch.exec("INSERT INTO cameras (Brand, Model, Variation, idbody, sn_lens, idowner, shutter,"
                                        " lens_model, focal, max_diaph_values, nbr_speeds, type, format, shutter_type,"
                                        " modelandidbody) VALUES " + cameras.join(','));
        for (int first = 1; filled && first <= rebuildtests; first += 1000) {
            QStringList rows;
            for (int test = first; test < first + 1000 && test <= rebuildtests; ++test)
                rows << QStringLiteral("('Lyon', '2024-03-05 14:07:09', 'PT-2', '%1', 9, 1, %2, %3, 1, '21', '40%', '100')")
                            .arg(resultstringof(test))
                            .arg((test - 1) / testspercamera + 1)
                            .arg(protocolofunit(test));
            filled = scratch.exec("INSERT INTO tests (place, date, testdevice, testresult, Times, Passed, idcamera,"
                                  " idprotocol, idtester, temperature, humidity, sensitivity) VALUES " + rows.join(','));
        }
        if (!filled)
            throw std::runtime_error("the MySQL tests could not be made");
    }

    // The program started in a run folder of its own, connected to the tests.
    std::unique_ptr<MainWindowFixture> started() const
    {
        auto fixture = std::make_unique<MainWindowFixture>();
        if (!fixture->startconnected(server, scratch.name(), server.user, server.password))
            throw std::runtime_error("no connection to the sandbox");
        fixture->window().majconnectedmenus(2);
        return fixture;
    }

    const SandboxAccount server;
    const ScratchDatabase scratch;
};

std::unique_ptr<CleanStore> cleanstore;
std::map<int, std::unique_ptr<RebuildTests>> rebuildtestsdata;

// The peak resident memory of the process while the timed part ran, and what was
// resident when it started.
class PeakMemory {
public:
    void start()
    {
        resetpeakresident();
        before = std::max(before, residentmb());
    }
    void stop() { peak = std::max(peak, peakresidentmb()); }
    void report(benchmark::State &state) const
    {
        state.counters["peak_MB"] = peak;
        state.counters["resident_before_MB"] = before;
    }

private:
    double before = 0, peak = 0;
};

void BM_clean(benchmark::State &state)
{
    const QString expected = "records deleted in sqlite table newresults : " + QString::number(cleanstore->emptyrows());
    for (auto _ : state) {
        state.PauseTiming();
        MainWindowFixture fixture;
        copyinto(cleanstore->path(), TDataModule2::databasefilepath());
        fixture.start();
        fixture.dialogs.clear();
        fixture.dialogs.answer(mv::DialogButton::Yes);
        state.ResumeTiming();
        fixture.window().menuitem(QStringLiteral("mnucleansqlite"))->trigger();
        state.PauseTiming();
        if (fixture.dialogs.messages() != QStringList{expected})
            state.SkipWithError(qPrintable(fixture.dialogs.messages().join(" / ")));
        state.ResumeTiming();
    }
}

void BM_clean_floor(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dbmirevolanta.sqlite"));
    const char *emptyunits = "SELECT testunit FROM newresults GROUP BY testunit HAVING count(*) = sum(measured = 0)";
    for (auto _ : state) {
        state.PauseTiming();
        copyinto(cleanstore->path(), path);
        RawConnection raw(path);
        state.ResumeTiming();
        raw.exec("BEGIN IMMEDIATE");
        RawStatement select(raw.db, QString::fromLatin1(emptyunits));
        int units = select.run({});
        RawStatement remove(raw.db, QStringLiteral("DELETE FROM newresults WHERE testunit IN (%1)").arg(emptyunits));
        remove.run({});
        const int deleted = sqlite3_changes(raw.db);
        raw.exec("COMMIT");
        if (units != cleanunits / 10 || deleted != cleanstore->emptyrows())
            state.SkipWithError("not the empty units");
    }
}

void BM_rebuild(benchmark::State &state, int rebuildtests)
{
    PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<MainWindowFixture> fixture = rebuildtestsdata.at(rebuildtests)->started();
        fixture->window().menuitem(QStringLiteral("mnustructure"))->trigger();
        fixture->dialogs.clear();
        memory.start();
        state.ResumeTiming();
        fixture->window().menuitem(QStringLiteral("mnudatarebuild"))->trigger();
        state.PauseTiming();
        memory.stop();
        const QString summary = fixture->dialogs.messages().value(fixture->dialogs.messages().size() - 1);
        if (!summary.contains(QStringLiteral("number of test units :  %1\n").arg(rebuildtests)))
            state.SkipWithError(qPrintable(summary));
        state.ResumeTiming();
    }
    memory.report(state);
}

// The insert statement's values of every speed of a protocol, unit and camera left to set.
QList<QList<QVariantList>> rowsperprotocol()
{
    QList<QList<QVariantList>> rows(11);
    for (int protocol = 1; protocol <= 10; ++protocol)
        for (const TSpeedRow &speed : protocoltable(protocol)->rows)
            rows[protocol] << insertvalues(rowofunit(protocol, speed));
    return rows;
}

void BM_rebuild_floor(benchmark::State &state, int rebuildtests)
{
    const QList<QList<QVariantList>> templates = rowsperprotocol();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("copy.sqlite"));
    for (auto _ : state) {
        state.PauseTiming();
        copyinto(shippedstore(), path);
        RawConnection raw(path);
        for (const QString &index : newresultsindexes())
            raw.exec(index.toUtf8().constData());
        state.ResumeTiming();
        raw.exec("BEGIN IMMEDIATE");
        RawStatement insert(raw.db, TMySQLSyntax::insertnewresult({}).text);
        RawStatement update(raw.db, TMySQLSyntax::updatemeasured({}, 0, 0, 0).text);
        for (int test = 1; test <= rebuildtests; ++test) {
            const int protocol = protocolofunit(test);
            for (QVariantList values : templates[protocol]) {
                values[0] = test;
                values[8] = cameraof(test) + QStringLiteral("_v");
                insert.run(values);
            }
            for (const TSpeedRow &speed : protocoltable(protocol)->rows)
                update.run(TMySQLSyntax::updatemeasured(QString(), test, float(measuredof(test, speed.nominal)),
                                                        speed.nominal).values);
        }
        raw.exec("COMMIT");
    }
}

// The joined tests read whole by the client, every field touched.
void BM_rebuild_clientread(benchmark::State &state, int rebuildtests)
{
    const RebuildTests &tests = *rebuildtestsdata.at(rebuildtests);
    PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        RawMysql client(tests.server, tests.scratch.name());
        memory.start();
        state.ResumeTiming();
        qint64 length = 0;
        const int rows = client.read(TMySQLSyntax::selecttestsjoined().text.toUtf8().constData(), length);
        benchmark::DoNotOptimize(length);
        state.PauseTiming();
        memory.stop();
        if (rows != rebuildtests)
            state.SkipWithError("not every test read");
        state.ResumeTiming();
    }
    memory.report(state);
}

BENCHMARK(BM_clean)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_clean_floor)->Unit(benchmark::kMillisecond)->Iterations(3);

// One size after the other.
void registerrebuilds()
{
    const std::pair<const char *, void (*)(benchmark::State &, int)> benchmarks[] = {
        {"BM_rebuild", BM_rebuild}, {"BM_rebuild_floor", BM_rebuild_floor},
        {"BM_rebuild_clientread", BM_rebuild_clientread}};
    for (int size : rebuildsizes)
        for (const auto &[name, function] : benchmarks)
            registersized(name, function, size, size)->Iterations(1);
}

} // namespace

int main(int argc, char **argv)
{
    registerrebuilds();
    return runonsandbox(
        argc, argv,
        [](const SandboxAccount &server) {
            cleanstore = std::make_unique<CleanStore>();
            for (int size : rebuildsizes)
                rebuildtestsdata[size] = std::make_unique<RebuildTests>(server, size);
        },
        [] {
            rebuildtestsdata.clear();
            cleanstore.reset();
        });
}
