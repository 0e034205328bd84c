// The privilege window's answers about accounts of their own on the sandbox, read on
// the admin connection, and what an account that cannot read the grant tables gets.

#include "dataaccessprivilegetexts.h"
#include "datamodulefixture.h"
#include "msgcatalog.h"

#include <QtTest>

namespace {

const QString columnhead = QStringLiteral("COLUMN PRIV (column level priv. in mysql.tables_priv) : ");

// Each "privileges|object" granted to the account, "db" standing for the scratch database.
bool grantall(const ScratchAccount &account, const DataModuleFixture &fixture, const QStringList &grants)
{
    bool granted = true;
    for (const QString &grant : grants) {
        const QString object = grant.section('|', 1).replace("`db`", quotedidentifier(fixture.scratch.name()));
        granted = granted && account.grant(grant.section('|', 0, 0), object);
    }
    return granted;
}

} // namespace

class TestDataAccessPrivilegeTexts : public QObject {
    Q_OBJECT
private slots:
    void user_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<bool>("missing");  // ask for an account that does not exist
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("text");
        for (int mode : addmodecolumn()) {
            const auto row = [mode](const char *name) -> QTestData & {
                return QTest::addRow("%d %s", mode, name) << mode;
            };
            const QString selectonly = "usage : yes--select :yes--update :no--insert :no--create :no--delete :no";
            row("select only") << QStringList{"SELECT|*.*"} << false << "%" << selectonly;
            row("host * is %") << QStringList{"SELECT|*.*"} << false << "*" << selectonly;
            row("rights on a database only") << QStringList{"SELECT, INSERT|`db`.*"} << false << "%"
                                             << "usage : yes--select :no--update :no--insert :no--create :no--delete :no";
            row("insert, create and delete") << QStringList{"INSERT, CREATE, DELETE|*.*"} << false << "%"
                                             << "usage : yes--select :no--update :no--insert :yes--create :yes--delete :yes";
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
        DataModuleFixture fixture(server, mode, "mirevolanta");
        QVERIFY(fixture.connect());
        ScratchAccount account(fixture.scratch, "pw-texts-1");
        QVERIFY(grantall(account, fixture, grants));
        QString answer = "before";
        userprivileges(*fixture.module, missing ? account.user + "x" : account.user, host, answer);
        QCOMPARE(answer, text);
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    void database_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<QString>("text");
        for (int mode : addmodecolumn()) {
            QTest::addRow("%d select and update", mode)
                << mode << QStringList{"SELECT, UPDATE|`db`.*"}
                << "select :yes--update :yes--insert :no--create :no--delete :no";
            QTest::addRow("%d create and delete", mode)
                << mode << QStringList{"CREATE, DELETE|`db`.*"}
                << "select :no--update :no--insert :no--create :yes--delete :yes";
            QTest::addRow("%d table grants are not on the database", mode)
                << mode << QStringList{"SELECT|*.*", "SELECT|`db`.owners"}
                << "select :no--update :no--insert :no--create :no--delete :no";
        }
    }
    void database()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, grants);
        QFETCH(QString, text);
        REQUIRE_SANDBOX(server);
        DataModuleFixture fixture(server, mode, "mirevolanta");
        QVERIFY(fixture.createtables());
        QVERIFY(fixture.connect());
        ScratchAccount account(fixture.scratch, "pw-texts-2");
        QVERIFY(grantall(account, fixture, grants));
        QString answer;
        dbprivileges(*fixture.module, account.user, "%", fixture.scratch.name(), answer);
        QCOMPARE(answer, text);
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    void table_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("grants");
        QTest::addColumn<QString>("text");
        for (int mode : addmodecolumn()) {
            QTest::addRow("%d table and columns", mode)
                << mode << QStringList{"SELECT, INSERT|`db`.owners", "SELECT (Last_name), UPDATE (Town)|`db`.owners"}
                << "TABLE PRIV : select :yes--insert :yes--\r\n" + columnhead
                       + "select :Select,Update--update :Select,Update--insert :Select,Update--";
            QTest::addRow("%d every table privilege", mode)
                << mode << QStringList{"SELECT, UPDATE, INSERT, CREATE, DELETE|`db`.owners"}
                << "TABLE PRIV : select :yes--update :yes--insert :yes--create :yes--delete :yes";
            QTest::addRow("%d columns only", mode)
                << mode << QStringList{"INSERT (Town)|`db`.owners"}
                << columnhead + "select :Insert--update :Insert--insert :Insert--";
            QTest::addRow("%d delete history and create view are neither", mode)
                << mode << QStringList{"DELETE HISTORY, CREATE VIEW|`db`.owners"} << "no entry";
            QTest::addRow("%d another table", mode) << mode << QStringList{"SELECT|`db`.tests"} << "no entry";
        }
    }
    void table()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, grants);
        QFETCH(QString, text);
        REQUIRE_SANDBOX(server);
        DataModuleFixture fixture(server, mode, "mirevolanta");
        QVERIFY(fixture.createtables());
        QVERIFY(fixture.connect());
        ScratchAccount account(fixture.scratch, "pw-texts-3");
        QVERIFY(grantall(account, fixture, grants));
        QString answer;
        tableprivileges(*fixture.module, "%", fixture.scratch.name(), account.user, "owners", answer);
        QCOMPARE(answer, text);
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    void users_data() { addmoderows(); }
    void users()
    {
        DATAMODULE_FIXTURE(fixture);
        QVERIFY(fixture.connect());
        ScratchAccount first(fixture.scratch, "pw-texts-4");
        ScratchAccount second(fixture.scratch, "pw-texts-5");
        ScratchAccount elsewhere(fixture.scratch, "pw-texts-6");
        QVERIFY(grantall(first, fixture, {"SELECT|`db`.*"}));
        QVERIFY(grantall(second, fixture, {"UPDATE|`db`.*"}));
        QVERIFY(elsewhere.grant("SELECT", "`mysql`.*"));
        QString answer;
        dbusers(*fixture.module, "ignored", "ignored", fixture.scratch.name().chopped(1) + "_", answer);
        QStringList lines = answer.split("\r\n");
        lines.sort();
        QStringList expected{first.user + " ; %", second.user + " ; %"};
        expected.sort();
        QCOMPARE(lines, expected);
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
        QVERIFY(grantall(account, fixture, {"SELECT|`db`.*"}));
        QVERIFY(fixture.connectas(account));
        QString answer = "before";
        userprivileges(*fixture.module, account.user, "%", answer);
        QCOMPARE(answer, QString());
        dbprivileges(*fixture.module, account.user, "%", fixture.scratch.name(), answer);
        QCOMPARE(answer, msgtext(1315));
        tableprivileges(*fixture.module, "%", fixture.scratch.name(), account.user, "owners", answer);
        QCOMPARE(answer, QString("no entry"));
        dbusers(*fixture.module, "", "", "%", answer);
        QCOMPARE(answer, QString());
        QCOMPARE(fixture.dialogs.messages(), QStringList(4, msgtext(1314)));
    }
};

QTEST_MAIN(TestDataAccessPrivilegeTexts)
#include "tst_dataaccessprivilegetexts.moc"
