// The table queries: open, run and count, locate and prior id on every table,
// post in auto-commit and with transactions, cancel with its rollback.

#include "datamodulefixture.h"

#include <QtTest>
#include <functional>

namespace {

// One of the five table queries with its routines.
struct Table {
    const char *name;
    // Opens the table query with its select-all statement; for cameras, the row count that
    // opencameras reports is thrown away.
    std::function<void(TDataModule1 &)> open;
    // The module's query for this table, the one open fills.
    std::function<mv::DbQuery *(TDataModule1 &)> query;
    // Calls the table's locate with an id and a mode.
    std::function<void(TDataModule1 &, int, int)> locate;
    std::function<int(TDataModule1 &)> priorid;  // empty: the table has none
};

// A function-local static, built on first use and shared by every data function and test in this
// file.
const QList<Table> &tables()
{
    static const QList<Table> all{
        {"cameras",
         [](TDataModule1 &m) { int n = 0; m.opencameras(TMySQLSyntax::selectallcameras(), n); },
         [](TDataModule1 &m) { return m.ZQuerycameras; },
         [](TDataModule1 &m, int id, int mode) { m.locatecamera(id, mode); },
         [](TDataModule1 &m) { return m.priorcameraid(); }},
        {"owners", [](TDataModule1 &m) { m.openowners(TMySQLSyntax::selectallowners()); },
         [](TDataModule1 &m) { return m.ZQueryowners; },
         [](TDataModule1 &m, int id, int mode) { m.locateowner(id, mode); },
         [](TDataModule1 &m) { return m.priorownerid(); }},
        {"testers", [](TDataModule1 &m) { m.opentesters(TMySQLSyntax::selectalltesters()); },
         [](TDataModule1 &m) { return m.ZQuerytesters; },
         [](TDataModule1 &m, int id, int mode) { m.locatetester(id, mode); },
         [](TDataModule1 &m) { return m.priortesterid(); }},
        {"protocols", [](TDataModule1 &m) { m.openprotocols(TMySQLSyntax::selectallprotocols()); },
         [](TDataModule1 &m) { return m.ZQueryprotocoles; },
         [](TDataModule1 &m, int id, int mode) { m.locateprotocol(id, mode); }, {}},
        {"tests", [](TDataModule1 &m) { m.opentests(TMySQLSyntax::selectalltests()); },
         [](TDataModule1 &m) { return m.ZQuerytests; },
         [](TDataModule1 &m, int id, int mode) { m.locatetest(id, mode); },
         [](TDataModule1 &m) { return m.priortestid(); }},
    };
    return all;
}

// Finds a table by name; an unknown name ends the run through qFatal, so no invalid reference is
// ever returned.
const Table &table(const QString &name)
{
    for (const Table &t : tables())
        if (name == QLatin1String(t.name))
            return t;
    qFatal("no table %s", qPrintable(name));
}

// The id the query is on: column 0 of its current row, read as an int.
int currentid(mv::DbQuery *query) { return query->field(0).toInt(); }

} // namespace

class TestDataAccessTables : public QObject {
    Q_OBJECT
private slots:
    void locate_data();
    void locate();
    void priorid_data();
    void priorid();
    void prioridononerow_data();
    void prioridononerow();
    void opencamerascounts_data();
    void opencamerascounts();
    void execandcount_data();
    void execandcount();
    void postinautocommit_data();
    void postinautocommit();
    void postcommitswithouttautocommit_data();
    void postcommitswithouttautocommit();
    void cancelrollsback_data();
    void cancelrollsback();
    void cancelinautocommitdropsonly_data();
    void cancelinautocommitdropsonly();
    void posttestersreopens_data();
    void posttestersreopens();
    void execfailurekeepstheservererror_data() { addmoderows(); }
    void execfailurekeepstheservererror();
    void failedsaveisshown_data();
    void failedsaveisshown();

};

// start: the row the cursor is on first; id, mode; the row it ends on.
void TestDataAccessTables::locate_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("locatemode");
    QTest::addColumn<int>("row");
    for (int mode : modes) {
        for (const Table &t : tables()) {
            // Ids 1 to 3 sit at rows 0 to 2, so id 2 is found at row 1 from row 0, and id 1 at row
            // 0 from row 2.
            QTest::addRow("%s found %d", t.name, mode) << mode << t.name << 0 << 2 << 1 << 1;
            QTest::addRow("%s first %d", t.name, mode) << mode << t.name << 2 << 1 << 1 << 0;
            // An id that is not there, and id 0 with mode 1 or 2, leave the cursor on the last row
            // (written as -1); id 0 with mode 0 keeps the starting row.
            QTest::addRow("%s not found %d", t.name, mode) << mode << t.name << 0 << 99 << 1 << -1;
            QTest::addRow("%s id 0 mode 0 stays %d", t.name, mode) << mode << t.name << 1 << 0 << 0 << 1;
            QTest::addRow("%s id 0 mode 2 last %d", t.name, mode) << mode << t.name << 0 << 0 << 2 << -1;
            QTest::addRow("%s id 0 mode 1 last %d", t.name, mode) << mode << t.name << 0 << 0 << 1 << -1;
        }
    }
}

