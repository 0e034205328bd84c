// The navigator on a data source: its named buttons, the before-action hook that may
// cancel a press, its own actions (cursor moves, an appended row) and the presses that
// do nothing but report.

#include "dbdatasource.h"
#include "dbnavigator.h"
#include "peopletable.h"
#include "scripteddialogs.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using mv::NavigatorButton;

// This lets NavigatorButton go into QTest data columns and come back out through QFETCH.
Q_DECLARE_METATYPE(mv::NavigatorButton)

namespace {

// The names are paired by index with NavigatorButton(0) to NavigatorButton(7), a pairing that
// buttonsarenamedandrefreshstartshidden checks.
const char *buttonnames[] = {"first", "prior", "next", "last", "insert", "delete", "edit", "refresh"};

// One data row per button, each named after it, for the tests that press every button alike.
void addbuttonrows()
{
    QTest::addColumn<NavigatorButton>("button");
    for (int i = 0; i < 8; ++i)
        QTest::addRow("%s", buttonnames[i]) << NavigatorButton(i);
}

} // namespace

// Every test starts with the cursor on Bob, row 1 of three, and a navigator over a data source in
// a shown window.
class TestDbNavigator : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttonsarenamedandrefreshstartshidden();
    void pressactsthenreports_data();
    void pressactsthenreports();
    void cancelledpressdoesnothing_data() { addbuttonrows(); }
    void cancelledpressdoesnothing();
    void buttonsfollowthequeryopen();
    void errorinthehookisshownandstopsthepress();

private:
    // The people object owns the query, and cleanup deletes the window and navigator before it.
    std::unique_ptr<PeopleQuery> people;
    mv::DbQuery *query = nullptr;
    std::unique_ptr<QWidget> window;
    mv::DbNavigator *navigator = nullptr;
};

void TestDbNavigator::init()
{
    REQUIRE_SANDBOX(account);
    people = std::make_unique<PeopleQuery>(account, "tst_dbnavigator");
    QVERIFY(people->ready());
    query = &people->query;
    // The query starts on row 0, so next() puts it on row 1, the row the expected values in the
    // tests count from.
    query->next();  // on Bob, the middle row
    window = std::make_unique<QWidget>();
    auto *source = new mv::DbDataSource("DataSourcepeople", query, window.get());
    navigator = new mv::DbNavigator(source, window.get());
    window->show();
}

void TestDbNavigator::cleanup()
{
    window.reset();
    people.reset();
}

void TestDbNavigator::buttonsarenamedandrefreshstartshidden()
{
    for (int i = 0; i < 8; ++i) {
        auto *button = navigator->findChild<QPushButton *>(buttonnames[i]);
        QVERIFY2(button, buttonnames[i]);
        QCOMPARE(button, navigator->button(NavigatorButton(i)));
        // Only Refresh starts hidden.
        QCOMPARE(button->isVisible(), i != int(NavigatorButton::Refresh));
    }
    navigator->setbuttonvisible(NavigatorButton::Refresh, true);
    // Visibility can be set either way, and isbuttonvisible reports the setting.
    navigator->setbuttonvisible(NavigatorButton::Delete, false);
    QVERIFY(navigator->button(NavigatorButton::Refresh)->isVisible());
    QVERIFY(!navigator->isbuttonvisible(NavigatorButton::Delete));
}

// From the middle row. Delete, Edit and Refresh leave the rows as they were: no row
// removed, no statement run again.
void TestDbNavigator::pressactsthenreports_data()
{
    // The row column is where the cursor stands after the press, and rows is the record count;
    // Insert appends a fourth row and moves onto it.
    QTest::addColumn<NavigatorButton>("button");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("rows");
    QTest::newRow("first") << NavigatorButton::First << 0 << 3;
    QTest::newRow("prior") << NavigatorButton::Prior << 0 << 3;
    QTest::newRow("next") << NavigatorButton::Next << 2 << 3;
    QTest::newRow("last") << NavigatorButton::Last << 2 << 3;
    QTest::newRow("insert") << NavigatorButton::Insert << 3 << 4;
    QTest::newRow("delete") << NavigatorButton::Delete << 1 << 3;
    QTest::newRow("edit") << NavigatorButton::Edit << 1 << 3;
    QTest::newRow("refresh") << NavigatorButton::Refresh << 1 << 3;
}

