#pragma once
// The entry of the benchmark programs on the MariaDB sandbox: an application on the
// offscreen platform unless another is asked for; the data the benchmarks read made
// before they run and freed after them, while the application still lives.

#include "clock.h"
#include "sandbox.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

// A benchmark of one size, named after it ("BM_rebuild/100000"), timed in milliseconds.
template <class Size>
benchmark::internal::Benchmark *registersized(const char *name, void (*function)(benchmark::State &, Size),
                                              Size size, int label)
{
    const QByteArray sized = QStringLiteral("%1/%2").arg(QLatin1String(name)).arg(label).toUtf8();
    return benchmark::RegisterBenchmark(sized.constData(), function, size)->Unit(benchmark::kMillisecond);
}

inline int runonsandbox(int argc, char **argv, const std::function<void(const SandboxAccount &)> &make,
                        const std::function<void()> &release)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    mv::namelocalzone();  // as the program starts
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    const std::optional<SandboxAccount> server = sandboxaccount();
    if (!server) {
        fprintf(stderr, "no MariaDB sandbox: set MIREVOLANTA_SANDBOX_ENV (tools/mariadb-sandbox start)\n");
        return 1;
    }
    make(*server);
    benchmark::RunSpecifiedBenchmarks();
    release();
    benchmark::Shutdown();
    return 0;
}