void TestDataAccessTables::locate()
{
    QFETCH(QString, table);
    QFETCH(int, start);
    QFETCH(int, id);
    QFETCH(int, locatemode);
    QFETCH(int, row);
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    const Table &t = ::table(table);
    t.open(*fixture.module);
    mv::DbQuery *query = t.query(*fixture.module);
    query->moveto(start);
    t.locate(*fixture.module, id, locatemode);
    // An expected row of -1 becomes the index of the last row, recordcount - 1.
    QCOMPARE(query->currentrow(), row < 0 ? query->recordcount() - 1 : row);
}

// The row before the current one; from the first row, the second row.
void TestDataAccessTables::priorid_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("id");
    for (int mode : modes) {
        for (const Table &t : tables()) {
            if (!t.priorid)
                continue;
            // With id = row + 1: from row 2 the answer is id 2, from row 1 it is id 1, and from
            // row 0 it moves forward to id 2.
            QTest::addRow("%s from the last %d", t.name, mode) << mode << t.name << 2 << 2;
            QTest::addRow("%s from the second %d", t.name, mode) << mode << t.name << 1 << 1;
            QTest::addRow("%s from the first %d", t.name, mode) << mode << t.name << 0 << 2;
        }
    }
}

void TestDataAccessTables::priorid()
{
    QFETCH(QString, table);
    QFETCH(int, start);
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    const Table &t = ::table(table);
    t.open(*fixture.module);
    t.query(*fixture.module)->moveto(start);
    QTEST(t.priorid(*fixture.module), "id");
    // priorid also moves the cursor, so the query ends on the row whose id it returned.
    QTEST(currentid(t.query(*fixture.module)), "id");
}

void TestDataAccessTables::prioridononerow_data() { addmoderows(); }

void TestDataAccessTables::prioridononerow()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    // The selection holds a single row, so there is no row before it and no second row;
    // priortestid still answers 2.
    fixture.module->opentests(TMySQLSyntax::selecttestsofprotocol(2));
    QCOMPARE(fixture.module->priortestid(), 2);
}

void TestDataAccessTables::opencamerascounts_data() { addmoderows(); }

void TestDataAccessTables::opencamerascounts()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    int count = 0;
    // opencameras reports the row count through its int parameter and leaves the cursor on row 0.
    fixture.module->opencameras(TMySQLSyntax::selectallcameras(), count);
    QCOMPARE(count, 3);
    QCOMPARE(fixture.module->ZQuerycameras->currentrow(), 0);
    // A failed open is not caught inside the module; it reaches the caller as mv::DbError.
    QVERIFY_THROWS_EXCEPTION(mv::DbError, fixture.module->openowners(SqlStatement{"SELECT * FROM nosuch", {}}));
}

// The statements of the windows run on the table queries, which stay closed; the
// counts replace the query's rows with their one value.
void TestDataAccessTables::execandcount_data() { addmoderows(); }

void TestDataAccessTables::execandcount()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    TDataModule1 &module = *fixture.module;
    // Binds the table queries so that the exec and count routines can run on them while they stay
    // closed.
    module.bindqueries();
    // An accented letter, an apostrophe and double quotes check how insertowner quotes its values;
    // the count below doubles the apostrophe to match.
    const TOwnerRecord owner{"Zoé", "O'Neil", "Town", "75000", "FR", "Street \"1\"", "2b", "0123", "z@x"};
    QVERIFY(module.execinsertowner(TMySQLSyntax::insertowner(owner)));
    QVERIFY(!module.ZQueryowners->active());
    QCOMPARE(fixture.count("owners", "First_name = 'Zoé' AND Last_name = 'O''Neil' AND Street = 'Street \"1\"'"), 1);
    QVERIFY(module.execupdateprotocol(TMySQLSyntax::updateprotocol(3, "renamed", "d")));
    QCOMPARE(fixture.count("protocols", "Idprotocol = 3 AND name = 'renamed'"), 1);
    QVERIFY(module.execdeletetest(TMySQLSyntax::deletetest(3)));
    // Deleting test 3 leaves 2 of the 3 tests; the condition '1' counts every row.
    QCOMPARE(fixture.count("tests", "1"), 2);
    // A failing exec answers false instead of throwing.
    QVERIFY(!module.execdeletecamera(SqlStatement{"DELETE FROM nosuch", {}}));

    // Camera 1 has 2 tests, owner 1 has one camera and tester 2 has one test.
    QCOMPARE(module.countcameratests(TMySQLSyntax::counttestsofcamera(1)), 2);
    QCOMPARE(module.countownercameras(TMySQLSyntax::countcamerasofowner(1)), 1);
    QCOMPARE(module.counttestertests(TMySQLSyntax::counttestsoftester(2)), 1);
    // After counttestertests, ZQuerytests holds only the single count row, not the rows of the
    // table.
    QCOMPARE(module.ZQuerytests->recordcount(), 1);
}

