// The client driver, host names and addresses.

#include "dataaccess.h"
#include "msgcatalog.h"

#include <QtTest>

class TestDataAccessHost : public QObject {
    Q_OBJECT
private slots:
    // The global findmysqllib is called, not this slot of the same name; it passes when the MySQL
    // client library is found.
    void findmysqllib() { QVERIFY(::findmysqllib()); }

    void hostbyaddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::newRow("loopback, no lookup") << "127.0.0.1" << "localhost";
        QTest::newRow("broadcast") << "255.255.255.255" << "broadcast";
        QTest::newRow("not an address") << "abc" << msgtext(1365);
        QTest::newRow("out of range") << "256.1.1.1" << msgtext(1365);
        QTest::newRow("IPv6 text") << "::1" << msgtext(1365);
    }
    void hostbyaddress()
    {
        QFETCH(QString, address);
        TDataModule1 module;
        // Prefilled to show that the name is always overwritten, also with the message text.
        QString name = "before";
        module.hostbyaddress(address, name);
        QTEST(name, "name");
    }

    void resolvehost()
    {
        TDataModule1 module;
        QString address;
        module.resolvehost("127.0.0.1", address);
        QCOMPARE(address, QString("127.0.0.1"));
        module.resolvehost("localhost", address);
        QCOMPARE(address, QString("127.0.0.1"));
        // A name under the reserved .invalid domain never resolves, and resolvehost throws
        // ESocketError for it.
        QVERIFY_THROWS_EXCEPTION(ESocketError, module.resolvehost("no-such-host.invalid", address));
    }

    // Names go to their address, IPv4 addresses to their name; neither resolving, the
    // host itself.
    void hostotherform_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("other");
        QTest::newRow("loopback address") << "127.0.0.1" << "localhost";
        QTest::newRow("a name") << "localhost" << "127.0.0.1";
        QTest::newRow("an address without a name") << "256.1.1.1" << "256.1.1.1";
        QTest::newRow("a name without an address") << "no-such-host.invalid" << "no-such-host.invalid";
        // '127.0.1' has only two dots, so it is taken as a name and resolved, which gives
        // 127.0.0.1.
        QTest::newRow("two dots: a name") << "127.0.1" << "127.0.0.1";
    }
    void hostotherform()
    {
        QFETCH(QString, host);
        TDataModule1 module;
        QTEST(::hostotherform(module, host), "other");
    }

    void winsockerror()
    {
        TDataModule1 module;
        try {
            module.winsockerror("GetHostByAddr", "Host not found");
            QFAIL("no error raised");
        } catch (const ESocketError &error) {
            // The message joins a fixed heading, the function name and the text with CRLF line
            // breaks.
            QCOMPARE(error.message(), QString("WinSSock error:\r\nGetHostByAddr\r\nHost not found"));
        }
    }
};

QTEST_GUILESS_MAIN(TestDataAccessHost)
#include "tst_dataaccesshost.moc"
