// Edit record in every record window while another user holds the record's row, on the
// sandbox: one wait, then 1205 and message 1372, nothing written; once the other user
// commits a change to the record, Edit record tried again writes the typing and keeps
// that change.

#include "msgcatalog.h"
#include "otherusersession.h"
#include "recordwindowfixture.h"

#include <QtTest>

#include <memory>

class TestRecordStateEditHeld : public QObject {
    Q_OBJECT
private slots:
    void retriedafterlock_data();
    void retriedafterlock();
};

void TestRecordStateEditHeld::retriedafterlock_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("uncommitted");  // the holder changed the row: its own Edit record, not recorded
    for (int mode : modes)
        for (const char *table : {"tests", "owners", "testers", "protocols", "cameras"})
            for (bool uncommitted : {false, true})
                QTest::addRow("%s, %s %d", table, uncommitted ? "changed by the holder" : "held, then changed", mode)
                    << mode << table << uncommitted;
}

// The third record armed for Edit record; another user holds its row, having changed a
// field this user did not type or only holding it. Edit record waits once for the row and
// is refused; nothing is written. The other user's change is committed (by the holder,
// or once the row is given back), and one click on Edit record and record write the
// typing beside it; every column is compared.
void TestRecordStateEditHeld::retriedafterlock()
{
    QFETCH(bool, uncommitted);
    RECORDWINDOW_FIXTURE(fixture);
    QVERIFY(fixture.open());
    const TOtherchange change = untypedchange(fixture.table);
    const int id = fixture.idof("edit");
    fixture.arm("edit", "Typed by this user");
    const QMap<QString, QString> before = fixture.storedrow(id);
    const QString assignment = QStringLiteral("%1 = '%2'").arg(change.column, change.value);
    auto holder = uncommitted ? std::make_unique<HeldRow>(fixture.scratch(), fixture.table, fixture.keycolumn(), id,
                                                          assignment)
                              : std::make_unique<HeldRow>(fixture.scratch(), fixture.table, fixture.keycolumn(), id);
    QVERIFY(holder->held());
    {
        LockWaitWatch watch(fixture.scratch(), fixture.sessionid(), LockKind::row);
        QVERIFY(fixture.carryout("edit"));
        QCOMPARE(watch.waits(), 1);
    }
    QCOMPARE(fixture.dialogs().messages(), QStringList{msgtext(235) + "1205\n" + msgtext(1372)});
    QVERIFY(!fixture.pending());
    QCOMPARE(fixture.storedrow(id), before);
    if (uncommitted) {
        QVERIFY(holder->commit());
    } else {
        QVERIFY(holder->letgo());
        QVERIFY(fixture.commitchange(change.column, change.value, id));
    }
    QMap<QString, QString> expected = before;
    expected[change.column] = change.value;
    expected.insert(fixture.typedcolumns("Typed by this user"));
    fixture.windowset(expected);
    QVERIFY(fixture.carryout("edit"));
    QVERIFY(fixture.pending());
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.storedrow(id), expected);
    QCOMPARE(fixture.dialogs().messages().size(), 1);
}

QTEST_MAIN(TestRecordStateEditHeld)
#include "tst_recordstateeditheld.moc"
