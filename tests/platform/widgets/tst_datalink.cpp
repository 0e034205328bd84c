// A grid and edits bound to a data source follow the query's cursor, move it, and
// turn what is typed into pending changes of the query; a grid of chosen columns
// shows them in order and refuses edits of its read-only ones.

#include "datalink.h"
#include "dbdatasource.h"
#include "peopletable.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

// Before each test, init() opens a new three-row people query and builds a window holding a grid
// and two edits, all bound to the query through one link, so every test starts with the cursor on
// the first row.
class TestDataLink : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gridshowsrowsastexts();
    void editsfollowthecursor();
    void gridclickmovesthecursor();
    void typingintoaneditispending();
    void typingintoagridcellispending();
    void appendedrowgivesemptyedits();
    void closedqueryemptiestheedits();
    void fieldmissingfromthestatementshowsnothing();
    void gridcolumnsinorderfollowthestatement();
    void gridcolumnrefusesedits_data();
    void gridcolumnrefusesedits();
    void gridcolumneditispending();
    void gridcolumnsfollowthecursor();
    void displayedfieldfollowsthecursorinitsownform();

private:
    // The grid is built only by the tests that need it, in the same window and on the same source,
    // so it shares the query's cursor with the first grid and the edits.
    QTableView *columnsgrid();
    // The people object owns the query and query points into it, so people must outlive every use
    // of query.
    std::unique_ptr<PeopleQuery> people;
    mv::DbQuery *query = nullptr;
    // Through Qt parenting, the window owns the source, the layout, the widgets and the links, and
    // resetting it deletes them all.
    std::unique_ptr<QWidget> window;
    mv::DbDataSource *source = nullptr;
    QTableView *grid = nullptr;
    QLineEdit *dbename = nullptr;
    // Edit bound to the Born field, while dbename shows first_name.
    QLineEdit *dbeborn = nullptr;
};

void TestDataLink::init()
{
    REQUIRE_SANDBOX(account);
    people = std::make_unique<PeopleQuery>(account, "tst_datalink");
    // If init fails, QtTest skips the test function and goes on to the next one.
    QVERIFY(people->ready());
    query = &people->query;

    window = std::make_unique<QWidget>();
    // The source is a child of the window, so cleanup deletes it and the links before the query
    // they point at.
    source = new mv::DbDataSource("DataSourcepeople", query, window.get());
    auto *layout = new QVBoxLayout(window.get());
    grid = new QTableView;
    dbename = new QLineEdit;
    dbeborn = new QLineEdit;
    layout->addWidget(grid);
    layout->addWidget(dbename);
    layout->addWidget(dbeborn);
    auto *link = new mv::DataLink(source, window.get());
    link->addgrid(grid);
    // The field is named "first_name" while the header shows "First_name", and the edit still gets
    // the value, so fields are matched regardless of case as far as these tests show.
    link->addfield(dbename, "first_name");
    link->addfield(dbeborn, "Born");
    window->show();
    // The grid must be exposed before visualRect gives real cell positions for the mouse clicks
    // below.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestDataLink::cleanup()
{
    // The window goes first so that no link or source outlives the query.
    window.reset();
    people.reset();
}

void TestDataLink::gridshowsrowsastexts()
{
    // The columns run Id, First_name, Born and a number column, and there are three rows.
    QCOMPARE(grid->model()->rowCount(), 3);
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QString("First_name"));
    // A German locale writes numbers with "," and groups thousands: our texts do not.
    QStyledItemDelegate delegate;
    const QLocale german(QLocale::German);
    // A double handed to the delegate would come out as "1001,5" under German, so getting "1001.5"
    // shows the source already hands over text, and the same goes for the date.
    QCOMPARE(delegate.displayText(source->index(0, 3).data(), german), QString("1001.5"));
    QCOMPARE(delegate.displayText(source->index(0, 2).data(), german), QString("1815-12-10 08:00:00"));
    QCOMPARE(delegate.displayText(source->index(0, 0).data(), german), QString("1"));
    // Bob's missing birth date stays a null value rather than an empty text.
    QVERIFY(source->index(1, 2).data().isNull());
}

void TestDataLink::editsfollowthecursor()
{
    QCOMPARE(dbename->text(), QString("Ada"));
    QCOMPARE(dbeborn->text(), QString("1815-12-10 08:00:00"));
    QCOMPARE(grid->currentIndex().row(), 0);
    // Only the query moves here, and the edits and the grid's current row follow its cursor.
    query->next();
    QCOMPARE(dbename->text(), QString("Bob"));
    QCOMPARE(dbeborn->text(), QString());
    QCOMPARE(grid->currentIndex().row(), 1);
    query->last();
    QCOMPARE(dbename->text(), QString("Cy"));
    QCOMPARE(grid->currentIndex().row(), 2);
}

