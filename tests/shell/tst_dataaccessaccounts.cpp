// The account commands on the sandbox: what the server holds afterwards, who can log
// in with which password, and what an account without the rights gets.

#include "dataaccessaccounts.h"
#include "dataaccessrights.h"
#include "grantedmodule.h"
#include "lostsession.h"
#include "msgcatalog.h"
#include "sandboxlogin.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Accounts a test makes through the program, dropped at its end, also when it fails.
class MadeAccounts {
public:
    // Keeps a reference only; the scratch database must outlive this object, because the
    // destructor uses its admin connection.
    explicit MadeAccounts(const ScratchDatabase &scratch) : scratch(scratch) {}
    ~MadeAccounts()
    {
        // Each made name is dropped at host '%'. A failed drop only logs a warning, so cleanup
        // never fails the test.
        for (const QString &name : names) {
            QSqlQuery drop(scratch.admin());
            // The name is bound as a value, so quotes and backslashes in test suffixes reach the
            // server unchanged.
            drop.prepare("DROP USER IF EXISTS ?@'%'");
            drop.addBindValue(name);
            if (!drop.exec())
                qWarning("made account %s: %s", qPrintable(name), qPrintable(drop.lastError().text()));
        }
    }
    // A new name: a token no other account holds, then the suffix.
    QString name(const QString &suffix = QString())
    {
        // The token is unique on the server; the suffix may carry quotes, backslashes or wildcards
        // to test quoting.
        const QString token = ScratchDatabase::uniquename("mvh");
        names << token + suffix;
        tokens.insert(names.last(), token);
        return names.last();
    }
    // The accounts holding the token of a made name, as "user@host".
    QStringList holding(const QString &name) const
    {
        QSqlQuery query(scratch.admin());
        query.prepare("SELECT user, host FROM mysql.user WHERE LOCATE(?, user) > 0");
        query.addBindValue(tokens.value(name));
        QStringList found;
        // A failed query gives an empty list, the same as no account.
        if (query.exec())
            while (query.next())
                found << query.value(0).toString() + "@" + query.value(1).toString();
        return found;
    }

private:
    const ScratchDatabase &scratch;
    QStringList names;
    QHash<QString, QString> tokens;
};

// Returns the first column of the first row, or an invalid QVariant when the query fails or
// returns no row.
QVariant single(const ScratchDatabase &scratch, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(scratch.admin());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec() && query.next() ? query.value(0) : QVariant();
}

// The account's table grants on the database as "table:Privileges", and whether it
// holds nothing else: no global privilege, no database grant.
QStringList grantsof(const ScratchDatabase &scratch, const QString &user, const QString &db)
{
    // The rows come sorted by table name, the same order as usergrants, so lists can be compared
    // directly.
    QSqlQuery query(scratch.admin());
    query.prepare("SELECT Table_name, Table_priv FROM mysql.tables_priv WHERE user = ? AND host = '%' AND db = ?"
                  " ORDER BY Table_name");
    query.addBindValue(user);
    query.addBindValue(db);
    QStringList grants;
    if (query.exec())
        while (query.next())
            grants << query.value(0).toString() + ":" + query.value(1).toString();
    // These are seven Y/N privilege flags. When no account row exists, the result is an empty
    // string, so a "global:" entry is still added.
    const QString global = single(scratch,
                                  "SELECT CONCAT(Select_priv, Insert_priv, Update_priv, Delete_priv, Create_priv,"
                                  " Grant_priv, Create_user_priv) FROM mysql.user WHERE user = ? AND host = '%'",
                                  {user}).toString();
    // "NNNNNNN" means none of the seven privileges is held globally; anything else is reported
    // with its flags.
    if (global != "NNNNNNN")
        grants << "global:" + global;
    // This counts database-level grants at any host, not only '%'.
    const int databases = single(scratch, "SELECT count(*) FROM mysql.db WHERE user = ?", {user}).toInt();
    if (databases > 0)
        grants << QString("databases:%1").arg(databases);
    return grants;
}

