// The connected account and its grant-table level, on accounts of their own on the
// sandbox server; the Y/N normalisation and reading.

#include "dataaccess.h"
#include "dataaccessprivileges.h"
#include "grantedaccount.h"
#include "mainsettings.h"
#include "scratchdatabase.h"
#include "scripteddialogs.h"

#include <QtTest>

namespace {

// The data module connected with the account, its settings in initdata.
class ConnectedAccount {
public:
    // Fills the settings from the sandbox account, the scratch database and the given user, and
    // points the globals initdata and DataModule1 at this object's own members before connect57
    // runs, so the connection reads these settings; the port is stored as text. connected keeps
    // connect57's result for the test to check.
    ConnectedAccount(const ScratchDatabase &scratch, const SandboxAccount &server, const QString &user,
                     const QString &password)
    {
        settings.setmysqlversion(5.7f);
        settings.host = server.host;
        settings.port = QString::number(server.port);
        settings.user = user;
        settings.password = password;
        settings.database = scratch.name();
        initdata = &settings;
        DataModule1 = &module;
        connected = module.connect57();
    }
    // Disconnects first, then resets both globals and serverstate, so a later test neither reaches
    // members destroyed with this object nor inherits this connection's state.
    ~ConnectedAccount()
    {
        module.disconnect57();
        DataModule1 = nullptr;
        initdata = nullptr;
        serverstate.clear();
    }

    // Declared before the module, so it is built before it and destroyed after it; the tests read
    // any message the module shows from dialogs.messages().
    ScriptedDialogs dialogs;
    TInitData settings;
    TDataModule1 module;
    bool connected = false;
};

} // namespace

class TestDataAccessPrivileges : public QObject {
    Q_OBJECT
private slots:
    // Y, y and TRUE give "Y"; N, false and the empty text give "N"; "yes" and "1" are neither, so
    // they must leave the output as it was.
    void normalise_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("Y") << "Y" << "Y";
        QTest::newRow("y") << "y" << "Y";
        QTest::newRow("TRUE") << "TRUE" << "Y";
        QTest::newRow("N") << "N" << "N";
        QTest::newRow("false") << "false" << "N";
        QTest::newRow("empty") << "" << "N";
        QTest::newRow("yes: unchanged") << "yes" << "before";
        QTest::newRow("1: unchanged") << "1" << "before";
    }
    void normalise()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        // Seeded with "before" so a row expecting no change can see that normaliseyn did not
        // write.
        QString normalised = "before";
        normaliseyn(text, normalised);
        QCOMPARE(normalised, result);
    }

    // Only forms of Y and True read as true; "yes", "1" and the empty text are all false.
    void yesnotobool_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Y") << "Y" << true;
        QTest::newRow("y") << "y" << true;
        QTest::newRow("True") << "True" << true;
        QTest::newRow("N") << "N" << false;
        QTest::newRow("yes is no y") << "yes" << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("empty") << "" << false;
    }
    void yesnotobool()
    {
        QFETCH(QString, text);
        QFETCH(bool, yes);
        QCOMPARE(yntobool(text), yes);
    }

    // One level per grant set: a global SELECT gives 1000, SELECT on the mysql database 100,
    // mysql.tables_priv alone 30, mysql.user with mysql.tables_priv 10, and no grant on a grant
    // table -1.
    void grantlevel_data()
    {
        QTest::addColumn<QStringList>("grants");  // "privileges|object"
        QTest::addColumn<int>("level");
        QTest::newRow("global select") << QStringList{"SELECT|*.*"} << 1000;
        QTest::newRow("select on the database mysql") << QStringList{"SELECT|mysql.*"} << 100;
        QTest::newRow("select on mysql.tables_priv") << QStringList{"SELECT|mysql.tables_priv"} << 30;
        QTest::newRow("mysql.user and mysql.tables_priv")
            << QStringList{"SELECT|mysql.user", "SELECT|mysql.tables_priv"} << 10;
        QTest::newRow("no grant table: the last look-up failed") << QStringList{} << -1;
    }
    // The look-ups refused on the way are quiet: no box at a login.
    void grantlevel()
    {
        QFETCH(QStringList, grants);
        QFETCH(int, level);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server);
        ScratchAccount account(scratch, "pw-levels-1");
        // The account gets exactly the row's grants, so the level reflects only what that row
        // lists.
        QVERIFY(grantaccount(account, scratch, grants));
        ConnectedAccount connected(scratch, server, account.user, account.password);
        QVERIFY(connected.connected);
        QCOMPARE(checkgrantrights(connected.module), level);
        // A refused look-up must show no message; an empty list proves that every refusal on the
        // way to the level stayed silent.
        QCOMPARE(connected.dialogs.messages(), QStringList());
    }

    void currentuser()
    {
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server);
        ScratchAccount account(scratch, "pw-current-2");
        QVERIFY(grantaccount(account, scratch, {}));
        ConnectedAccount connected(scratch, server, account.user, account.password);
        QVERIFY(connected.connected);
        QString shown = "before";
        currentmysqluser(connected.module, shown);
        // The account is created with host %, so the current user reads back as its name followed
        // by "@%".
        QCOMPARE(shown, account.user + "@%");
    }

    void currentuserwhennotconnected()
    {
        // Built before the module so it records the message the unconnected look-up shows.
        ScriptedDialogs dialogs;
        TDataModule1 module;
        QString shown = "before";
        currentmysqluser(module, shown);
        // With no connection the output is emptied rather than left at "before", and exactly one
        // message is shown.
        QCOMPARE(shown, QString());
        QCOMPARE(dialogs.messages().size(), 1);
    }
};

QTEST_MAIN(TestDataAccessPrivileges)
#include "tst_dataaccessprivileges.moc"
