// Opening the tests list (initform and its first show) over 10 000 tests and 1 000
// cameras, then over 100 000 tests and 10 000 cameras of the sandbox, with 100 owners,
// 10 testers and the ten protocols; Edit record and record over the 10 000 tests. Beside
// the opening, for each size:
// - its floor: the same five tables read by the MySQL client, one text query each;
//   and the same read through the program's Qt driver, every value converted;
// - the parts the opening is made of: the cameras read alone, the camera list with its
//   owner names (and the share of the opening that the names take), and the tests read
//   into the grid's data set.

#include "benchsandbox.h"
#include "dataaccess.h"
#include "dataaccessrights.h"
#include "maintestrecords.h"
#include "rawmysql.h"
#include "testsform.h"
#include "testsformfixture.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>

namespace {

struct ListSize {
    int tests;
    int cameras;
};
constexpr ListSize sizes[] = {{10000, 1000}, {100000, 10000}};
constexpr int owners = 100;

// The tables filled once per size, the data module connected to them.
class ListData {
public:
    ListData(const SandboxAccount &server, ListSize size) : size(size), fixture(server, 57)
    {
        bool filled = fixture.createtables() && fixture.scratch.exec(TMySQLSyntax::insertdefaultprotocols().text)
                      // The program's key of tests (smallint unsigned) holds 65 535 tests at most.
                      && fixture.scratch.exec("ALTER TABLE tests MODIFY Idtest int unsigned NOT NULL AUTO_INCREMENT");
        QStringList rows;
        for (int owner = 1; owner <= owners; ++owner)
            rows << QStringLiteral("('First%1', 'Last%1', '%1')").arg(owner);
        filled = filled && fixture.scratch.exec("INSERT INTO owners (First_name, Last_name, Telephone) VALUES "
                                                + rows.join(','));
        rows.clear();
        for (int tester = 1; tester <= 10; ++tester)
            rows << QStringLiteral("('Tom%1', 'Tester', 't@x')").arg(tester);
        filled = filled && fixture.scratch.exec("INSERT INTO testers (First_name, Last_name, Email) VALUES "
                                                + rows.join(','));
        rows.clear();
        for (int camera = 1; camera <= size.cameras; ++camera)
            rows << QStringLiteral("('B', 'M%1', 'b%1', 'l', %2, 's', 'lm', '50', '2', 9, 't', 'f', 'st', 'M%1_b%1', 'S%1')")
                        .arg(camera)
                        .arg((camera - 1) % owners + 1);
        filled = filled && fixture.scratch.exec("INSERT INTO cameras (Brand, Model, idbody, sn_lens, idowner, shutter,"
                                                " lens_model, focal, max_diaph_values, nbr_speeds, type, format,"
                                                " shutter_type, modelandidbody, sn_body) VALUES " + rows.join(','));
        for (int first = 1; filled && first <= size.tests; first += 1000) {
            rows.clear();
            for (int test = first; test < first + 1000; ++test)
                rows << QStringLiteral("('Lyon', '2024-03-05 14:07:09', 'PT-2', 'p1|1:1', 10, 9, %1, %2, %3, '21', '40', '100')")
                            .arg((test - 1) % size.cameras + 1)
                            .arg((test - 1) % 10 + 1)
                            .arg((test - 1) % 10 + 1);
            filled = fixture.scratch.exec("INSERT INTO tests (place, date, testdevice, testresult, Times, Passed,"
                                          " idcamera, idprotocol, idtester, temperature, humidity, sensitivity)"
                                          " VALUES " + rows.join(','));
        }
        if (!filled || !fixture.connect())
            throw std::runtime_error("the tests list's tables could not be made");
        fixture.module->bindqueries();
        fixture.findtables();
        currentdatabase = fixture.scratch.name();
        fixture.settings.tester = QStringLiteral("Tom5 Tester");
        fixture.settings.device = QStringLiteral("Dev B");
    }

