// Connecting with the stored settings (prompt, messages, port, scheme), the states,
// disconnecting, the keep-alive, commit and the timeout of a server that never answers.

#include "datamodulefixture.h"
#include "msgcatalog.h"

#include <QSqlQuery>
#include <QTcpServer>
#include <QtTest>

namespace {

// The connection routine of the fixture's mode.
bool connectmode(DataModuleFixture &fixture) { return fixture.connect(); }

} // namespace

// Every row starts with its mode (56 or 57). Many _data slots reuse otherportisused_data, which
// reuses starwithoutpassword_data, so those tests run once per mode.
class TestDataAccessConnect : public QObject {
    Q_OBJECT
private slots:
    void connecttable_data();
    void connecttable();
    void missingparameters_data();
    void missingparameters();
    void starwithoutpassword_data();
    void starwithoutpassword();
    void otherportisused_data();
    void otherportisused();
    void servernotansweringtimesout_data();
    void servernotansweringtimesout();
    void setstates_data();
    void setstates();
    void disconnect_data();
    void disconnect();
    void pingafterkill_data();
    void pingafterkill();
    void commitmakeschangesvisible_data();
    void commitmakeschangesvisible();
    void commitaftersessionlostshowserror_data();
    void commitaftersessionlostshowserror();
    void sessionlockwait_data();
    void sessionlockwait();
    void fivefivemodebindsnothing();
};

// stored password, typed answer (no entry: no answer scripted, "<cancel>": cancelled),
// the result, the messages and prompts, passwordfromini.
void TestDataAccessConnect::connecttable_data()
{
    // addmodecolumn declares the mode column and returns the modes, so every row below opens with
    // its mode before the seven columns declared here.
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("stored");  // "<right>" is the account's password
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("typed");   // "<right>", "<wrong>", "<cancel>" or "" for no prompt
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<bool>("fromini");
    for (int mode : modes) {
        QTest::addRow("stored password right %d", mode)
            << mode << "<right>" << "127.0.0.1" << "" << true << QList<int>{} << 0 << true;
        // A wrong stored password shows message 144, then one prompt. passwordfromini is false
        // because the typed password made the connection.
        QTest::addRow("wrong stored password then prompt %d", mode)
            << mode << "<wrong>" << "127.0.0.1" << "<right>" << true << QList<int>{144} << 1 << false;
        // An empty stored password goes straight to the prompt, with no message before it.
        QTest::addRow("empty stored password prompts at once %d", mode)
            << mode << "" << "127.0.0.1" << "<right>" << true << QList<int>{} << 1 << false;
        QTest::addRow("prompt cancelled %d", mode)
            << mode << "" << "127.0.0.1" << "<cancel>" << false << QList<int>{} << 1 << false;
        // Both passwords wrong gives message 144 for the stored one, then 142 for the typed one,
        // and no connection.
        QTest::addRow("wrong typed password %d", mode)
            << mode << "<wrong>" << "127.0.0.1" << "<wrong>" << false << QList<int>{144, 142} << 1 << false;
        // On an account that has a password, "*" fails like a wrong password (144) and prompts.
        // Compare starwithoutpassword, where "*" connects at once.
        QTest::addRow("star on an account with a password %d", mode)
            << mode << "*" << "127.0.0.1" << "<right>" << true << QList<int>{144} << 1 << false;
        QTest::addRow("host with a web scheme %d", mode)
            << mode << "<right>" << "http://127.0.0.1" << "" << true << QList<int>{} << 0 << true;
        QTest::addRow("host with a secure web scheme %d", mode)
            << mode << "<right>" << "https://127.0.0.1" << "" << true << QList<int>{} << 0 << true;
    }
}

