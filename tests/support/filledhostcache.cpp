/*
 * Builds hosts whose cache file takes exactly the given byte count. Two bytes are fixed, each full
 * entry takes 256, and the last host takes the remainder.
 */
#include "filledhostcache.h"

QStringList hostsfilling(qint64 bytes)
{
    constexpr qint64 entrybytes = 256;  // "{", 254 characters, "}"
    const qint64 full = (bytes - 2) / entrybytes;
    QStringList hosts;
    for (qint64 entry = 0; entry < full; ++entry)
        hosts << QString::number(entry).rightJustified(entrybytes - 2, QLatin1Char('h'));
    // For example, 600 bytes gives full = 598 / 256 = 2 entries, then a last host of 600 - 512 - 2
    // = 86 'z' characters.
    hosts << QString(bytes - full * entrybytes - 2, QLatin1Char('z'));
    return hosts;
}