    const ListSize size;
    TestsFormFixture fixture;
};

std::optional<SandboxAccount> server;
std::unique_ptr<ListData> data;

// The tables of the size, made when a benchmark of another size ran before.
ListData &dataof(ListSize size)
{
    if (!data || data->size.tests != size.tests) {
        data.reset();
        data = std::make_unique<ListData>(*server, size);
    }
    return *data;
}

// The mean time of the timed part of a benchmark's iterations, by the tests of its size.
std::map<int, double> openseconds, floorseconds, camerasseconds;

class Stopwatch {
public:
    void start() { begin = std::chrono::steady_clock::now(); }
    void stop() { total += std::chrono::steady_clock::now() - begin; }
    double mean(const benchmark::State &state) const
    {
        return std::chrono::duration<double>(total).count() / double(state.iterations());
    }

private:
    std::chrono::steady_clock::time_point begin;
    std::chrono::steady_clock::duration total{};
};

void BM_testsform_open(benchmark::State &state, ListSize size)
{
    ListData &list = dataof(size);
    Stopwatch watch;
    for (auto _ : state) {
        state.PauseTiming();
        renewtestinfo();
        std::optional<Ttestform> window;
        state.ResumeTiming();
        watch.start();
        window.emplace();
        window->initform(1);
        window->show();
        watch.stop();
        state.PauseTiming();
        if (DataModule1->ZQuerytests->recordcount() != size.tests || !list.fixture.dialogs.messages().isEmpty())
            state.SkipWithError(qPrintable(list.fixture.dialogs.messages().join(" / ")));
        window.reset();
        state.ResumeTiming();
    }
    openseconds[size.tests] = watch.mean(state);
}

// The five tables read whole by the client, as the opening reads them.
void BM_testsform_floor(benchmark::State &state, ListSize size)
{
    RawMysql client(*server, dataof(size).fixture.scratch.name());
    Stopwatch watch;
    for (auto _ : state) {
        watch.start();
        qint64 length = 0;
        for (const char *table : {"owners", "protocols", "testers", "cameras"})
            client.read(qPrintable(QStringLiteral("SELECT * FROM %1;").arg(QLatin1String(table))), length);
        const int tests = client.read("SELECT * FROM tests;", length);
        benchmark::DoNotOptimize(length);
        watch.stop();
        if (tests != size.tests)
            state.SkipWithError("not every test read");
    }
    floorseconds[size.tests] = watch.mean(state);
    if (openseconds.count(size.tests))
        state.counters["open_over_floor"] = openseconds[size.tests] / floorseconds[size.tests];
}

// The same through the program's driver, every value converted and dropped.
void BM_testsform_driverread(benchmark::State &state, ListSize size)
{
    const QSqlDatabase db = dataof(size).fixture.connection().database();
    for (auto _ : state) {
        int tests = 0;
        for (const char *table : {"owners", "protocols", "testers", "cameras", "tests"}) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.exec(QStringLiteral("SELECT * FROM %1;").arg(QLatin1String(table)));
            const int columns = query.record().count();
            for (tests = 0; query.next(); ++tests)
                for (int column = 0; column < columns; ++column)
                    benchmark::DoNotOptimize(query.value(column));
        }
        if (tests != size.tests)
            state.SkipWithError("not every test read");
    }
}

void BM_opencameras(benchmark::State &state, ListSize size)
{
    dataof(size);
    Stopwatch watch;
    for (auto _ : state) {
        int rows = 0;
        watch.start();
        DataModule1->opencameras(TMySQLSyntax::selectallcameras(), rows);
        watch.stop();
        if (rows != size.cameras)
            state.SkipWithError("not every camera read");
    }
    camerasseconds[size.tests] = watch.mean(state);
}

// The shares of the opening: the camera list, and its owner names (the list less the
// cameras read alone).
void BM_fillcamerascb(benchmark::State &state, ListSize size)
{
    dataof(size);
    Stopwatch watch;
    for (auto _ : state) {
        QStandardItemModel box;
        watch.start();
        const int listed = DataModule1->fillcamerascb(box);
        watch.stop();
        if (listed != size.cameras)
            state.SkipWithError("not every camera listed");
    }
    if (openseconds.count(size.tests) && camerasseconds.count(size.tests)) {
        const double fill = watch.mean(state), open = openseconds[size.tests];
        state.counters["list_share"] = fill / open;
        state.counters["owners_share"] = (fill - camerasseconds[size.tests]) / open;
    }
}

void BM_opentests(benchmark::State &state, ListSize size)
{
    dataof(size);
    for (auto _ : state) {
        DataModule1->opentests(TMySQLSyntax::selectalltests());
        if (DataModule1->ZQuerytests->recordcount() != size.tests)
            state.SkipWithError("not every test read");
    }
}

// Edit record, then record, on a test of the open list (the place typed): the update with
// the reading that follows it and record's, over the list of the size.
void BM_testsform_editrecord(benchmark::State &state, ListSize size)
{
    TestsFormFixture &fixture = dataof(size).fixture;
    TestsFormFixture::grant(rightsglobal);
    renewtestinfo();
    fixture.open();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.clickrow(round % 100);
        fixture.press(mv::NavigatorButton::Edit);
        fixture.type("dbeplace", QStringLiteral("Place %1").arg(++round));
        state.ResumeTiming();
        const bool recorded = fixture.click("btnediter") && fixture.click("btnenregistrer");
        state.PauseTiming();
        if (!recorded || !fixture.dialogs.messages().isEmpty() || fixture.window->getpending())
            state.SkipWithError("Edit record and record did not both run");
        state.ResumeTiming();
    }
    fixture.window.reset();
}

// One size after the other, so that each size's tables are made once.
void registerbenchmarks()
{
    const std::pair<const char *, void (*)(benchmark::State &, ListSize)> benchmarks[] = {
        {"BM_testsform_open", BM_testsform_open},   {"BM_testsform_floor", BM_testsform_floor},
        {"BM_testsform_driverread", BM_testsform_driverread}, {"BM_opencameras", BM_opencameras},
        {"BM_fillcamerascb", BM_fillcamerascb},     {"BM_opentests", BM_opentests}};
    for (const ListSize &size : sizes) {
        for (const auto &[name, function] : benchmarks)
            registersized(name, function, size, size.tests)->Iterations(10);
        if (size.tests == 10000)
            registersized("BM_testsform_editrecord", BM_testsform_editrecord, size, size.tests)->Iterations(20);
    }
}

} // namespace

int main(int argc, char **argv)
{
    registerbenchmarks();
    return runonsandbox(
        argc, argv, [](const SandboxAccount &account) { server = account; }, [] { data.reset(); });
}