void TestDataLink::gridclickmovesthecursor()
{
    const QRect cell = grid->visualRect(source->index(2, 1));
    // Clicking row 2 in the grid moves the query's cursor, and that move refreshes the edits.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(query->currentrow(), 2);
    QCOMPARE(dbename->text(), QString("Cy"));
}

void TestDataLink::typingintoaneditispending()
{
    query->next();
    dbename->setFocus();
    dbename->selectAll();
    QTest::keyClicks(dbename, "Bobby");
    QTest::keyClick(dbename, Qt::Key_Return);  // the edit's delegate commits from the event loop
    // The value is read back as "First_name" though the edit was bound as "first_name".
    QTRY_COMPARE(query->fieldbyname("First_name").toString(), QString("Bobby"));
    QVERIFY(query->haspendingupdates());
    // The change is pending: the grid model shows it on Bob's row, while a separate admin
    // connection still reads the stored "Bob".
    QCOMPARE(source->index(1, 1).data().toString(), QString("Bobby"));
    QSqlQuery stored(people->scratch.admin());
    QVERIFY(stored.exec("SELECT First_name FROM people WHERE Id = 2") && stored.next());
    QCOMPARE(stored.value(0).toString(), QString("Bob"));
}

void TestDataLink::typingintoagridcellispending()
{
    const QModelIndex cell = source->index(0, 1);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    // edit() may not register its editor as an index widget, and then the focus widget is taken as
    // the editor.
    QWidget *editor = grid->indexWidget(cell) ? grid->indexWidget(cell) : QApplication::focusWidget();
    QVERIFY(editor);
    // Ctrl+A selects the old "Ada" so the typing replaces it instead of adding to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "Adele");
    QTest::keyClick(editor, Qt::Key_Return);
    // Row 0, column 1 is Ada's First_name.
    QTRY_COMPARE(query->value(0, 1).toString(), QString("Adele"));
    // The edit bound to the same field shows the change made in the grid while that change is
    // still pending.
    QCOMPARE(dbename->text(), QString("Adele"));
    // Cancelling drops the pending change, and the edit goes back to the stored value.
    query->cancelupdates();
    QCOMPARE(dbename->text(), QString("Ada"));
}

void TestDataLink::appendedrowgivesemptyedits()
{
    // Appending adds an empty fourth row and moves the cursor onto it, so the bound edits are
    // cleared.
    query->append();
    QCOMPARE(grid->model()->rowCount(), 4);
    QCOMPARE(dbename->text(), QString());
    QCOMPARE(dbeborn->text(), QString());
    QCOMPARE(grid->currentIndex().row(), 3);
}

void TestDataLink::closedqueryemptiestheedits()
{
    // A closed query leaves no rows and empty edits, and reopening puts the cursor back on the
    // first row.
    query->close();
    QCOMPARE(dbename->text(), QString());
    QCOMPARE(grid->model()->rowCount(), 0);
    query->open();
    QCOMPARE(dbename->text(), QString("Ada"));
}

void TestDataLink::fieldmissingfromthestatementshowsnothing()
{
    // This statement has no First_name column, so the edit bound to it shows nothing instead of
    // raising an error, while Born still shows.
    query->setsql("SELECT Id, Born FROM people WHERE Id = 1");
    query->open();
    QCOMPARE(dbename->text(), QString());
    QCOMPARE(dbeborn->text(), QString("1815-12-10 08:00:00"));
}

// A second grid with chosen columns: a date first, the name, the read-only key and a
// column without a field.
QTableView *TestDataLink::columnsgrid()
{
    // The grid is parented to the window, so cleanup deletes it with the rest.
    auto *chosen = new QTableView(window.get());
    window->layout()->addWidget(chosen);
    auto *link = new mv::DataLink(source, chosen);
    // The tests below read each entry as a caption, then the field it shows, then true to make the
    // column refuse edits; the empty field name leaves the notes column null.
    link->addgrid(chosen, {{"born", "born"}, {"name", "first_name"}, {"id-person", "id", true}, {"notes", ""}});
    return chosen;
}

