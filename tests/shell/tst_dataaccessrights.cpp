// The rights score and flags of accounts of their own on the sandbox, read from the
// grant tables on the admin connection and on the account's own connection.

#include "dataaccessrights.h"
#include "grantedmodule.h"

#include <QtTest>

namespace {

// Indexed by the scope and flag constants, so the order of each array has to follow them.
const char *const scopenames[] = {"global", "database", "cameras", "testers", "tests", "protocols", "owners"};
const char *const flagnames[] = {"select", "update", "insert", "delete"};

// The flags set, as "scope.flag".
QStringList heldflags()
{
    // Walks scopes in order and the flags of each in order, so the list comes out scope by scope;
    // the expected lists in score_data keep that order, with tests before owners.
    QStringList held;
    for (int scope = rightsglobal; scope <= rightsowners; ++scope)
        for (int flag = rightselect; flag <= rightdelete; ++flag)
            if (rightsflags[scope][flag])
                held << QStringLiteral("%1.%2").arg(scopenames[scope], flagnames[flag]);
    return held;
}

// Flags left over from an earlier account, which the computation must clear.
void stalerights()
{
    // Marks every flag of every scope as held, so any flag that userrights does not clear shows up
    // in heldflags.
    for (auto &scope : rightsflags)
        scope.fill(true);
}

} // namespace

class TestDataAccessRights : public QObject {
    Q_OBJECT
private slots:
    // Weights seen in the rows: a global SELECT gives 1000, SELECT on the database 100, and SELECT
    // on one or more tables 10 once, so the three levels together give 1110. UPDATE alone, or
    // INSERT on a table, adds nothing but still sets its flag.
    void score_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("grants");  // "privileges|object", "db" the scratch database
        QTest::addColumn<int>("score");
        QTest::addColumn<QStringList>("flags");
        for (int mode : addmodecolumn()) {
            const auto row = [mode](const char *name) -> QTestData & { return QTest::addRow("%d %s", mode, name) << mode; };
            row("global select and update") << QStringList{"SELECT, UPDATE|*.*"} << 1000
                                             << QStringList{"global.select", "global.update"};
            row("select on the database") << QStringList{"SELECT|`db`.*"} << 100 << QStringList{"database.select"};
            // A grant on a pattern that matches the database scores like a grant on the database
            // itself.
            row("the administrators' pattern") << QStringList{"SELECT, INSERT|`%mirevolanta%`.*"} << 100
                                                << QStringList{"database.select", "database.insert"};
            // Two tables granted SELECT still add only 10, not 20.
            row("table grants") << QStringList{"SELECT, INSERT|`db`.owners", "SELECT, UPDATE|`db`.tests"} << 10
                                 << QStringList{"tests.select", "tests.update", "owners.select", "owners.insert"};
            row("update alone on the database") << QStringList{"UPDATE|`db`.*"} << 0
                                                 << QStringList{"database.update"};
            // DELETE HISTORY sets no delete flag, and CREATE VIEW in the next row sets nothing.
            row("delete history is no delete") << QStringList{"DELETE HISTORY|`db`.tests"} << 0 << QStringList{};
            row("create view and insert on cameras") << QStringList{"CREATE VIEW, INSERT|`db`.cameras"} << 0
                                                      << QStringList{"cameras.insert"};
            row("every level adds up")
                << QStringList{"SELECT|*.*", "SELECT|`db`.*", "SELECT, DELETE|`db`.protocols"} << 1110
                << QStringList{"global.select", "database.select", "protocols.select", "protocols.delete"};
            row("no grant") << QStringList{} << 0 << QStringList{};
        }
    }
    void score()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, grants);
        QFETCH(int, score);
        QFETCH(QStringList, flags);
        REQUIRE_SANDBOX(server);
        GrantedModule granted(server, mode, grants);
        QVERIFY(granted.ready);
        DataModuleFixture &fixture = granted.fixture;
        const ScratchAccount &account = granted.account;
        // A failed statement before leaves the module a fresh special query, not bound.
        fixture.module->openspecial("SELECT nothing FROM nowhere");
        // Drops any message the failing statement showed, so the final check sees only what
        // userrights shows.
        fixture.dialogs.clear();
        // Every flag starts set, so each flag that is expected to be absent is shown to be cleared
        // by userrights.
        stalerights();
        QCOMPARE(userrights(*fixture.module, account.user, "127.0.0.1", "localhost", fixture.scratch.name()), score);
        QCOMPARE(heldflags(), flags);
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    // Rights of another database do not count.
    void otherdatabase_data() { addmoderows(); }
    void otherdatabase()
    {
        DATAMODULE_FIXTURE(fixture);
        QVERIFY(fixture.createtables());
        QVERIFY(fixture.connect());
        ScratchAccount account(fixture.scratch, "pw-rights-2");
        QVERIFY(account.grant("SELECT, UPDATE", quotedidentifier(fixture.scratch.name()) + ".*"));
        // Rights on the scratch database asked about under another database name give a score of 0
        // and leave no flag set.
        QCOMPARE(userrights(*fixture.module, account.user, "127.0.0.1", "localhost", "mirevolanta_other"), 0);
        QCOMPARE(heldflags(), QStringList());
    }

    void withoutgranttables_data() { addmoderows(); }
    void withoutgranttables()
    {
        DATAMODULE_FIXTURE(fixture);
        QVERIFY(fixture.createtables());
        ScratchAccount account(fixture.scratch, "pw-rights-3");
        QVERIFY(account.grant("SELECT, INSERT", quotedidentifier(fixture.scratch.name()) + ".*"));
        // Connects as the account, which cannot read the grant tables; userrights then returns -1,
        // clears every stale flag and shows no message.
        QVERIFY(fixture.connectas(account.user, account.password));
        stalerights();
        QCOMPARE(userrights(*fixture.module, account.user, "127.0.0.1", "localhost", fixture.scratch.name()), -1);
        QCOMPARE(heldflags(), QStringList());
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }
};

QTEST_MAIN(TestDataAccessRights)
#include "tst_dataaccessrights.moc"
