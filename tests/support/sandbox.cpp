/*
 * Reads the sandbox server's connection from KEY=VALUE lines of the file named by
 * MIREVOLANTA_SANDBOX_ENV, returning nothing when the variable is unset, the file can't be opened,
 * or host or port is missing.
 */
#include "sandbox.h"

#include <QFile>
#include <QTextStream>

std::optional<SandboxAccount> sandboxaccount()
{
    QFile file(qEnvironmentVariable("MIREVOLANTA_SANDBOX_ENV"));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    SandboxAccount account;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Splits at the first '=', so a value may itself hold '='; lines without one and unknown
        // keys are ignored, and a repeated key keeps its last value.
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QString key = line.left(equals), value = line.mid(equals + 1);
        if (key == "MV_DB_HOST") account.host = value;
        else if (key == "MV_DB_PORT") account.port = value.toInt();
        else if (key == "MV_DB_USER") account.user = value;
        else if (key == "MV_DB_PASSWORD") account.password = value;
        else if (key == "MV_DB_ROOT_PASSWORD") account.rootpassword = value;
    }
    if (account.host.isEmpty() || account.port <= 0)
        return std::nullopt;
    return account;
}