void TestDataAccessTables::postinautocommit_data() { addmoderows(); }

// A change made through the data source is written by the post; nothing to commit.
void TestDataAccessTables::postinautocommit()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    TDataModule1 &module = *fixture.module;
    module.openowners(TMySQLSyntax::selectallowners());
    // Row 1, column 1 is the second owner's first name; setData changes only the model, so the
    // count right after it is still 0.
    QVERIFY(module.DataSourceowners->setData(module.DataSourceowners->index(1, 1), "Robert"));
    QCOMPARE(fixture.count("owners", "First_name = 'Robert'"), 0);
    QVERIFY(module.postowners());
    QCOMPARE(fixture.count("owners", "First_name = 'Robert' AND Idowner = 2"), 1);
    QVERIFY(fixture.dialogs.messages().isEmpty());
}

void TestDataAccessTables::postcommitswithouttautocommit_data() { addmoderows(); }

void TestDataAccessTables::postcommitswithouttautocommit()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    TDataModule1 &module = *fixture.module;
    // With auto-commit off, applyupdates writes inside an open transaction that the fixture's
    // count cannot see yet.
    fixture.connection().setautocommit(false);
    module.opentesters(TMySQLSyntax::selectalltesters());
    module.ZQuerytesters->setvalue(0, 1, "Thomas");
    module.ZQuerytesters->applyupdates();
    QCOMPARE(fixture.count("testers", "First_name = 'Thomas'"), 0);  // not yet committed
    module.ZQuerytesters->setvalue(1, 1, "Ursula");
    // posttesters applies the second change and commits both of them.
    QVERIFY(module.posttesters());
    QCOMPARE(fixture.count("testers", "First_name IN ('Thomas', 'Ursula')"), 2);
}

// Without auto-commit, the statements a window ran and the pending changes are both
// undone by the cancel: a second connection sees none of them.
void TestDataAccessTables::cancelrollsback_data() { addmoderows(); }

void TestDataAccessTables::cancelrollsback()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    TDataModule1 &module = *fixture.module;
    fixture.connection().setautocommit(false);
    module.bindqueries();
    TTestRecord test;
    test.place = "Rome";
    test.date = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
    test.testresult = "p1";
    test.idcamera = test.idprotocol = test.idtester = 1;
    // The update runs inside the transaction opened when auto-commit was turned off.
    QVERIFY(module.execupdatetest(TMySQLSyntax::updatetest(1, test)));
    module.opentests(TMySQLSyntax::selectalltests());
    // The same connection already sees its own uncommitted 'Rome'.
    QCOMPARE(module.ZQuerytests->fieldbyname("place").toString(), QString("Rome"));
    module.ZQuerytests->setvalue(1, 1, "Milan");
    // canceltests drops the pending 'Milan' and rolls back the 'Rome' update in one call.
    QVERIFY(module.canceltests());
    QVERIFY(!module.ZQuerytests->haspendingupdates());
    // Row 1 shows its stored place again, 'Lyon', without a reopen.
    QCOMPARE(module.ZQuerytests->value(1, 1).toString(), QString("Lyon"));
    QCOMPARE(fixture.count("tests", "place IN ('Rome', 'Milan')"), 0);
    module.opentests(TMySQLSyntax::selectalltests());
    // After reopening, row 0 has its committed place 'Paris' once more.
    QCOMPARE(module.ZQuerytests->fieldbyname("place").toString(), QString("Paris"));
    QVERIFY(fixture.dialogs.messages().isEmpty());
}

// In auto-commit the cancel drops the pending changes and has nothing to roll back.
void TestDataAccessTables::cancelinautocommitdropsonly_data() { addmoderows(); }

