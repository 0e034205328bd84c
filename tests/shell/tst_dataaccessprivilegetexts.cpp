// The privilege window's answers about accounts of their own on the sandbox, read on
// the admin connection, and what an account that cannot read the grant tables gets.

#include "dataaccessprivilegetexts.h"
#include "grantedmodule.h"
#include "msgcatalog.h"

#include <QtTest>

namespace {

// Prefix of the column-level part of a tableprivileges answer; several rows build their expected
// text from it.
const QString columnhead = QStringLiteral("COLUMN PRIV (column level priv. in mysql.tables_priv) : ");

} // namespace

class TestDataAccessPrivilegeTexts : public QObject {
    Q_OBJECT
private slots:
    // Every case is repeated once per mode that addmodecolumn returns; the row lambda names each
    // row "mode name" and fills the mode column first.
    void user_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<bool>("missing");  // ask for an account that does not exist
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("text");
        for (int mode : addmodecolumn()) {
            // Returns the new row so the remaining columns can be streamed onto it.
            const auto row = [mode](const char *name) -> QTestData & {
                return QTest::addRow("%d %s", mode, name) << mode;
            };
            // Answer for a global SELECT: each privilege as "name :yes" or "name :no", fields
            // ended by "--", with usage first.
            const QString selectonly = "usage : yes--select :yes--update :no--insert :no--create :no--delete :no";
            row("select only") << QStringList{"SELECT|*.*"} << false << "%" << selectonly;
            // A host of "*" is answered like "%", so both rows expect the same text.
            row("host * is %") << QStringList{"SELECT|*.*"} << false << "*" << selectonly;
            // Rights on a single database do not reach the user answer: usage is yes but every
            // privilege reads no.
            row("rights on a database only") << QStringList{"SELECT, INSERT|`db`.*"} << false << "%"
                                             << "usage : yes--select :no--update :no--insert :no--create :no--delete :no";
            row("insert, create and delete") << QStringList{"INSERT, CREATE, DELETE|*.*"} << false << "%"
                                             << "usage : yes--select :no--update :no--insert :yes--create :yes--delete :yes";
            // An account that does not exist and an existing account asked for under another host
            // both give only "usage : no--".
            row("missing account") << QStringList{} << true << "%" << "usage : no--";
            row("another host") << QStringList{"SELECT|*.*"} << false << "localhost" << "usage : no--";
        }
    }
    void user()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, grants);
        QFETCH(bool, missing);
        QFETCH(QString, host);
        QFETCH(QString, text);
        REQUIRE_SANDBOX(server);
        GrantedModule granted(server, mode, grants);
        QVERIFY(granted.ready);
        const QString &user = granted.account.user;
        QString answer = "before";
        // Appending "x" to the user name asks for an account that does not exist.
        userprivileges(*granted.fixture.module, missing ? user + "x" : user, host, answer);
        QCOMPARE(answer, text);
        // No message is expected in any row, the missing account included.
        QCOMPARE(granted.fixture.dialogs.messages(), QStringList());
    }

    // The answers on the scratch database: "db" its rights, "tables" those on owners.
    void databaseandtable_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<QString>("text");
        for (int mode : addmodecolumn()) {
            // The row name also carries the request, so the "db" and "tables" cases of one mode
            // stay distinct.
            const auto row = [mode](const char *name, const char *request) -> QTestData & {
                return QTest::addRow("%d %s %s", mode, request, name) << mode << QString(request);
            };
            row("select and update", "db") << QStringList{"SELECT, UPDATE|`db`.*"}
                                           << "select :yes--update :yes--insert :no--create :no--delete :no";
            row("create and delete", "db") << QStringList{"CREATE, DELETE|`db`.*"}
                                           << "select :no--update :no--insert :no--create :yes--delete :yes";
            // A global grant and a table grant are not rights on the database itself, so every
            // field reads no.
            row("table grants are not on the database", "db")
                << QStringList{"SELECT|*.*", "SELECT|`db`.owners"}
                << "select :no--update :no--insert :no--create :no--delete :no";
            // Table rights come first on a "TABLE PRIV" line ended by "\r\n"; the column part then
            // repeats the full set of column privileges, here Select,Update, under each of select,
            // update and insert.
            row("table and columns", "tables")
                << QStringList{"SELECT, INSERT|`db`.owners", "SELECT (Last_name), UPDATE (Town)|`db`.owners"}
                << "TABLE PRIV : select :yes--insert :yes--\r\n" + columnhead
                       + "select :Select,Update--update :Select,Update--insert :Select,Update--";
            // With table privileges only, the answer has no column part.
            row("every table privilege", "tables")
                << QStringList{"SELECT, UPDATE, INSERT, CREATE, DELETE|`db`.owners"}
                << "TABLE PRIV : select :yes--update :yes--insert :yes--create :yes--delete :yes";
            // With only a column grant, the answer is the column line alone, without a TABLE PRIV
            // line.
            row("columns only", "tables") << QStringList{"INSERT (Town)|`db`.owners"}
                                          << columnhead + "select :Insert--update :Insert--insert :Insert--";
            // Neither privilege counts as a table privilege, and a grant on another table is not
            // the owners table, so both rows answer "no entry".
            row("delete history and create view are neither", "tables")
                << QStringList{"DELETE HISTORY, CREATE VIEW|`db`.owners"} << "no entry";
            row("another table", "tables") << QStringList{"SELECT|`db`.tests"} << "no entry";
        }
    }
    void databaseandtable()
    {
        QFETCH(int, mode);
        QFETCH(QString, request);
        QFETCH(QStringList, grants);
        QFETCH(QString, text);
        REQUIRE_SANDBOX(server);
        GrantedModule granted(server, mode, grants);
        QVERIFY(granted.ready);
        TDataModule1 &module = *granted.fixture.module;
        const QString db = granted.fixture.scratch.name();
        QString answer;
        // The argument orders differ: dbprivileges takes user, host, database, while
        // tableprivileges takes host, database, user, table.
        if (request == "db")
            dbprivileges(module, granted.account.user, "%", db, answer);
        else
            tableprivileges(module, "%", db, granted.account.user, "owners", answer);
        QCOMPARE(answer, text);
        QCOMPARE(granted.fixture.dialogs.messages(), QStringList());
    }

    void users_data() { addmoderows(); }
    void users()
    {
        DATAMODULE_FIXTURE(fixture);
        QVERIFY(fixture.connect());
        ScratchAccount first(fixture.scratch, "pw-texts-4");
        ScratchAccount second(fixture.scratch, "pw-texts-5");
        // This account holds rights only on the mysql database, so it must not appear among the
        // scratch database's users.
        ScratchAccount elsewhere(fixture.scratch, "pw-texts-6");
        QVERIFY(grantobjects(first, fixture.scratch, {"SELECT|`db`.*"}));
        QVERIFY(grantobjects(second, fixture.scratch, {"UPDATE|`db`.*"}));
        QVERIFY(elsewhere.grant("SELECT", "`mysql`.*"));
        QString answer;
        // The scratch name with its last character replaced by "_" must still find both accounts;
        // the two "ignored" arguments play no part in the expected answer.
        dbusers(*fixture.module, "ignored", "ignored", fixture.scratch.name().chopped(1) + "_", answer);
        // Lines are sorted on both sides so the comparison does not depend on the order in which
        // the rows come back.
        QStringList lines = answer.split("\r\n");
        lines.sort();
        QStringList expected{first.user + " ; %", second.user + " ; %"};
        expected.sort();
        QCOMPARE(lines, expected);
        // A name that matches no database gives an empty answer.
        dbusers(*fixture.module, "", "", fixture.scratch.name() + "x", answer);
        QCOMPARE(answer, QString());
    }

    // This server has no mysql.host: every kind fails, silently.
    void host_data() { addmoderows(); }
    void host()
    {
        DATAMODULE_FIXTURE(fixture);
        QVERIFY(fixture.connect());
        QString answer = "before";
        // The answer starts as "before", so the empty result shows the output is cleared even
        // though every look-up fails.
        hostprivileges(*fixture.module, fixture.scratch.name(), "%", answer);
        QCOMPARE(answer, QString());
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    // The opener tells that the table is refused; the answers say so as they can.
    void withoutgranttables_data() { addmoderows(); }
    void withoutgranttables()
    {
        DATAMODULE_FIXTURE(fixture);
        ScratchAccount account(fixture.scratch, "pw-texts-7");
        QVERIFY(grantobjects(account, fixture.scratch, {"SELECT|`db`.*"}));
        // Connects as the account itself, which has SELECT on the scratch database only and so
        // cannot read the grant tables.
        QVERIFY(fixture.connectas(account.user, account.password));
        QString answer = "before";
        // Each answer is compared straight after its call because the same string is reused:
        // userprivileges clears it, dbprivileges gives catalogue text 1315, tableprivileges "no
        // entry", and dbusers clears it.
        userprivileges(*fixture.module, account.user, "%", answer);
        QCOMPARE(answer, QString());
        dbprivileges(*fixture.module, account.user, "%", fixture.scratch.name(), answer);
        QCOMPARE(answer, msgtext(1315));
        tableprivileges(*fixture.module, "%", fixture.scratch.name(), account.user, "owners", answer);
        QCOMPARE(answer, QString("no entry"));
        dbusers(*fixture.module, "", "", "%", answer);
        QCOMPARE(answer, QString());
        // Each of the four look-ups shows catalogue text 1314 exactly once.
        QCOMPARE(fixture.dialogs.messages(), QStringList(4, msgtext(1314)));
    }
};

QTEST_MAIN(TestDataAccessPrivilegeTexts)
#include "tst_dataaccessprivilegetexts.moc"
