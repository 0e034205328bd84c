// The client driver and the names and addresses of hosts.

#include "dataaccess.h"

#include "msgcatalog.h"
#include "sqldriver.h"
#include "utilities.h"

#include <QHostAddress>
#include <QHostInfo>

bool findmysqllib() { return sqldriverloads(QStringLiteral("QMYSQL"), QStringLiteral("findmysqllib")); }

// The first IPv4 address of the host, from the name service (no connection is made).
void TDataModule1::resolvehost(const QString &host, QString &address)
{
    const QHostInfo info = QHostInfo::fromName(host);
    if (info.error() != QHostInfo::NoError)
        throw ESocketError(host + QStringLiteral(": ") + info.errorString());
    // IPv6 entries are passed over, and a host that has only those falls through to the throw
    // below.
    for (const QHostAddress &found : info.addresses()) {
        if (found.protocol() == QAbstractSocket::IPv4Protocol) {
            address = found.toString();
            return;
        }
    }
    throw ESocketError(host + QStringLiteral(": no IPv4 address"));
}

void TDataModule1::hostbyaddress(const QString &address, QString &name)
{
    // The broadcast and loopback addresses are named without any lookup.
    if (address == QLatin1String("255.255.255.255")) {
        name = QStringLiteral("broadcast");
        return;
    }
    if (address == QLatin1String("127.0.0.1")) {
        name = QStringLiteral("localhost");
        return;
    }
    // Every failure below, whether a text that is not IPv4 or a failed reverse lookup, is thrown
    // through winsockerror and caught at the end. The caller then gets message 1365 rather than an
    // exception.
    try {
        const QHostAddress ipv4(address);
        if (ipv4.protocol() != QAbstractSocket::IPv4Protocol)
            winsockerror(QStringLiteral("GetHostByAddr"), QStringLiteral("not an IPv4 address"));
        const QHostInfo info = QHostInfo::fromName(ipv4.toString());
        // A failed reverse lookup leaves the address itself as the name.
        if (info.error() != QHostInfo::NoError || info.hostName() == ipv4.toString())
            winsockerror(QStringLiteral("GetHostByAddr"), info.errorString());
        name = info.hostName();
    } catch (const std::exception &) {
        name = msgtext(1365);
    }
}

void TDataModule1::winsockerror(const QString &operation, const QString &systemtext)
{
    throw ESocketError(QStringLiteral("WinSSock error:\r\n") + operation + QStringLiteral("\r\n") + systemtext);
}

namespace {

bool isipv4address(const QString &host)
{
    int numeric = 0;
    int other = 0;
    return countsubstr(host, QStringLiteral(".")) == 3 && countnonnumeric(host, numeric, other) == 0;
}

} // namespace

QString hostotherform(TDataModule1 &module, const QString &host)
{
    QString other;
    if (isipv4address(host)) {
        module.hostbyaddress(host, other);
        return other == msgtext(1365) ? host : other;
    }
    try {
        module.resolvehost(host, other);
    } catch (const ESocketError &) {
        other = host;
    }
    return other;
}