void TestDataLink::gridcolumnsinorderfollowthestatement()
{
    const QAbstractItemModel *model = columnsgrid()->model();
    // The columns keep the order they were given, not the statement's order of Id, First_name,
    // Born.
    QCOMPARE(model->columnCount(), 4);
    QStringList titles;
    for (int column = 0; column < 4; ++column)
        titles << model->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(titles, (QStringList{"born", "name", "id-person", "notes"}));
    QCOMPARE(model->index(0, 0).data().toString(), QString("1815-12-10 08:00:00"));
    QCOMPARE(model->index(0, 1).data().toString(), QString("Ada"));
    // Row 2 is Cy, and the key 3 is shown as text.
    QCOMPARE(model->index(2, 2).data().toString(), QString("3"));
    QVERIFY(model->index(0, 3).data().isNull());
    // After a statement without Born, the born column keeps its caption, holds null and refuses
    // edits, while the row count follows the two new rows.
    query->setsql("SELECT Id, First_name FROM people WHERE Id > 1 ORDER BY Id");
    query->open();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(0, 1).data().toString(), QString("Bob"));
    QVERIFY(model->index(0, 0).data().isNull());
    QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsEditable));
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("born"));
}

// Neither the model nor typing into the cell changes the key or a column without field.
void TestDataLink::gridcolumnrefusesedits_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("read-only key") << 2;
    QTest::newRow("no field") << 3;
}

void TestDataLink::gridcolumnrefusesedits()
{
    QFETCH(int, column);
    QTableView *chosen = columnsgrid();
    QAbstractItemModel *model = chosen->model();
    const QModelIndex cell = model->index(0, column);
    QVERIFY(!(model->flags(cell) & Qt::ItemIsEditable));
    // The model itself refuses the change, not only the view.
    QVERIFY(!model->setData(cell, "9"));
    chosen->setFocus();
    chosen->setCurrentIndex(cell);
    // Typing on the current cell, F2 and then typing into whatever has focus cover each way an
    // editor could open, and none of them may change the query.
    QTest::keyClicks(chosen, "9");
    QTest::keyClick(chosen, Qt::Key_Return);
    QTest::keyClick(chosen, Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The first row's key is still 1 and nothing is pending.
    QCOMPARE(query->value(0, 0).toInt(), 1);
    QVERIFY(!query->haspendingupdates());
}

void TestDataLink::gridcolumneditispending()
{
    QAbstractItemModel *model = columnsgrid()->model();
    // Model column 1 is the name and query column 1 is First_name, both on Bob's row.
    QVERIFY(model->setData(model->index(1, 1), "Bobby"));
    QCOMPARE(query->value(1, 1).toString(), QString("Bobby"));
    QVERIFY(query->haspendingupdates());
    QCOMPARE(model->index(1, 1).data().toString(), QString("Bobby"));
}

void TestDataLink::gridcolumnsfollowthecursor()
{
    QTableView *chosen = columnsgrid();
    // This grid was added after the window was first exposed, so the test waits again before
    // mapping cells to clicks.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    query->last();
    QCOMPARE(chosen->currentIndex().row(), 2);
    const QRect cell = chosen->visualRect(chosen->model()->index(1, 1));
    // A click in the second grid moves the shared query, and the first window's edit follows.
    QTest::mouseClick(chosen->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(query->currentrow(), 1);
    QCOMPARE(dbename->text(), QString("Bob"));
    query->append();
    QCOMPARE(chosen->model()->rowCount(), 4);
    QCOMPARE(chosen->currentIndex().row(), 3);
}

// A displayed field shows the value as the query holds it, in the window's form; an
// appended row, a closed query and a null value show nothing through it.
void TestDataLink::displayedfieldfollowsthecursorinitsownform()
{
    auto *shown = new QLineEdit(window.get());
    shown->setReadOnly(true);
    auto *link = new mv::DataLink(source, window.get());
    // The formatter gets the value as the query holds it and writes it in its own form, with null
    // given as "none".
    link->addfield(shown, "born", [](const QVariant &value) {
        return value.isNull() ? QStringLiteral("none") : value.toDateTime().toString("dd.MM.yyyy hh:mm");
    });
    QCOMPARE(shown->text(), QString("10.12.1815 08:00"));
    query->next();
    // Bob has no birth date, so the formatter gets a null value.
    QCOMPARE(shown->text(), QString("none"));
    query->first();
    query->append();
    QCOMPARE(shown->text(), QString("none"));
    query->close();
    // A closed query empties the field instead of showing "none".
    QCOMPARE(shown->text(), QString());
    query->open();
    QCOMPARE(shown->text(), QString("10.12.1815 08:00"));
    // Showing values, appending a row and reopening the query leave no pending change.
    QVERIFY(!query->haspendingupdates());
}

QTEST_MAIN(TestDataLink)
#include "tst_datalink.moc"
