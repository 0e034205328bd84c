// The edit transaction: while it lives the window's statements wait for its record or
// cancel; at its end what is open is undone and auto-commit is back, even when the
// session is gone.

#include "dataaccessedittransaction.h"
#include "datamodulefixture.h"

#include <QtTest>
#include <optional>

namespace {

// Inserts an owner with the given first name and fixed other fields; returns whether
// execinsertowner succeeded.
bool insertowner(TDataModule1 &module, const QString &firstname)
{
    return module.execinsertowner(
        TMySQLSyntax::insertowner({firstname, "Last", "Town", "", "", "", "", "1", "a@example.org"}));
}

} // namespace

// Each test runs once per mode, through addmoderows.
class TestDataAccessEditTransaction : public QObject {
    Q_OBJECT
private slots:
    void recordorcancel_data();
    void recordorcancel();
    void endundoesandturnsautocommiton_data() { addmoderows(); }
    void endundoesandturnsautocommiton();
    void endafterlostsessionraisesnothing_data() { addmoderows(); }
    void endafterlostsessionraisesnothing();
    void withoutconnectionnothingchanges_data() { addmoderows(); }
    void withoutconnectionnothingchanges();
};

// The second connection sees the statements once recorded, never once cancelled.
void TestDataAccessEditTransaction::recordorcancel_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<bool>("record");
    for (int mode : modes) {
        QTest::addRow("record %d", mode) << mode << true;
        QTest::addRow("cancel %d", mode) << mode << false;
    }
}

void TestDataAccessEditTransaction::recordorcancel()
{
    QFETCH(bool, record);
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    TDataModule1 &module = *fixture.module;
    module.bindqueries();
    // On a connected module, the transaction becomes active and auto-commit is off while it lives.
    TEditTransaction edits(module);
    QVERIFY(edits.active());
    QVERIFY(!fixture.connection().autocommit());
    QVERIFY(insertowner(module, "Dora"));
    QVERIFY(module.execdeleteowner(TMySQLSyntax::deleteowner(3)));
    // The fixture's second connection counts one row, owner 3 still there and Dora absent, so
    // neither statement is visible yet.
    QCOMPARE(fixture.count("owners", "First_name = 'Dora' OR Idowner = 3"), 1);
    // postowners records both statements and cancelowners undoes both. The counts below check the
    // insert and the delete apart.
    QVERIFY(record ? module.postowners() : module.cancelowners());
    QCOMPARE(fixture.count("owners", "First_name = 'Dora'"), record ? 1 : 0);
    QCOMPARE(fixture.count("owners", "Idowner = 3"), record ? 0 : 1);
    QVERIFY(fixture.dialogs.messages().isEmpty());
}

void TestDataAccessEditTransaction::endundoesandturnsautocommiton()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    TDataModule1 &module = *fixture.module;
    module.bindqueries();
    // Held in an optional so reset() ends the transaction at a chosen point, without recording it.
    std::optional<TEditTransaction> edits(std::in_place, module);
    QVERIFY(insertowner(module, "Undone"));
    edits.reset();
    QCOMPARE(fixture.count("owners", "First_name = 'Undone'"), 0);
    QVERIFY(fixture.connection().autocommit());
    // Once the transaction has ended, an insert is visible at once.
    QVERIFY(insertowner(module, "Kept"));
    QCOMPARE(fixture.count("owners", "First_name = 'Kept'"), 1);
    QVERIFY(fixture.dialogs.messages().isEmpty());
}

void TestDataAccessEditTransaction::endafterlostsessionraisesnothing()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    TDataModule1 &module = *fixture.module;
    module.bindqueries();
    std::optional<TEditTransaction> edits(std::in_place, module);
    QVERIFY(insertowner(module, "Lost"));
    // Kills the module's session while the insert is pending. Ending the transaction afterwards
    // must raise nothing and show no message.
    QVERIFY(fixture.killsession());
    edits.reset();
    QVERIFY(fixture.connection().autocommit());
    QCOMPARE(fixture.count("owners", "First_name = 'Lost'"), 0);
    QVERIFY(fixture.dialogs.messages().isEmpty());
    // Connected anew, the session commits by itself again.
    fixture.connection().disconnect();
    QVERIFY(fixture.connect());
    QVERIFY(insertowner(module, "Again"));
    QCOMPARE(fixture.count("owners", "First_name = 'Again'"), 1);
}

void TestDataAccessEditTransaction::withoutconnectionnothingchanges()
{
    DATAMODULE_FIXTURE(fixture);
    {
        // Without a connection the transaction stays inactive and auto-commit is left on, both
        // inside and after it.
        TEditTransaction edits(*fixture.module);
        QVERIFY(!edits.active());
        QVERIFY(fixture.connection().autocommit());
    }
    QVERIFY(fixture.connection().autocommit());
    QVERIFY(fixture.dialogs.messages().isEmpty());
}

QTEST_GUILESS_MAIN(TestDataAccessEditTransaction)
#include "tst_dataaccessedittransaction.moc"
