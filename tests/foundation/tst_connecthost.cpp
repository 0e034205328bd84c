// striphttp removes a web-address scheme from a stored host.

#include "connecthost.h"

#include <QtTest>

class TestConnectHost : public QObject {
    Q_OBJECT
private slots:
    void striphttp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain host") << "db.example.org" << "db.example.org";
        QTest::newRow("http") << "http://127.0.0.1" << "127.0.0.1";
        QTest::newRow("https") << "https://db.example.org" << "db.example.org";
        // Anywhere in the text: the first 7 characters go, whatever they are.
        QTest::newRow("http later") << "ab http://x" << "://x";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("scheme alone") << "http://" << "";
    }
    void striphttp()
    {
        QFETCH(QString, text);
        QTEST(::striphttp(text), "expected");
    }
};

QTEST_GUILESS_MAIN(TestConnectHost)
#include "tst_connecthost.moc"
