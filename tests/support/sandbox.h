#pragma once
// The private MariaDB of the test run (tools/mariadb-sandbox), read from the env file
// named by MIREVOLANTA_SANDBOX_ENV.

#include "requirement.h"

#include <QString>
#include <optional>

struct SandboxAccount {
    QString host;
    int port = 0;
    QString user;
    QString password;
    QString rootpassword;
};

std::optional<SandboxAccount> sandboxaccount();

// Inside a test function: the sandbox account, or fail under CI / skip elsewhere.
#define REQUIRE_SANDBOX(account)                                                        \
    const std::optional<SandboxAccount> account##_found = sandboxaccount();                 \
    if (!account##_found)                                                                 \
        REQUIREMENT_MISSING("the MariaDB sandbox is not running (tools/mariadb-sandbox start)", \
                            "no MariaDB sandbox: run tools/mariadb-sandbox start, or tools/test"); \
    const SandboxAccount &account = *account##_found
