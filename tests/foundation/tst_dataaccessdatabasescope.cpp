// The database scope: the session's database is used again however the scope ends,
// and a session without a database is left as it is.

#include "dataaccessdatabasescope.h"
#include "datamodulefixture.h"

#include <QtTest>

// Each test runs once per mode, through addmoderows.
class TestDataAccessDatabaseScope : public QObject {
    Q_OBJECT
private slots:
    void restoredafterause_data() { addmoderows(); }
    void restoredafterause();
    void restoredwhenthecommandraises_data() { addmoderows(); }
    void restoredwhenthecommandraises();
    void nodatabaseleftasitis_data() { addmoderows(); }
    void nodatabaseleftasitis();
};

namespace {

// Reads the session's current database; the name stays empty when the session has none.
QString sessiondatabase(TDataModule1 &module)
{
    QString name;
    module.specialstring(TMySQLSyntax::selectdatabase(), name);
    return name;
}

} // namespace

void TestDataAccessDatabaseScope::restoredafterause()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.createtables() && fixture.filltables() && fixture.connect());
    TDataModule1 &module = *fixture.module;
    {
        // The scope records the database in use when it is built, here the scratch one, and
        // switches back to it when it ends.
        TDatabaseScope scope(module);
        QCOMPARE(scope.database(), fixture.scratch.name());
        // Moving to another database inside the scope is what proves the switch back.
        module.execusedatabase(TMySQLSyntax::usedatabase("mysql"));
        QCOMPARE(sessiondatabase(module), QString("mysql"));
    }
    QCOMPARE(sessiondatabase(module), fixture.scratch.name());
    // The table queries read the connected database again.
    module.setqueryconnection(1);
    module.opentesters(TMySQLSyntax::selectalltesters());
    QCOMPARE(module.ZQuerytesters->recordcount(), 3);
}

void TestDataAccessDatabaseScope::restoredwhenthecommandraises()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.connect());
    TDataModule1 &module = *fixture.module;
    try {
        // The second use raises mv::DbError. Unwinding ends the scope, which must still restore
        // the scratch database.
        TDatabaseScope scope(module);
        module.execusedatabase(TMySQLSyntax::usedatabase("mysql"));
        // uniquename gives a database name that was never created.
        module.execusedatabase(TMySQLSyntax::usedatabase(ScratchDatabase::uniquename("mvmissing")));
        QFAIL("using a missing database raises");
    } catch (const mv::DbError &) {
    }
    QCOMPARE(sessiondatabase(module), fixture.scratch.name());
}

// Dropping the session's database leaves it with none (NULL).
void TestDataAccessDatabaseScope::nodatabaseleftasitis()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.connect());
    TDataModule1 &module = *fixture.module;
    const QString dropped = ScratchDatabase::uniquename("mvdropped");
    module.execcreatedatabase(TMySQLSyntax::createdatabase(dropped));
    module.execusedatabase(TMySQLSyntax::usedatabase(dropped));
    // Dropping the database in use leaves the session with none, so the scope records an empty
    // name.
    module.execcreatedatabase({QString("DROP DATABASE `%1`").arg(dropped), {}});
    {
        TDatabaseScope scope(module);
        QVERIFY(scope.database().isEmpty());
        // Inside the scope the test picks the scratch database. A scope holding an empty name must
        // not switch away at its end, so the scratch database stays.
        module.execusedatabase(TMySQLSyntax::usedatabase(fixture.scratch.name()));
    }
    QCOMPARE(sessiondatabase(module), fixture.scratch.name());
}

QTEST_GUILESS_MAIN(TestDataAccessDatabaseScope)
#include "tst_dataaccessdatabasescope.moc"
