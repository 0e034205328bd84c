// The diagnostic's look at the MySQL server: the settings' host (without its web
// scheme) and port probed, and which server versions serve the version setting.

#include "closedport.h"
#include "diagnoseserver.h"
#include "mainsettings.h"
#include "sandbox.h"
#include "settingsfixture.h"

#include <QtTest>

class TestDiagnoseServer : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a server version string with a version setting. The prefix must match as
    // whole numbers: "5.5.7" contains "5.7" and "5.70.1" begins with it, yet neither serves 5.7.
    // The MariaDB string serves both 5.6 and 5.7. An empty setting or an empty server version
    // never serves.
    void versionserves_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("serves");
        QTest::newRow("MariaDB for 5.7") << "10.11.6-MariaDB-0+deb12u1" << "5.7" << true;
        QTest::newRow("MariaDB for 5.6") << "10.11.6-MariaDB-0+deb12u1" << "5.6" << true;
        QTest::newRow("5.7.26-log for 5.7") << "5.7.26-log" << "5.7" << true;
        QTest::newRow("5.6.51 for 5.6") << "5.6.51" << "5.6" << true;
        QTest::newRow("5.6.51 for 5.7") << "5.6.51" << "5.7" << false;
        QTest::newRow("5.5.7 holds 5.7 but is not 5.7") << "5.5.7" << "5.7" << false;
        QTest::newRow("8.0.35 for 5.7") << "8.0.35" << "5.7" << false;
        QTest::newRow("5.70.1 is not 5.7") << "5.70.1" << "5.7" << false;
        QTest::newRow("no setting: the conversion failed") << "5.7.26" << "" << false;
        QTest::newRow("no version read") << "" << "5.7" << false;
    }
    void versionserves()
    {
        QFETCH(QString, server);
        QFETCH(QString, setting);
        QFETCH(bool, serves);
        QCOMPARE(::versionserves(server, setting), serves);
    }

    void sandboxport_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("the host as it is") << "";
        QTest::newRow("behind a web scheme") << "http://";
    }
    void sandboxport()
    {
        QFETCH(QString, scheme);
        // The macro supplies the sandbox account as server, whose host and port are copied into
        // the settings below.
        REQUIRE_SANDBOX(server);
        // The fixture is held for the test's whole scope while initdata's host and port are
        // overwritten.
        SettingsFixture settings;
        initdata->host = scheme + server.host;
        initdata->port = QString::number(server.port);
        QVERIFY(mysqlportanswers());
    }

    void closedport_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("a closed port") << "127.0.0.1";
        QTest::newRow("no host") << "";
    }
    // With a port that nothing listens on, the check must fail for a real address and for an empty
    // host.
    void closedport()
    {
        QFETCH(QString, host);
        SettingsFixture settings;
        initdata->host = host;
        initdata->port = QString::number(::closedport());
        QVERIFY(!mysqlportanswers());
    }
};

QTEST_MAIN(TestDiagnoseServer)
#include "tst_diagnoseserver.moc"
