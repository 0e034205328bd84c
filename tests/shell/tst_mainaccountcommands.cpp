// File > Mysql > mirevolanta users on the sandbox, typed into the create-user window:
// accounts created and replaced with the typed password, grant-table access by role,
// revoking with its questions, renaming with its look-ups, the refusal when not
// connected, and no typed password in any text shown.

#include "creasqluser.h"
#include "dataaccess.h"
#include "dataaccessaccounts.h"
#include "formtyping.h"
#include "grantrequestchecks.h"
#include "lostsession.h"
#include "mainform.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "sandboxlogin.h"
#include "scratchdatabase.h"
#include "scriptedmodal.h"

#include <QAction>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QtTest>

namespace {

using mv::DialogButton;

void trigger(const QString &item) { Mainform->menuitem(item)->trigger(); }

// A step typing the fields given ("edtname", text, ...) and pressing OK.
ScriptedModal::Step typeandok(const QStringList &fields)
{
    return [fields](QDialog &form) {
        for (int i = 0; i + 1 < fields.size(); i += 2)
            typeinto(form, fields[i], fields[i + 1]);
        press(form, "btnok");
    };
}

const ScriptedModal::Step cancel = [](QDialog &form) { press(form, "btncancel"); };

// The program connected as the admin through Database > Connection; a database of its
// own without "_" holds the five tables a user account is granted on.
class AccountProgram {
public:
    explicit AccountProgram(const SandboxAccount &server)
        : scratch(server, QStringLiteral("mirevolantai21")), userdb(ScratchDatabase::plainname("mirevolantai21"))
    {
        bool made = scratch.exec("CREATE DATABASE `" + userdb + "`");
        for (const char *table : {"owners", "testers", "cameras", "tests", "protocols"})
            made = made && scratch.exec("CREATE TABLE `" + userdb + "`." + table + " (id INT)");
        program.writesandboxini(server, scratch.name(), server.user, server.password);
        program.start();
        trigger("mnuconnection");
        program.dialogs.clear();
        ready = made && serverstate == "1";
    }
    ~AccountProgram()
    {
        program.close();
        scratch.exec("DROP DATABASE IF EXISTS `" + userdb + "`");
    }
    QStringList messages() const { return program.dialogs.messages(); }
    bool exists(const QString &user) const
    {
        QSqlQuery query(scratch.admin());
        query.prepare("SELECT count(*) FROM mysql.user WHERE user = ? AND host = '%'");
        query.addBindValue(user);
        return query.exec() && query.next() && query.value(0).toInt() == 1;
    }
    // Every text shown or asked, for the passwords that must not be in them.
    QStringList texts() const { return messages() + program.dialogs.questions; }

