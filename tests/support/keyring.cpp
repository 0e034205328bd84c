/*
 * Probes the keyring by writing and then removing a throwaway secret. It also clears the
 * environment variables used to find a session bus or a display.
 */
#include "keyring.h"

#include "credentialstore.h"

#include <QDir>

std::optional<QString> keyringunavailable()
{
    const mv::CredentialStore store(QStringLiteral("mirevolanta-tests"));
    const mv::SecretReply reply = store.write(QStringLiteral("probe"), QStringLiteral("probe"));
    if (reply.status != mv::SecretReply::Done)
        return reply.error;
    // Reached only after the write succeeded; the probe entry is removed so the run leaves no
    // entry of its own in the keyring.
    store.remove(QStringLiteral("probe"));
    return std::nullopt;
}

void withoutsessionbus()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    // A runtime folder without a "bus" socket in it.
    qputenv("XDG_RUNTIME_DIR", QDir::temp().filePath("mirevolanta-no-session-bus").toLocal8Bit());
}