void TestDataAccessConnect::connecttable()
{
    QFETCH(QString, stored);
    QFETCH(QString, host);
    QFETCH(QString, typed);
    QFETCH(QList<int>, messages);
    DATAMODULE_FIXTURE(fixture);
    // Turns the placeholders into the account's password, or that password with an extra "x"; any
    // other text, such as "" or "*", passes unchanged.
    const auto password = [&](const QString &text) {
        return text == "<right>" ? fixtureaccount.password : text == "<wrong>" ? fixtureaccount.password + "x" : text;
    };
    fixture.settings.password = password(stored);
    fixture.settings.host = host;
    // std::nullopt scripts a cancelled prompt. An empty typed value scripts no answer, and only
    // the rows expecting no prompt use it.
    if (typed == "<cancel>")
        fixture.dialogs.answerinput(std::nullopt);
    else if (!typed.isEmpty())
        fixture.dialogs.answerinput(password(typed));

    QTEST(connectmode(fixture), "connected");
    QStringList expected;
    for (int number : messages)
        expected << msgtext(number);
    QCOMPARE(fixture.dialogs.messages(), expected);
    // Every prompt shown must carry message 88 and be masked.
    QTEST(int(fixture.dialogs.prompts.size()), "prompts");
    for (qsizetype i = 0; i < fixture.dialogs.prompts.size(); ++i) {
        QCOMPARE(fixture.dialogs.prompts[i], msgtext(88));
        QVERIFY(fixture.dialogs.maskedprompts[i]);
    }
    QFETCH(bool, connected);
    QCOMPARE(fixture.connection().connected(), connected);
    // serverstate is "1" after a connection and stays empty when none was made. disconnect, by
    // contrast, sets "0".
    QCOMPARE(serverstate, connected ? QString("1") : QString());
    if (connected)
        QTEST(passwordfromini, "fromini");
    // The typed password is not stored in the settings.
    QCOMPARE(fixture.settings.password, password(stored));
}

// Only connect56 checks the stored settings first (167); connect57 finds the
// empty parameter on the connection (262). Neither asks for a password.
void TestDataAccessConnect::missingparameters_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("missing");
    QTest::addColumn<int>("message");
    for (int mode : modes) {
        // Rows for mode 56 expect message 167, and rows for mode 57 expect 262, whichever
        // parameter is missing.
        const int message = mode == 56 ? 167 : 262;
        QTest::addRow("host %d", mode) << mode << "host" << message;
        QTest::addRow("user %d", mode) << mode << "user" << message;
        QTest::addRow("database %d", mode) << mode << "database" << message;
    }
}

void TestDataAccessConnect::missingparameters()
{
    QFETCH(QString, missing);
    QFETCH(int, message);
    DATAMODULE_FIXTURE(fixture);
    // Each row clears one parameter; the others keep the fixture's working settings.
    if (missing == "host") fixture.settings.host.clear();
    if (missing == "user") fixture.settings.user.clear();
    if (missing == "database") fixture.settings.database.clear();
    QVERIFY(!connectmode(fixture));
    QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(message)});
    // No prompt means a missing parameter ends the attempt before any password is asked for.
    QVERIFY(fixture.dialogs.prompts.isEmpty());
    QVERIFY(!fixture.connection().connected());
}

// "*" on an account without a password: connected at the first attempt, no prompt.
void TestDataAccessConnect::starwithoutpassword_data() { addmodecolumn(); for (int mode : {56, 57}) QTest::addRow("%d", mode) << mode; }

void TestDataAccessConnect::starwithoutpassword()
{
    DATAMODULE_FIXTURE(fixture);
    // A scratch account with an empty password, granted everything on the scratch database so the
    // connection has something to open.
    const ScratchAccount nopassword(fixture.scratch, "");
    QVERIFY(nopassword.grant("ALL", QString("`%1`.*").arg(fixture.scratch.name())));
    fixture.settings.user = nopassword.user;
    fixture.settings.password = "*";
    QVERIFY(connectmode(fixture));
    // passwordfromini is set even though the stored value was "*".
    QVERIFY(passwordfromini);
    QVERIFY(fixture.dialogs.messages().isEmpty());
    QVERIFY(fixture.dialogs.prompts.isEmpty());
}

// The sandbox listens on a port of its own: every connection above used the stored
// port. A port where no server listens fails, whatever the password.
void TestDataAccessConnect::otherportisused_data() { starwithoutpassword_data(); }

