#pragma once
// The entry of the benchmark programs on the MariaDB sandbox: an application on the
// offscreen platform unless another is asked for; the data the benchmarks read made
// before they run and freed after them, while the application still lives.

#include "sandbox.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

inline int runonsandbox(int argc, char **argv, const std::function<void(const SandboxAccount &)> &make,
                        const std::function<void()> &release)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
