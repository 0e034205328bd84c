// Commands another user refused, on the sandbox, in the tests list and a reference window:
// the typing shows on its record while the box stands, a move then gives it up for good;
// a refusal while other statements are pending keeps record and cancel through Refresh's
// put back; a statement refused on a row another user changes leaves no transaction of
// the window's behind.

#include "msgcatalog.h"
#include "otherusersession.h"
#include "recordwindowfixture.h"
#include "tablereadings.h"

#include <QtTest>

#include <optional>

using mv::NavigatorButton;

class TestRecordStateRefusals : public QObject {
    Q_OBJECT
private slots:
    void moveafterrefusal_data();
    void moveafterrefusal();
    void putbackwhilepending_data() { addwindowrows({"tests", "owners"}); }
    void putbackwhilepending();
    void rowlockrefusalendstransaction_data() { addwindowrows({"tests", "owners"}); }
    void rowlockrefusalendstransaction();
};

namespace {

// Edit record of the third record, clicked while another user holds its row: refused
// after one wait for the row, with one box.
bool refusedbyrow(const RecordWindowFixture &fixture, HeldRow &holder)
{
    return holder.held() && fixture.carryout("edit")
           && fixture.dialogs().messages().last() == msgtext(235) + "1205\n" + msgtext(1372);
}

} // namespace

void TestRecordStateRefusals::moveafterrefusal_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("gesture");
    for (int mode : modes)
        for (const char *table : {"tests", "owners"})
            for (const char *gesture : {"click on its row", "Down"})
                QTest::addRow("%s, %s %d", table, gesture, mode) << mode << table << gesture;
}

// Edit record of the third record refused: its box stands over the record with the
// typing. Then a click on that row or an arrow key, which leaves the cursor on it: the
// edits show the record as stored, Edit record is gone, and Refresh tells nothing more
// and puts nothing back; nothing was written.
void TestRecordStateRefusals::moveafterrefusal()
{
    QFETCH(QString, gesture);
    RECORDWINDOW_FIXTURE(fixture);
    QVERIFY(fixture.open());
    const QMap<int, QStringList> before = fixture.everyrow();
    fixture.arm("edit", "Refusedtext");
    RecordWindowFixture::TShownatbox atbox;
    QVERIFY(fixture.refusedbylock("edit", &atbox));
    QCOMPARE(atbox.id, 3);
    QCOMPARE(atbox.cursor, 2);
    QCOMPARE(atbox.shown, QString("Refusedtext"));
    QCOMPARE(fixture.shown(), QString("Refusedtext"));
    QVERIFY(fixture.enabledbuttons().contains("btnediter"));

    if (gesture == "Down")
        fixture.key(Qt::Key_Down);
    else
        fixture.clickrow(2);
    QCOMPARE(fixture.currentid(), 3);
    QVERIFY(before.value(3).contains(fixture.shown()));
    QVERIFY(!fixture.enabledbuttons().contains("btnediter"));

    fixture.press(NavigatorButton::Refresh);
    QCOMPARE(fixture.dialogs().messages().size(), 1);
    QVERIFY(fixture.shown() != "Refusedtext");
    QVERIFY(!fixture.enabledbuttons().contains("btnediter"));
    QCOMPARE(fixture.everyrow(), before);
}

// The first record edited, pending; Edit record of the third refused while another user
// holds its row. Once that user commits, Refresh puts the typing back with Edit record,
// record and cancel offered; Edit record and record then write both changes.
void TestRecordStateRefusals::putbackwhilepending()
{
    RECORDWINDOW_FIXTURE(fixture);
    QVERIFY(fixture.open());
    fixture.arm("edit", "Firstchange", 0);
    QVERIFY(fixture.carryout("edit"));
    QVERIFY(fixture.pending());
    std::optional<HeldRow> holder;
    holder.emplace(fixture.scratch(), fixture.table, fixture.keycolumn(), 3);
    fixture.arm("edit", "Thirdchange");
    QVERIFY(refusedbyrow(fixture, *holder));
    QVERIFY(holder->commit());
    holder.reset();

    fixture.press(NavigatorButton::Refresh);
    QCOMPARE(fixture.dialogs().messages().size(), 2);
    QCOMPARE(fixture.dialogs().messages().last(), msgtext(1375));
    QCOMPARE(fixture.currentid(), 3);
    QCOMPARE(fixture.shown(), QString("Thirdchange"));
    const QStringList offered = fixture.enabledbuttons();
    for (const char *button : {"btnediter", "btnenregistrer", "btnannuler"})
        QVERIFY2(offered.contains(button), qPrintable(offered.join(' ')));
    QVERIFY(fixture.pending());
    QVERIFY(fixture.carryout("edit"));
    QVERIFY(fixture.click("btnenregistrer"));
    QVERIFY(fixture.everyrow().value(1).contains("Firstchange"));
    QVERIFY(fixture.everyrow().value(3).contains("Thirdchange"));
}

// The window's transaction ends with the refusal, nothing of it being written: once the
// other user commits, a third user's table lock is granted at once.
void TestRecordStateRefusals::rowlockrefusalendstransaction()
{
    RECORDWINDOW_FIXTURE(fixture);
    QVERIFY(fixture.open());
    HeldRow holder(fixture.scratch(), fixture.table, fixture.keycolumn(), 3);
    fixture.arm("edit", "Refusedtext");
    QVERIFY(refusedbyrow(fixture, holder));
    QVERIFY(!fixture.pending());
    QVERIFY(holder.commit());
    QVERIFY(lockgrantedatonce(fixture.scratch(), fixture.table));
}

QTEST_MAIN(TestRecordStateRefusals)
#include "tst_recordstaterefusals.moc"
