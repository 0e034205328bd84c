// Database > Connection with the stored settings on the sandbox, in both version
// modes, and Database > Deconnection: the state reached, the status panels, the table
// items and the busy cursor given back.

#include "dataaccess.h"
#include "datamodulefixture.h"
#include "grantedaccount.h"
#include "mainform.h"
#include "mainsettings.h"
#include "mainstates.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"
#include "programtables.h"

#include <QAction>
#include <QGuiApplication>
#include <QtTest>

namespace {

enum class TReached { none, server, database };

const QStringList tableitems{"mnutesters", "mnuowners", "mnutests", "mnuprotocoles", "mnucameras"};

bool enabled(const QString &name) { return Mainform->menuitem(name)->isEnabled(); }

QString panel(int number) { return Mainform->statuspanels().paneltext(number); }

QString versionof(int mode) { return mode == 56 ? QStringLiteral("5.6") : QStringLiteral("5.7"); }

} // namespace

Q_DECLARE_METATYPE(TReached)

class TestMainConnectionCommands : public QObject {
    Q_OBJECT
private slots:
    void connection_data()
    {
        QTest::addColumn<QString>("prefix");     // of the database's name
        QTest::addColumn<QString>("scheme");     // before the host
        QTest::addColumn<bool>("ownaccount");    // select on the database only, else the admin
        QTest::addColumn<bool>("storedpassword");
        QTest::addColumn<QString>("version");
        QTest::addColumn<TReached>("reached");
        QTest::addColumn<QList<int>>("messages");
        for (int mode : addmodecolumn()) {
            const QString version = versionof(mode);
            QTest::addRow("admin, tables, %d", mode)
                << "mirevolanta" << "" << false << true << version << TReached::database << QList<int>{};
            QTest::addRow("other database name, %d", mode)
                << "mvt" << "" << false << true << version << TReached::server << QList<int>{1364};
            QTest::addRow("host with a scheme, %d", mode)
                << "mirevolanta" << "http://" << false << true << version << TReached::database << QList<int>{};
            QTest::addRow("password prompt cancelled, %d", mode)
                << "mirevolanta" << "" << false << false << version << TReached::none << QList<int>{};
            QTest::addRow("no grant table readable, %d", mode)
                << "mirevolanta" << "" << true << true << version << TReached::server << QList<int>{};
        }
        QTest::newRow("version 5.5") << "mirevolanta" << "" << false << true << "5.5" << TReached::none
                                     << QList<int>{344};
    }
    void connection()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, scheme);
        QFETCH(bool, ownaccount);
        QFETCH(bool, storedpassword);
        QFETCH(QString, version);
        QFETCH(TReached, reached);
        QFETCH(QList<int>, messages);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, prefix);
        QVERIFY(createprogramtables(scratch) && fillprogramtables(scratch));
        ScratchAccount account(scratch, "pw-connect-1");
        QVERIFY(grantaccount(account, scratch, {}));
        const QString user = ownaccount ? account.user : server.user;
        const QString password = ownaccount ? account.password : server.password;
        SandboxAccount host = server;
        host.host = scheme + server.host;
        MainWindowFixture fixture;
        fixture.writesandboxini(host, scratch.name(), user, storedpassword ? password : QString(), version);
        fixture.start();
        fixture.dialogs.answerinput(std::nullopt);
        Mainform->menuitem("mnuconnection")->trigger();

        QVERIFY2(!QGuiApplication::overrideCursor(), "the busy cursor is given back");
        QStringList expected;
        for (int number : messages)
            expected << msgtext(number);
        // The grant check of an account that may not read the grant tables is quiet.
        QCOMPARE(fixture.dialogs.messages(), expected);
        QCOMPARE(fixture.dialogs.maskedprompts, QList<bool>(storedpassword ? 0 : 1, true));
        QCOMPARE(serverstate == "1", reached != TReached::none);
        QCOMPARE(databasestate, QString(reached == TReached::database ? "1" : "0"));
        QCOMPARE(enabled("mnumysql"), reached != TReached::none);
        QCOMPARE(enabled("mnudeconnection"), reached == TReached::database);
        QCOMPARE(enabled("mnuconnection"), reached != TReached::database);
        for (const QString &item : tableitems)
            QCOMPARE(enabled(item), reached == TReached::database);
        if (reached == TReached::none) {
            QCOMPARE(panel(1), msgtext(199));
            QCOMPARE(panel(2), QString());
            QCOMPARE(currentdatabase, QString());
            return;
        }
        QCOMPARE(currentdatabase, scratch.name());
        QCOMPARE(panel(1), msgtext(145) + scratch.name());
        QVERIFY2(panel(2).startsWith(user + "@"), qPrintable(panel(2)));
    }

    void deconnection_data() { addmoderows(); }
    void deconnection()
    {
        QFETCH(int, mode);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(createprogramtables(scratch));
        MainWindowFixture fixture;
        fixture.writesandboxini(server, scratch.name(), server.user, server.password, versionof(mode));
        fixture.start();
        Mainform->menuitem("mnuconnection")->trigger();
        QCOMPARE(databasestate, QString("1"));
        const QString account = panel(2);
        Mainform->menuitem("mnudeconnection")->trigger();
        QCOMPARE(serverstate, QString("0"));
        QCOMPARE(databasestate, QString("0"));
        QVERIFY(!DataModule1->Z56Connection.connected() && !DataModule1->Z57Connection.connected());
        QCOMPARE(panel(1), msgtext(199));
        QCOMPARE(panel(2), account);
        QVERIFY(!enabled("mnudeconnection") && !enabled("mnumysql") && !enabled("mnutesters"));
        QVERIFY(enabled("mnuconnection"));
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }
};

QTEST_MAIN(TestMainConnectionCommands)
#include "tst_mainconnectioncommands.moc"
