/*
 * Listens on a local port the system picks, returns it, releases it; 0 on failure.
 */
#include "closedport.h"

#include <QTcpServer>

quint16 closedport()
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost) ? server.serverPort() : 0;
}
