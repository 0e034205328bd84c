/*
 * Tries a TCP connection, waiting at most timeoutms, and reports whether it opened.
 */
#include "portprobe.h"

#include <QTcpSocket>

namespace mv {

bool portanswers(const QString &host, quint16 port, int timeoutms)
{
    QTcpSocket socket;
    socket.connectToHost(host, port);
    const bool opened = socket.waitForConnected(timeoutms);
    socket.abort();
    return opened;
}

} // namespace mv
