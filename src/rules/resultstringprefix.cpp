/*
 * Takes the p-number before a dash at index 2 or 3 and settles the protocol against the id, which
 * fills in, if it is 1 .. 10, when no number is read.
 */
#include "resultstringprefix.h"

#include "mainprotocols.h"

TResultprefix resultprefix(const QString &resultstring, qint32 idprotocol)
{
    TResultprefix read;
    const auto dashat = [&](qsizetype i) { return resultstring.size() > i && resultstring[i] == '-'; };
    if (resultstring.startsWith(QLatin1Char('p')) && (dashat(2) || dashat(3)))
        read.prefix = resultstring.left(dashat(2) ? 2 : 3);
    bool isnumber = false;
    const qint32 named = read.prefix.mid(1).toInt(&isnumber);
    if (isnumber) {
        // Example: "p1-..." with id 11 gives protocol 1 and no mismatch; "p3-..." with id 5 gives
        // 5 with a mismatch.
        const bool defaultsprotocol1 = named == Pk1 && idprotocol == Pk99;
        read.mismatch = named != idprotocol && !defaultsprotocol1;
        read.protocol = read.mismatch ? idprotocol : named;
    }
    if (read.protocol == 0 && idprotocol >= Pk1 && idprotocol <= Pk10)
        read.protocol = idprotocol;
    return read;
}