void TestDataAccessTables::cancelinautocommitdropsonly()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    TDataModule1 &module = *fixture.module;
    module.bindqueries();
    QVERIFY(module.execupdateprotocol(TMySQLSyntax::updateprotocol(1, "kept", "d")));
    module.openprotocols(TMySQLSyntax::selectallprotocols());
    module.ZQueryprotocoles->setvalue(1, 1, "dropped");
    QVERIFY(module.cancelprotocols());
    // The pending change is gone and row 1 has its stored name again, while 'kept', already
    // written under auto-commit, stays in the table.
    QCOMPARE(module.ZQueryprotocoles->value(1, 1).toString(), QString("standard limite 500"));
    QCOMPARE(fixture.count("protocols", "name = 'kept'"), 1);
    QCOMPARE(fixture.count("protocols", "name = 'dropped'"), 0);
}

void TestDataAccessTables::posttestersreopens_data() { addmoderows(); }

void TestDataAccessTables::posttestersreopens()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    TDataModule1 &module = *fixture.module;
    module.opentesters(TMySQLSyntax::selectalltesters());
    // The exec closes ZQuerytesters; posttesters then reopens it with 4 rows, the 3 filled testers
    // plus Wil.
    QVERIFY(module.execinserttester(TMySQLSyntax::inserttester({"Wil", "W", "", "", "", "", "w@x"})));
    QVERIFY(!module.ZQuerytesters->active());
    QVERIFY(module.posttesters());
    QVERIFY(module.ZQuerytesters->active());
    QCOMPARE(module.ZQuerytesters->recordcount(), 4);
    QCOMPARE(fixture.count("testers", "First_name = 'Wil'"), 1);  // the insert ran once
}

// The exec routines answer false; the server's error number stays for the window.
void TestDataAccessTables::execfailurekeepstheservererror()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    TDataModule1 &module = *fixture.module;
    module.bindqueries();
    // lastexecerror keeps 1146 for the missing table until the next exec, and a successful exec
    // resets it to 0.
    QVERIFY(!module.execdeleteowner(SqlStatement{"DELETE FROM nosuch", {}}));
    QCOMPARE(module.lastexecerror(), 1146);
    QVERIFY(module.execdeleteowner(TMySQLSyntax::deleteowner(3)));
    QCOMPARE(module.lastexecerror(), 0);
    // With no connection the failure carries no server number, so lastexecerror stays at 0.
    fixture.connection().disconnect();
    QVERIFY(!module.execdeleteowner(TMySQLSyntax::deleteowner(2)));
    QCOMPARE(module.lastexecerror(), 0);  // no server, no number
}

// A save or cancel that cannot be done says so, with the server's error when there is
// one, and answers false.
void TestDataAccessTables::failedsaveisshown_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message");
    for (int mode : modes) {
        // A refused change shows the catalog text followed by the server's number, 1406; a lost
        // connection shows a fixed text for commit and another for rollback.
        QTest::addRow("change refused %d", mode) << mode << "refused" << "Erreur n° 1406 : ";
        QTest::addRow("no connection to commit %d", mode) << mode << "commit" << "Erreur de sauvegarde des données";
        QTest::addRow("no connection to roll back %d", mode) << mode << "rollback" << "Erreur d'actualisation des données";
    }
}

void TestDataAccessTables::failedsaveisshown()
{
    QFETCH(QString, failure);
    QFETCH(QString, message);
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    TDataModule1 &module = *fixture.module;
    module.openowners(TMySQLSyntax::selectallowners());
    if (failure == "refused") {
        // The 11-character postcode is refused by the server on post with 1406, its number for
        // data too long for a column.
        module.ZQueryowners->setvalue(0, module.ZQueryowners->fieldindex("postcode"), "12345678901");
        QVERIFY(!module.postowners());
    } else {
        // Auto-commit is turned off before disconnecting, so post has to commit and cancel has to
        // roll back, and each of them needs the lost connection.
        fixture.connection().setautocommit(false);
        fixture.connection().disconnect();
        QVERIFY(failure == "commit" ? !module.postowners() : !module.cancelowners());
    }
    QCOMPARE(fixture.dialogs.messages().size(), 1);
    // Only the start of the message is fixed; what follows can carry server text.
    QVERIFY2(fixture.dialogs.messages().first().startsWith(message), qPrintable(fixture.dialogs.messages().first()));
    // In every case the refused or unsaved value never reaches the table.
    QCOMPARE(fixture.count("owners", "postcode = '12345678901'"), 0);
}

QTEST_GUILESS_MAIN(TestDataAccessTables)
#include "tst_dataaccesstables.moc"
