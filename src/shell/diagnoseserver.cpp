/*
 * Probes the configured MySQL host and compares the server's version string with the version mode
 * set in the settings.
 */
#include "diagnoseserver.h"

#include "connecthost.h"
#include "mainsettings.h"
#include "portprobe.h"

namespace {

constexpr quint16 mysqldefaultport = 3306;
constexpr int probetimeoutms = 2000;

} // namespace

bool mysqlportanswers()
{
    bool numeric = false;
    const uint port = initdata->port.trimmed().toUInt(&numeric);
    // "0", "70000", "abc" and an empty port all fall back to 3306.
    const bool valid = numeric && port > 0 && port <= 65535;
    return mv::portanswers(striphttp(initdata->host), valid ? quint16(port) : mysqldefaultport,
                           probetimeoutms);
}

bool versionserves(const QString &serverversion, const QString &setting)
{
    if (setting.isEmpty())
        return false;
    // "MariaDB" may appear anywhere in the version string and in any case.
    return serverversion.contains(QLatin1String("MariaDB"), Qt::CaseInsensitive)
           || serverversion.startsWith(setting + QLatin1Char('.'));
}
