// The port probe: a listening port answers and receives nothing, a closed one does not
// answer, and the sandbox's MySQL port answers.

#include "closedport.h"
#include "portprobe.h"
#include "sandbox.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class TestPortProbe : public QObject {
    Q_OBJECT
private slots:
    void listening()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QVERIFY(mv::portanswers(QStringLiteral("127.0.0.1"), server.serverPort(), 2000));
        QVERIFY(server.waitForNewConnection(2000));
        QTcpSocket *peer = server.nextPendingConnection();
        QVERIFY(peer);
        // The probe has closed its end without a byte sent.
        if (peer->state() == QAbstractSocket::ConnectedState)
            peer->waitForDisconnected(2000);
        QCOMPARE(peer->readAll(), QByteArray());
    }

    void closed() { QVERIFY(!mv::portanswers(QStringLiteral("127.0.0.1"), closedport(), 2000)); }

    void unknownhost() { QVERIFY(!mv::portanswers(QStringLiteral("no-such-host.invalid"), 3306, 2000)); }

    void sandboxserver()
    {
        REQUIRE_SANDBOX(server);
        QVERIFY(mv::portanswers(server.host, quint16(server.port), 2000));
    }
};

QTEST_MAIN(TestPortProbe)
#include "tst_portprobe.moc"