// The table grants a user account is expected to receive, in Table_name order, with privileges
// comma-separated as the server lists them.
const QStringList usergrants{"cameras:Select,Insert", "owners:Select,Insert", "protocols:Select",
                             "testers:Select,Insert", "tests:Select,Insert,Update,Delete"};

// The data module connected as the admin on a scratch database with the five tables.
#define CONNECTED_FIXTURE(fixture)                                                        \
    QFETCH(int, mode);                                                                    \
    REQUIRE_SANDBOX(fixture##server);                                                     \
    DataModuleFixture fixture(fixture##server, mode, "mirevolanta");                      \
    QVERIFY(fixture.createtables());                                                      \
    QVERIFY(fixture.connect())

// Asks the server for the session's current database through the module's special-query path.
QString sessiondatabase(TDataModule1 &module)
{
    QString database;
    module.specialstring(TMySQLSyntax::selectdatabase(), database);
    return database;
}

} // namespace

class TestDataAccessAccounts : public QObject {
    Q_OBJECT
private slots:
    // Version strings starting with neither "5." nor "10." give kind 10, including an empty one. A
    // "10." or "5." later in the string does not count.
    void serverkinds_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("kind");
        QTest::newRow("MariaDB 10.11 of Debian") << "10.11.19-MariaDB-0+deb12u1" << 0;
        QTest::newRow("MariaDB 10.5") << "10.5.23-MariaDB" << 20;
        QTest::newRow("MySQL 5.7") << "5.7.44-log" << 1;
        QTest::newRow("MySQL 5.6 with a 10. later") << "5.6.10.1" << 30;
        QTest::newRow("MySQL 8.0") << "8.0.36" << 10;
        QTest::newRow("MariaDB 11.4") << "11.4.2-MariaDB" << 10;
        QTest::newRow("10. after the start, no 5.") << "8.10.1" << 10;
        QTest::newRow("5. after the start, no 10.") << "8.0.35.1" << 10;
        QTest::newRow("empty") << "" << 10;
    }
    void serverkinds()
    {
        QFETCH(QString, version);
        QFETCH(int, kind);
        QCOMPARE(serverkindof(version), kind);
    }

    void connectedserver_data() { addmoderows(); }
    // Before connecting, serverkind and hosttableexists return 100 and -1, and one message is
    // shown between them. After connecting the count stays at 1, so the connected calls show
    // nothing.
    void connectedserver()
    {
        DATAMODULE_FIXTURE(fixture);
        QCOMPARE(serverkind(*fixture.module), 100);
        QCOMPARE(hosttableexists(*fixture.module), -1);
        QCOMPARE(fixture.dialogs.messages().size(), 1);
        QVERIFY(fixture.connect());
        QString version;
        fixture.module->serverversion(version);
        QCOMPARE(serverkind(*fixture.module), serverkindof(version));
        QCOMPARE(hosttableexists(*fixture.module), 0);
        QCOMPARE(fixture.dialogs.messages().size(), 1);
    }

    // Suffixes and passwords carry quotes, backslashes, an attempted second statement, non-ASCII
    // text and SQL wildcards; each must arrive as literal text.
    void createuser_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("nobackslashes");  // the session's SQL mode NO_BACKSLASH_ESCAPES
        for (int mode : addmodecolumn()) {
            QTest::addRow("%d plain", mode) << mode << "" << "pw-plain-1" << false;
            QTest::addRow("%d quotes", mode) << mode << "o'brien\"" << "it's \"mine\"" << false;
            QTest::addRow("%d backslashes", mode) << mode << "back\\slash\\" << "pw\\'\\" << false;
            // With NO_BACKSLASH_ESCAPES a backslash is an ordinary character in string literals,
            // so quoting must follow the session's mode.
            QTest::addRow("%d backslashes, no backslash escapes", mode)
                << mode << "back\\'slash\\" << "pw\\'\\" << true;
            QTest::addRow("%d statement in the name", mode)
                << mode << "x'@'%' IDENTIFIED BY 'y" << "y'; DROP USER 'root'@'localhost'; --" << false;
            QTest::addRow("%d Zoë", mode) << mode << "Zoë" << "Zoë-pässwort" << false;
            QTest::addRow("%d wildcards", mode) << mode << "a%_b" << "%_" << false;
        }
    }
    void createuser()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, password);
        QFETCH(bool, nobackslashes);
        CONNECTED_FIXTURE(fixture);
        MadeAccounts made(fixture.scratch);
        QString note;
        const QString user = made.name(suffix);
        if (nobackslashes) {
            // The sql_mode change is run on the module's own session, so createuseraccount runs
            // under it.
            fixture.module->setqueryconnection(5);
            fixture.module->ZQueryspecial->setsql("SET SESSION sql_mode = CONCAT(@@sql_mode, ',NO_BACKSLASH_ESCAPES')");
            fixture.module->ZQueryspecial->execute();
        }
        QVERIFY(createuseraccount(*fixture.module, user, password, fixture.scratch.name(), note));
        // Exactly one account carries the token, at host '%', with the name unchanged: quoting
        // neither split nor altered it.
        QCOMPARE(made.holding(user), QStringList{user + "@%"});
        // The password is stored exactly as given: it logs in, while any other string fails.
        QVERIFY(canlogin(user, password));
        QVERIFY(!canlogin(user, password + "x"));
        // Only the five table grants are held, with no global privilege and no database grant.
        QCOMPARE(grantsof(fixture.scratch, user, fixture.scratch.name()), usergrants);
        QCOMPARE(note, QString());
        QCOMPARE(fixture.dialogs.messages(), QStringList());
        // After every row, the fixture's own account still logs in with its password.
        QVERIFY(canlogin(fixture.settings.user, fixture.settings.password));
    }

    // This server replaces an existing account with its new password and grants alone.
    void replaceuser_data() { addmoderows(); }
    // A second creation of the same name replaces the old password and removes the global SELECT
    // added in between.
    void replaceuser()
    {
        CONNECTED_FIXTURE(fixture);
        MadeAccounts made(fixture.scratch);
        QString note;
        const QString user = made.name();
        QVERIFY(createuseraccount(*fixture.module, user, "pw-old-1", fixture.scratch.name(), note));
        // Adds a global privilege that the replacing creation must not keep.
        QVERIFY(fixture.scratch.exec(QString("GRANT SELECT ON *.* TO '%1'@'%'").arg(user)));
        QVERIFY(createuseraccount(*fixture.module, user, "pw-new-2", fixture.scratch.name(), note));
        QVERIFY(canlogin(user, "pw-new-2"));
        QVERIFY(!canlogin(user, "pw-old-1"));
        QCOMPARE(grantsof(fixture.scratch, user, fixture.scratch.name()), usergrants);
    }


    void admin_data() { addmoderows(); }
    void admin()
    {
        CONNECTED_FIXTURE(fixture);
        MadeAccounts made(fixture.scratch);
        QString note;
        // Names with a quote check the administrator path's quoting as well.
        const QString admin = made.name("'adm");
        QVERIFY(createadminaccount(*fixture.module, admin, "pw-admin-4", note));
        QCOMPARE(made.holding(admin), QStringList{admin + "@%"});
        // The administrator holds SELECT and CREATE USER globally but not INSERT.
        QCOMPARE(single(fixture.scratch,
                        "SELECT CONCAT(Select_priv, Create_user_priv, Insert_priv) FROM mysql.user WHERE user = ?",
                        {admin}).toString(), QString("YYN"));
        // The database-level grant is on the pattern '%mirevolanta%', with every listed privilege
        // except DROP.
        QCOMPARE(single(fixture.scratch,
                        "SELECT CONCAT(Create_priv, Select_priv, Insert_priv, Delete_priv, Update_priv, Grant_priv,"
                        " Drop_priv) FROM mysql.db WHERE user = ? AND db = '%mirevolanta%'",
                        {admin}).toString(), QString("YYYYYYN"));
        // Connected as the new administrator, the account can itself create user accounts with the
        // same five table grants.
        QVERIFY(fixture.connectas(admin, "pw-admin-4"));
        const QString user = made.name();
        QVERIFY(createuseraccount(*fixture.module, user, "pw-user-5", fixture.scratch.name(), note));
        QVERIFY(canlogin(user, "pw-user-5"));
        QCOMPARE(grantsof(fixture.scratch, user, fixture.scratch.name()), usergrants);
    }

    // An account that may not create accounts creates none.
    void createwithoutright_data() { addmoderows(); }
    void createwithoutright()
    {
        CONNECTED_FIXTURE(fixture);
        // An empty grant list leaves the account with no privileges beyond logging in.
        ScratchAccount plain(fixture.scratch, "pw-plain-6");
        QVERIFY(grantaccount(plain, fixture.scratch, {}));
        QVERIFY(fixture.connectas(plain.user, plain.password));
        MadeAccounts made(fixture.scratch);
        QString note;
        const QString user = made.name();
        QVERIFY(!createuseraccount(*fixture.module, user, "pw-secret-7", fixture.scratch.name(), note));
        QVERIFY(!createadminaccount(*fixture.module, user, "pw-secret-7", note));
        // Refused for lack of rights, neither call writes a note or shows a message.
        QCOMPARE(note, QString());
        QCOMPARE(made.holding(user), QStringList());
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    // Creations that fail, run by an account that may create accounts and read every
    // table but grants nothing: the server keeps the accounts it had (a replaced one is
    // named, and so is one the drop could not remove), and the typed password opens no
    // account it did not open before, beyond those named.
    void failedcreations_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("admin");   // createadminaccount, else createuseraccount
        QTest::addColumn<int>("message");  // of the note
        for (int mode : addmodecolumn()) {
            QTest::addRow("%d database missing", mode) << mode << "database missing" << false << 1390;
            QTest::addRow("%d database without the tables", mode) << mode << "no tables" << false << 1391;
            QTest::addRow("%d no grant option on the database", mode) << mode << "no grant option" << false << 1392;
            QTest::addRow("%d administrator without grant option", mode) << mode << "no grant option" << true << 1392;
            QTest::addRow("%d account exists, a grant fails", mode) << mode << "existing" << false << 1393;
            QTest::addRow("%d the drop cannot run", mode) << mode << "no drop" << false << 1394;
        }
    }
    void failedcreations()
    {
        QFETCH(int, mode);
        QFETCH(QString, failure);
        QFETCH(bool, admin);
        QFETCH(int, message);
        REQUIRE_SANDBOX(fixtureserver);
        DataModuleFixture fixture(fixtureserver, mode, "mirevolanta");
        // The "no tables" row leaves the scratch database empty, so the table grants have nothing
        // to grant on.
        if (failure != "no tables")
            QVERIFY(fixture.createtables());
        MadeAccounts made(fixture.scratch);
        const QString user = made.name();
        if (failure == "existing")
            QVERIFY(fixture.scratch.exec(QString("CREATE USER '%1'@'%' IDENTIFIED BY 'pw-before-15'").arg(user)));
        ScratchAccount creator(fixture.scratch, "pw-creator-15");
        // Each entry reads "privileges|scope". The creator gets SELECT and CREATE USER on
        // everything, but no grant option.
        QVERIFY(grantaccount(creator, fixture.scratch, {"SELECT, CREATE USER|*.*"}));
        // One change an hour: the account is made, then neither a grant nor the drop runs.
        if (failure == "no drop")
            QVERIFY(fixture.scratch.exec(
                QString("GRANT USAGE ON *.* TO '%1'@'%' WITH MAX_UPDATES_PER_HOUR 1").arg(creator.user)));
        QVERIFY(fixture.connectas(creator.user, creator.password));
        // What the server held before, compared after the failure.
        const QStringList before = made.holding(user);
        // For the missing-database row, an "x" is appended to the scratch name so the database
        // does not exist.
        const QString db = fixture.scratch.name() + (failure == "database missing" ? "x" : "");
        const QString typed = "pw-typed-15";
        QString note;
        QVERIFY(admin ? !createadminaccount(*fixture.module, user, typed, note)
                      : !createuseraccount(*fixture.module, user, typed, db, note));
        // Notes 1390 and 1391 end with the database name; the later ones name the account as
        // "user"@"%". For example, "database missing" gives msgtext(1390) followed by the scratch
        // name plus "x".
        QCOMPARE(note, msgtext(message) + (message <= 1391 ? db : "\"" + user + "\"@\"%\""));
        const bool left = failure == "no drop";
        QCOMPARE(made.holding(user), left ? QStringList{user + "@%"} : before);
        // The typed password opens the account only when the account remains: left by the failed
        // drop, or the existing one whose password was replaced before a grant failed.
        QCOMPARE(canlogin(user, typed), left || failure == "existing");
        // The earlier password never works afterwards; in rows without a pre-existing account, no
        // account had it.
        QVERIFY(!canlogin(user, "pw-before-15"));
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    // The session lost just before the account statement, as when the server stops
    // there: the note names the account that may be left, a new one (1394) or one that
    // existed (1393); the server holds what it held, and nothing is shown.
    void lostcreation_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("admin");  // createadminaccount, else createuseraccount
        for (int mode : addmodecolumn()) {
            QTest::addRow("%d new user", mode) << mode << false << false;
            QTest::addRow("%d existing user", mode) << mode << true << false;
            QTest::addRow("%d new administrator", mode) << mode << false << true;
            QTest::addRow("%d existing administrator", mode) << mode << true << true;
        }
    }
    void lostcreation()
    {
        QFETCH(bool, existing);
        QFETCH(bool, admin);
        CONNECTED_FIXTURE(fixture);
        // The sandbox must be of kind 0 for the expected notes, since the notes differ by server
        // kind.
        QCOMPARE(serverkind(*fixture.module), 0);  // the sandbox replaces accounts
        MadeAccounts made(fixture.scratch);
        const QString user = made.name();
        if (existing)
            QVERIFY(fixture.scratch.exec(QString("CREATE USER '%1'@'%' IDENTIFIED BY 'pw-before-16'").arg(user)));
        // The id is read while the session is alive, so the hook can end exactly this session.
        const qlonglong session = fixture.sessionid();
        bool ended = false;
        // The program calls this global hook just before its account statement, and the lambda
        // ends the module's session from the admin connection.
        beforeaccountstatement = [&] { ended = endsession(fixture.scratch, session); };
        // The hook captures locals by reference, so it is cleared on every exit from the test,
        // including a failed check.
        const auto noseam = qScopeGuard([] { beforeaccountstatement = nullptr; });
        const QString typed = "pw-typed-16";
        QString note;
        QVERIFY(admin ? !createadminaccount(*fixture.module, user, typed, note)
                      : !createuseraccount(*fixture.module, user, typed, fixture.scratch.name(), note));
        QVERIFY(ended);
        // An existing account is named with 1393, and a new one with 1394, in the "user"@"%" form.
        QCOMPARE(note, msgtext(existing ? 1393 : 1394) + "\"" + user + "\"@\"%\"");
        // A lost session changes nothing: an existing account keeps its old password, and no new
        // account appears.
        QCOMPARE(made.holding(user), existing ? QStringList{user + "@%"} : QStringList());
        QCOMPARE(canlogin(user, "pw-before-16"), existing);
        QVERIFY(!canlogin(user, typed));
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    void grantmysql_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QStringList>("grants");
        for (int mode : addmodecolumn()) {
            QTest::addRow("%d user role", mode)
                << mode << true << QStringList{"db:Select", "tables_priv:Select", "user:Select"};
            QTest::addRow("%d admin role", mode)
                << mode << false
                << QStringList{"db:Select,Insert,Update,Delete,Grant", "tables_priv:Select,Grant", "user:Select,Grant"};
        }
    }
    void grantmysql()
    {
        QFETCH(bool, plain);
        QFETCH(QStringList, grants);
        CONNECTED_FIXTURE(fixture);
        MadeAccounts made(fixture.scratch);
        QString note;
        const QString user = made.name("'g");
        QVERIFY(createuseraccount(*fixture.module, user, "pw-grant-8", fixture.scratch.name(), note));
        int count = -1;
        // count receives the number of mysql tables granted on: db, tables_priv and user.
        QVERIFY(grantmysqltables(*fixture.module, user, count, plain));
        QCOMPARE(count, 3);
        QCOMPARE(grantsof(fixture.scratch, user, "mysql"), grants);
        QVERIFY(fixture.connectas(user, "pw-grant-8"));
        // Connected as the granted account, it can read its own rights, which fill the rights
        // globals checked below.
        QCOMPARE(userrights(*fixture.module, user, "127.0.0.1", "localhost", fixture.scratch.name()), 10);
        // These match usergrants: owners has Insert but not Update, and tests has Delete.
        QVERIFY(holdsright(rightsowners, rightinsert));
        QVERIFY(!holdsright(rightsowners, rightupdate));
        QVERIFY(holdsright(rightstests, rightdelete));
        // This account holds no grant option: it can grant nothing.
        const QString other = made.name();
        // Without a grant option this account grants nothing, and count is reset to 0 from the 3
        // it held.
        QVERIFY(!grantmysqltables(*fixture.module, other, count, true));
        QCOMPARE(count, 0);
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    void revoke_data() { addmoderows(); }
    void revoke()
    {
        CONNECTED_FIXTURE(fixture);
        MadeAccounts made(fixture.scratch);
        QString note;
        // A backslash followed by a quote checks the revoke path's escaping.
        const QString user = made.name("\\r'");
        QVERIFY(createuseraccount(*fixture.module, user, "pw-revoke-9", fixture.scratch.name(), note));
        QVERIFY(revokeuser(*fixture.module, user));
        QCOMPARE(made.holding(user), QStringList());
        QCOMPARE(single(fixture.scratch, "SELECT count(*) FROM mysql.tables_priv WHERE user = ?", {user}).toInt(), 0);
        // The revoke leaves the session on the same database, also when the second revoke fails
        // because the account is gone.
        QCOMPARE(sessiondatabase(*fixture.module), fixture.scratch.name());
        QVERIFY(!revokeuser(*fixture.module, user));
        QCOMPARE(sessiondatabase(*fixture.module), fixture.scratch.name());
        // All five tables still exist after the revokes.
        QCOMPARE(fixture.showtables().size(), 5);
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    void rename_data() { addmoderows(); }
    void rename()
    {
        CONNECTED_FIXTURE(fixture);
        MadeAccounts made(fixture.scratch);
        QString note;
        const QString first = made.name("'a");
        const QString second = made.name("'b");
        QVERIFY(createuseraccount(*fixture.module, first, "pw-first-10", fixture.scratch.name(), note));
        QVERIFY(renameuser(*fixture.module, first, second));
        QCOMPARE(made.holding(first), QStringList());
        QCOMPARE(made.holding(second), QStringList{second + "@%"});
        QVERIFY(canlogin(second, "pw-first-10"));
        QVERIFY(createuseraccount(*fixture.module, first, "pw-again-11", fixture.scratch.name(), note));
        // Renaming onto an existing account fails and leaves both accounts with their passwords.
        QVERIFY(!renameuser(*fixture.module, first, second));
        QCOMPARE(made.holding(first), QStringList{first + "@%"});
        QCOMPARE(made.holding(second), QStringList{second + "@%"});
        QVERIFY(canlogin(first, "pw-again-11"));
        QVERIFY(canlogin(second, "pw-first-10"));
        // Neither of the two fresh names was ever created, so the rename fails.
        QVERIFY(!renameuser(*fixture.module, made.name(), made.name()));
    }

    void exists_data()
    {
        QTest::addColumn<int>("mode");
        // The host is appended to the name after "@" when given; without one, the question shows
        // host "%".
        QTest::addColumn<QString>("host");  // "" the account without "@"
        QTest::addColumn<bool>("missing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("message");  // 0 none
        const int yes = int(mv::DialogButton::Yes);
        for (int mode : addmodecolumn()) {
            QTest::addRow("%d exists", mode) << mode << "" << false << yes << 1 << 0;
            QTest::addRow("%d exists at %%", mode) << mode << "%" << false << yes << 1 << 0;
            // An account existing at '%' but asked for at localhost gives 2, the same as a missing
            // one.
            QTest::addRow("%d not at that host", mode) << mode << "localhost" << false << yes << 2 << 0;
            QTest::addRow("%d missing", mode) << mode << "" << true << yes << 2 << 0;
            // Answering No or Cancel gives 0 and shows catalog message 1327 in both cases.
            QTest::addRow("%d No", mode) << mode << "" << false << int(mv::DialogButton::No) << 0 << 1327;
            QTest::addRow("%d Cancel", mode) << mode << "" << false << int(mv::DialogButton::Cancel) << 0 << 1327;
        }
    }
    void exists()
    {
        QFETCH(QString, host);
        QFETCH(bool, missing);
        QFETCH(int, answer);
        QFETCH(int, result);
        QFETCH(int, message);
        CONNECTED_FIXTURE(fixture);
        ScratchAccount account(fixture.scratch, "pw-exists-12");
        // Appending "x" yields a name no account holds.
        const QString user = missing ? account.user + "x" : account.user;
        // The queued answer is returned to the confirmation question that userexists asks first.
        fixture.dialogs.answer(mv::DialogButton(answer));
        QCOMPARE(userexists(*fixture.module, host.isEmpty() ? user : user + "@" + host), result);
        const QString shownhost = host.isEmpty() ? "%" : host;
        // Every row asks the question once, naming the account as "user"@"host".
        QCOMPARE(fixture.dialogs.questions, QStringList{msgtext(1340) + " : \"" + user + "\"@\"" + shownhost + "\""});
        QCOMPARE(fixture.dialogs.messages(), message ? QStringList{msgtext(message)} : QStringList());
    }

    void existsfailing_data() { addmoderows(); }
    void existsfailing()
    {
        CONNECTED_FIXTURE(fixture);
        ScratchAccount account(fixture.scratch, "pw-exists-13");
        // With no privileges, the account cannot read the account tables, so the lookup fails.
        QVERIFY(grantaccount(account, fixture.scratch, {}));
        QVERIFY(fixture.connectas(account.user, account.password));
        fixture.dialogs.answer(mv::DialogButton::Yes);
        // A failed lookup returns 2, like a missing account, and shows catalog message 1329.
        QCOMPARE(userexists(*fixture.module, account.user), 2);
        QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(1329)});
    }

    void notconnected_data() { addmoderows(); }
    void notconnected()
    {
        // The fixture is left unconnected, so every account command fails.
        DATAMODULE_FIXTURE(fixture);
        int count = -1;
        QString note;
        QVERIFY(!createuseraccount(*fixture.module, "someone", "pw-secret-14", fixture.scratch.name(), note));
        QVERIFY(!createadminaccount(*fixture.module, "someone", "pw-secret-14", note));
        QVERIFY(!grantmysqltables(*fixture.module, "someone", count, true));
        // A failing grant still sets count, here to 0.
        QCOMPARE(count, 0);
        QVERIFY(!revokeuser(*fixture.module, "someone"));
        QVERIFY(!renameuser(*fixture.module, "someone", "other"));
        // Whatever messages are shown, none contains the password passed to the commands.
        for (const QString &shown : fixture.dialogs.messages())
            QVERIFY2(!shown.contains("pw-secret"), qPrintable(shown));
    }
};

QTEST_MAIN(TestDataAccessAccounts)
#include "tst_dataaccessaccounts.moc"