    MainWindowFixture program;
    ScratchDatabase scratch;
    const QString userdb;
    bool ready = false;
};

// An account name of its own that does not exist yet: made and dropped at once,
// dropped again at the end in case the program made it.
class ReservedName : public ScratchAccount {
public:
    explicit ReservedName(const ScratchDatabase &scratch)
        : ScratchAccount(scratch, QStringLiteral("pw-unused"), ScratchDatabase::plainname("mvi"))
    {
        scratch.exec("DROP USER '" + user + "'@'%'");
    }
};

#define ACCOUNT_PROGRAM(program)          \
    REQUIRE_SANDBOX(program##server);     \
    AccountProgram program(program##server); \
    QVERIFY(program.ready)

void verifynopassword(const QStringList &texts, const QString &password)
{
    for (const QString &text : texts)
        QVERIFY2(!text.contains(password), qPrintable(text));
}

} // namespace

class TestMainAccountCommands : public QObject {
    Q_OBJECT
private slots:
    // A user account with the typed password; the same again replaces it.
    void createuser()
    {
        ACCOUNT_PROGRAM(program);
        ReservedName name(program.scratch);
        ScriptedModal modal;
        QString shownpassword = "before";
        modal.then([&](QDialog &form) {
            shownpassword = form.findChild<QLineEdit *>("edtpw")->text();
            typeandok({"edtname", name.user, "edtpw", "pw-i21-first", "edtdatabase", program.userdb})(form);
        });
        trigger("mnugrantusermirevolantaprivs");
        QCOMPARE(shownpassword, QString());
        QCOMPARE(program.messages(), QStringList{msgtext(1328)});
        QVERIFY(canlogin(name.user, "pw-i21-first"));
        QCOMPARE(creapassword, QString());
        modal.then(typeandok({"edtname", name.user, "edtpw", "pw-i21-second", "edtdatabase", program.userdb}));
        trigger("mnugrantusermirevolantaprivs");
        QCOMPARE(program.messages(), QStringList(2, msgtext(1328)));
        QVERIFY(canlogin(name.user, "pw-i21-second"));
        QVERIFY(!canlogin(name.user, "pw-i21-first"));
        QCOMPARE(modal.shown, 2);
        verifynopassword(program.texts(), "pw-i21-");
    }

    // Cancel says so; the typed password is not kept.
    void createcancelled()
    {
        ACCOUNT_PROGRAM(program);
        ScriptedModal modal;
        modal.then([](QDialog &form) {
            typeinto(form, "edtpw", "pw-i21-cancelled");
            press(form, "btncancel");
        });
        trigger("mnugrantusermirevolantaprivs");
        QCOMPARE(program.messages(), QStringList{msgtext(1327)});
        QCOMPARE(creapassword, QString());
    }

    // A database the server has not: refused before any statement, saying why; no
    // account is left, and the password goes.
    void createfails()
    {
        ACCOUNT_PROGRAM(program);
        ReservedName name(program.scratch);
        ScriptedModal modal;
        modal.then(typeandok({"edtname", name.user, "edtpw", "pw-i21-failed", "edtdatabase", "nomirevolantahere"}));
        trigger("mnugrantusermirevolantaprivs");
        QCOMPARE(program.messages(), QStringList{msgtext(1329) + "\n\r" + msgtext(1390) + "nomirevolantahere"});
        QVERIFY(!program.exists(name.user));
        QVERIFY(!canlogin(name.user, "pw-i21-failed"));
        QCOMPARE(creapassword, QString());
        verifynopassword(program.texts(), "pw-i21-failed");
    }

    // The server gone just before the account statement: the account that may be left
    // is named below 1329, and the typed password is not shown.
    void createlost()
    {
        ACCOUNT_PROGRAM(program);
        ReservedName name(program.scratch);
        const qlonglong session = programsession();
        bool ended = false;
        beforeaccountstatement = [&] { ended = endsession(program.scratch, session); };
        const auto noseam = qScopeGuard([] { beforeaccountstatement = nullptr; });
        ScriptedModal modal;
        modal.then(typeandok({"edtname", name.user, "edtpw", "pw-i21-lost", "edtdatabase", program.userdb}));
        trigger("mnugrantusermirevolantaprivs");
        QVERIFY(ended);
        QCOMPARE(program.messages(),
                 QStringList{msgtext(1329) + "\n\r" + msgtext(1394) + "\"" + name.user + "\"@\"%\""});
        QVERIFY(!program.exists(name.user));
        QCOMPARE(creapassword, QString());
        verifynopassword(program.texts(), "pw-i21-lost");
    }

    // A name the account tables cannot hold (stored, it would read "cam?"): the window
    // refuses it and stays open, and no statement is sent.
    void namebeyondaccounttables_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("fields");  // edtname before the camera: %1 the new name, %2 an existing one
        QTest::addColumn<QList<int>>("messages");
        QTest::newRow("create user") << "mnugrantusermirevolantaprivs" << "%1" << QList<int>{1395, 1327};
        QTest::newRow("create admin") << "mnugrantadminmirevolantaprivs" << "%1" << QList<int>{1395, 1327};
        QTest::newRow("grant tables") << "mnugrantmysqlprivs" << "%1" << QList<int>{1395, 1327};
        QTest::newRow("rename to it") << "mnurenameuser" << "%2-:-%1" << QList<int>{1395};
    }
    void namebeyondaccounttables()
    {
        QFETCH(QString, item);
        QFETCH(QString, fields);
        QFETCH(QList<int>, messages);
        ACCOUNT_PROGRAM(program);
        ReservedName name(program.scratch);
        ScratchAccount existing(program.scratch, "pw-i21-existing", ScratchDatabase::plainname("mvi"));
        ScriptedModal modal;
        modal.then([&](QDialog &form) {
            typeinto(form, "edtname", fields.arg(name.user, existing.user));
            form.findChild<QLineEdit *>("edtname")->insert(QString::fromUtf8("\xF0\x9F\x93\xB7"));
            if (form.findChild<QLineEdit *>("edtpw")->isEnabled())
                typeinto(form, "edtpw", "pw-i21-camera");
            press(form, "btnok");
        });
        trigger(item);
        QStringList texts;
        for (int number : messages)
            texts << msgtext(number);
        QCOMPARE(program.messages(), texts);
        QCOMPARE(modal.leftopen, 1);
        QVERIFY(program.program.dialogs.questions.isEmpty());
        QVERIFY(!program.exists(name.user + "?"));
        QVERIFY(program.exists(existing.user));
        QVERIFY(!canlogin(name.user + "?", "pw-i21-camera"));
    }

    // The administrators' pattern is accepted also after a table request of the
    // privilege window.
    void createadminafteratablerequest()
    {
        ACCOUNT_PROGRAM(program);
        ReservedName name(program.scratch);
        grantmode = QStringLiteral("tables");
        ScriptedModal modal;
        QString database;
        modal.then([&](QDialog &form) {
            database = form.findChild<QLineEdit *>("edtdatabase")->text();
            typeandok({"edtname", name.user, "edtpw", "pw-i21-admin"})(form);
        });
        trigger("mnugrantadminmirevolantaprivs");
        QCOMPARE(database, QString("%mirevolanta%"));
        QCOMPARE(modal.leftopen, 0);
        QCOMPARE(program.messages(), QStringList{msgtext(1328)});
        QVERIFY(canlogin(name.user, "pw-i21-admin"));
        QCOMPARE(creapassword, QString());
    }

    // "Admin" is a role; "boss" brings the window back, whose Cancel ends the command.
    void granttables()
    {
        ACCOUNT_PROGRAM(program);
        ScratchAccount account(program.scratch, "pw-i21-grants", ScratchDatabase::plainname("mvi"));
        ScriptedModal modal;
        modal.then(typeandok({"edtname", account.user, "edtrole", "boss"}));
        modal.then(cancel);
        trigger("mnugrantmysqlprivs");
        QCOMPARE(program.messages(), (QStringList{msgtext(1331), msgtext(1327)}));
        QCOMPARE(modal.shown, 2);
        program.program.dialogs.clear();
        modal.then(typeandok({"edtname", account.user, "edtrole", "Admin", "edtdatabase", "mirevolanta"}));
        trigger("mnugrantmysqlprivs");
        QCOMPARE(program.messages(), QStringList{msgtext(1328)});
        QSqlQuery query(program.scratch.admin());
        QVERIFY(query.exec("SELECT count(*) FROM mysql.tables_priv WHERE db = 'mysql' AND user = '" + account.user + "'"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 3);
    }

    // An account the server has not: no grant is made, and the cause by role is told.
    void granttablesfail_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("cause");
        QTest::newRow("user") << "user" << 1352;
        QTest::newRow("admin") << "ADMIN" << 1353;
    }
    void granttablesfail()
    {
        QFETCH(QString, role);
        QFETCH(int, cause);
        ACCOUNT_PROGRAM(program);
        ReservedName name(program.scratch);
        ScriptedModal modal;
        modal.then(typeandok({"edtname", name.user, "edtrole", role, "edtdatabase", "mirevolanta"}));
        trigger("mnugrantmysqlprivs");
        QCOMPARE(program.messages(), QStringList{msgtext(1329) + "\n\r" + msgtext(cause)});
    }

    void revoke()
    {
        ACCOUNT_PROGRAM(program);
        ScratchAccount account(program.scratch, "pw-i21-revoke", ScratchDatabase::plainname("mvi"));
        const QString question = msgtext(1338) + " : \"" + account.user + "\"; " + msgtext(67);
        ScriptedModal modal;
        ScriptedDialogs &dialogs = program.program.dialogs;
        // Answered No: nothing said, nothing changed.
        modal.then(typeandok({"edtname", account.user}));
        dialogs.answer(DialogButton::Yes);
        dialogs.answer(DialogButton::No);
        trigger("mnurevokemirevolantaprivs");
        QCOMPARE(dialogs.questions.size(), 2);
        QCOMPARE(dialogs.questions[1], question);
        QCOMPARE(dialogs.questionkinds[1], mv::MessageKind::Warning);
        QCOMPARE(program.messages(), QStringList());
        QVERIFY(program.exists(account.user));
        // Yes: revoked and dropped.
        modal.then(typeandok({"edtname", account.user}));
        dialogs.answer(DialogButton::Yes);
        dialogs.answer(DialogButton::Yes);
        trigger("mnurevokemirevolantaprivs");
        QCOMPARE(program.messages(), QStringList{msgtext(1328)});
        QVERIFY(!program.exists(account.user));
        // Now missing.
        dialogs.clear();
        modal.then(typeandok({"edtname", account.user}));
        dialogs.answer(DialogButton::Yes);
        trigger("mnurevokemirevolantaprivs");
        QCOMPARE(program.messages(), QStringList{msgtext(1339) + account.user});
        QCOMPARE(dialogs.questions.size(), 1);
    }

    // Cancel of the window, or of the look-up, ends the command; the second says so.
    void revokecancelled()
    {
        ACCOUNT_PROGRAM(program);
        ScratchAccount account(program.scratch, "pw-i21-kept", ScratchDatabase::plainname("mvi"));
        ScriptedModal modal;
        modal.then(cancel);
        trigger("mnurevokemirevolantaprivs");
        QCOMPARE(program.messages(), QStringList());
        modal.then(typeandok({"edtname", account.user}));
        program.program.dialogs.answer(DialogButton::Cancel);
        trigger("mnurevokemirevolantaprivs");
        QCOMPARE(program.messages(), QStringList{msgtext(1327)});
        QVERIFY(program.exists(account.user));
    }

    void renamewithoutseparator()
    {
        ACCOUNT_PROGRAM(program);
        ScriptedModal modal;
        QString offered;
        modal.then([&](QDialog &form) {
            offered = form.findChild<QLineEdit *>("edtname")->text();
            typeandok({"edtname", "oldname"})(form);
        });
        modal.then(cancel);
        trigger("mnurenameuser");
        QCOMPARE(offered, QString("oldusername-:-newusrname"));
        QCOMPARE(program.messages(), QStringList{msgtext(1341)});
        QCOMPARE(modal.shown, 2);
        QVERIFY(program.program.dialogs.questions.isEmpty());
    }

    // Old found, the new one looked up: found missing, it is renamed; the look-up
    // cancelled, nothing is renamed and the window comes again.
    void rename_data()
    {
        QTest::addColumn<DialogButton>("secondanswer");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<int>("shown");
        QTest::newRow("new name missing") << DialogButton::Yes << QList<int>{1328} << 1;
        QTest::newRow("second look-up cancelled") << DialogButton::Cancel << QList<int>{1327, 1327} << 2;
        QTest::newRow("second look-up answered No") << DialogButton::No << QList<int>{1327, 1327} << 2;
    }
    void rename()
    {
        QFETCH(DialogButton, secondanswer);
        QFETCH(QList<int>, messages);
        QFETCH(int, shown);
        ACCOUNT_PROGRAM(program);
        ScratchAccount account(program.scratch, "pw-i21-renamed", ScratchDatabase::plainname("mvi"));
        ReservedName newname(program.scratch);
        ScriptedModal modal;
        modal.then(typeandok({"edtname", account.user + "-:-" + newname.user}));
        modal.then(cancel);
        program.program.dialogs.answer(DialogButton::Yes);
        program.program.dialogs.answer(secondanswer);
        trigger("mnurenameuser");
        QStringList texts;
        for (int number : messages)
            texts << msgtext(number);
        QCOMPARE(program.messages(), texts);
        QCOMPARE(modal.shown, shown);
        const bool renamed = secondanswer == DialogButton::Yes;
        QCOMPARE(program.exists(account.user), !renamed);
        QCOMPARE(program.exists(newname.user), renamed);
        if (renamed)
            QVERIFY(canlogin(newname.user, "pw-i21-renamed"));
    }

    // Once the keep-alive found the session gone, every account command refuses.
    void notconnected()
    {
        ACCOUNT_PROGRAM(program);
        QVERIFY(program.program.losesession(program.scratch));
        ScriptedModal modal;
        const QStringList items{"mnugrantusermirevolantaprivs", "mnugrantadminmirevolantaprivs", "mnugrantmysqlprivs",
                                "mnurevokemirevolantaprivs", "mnurenameuser"};
        for (const QString &item : items)
            trigger(item);
        QCOMPARE(program.messages(), QStringList(items.size(), msgtext(1161)));
        QCOMPARE(modal.shown, 0);
    }
};

QTEST_MAIN(TestMainAccountCommands)
#include "tst_mainaccountcommands.moc"
