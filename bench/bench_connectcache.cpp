// The connection window over a host cache of 64 000 hosts and of 1 MiB (349 525 hosts
// of one letter, as many as the file can hold): the window opened with its host list,
// and the cache panel's listing of the file into the memo, each up to the moment the
// window has drawn itself, and the listing with the view then moved to its last line.
// The listing's goal is under one second at 1 MiB.

#include "connect.h"
#include "connectcache.h"
#include "mainform.h"
#include "mainwindowfixture.h"

#include <QApplication>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray cacheof(int hosts)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(hosts) * 3);
    for (int host = 0; host < hosts; ++host)
        bytes += QByteArray("{") + char('a' + host % 26) + '}';
    return bytes;
}

// The program started in a run folder holding the cache, the connection window shown.
class CacheWindow {
public:
    explicit CacheWindow(int hosts) { program.writefile(hostcachefile, cacheof(hosts)); program.start(); }
    ~CacheWindow() { close(); }
    void open()
    {
        window = std::make_unique<Tconnectionform>(*Mainform);
        connectionform = window.get();
        window->show();
        QApplication::processEvents();
    }
    void close()
    {
        window.reset();
        connectionform = nullptr;
    }
    std::unique_ptr<Tconnectionform> window;

private:
    MainWindowFixture program;
};

void BM_OpenWithCache(benchmark::State &state)
{
    CacheWindow cache(int(state.range(0)));
    for (auto _ : state) {
        cache.open();
        state.PauseTiming();
        cache.close();
        state.ResumeTiming();
    }
    state.counters["hosts"] = double(state.range(0));
}
BENCHMARK(BM_OpenWithCache)->Arg(64000)->Arg(1024 * 1024 / 3)->Unit(benchmark::kMillisecond);

// The memo cleared (not timed), then listed, each time; then the view moved to the last
// line at once when asked, which lays out every line (left alone, the view lays them
// out while the program waits for the user).
void listcache(benchmark::State &state, bool tolastline)
{
    CacheWindow cache(int(state.range(0)));
    cache.open();
    auto *memo = cache.window->findChild<QTextEdit *>(QStringLiteral("RichMemo1"));
    for (auto _ : state) {
        state.PauseTiming();
        cache.window->btnclearClick();
        QApplication::processEvents();
        state.ResumeTiming();
        cache.window->btnlistClick();
        if (tolastline) {
            memo->moveCursor(QTextCursor::End);
            memo->ensureCursorVisible();
        }
        QApplication::processEvents();
    }
    state.counters["hosts"] = double(state.range(0));
}

void BM_ListCache(benchmark::State &state) { listcache(state, false); }
BENCHMARK(BM_ListCache)->Arg(64000)->Arg(1024 * 1024 / 3)->Unit(benchmark::kMillisecond);

void BM_ListCacheToLastLine(benchmark::State &state) { listcache(state, true); }
BENCHMARK(BM_ListCacheToLastLine)->Arg(64000)->Arg(1024 * 1024 / 3)->Unit(benchmark::kMillisecond);

} // namespace
