// The reference windows on the sandbox while they only show their rows: their readings
// keep no transaction open, so another user's table lock is granted at once and Refresh
// shows what other users committed.

#include "dataaccessrights.h"
#include "referenceformfixture.h"
#include "tablereadings.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QtTest>

using mv::NavigatorButton;

class TestReferenceFormReadings : public QObject {
    Q_OBJECT
private slots:
    void idlewindowgrantslock_data();
    void idlewindowgrantslock();
    void refreshshowscommitted_data() { addgesturerows({"opening", "record"}); }
    void refreshshowscommitted();
};

namespace {

// The edit of each window that Edit record changes, and a text it takes.
std::pair<const char *, QString> editedfield(const QString &table)
{
    if (table == "protocols")
        return {"dbedescription", "Described once more"};
    return {table == "cameras" ? "dbeother" : "dbetown", "Recorded"};
}

// What the user did last: "opening" (nothing), "record" or "cancel" after Edit record
// of the second record, "move" (a click on the third row), "pending" (Edit record, then
// nothing).
void act(const ReferenceFormFixture &fixture, const QString &table, const QString &gesture)
{
    if (gesture == "move")
        fixture.clickrow(2);
    if (gesture != "record" && gesture != "cancel" && gesture != "pending")
        return;
    const auto [edit, text] = editedfield(table);
    QVERIFY(fixture.editrecord(1, edit, text));
    if (gesture != "pending")
        QVERIFY(fixture.click(gesture == "record" ? "btnenregistrer" : "btnannuler"));
}

} // namespace

void TestReferenceFormReadings::idlewindowgrantslock_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("granted");
    for (int mode : modes)
        for (const char *table : {"owners", "testers", "protocols", "cameras"}) {
            for (const char *gesture : {"opening", "record", "cancel", "move"})
                QTest::addRow("%s, %s %d", table, gesture, mode) << mode << table << gesture << true;
            // The window's own change holds the table until record or cancel.
            QTest::addRow("%s, pending %d", table, mode) << mode << table << "pending" << false;
        }
}

void TestReferenceFormReadings::idlewindowgrantslock()
{
    QFETCH(QString, table);
    QFETCH(QString, gesture);
    QFETCH(bool, granted);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    fixture.open(table);
    act(fixture, table, gesture);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(lockgrantedatonce(fixture.scratch, table), granted);
}

// Refresh is hidden until the first record; pressed after the opening all the same,
// its reading is the one it makes later.
void TestReferenceFormReadings::refreshshowscommitted()
{
    QFETCH(QString, gesture);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open("owners");
    act(fixture, "owners", gesture);
    QVERIFY(QSqlQuery(fixture.scratch.admin()).exec("UPDATE owners SET last_name = 'Newname' WHERE idowner = 1"));
    window.findChild<mv::DbNavigator *>("DBNavigator")->press(NavigatorButton::Refresh);
    QCOMPARE(fixture.dialogs.messages(), QStringList());
    QCOMPARE(window.currentid(), 1);
    QCOMPARE(fixture.edit("dbelastname")->text(), QString("Newname"));
}

QTEST_MAIN(TestReferenceFormReadings)
#include "tst_referenceformreadings.moc"