void TestDbNavigator::pressactsthenreports()
{
    QFETCH(NavigatorButton, button);
    QFETCH(int, row);
    QFETCH(int, rows);
    // Every button, Refresh included, is pressed while it is shown.
    navigator->setbuttonvisible(button, true);
    QStringList order;
    // The hook records the cursor before the action, always row 1, and the clicked handler records
    // it after, so the expected pair shows the hook runs first, then the action, then the report.
    navigator->setbeforeaction([&](NavigatorButton pressed) {
        order << QStringLiteral("before %1 at %2").arg(int(pressed)).arg(query->currentrow());
        return true;
    });
    connect(navigator, &mv::DbNavigator::clicked, this, [&](NavigatorButton pressed) {
        order << QStringLiteral("clicked %1 at %2").arg(int(pressed)).arg(query->currentrow());
    });
    // beforereset is counted to show that no button, Refresh included, ran the statement again.
    QSignalSpy reopened(query, &mv::DbQuery::beforereset);
    QTest::mouseClick(navigator->button(button), Qt::LeftButton);
    QCOMPARE(order, (QStringList{QStringLiteral("before %1 at 1").arg(int(button)),
                                 QStringLiteral("clicked %1 at %2").arg(int(button)).arg(row)}));
    QCOMPARE(query->recordcount(), rows);
    QVERIFY(query->active());
    QCOMPARE(reopened.count(), 0);
    // Bob is still in row 1, so Delete removed nothing.
    QCOMPARE(query->value(1, 1).toString(), QString("Bob"));
}

void TestDbNavigator::cancelledpressdoesnothing()
{
    QFETCH(NavigatorButton, button);
    navigator->setbuttonvisible(button, true);
    int asked = 0;
    // The comma operator counts the call, then returns false to cancel the press.
    navigator->setbeforeaction([&](NavigatorButton) { return ++asked, false; });
    QSignalSpy clicked(navigator, &mv::DbNavigator::clicked);
    QTest::mouseClick(navigator->button(button), Qt::LeftButton);
    QCOMPARE(asked, 1);
    QCOMPARE(clicked.count(), 0);
    // A cancelled press leaves the cursor and the count as they were for every button, Insert
    // included.
    QCOMPARE(query->currentrow(), 1);
    QCOMPARE(query->recordcount(), 3);
}

void TestDbNavigator::buttonsfollowthequeryopen()
{
    // A closed query disables moving and inserting, and reopening enables them again.
    query->close();
    QVERIFY(!navigator->button(NavigatorButton::Next)->isEnabled());
    QVERIFY(!navigator->button(NavigatorButton::Insert)->isEnabled());
    query->open();
    QVERIFY(navigator->button(NavigatorButton::Next)->isEnabled());
    QVERIFY(navigator->button(NavigatorButton::Insert)->isEnabled());
}

void TestDbNavigator::errorinthehookisshownandstopsthepress()
{
    // The dialogs object collects the messages shown while it exists, so the test can read them.
    ScriptedDialogs dialogs;
    // An exception from the hook is shown as one message and counts as a cancelled press: no
    // report and no move.
    navigator->setbeforeaction([](NavigatorButton) -> bool { throw std::runtime_error("hook failed"); });
    QSignalSpy clicked(navigator, &mv::DbNavigator::clicked);
    QTest::mouseClick(navigator->button(NavigatorButton::Next), Qt::LeftButton);
    QCOMPARE(dialogs.messages().size(), 1);
    QVERIFY(dialogs.messages().first().contains("hook failed"));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(query->currentrow(), 1);
}

QTEST_MAIN(TestDbNavigator)
#include "tst_dbnavigator.moc"