void TestDataAccessConnect::otherportisused()
{
    DATAMODULE_FIXTURE(fixture);
    // Listening and then closing yields a local port where nothing listens any more.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    fixture.settings.port = QString::number(closed.serverPort());
    closed.close();
    // A cancelled answer is scripted in case the failure leads to a prompt, so the only message
    // expected is 144.
    fixture.dialogs.answerinput(std::nullopt);
    QVERIFY(!connectmode(fixture));
    QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(144)});
}

// A server that accepts the connection and never answers: the connection gives up
// (connect timeout) instead of holding the program.
void TestDataAccessConnect::servernotansweringtimesout_data() { otherportisused_data(); }

void TestDataAccessConnect::servernotansweringtimesout()
{
    DATAMODULE_FIXTURE(fixture);
    // Unlike the port above, this server keeps listening until the test ends, so the connection is
    // accepted but never answered. The test returns only if the connection gives up.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    fixture.settings.port = QString::number(silent.serverPort());
    fixture.dialogs.answerinput(std::nullopt);
    QVERIFY(!connectmode(fixture));
    QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(144)});
}

void TestDataAccessConnect::setstates_data() { otherportisused_data(); }

void TestDataAccessConnect::setstates()
{
    DATAMODULE_FIXTURE(fixture);
    // Only the three states of the fixture's mode change: 1 after setconnectedstate and 2 after
    // setdisconnectedstate. The other mode's array stays at zeros.
    std::array<int, 3> &active = mode == 56 ? connstate56 : connstate57;
    std::array<int, 3> &other = mode == 56 ? connstate57 : connstate56;
    fixture.module->setconnectedstate();
    QCOMPARE(active, (std::array<int, 3>{1, 1, 1}));
    QCOMPARE(other, (std::array<int, 3>{0, 0, 0}));
    fixture.module->setdisconnectedstate();
    QCOMPARE(active, (std::array<int, 3>{2, 2, 2}));
    QCOMPARE(other, (std::array<int, 3>{0, 0, 0}));
}

void TestDataAccessConnect::disconnect_data() { otherportisused_data(); }

void TestDataAccessConnect::disconnect()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(connectmode(fixture));
    fixture.module->setconnectedstate();
    // disconnectmysql closes the connection and sets serverstate to "0".
    fixture.module->disconnectmysql();
    QVERIFY(!fixture.connection().connected());
    QCOMPARE(serverstate, QString("0"));
    // The normal path leaves the connection states as they were.
    QCOMPARE(mode == 56 ? connstate56[0] : connstate57[0], 1);
}

void TestDataAccessConnect::pingafterkill_data() { otherportisused_data(); }

void TestDataAccessConnect::pingafterkill()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(connectmode(fixture));
    QVERIFY(fixture.module->pingmysql());
    QCOMPARE(serverstate, QString("1"));
    // This is the module's own session id; killing it from the scratch connection makes the next
    // ping fail.
    const int session = fixture.module->specialint(SqlStatement{"SELECT CONNECTION_ID()", {}});
    QVERIFY(fixture.scratch.exec(QString("KILL %1").arg(session)));
    // The failed ping sets serverstate to "0" and leaves the connection closed.
    QVERIFY(!fixture.module->pingmysql());
    QCOMPARE(serverstate, QString("0"));
    QVERIFY(!fixture.connection().connected());
}

void TestDataAccessConnect::commitmakeschangesvisible_data() { otherportisused_data(); }

