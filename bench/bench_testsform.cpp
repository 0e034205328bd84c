// Opening the tests list (initform and its first show) over 10 000 tests and 1 000
// cameras of the sandbox, 100 owners, 10 testers and the ten protocols; beside it, the
// parts the opening is made of: the camera list (one owner query per camera), and the
// tests read into the grid's data set.

#include "benchsandbox.h"
#include "dataaccess.h"
#include "maintestrecords.h"
#include "testsform.h"
#include "testsformfixture.h"

#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

constexpr int tests = 10000;
constexpr int cameras = 1000;
constexpr int owners = 100;

// The tables filled once, the data module connected to them.
class ListData {
public:
    explicit ListData(const SandboxAccount &server) : fixture(server, 57)
    {
        bool filled = fixture.createtables() && fixture.scratch.exec(TMySQLSyntax::insertdefaultprotocols().text);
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
        for (int camera = 1; camera <= cameras; ++camera)
            rows << QStringLiteral("('B', 'M%1', 'b%1', 'l', %2, 's', 'lm', '50', '2', 9, 't', 'f', 'st', 'M%1_b%1', 'S%1')")
                        .arg(camera)
                        .arg((camera - 1) % owners + 1);
        filled = filled && fixture.scratch.exec("INSERT INTO cameras (Brand, Model, idbody, sn_lens, idowner, shutter,"
                                                " lens_model, focal, max_diaph_values, nbr_speeds, type, format,"
                                                " shutter_type, modelandidbody, sn_body) VALUES " + rows.join(','));
        for (int first = 1; filled && first <= tests; first += 1000) {
            rows.clear();
            for (int test = first; test < first + 1000; ++test)
                rows << QStringLiteral("('Lyon', '2024-03-05 14:07:09', 'PT-2', 'p1|1:1', 10, 9, %1, %2, %3, '21', '40', '100')")
                            .arg((test - 1) % cameras + 1)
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

    TestsFormFixture fixture;
};

std::unique_ptr<ListData> data;

void BM_testsform_open(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        renewtestinfo();
        std::optional<Ttestform> window;
        state.ResumeTiming();
        window.emplace();
        window->initform(1);
        window->show();
        state.PauseTiming();
        if (DataModule1->ZQuerytests->recordcount() != tests || !data->fixture.dialogs.messages().isEmpty())
            state.SkipWithError(qPrintable(data->fixture.dialogs.messages().join(" / ")));
        window.reset();
        state.ResumeTiming();
    }
}

void BM_fillcamerascb(benchmark::State &state)
{
    for (auto _ : state) {
        QStandardItemModel box;
        if (DataModule1->fillcamerascb(box) != cameras)
            state.SkipWithError("not every camera listed");
    }
}

void BM_opentests(benchmark::State &state)
{
    for (auto _ : state) {
        DataModule1->opentests(TMySQLSyntax::selectalltests());
        if (DataModule1->ZQuerytests->recordcount() != tests)
            state.SkipWithError("not every test read");
    }
}

BENCHMARK(BM_testsform_open)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_fillcamerascb)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_opentests)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    return runonsandbox(
        argc, argv, [](const SandboxAccount &server) { data = std::make_unique<ListData>(server); },
        [] { data.reset(); });
}