void TestDataAccessConnect::commitmakeschangesvisible()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.createtables());
    // Committing before any connection fails and shows the French save-error text.
    QVERIFY(!fixture.module->commitmysql());  // nothing open
    QCOMPARE(fixture.dialogs.messages(), QStringList{"Erreur de sauvegarde des données"});
    // Clears the dialogs so the final check sees only what the connected part shows.
    fixture.dialogs.clear();
    QVERIFY(connectmode(fixture));
    fixture.module->bindqueries();
    // With auto-commit off, the insert stays invisible to the scratch connection (count 0) until
    // commitmysql.
    fixture.connection().setautocommit(false);
    QVERIFY(fixture.module->execinsertowner(TMySQLSyntax::insertowner({"Zoe", "Zed", "", "", "", "", "", "9", ""})));
    QCOMPARE(fixture.count("owners", "First_name = 'Zoe'"), 0);
    QVERIFY(fixture.module->commitmysql());
    QCOMPARE(fixture.count("owners", "First_name = 'Zoe'"), 1);
    QVERIFY(fixture.dialogs.messages().isEmpty());
}

void TestDataAccessConnect::commitaftersessionlostshowserror_data() { otherportisused_data(); }

void TestDataAccessConnect::commitaftersessionlostshowserror()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(connectmode(fixture));
    const int session = fixture.module->specialint(SqlStatement{"SELECT CONNECTION_ID()", {}});
    QVERIFY(fixture.scratch.exec(QString("KILL %1").arg(session)));
    QVERIFY(!fixture.module->commitmysql());
    // Exactly one dialog, of the error kind, whose text begins with "Erreur n° 20". Its text must
    // not reveal the account's password.
    QCOMPARE(fixture.dialogs.shown.size(), 1);
    QVERIFY2(fixture.dialogs.shown[0].text.startsWith("Erreur n° 20"), qPrintable(fixture.dialogs.shown[0].text));
    QCOMPARE(fixture.dialogs.shown[0].kind, mv::MessageKind::Error);
    QVERIFY(!fixture.dialogs.shown[0].text.contains(fixtureaccount.password));
}

void TestDataAccessConnect::sessionlockwait_data()
{
    // Three roads for each mode, each named by the text the test compares against.
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("road");
    for (int mode : modes)
        for (const char *road : {"stored password", "typed password", "again on a database"})
            QTest::addRow("%s %d", road, mode) << mode << QString(road);
}

// A row or a table another session holds is waited for 5 s, below the read timeout, in
// every session: after connecting with the stored or a typed password, and after
// connecting again on a database.
void TestDataAccessConnect::sessionlockwait()
{
    QFETCH(QString, road);
    DATAMODULE_FIXTURE(fixture);
    if (road == "typed password") {
        // Clearing the stored password forces the prompt, which is scripted with the right
        // password.
        fixture.settings.password.clear();
        fixture.dialogs.answerinput(fixtureaccount.password);
    }
    QVERIFY(connectmode(fixture));
    QCOMPARE(passwordfromini, road != "typed password");
    if (road == "again on a database")
        fixture.module->reconnectdatabase(fixture.scratch.name());
    // Both variables are read from the module's own session and must each be 5:
    // innodb_lock_wait_timeout for row locks and lock_wait_timeout for table metadata locks.
    for (const char *variable : {"innodb_lock_wait_timeout", "lock_wait_timeout"})
        QCOMPARE(fixture.module->specialint({QString("SELECT @@session.") + variable, {}}), 5);
}

// Neither flag set: the binding routines change no query's connection.
void TestDataAccessConnect::fivefivemodebindsnothing()
{
    REQUIRE_SANDBOX(account);
    // The fixture is built for mode 57, then mysql57 is cleared and mysql55 set. Indexes 0 to 5
    // each go through setqueryconnection, and all six queries must keep an empty connection name.
    DataModuleFixture fixture(account, 57);
    mysql57 = false;
    mysql55 = true;
    fixture.module->bindqueries();
    for (int index = 0; index <= 5; ++index)
        fixture.module->setqueryconnection(index);
    for (mv::DbQuery *query : {fixture.module->ZQuerycameras, fixture.module->ZQuerytesters,
                               fixture.module->ZQuerytests, fixture.module->ZQueryprotocoles,
                               fixture.module->ZQueryowners, fixture.module->ZQueryspecial})
        QVERIFY2(query->connection().isEmpty(), qPrintable(query->objectName()));
}

QTEST_GUILESS_MAIN(TestDataAccessConnect)
#include "tst_dataaccessconnect.moc"
