// The query stand-in against the sandbox: all rows fetched or read forward, cursor
// moves, fields, statements with bound values, errors (also a session lost in the
// middle of an answer), and pending changes applied or dropped.

#include "dbconnection.h"
#include "dberror.h"
#include "dbquery.h"
#include "lostsession.h"
#include "peopletable.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>
#include <memory>

using mv::DbError;
using mv::DbQuery;
using mv::DbStatement;

// Each test starts from a fresh scratch database holding the people table, a live connection named
// tst_dbquery, and a query that refers to that connection by name.
class TestDbQuery : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openfetchesallrows();
    void cursor_data();
    void cursor();
    void fieldsbynameandindex();
    void emptyresultreadsnull();
    void boundvaluesroundtrip();
    void emptytextisboundasatext();
    void executecountsrows();
    void errors_data();
    void errors();
    void lostinanswer_data();
    void lostinanswer();
    void readforwardkeepsnorow();
    void openinplacekeepsrowsuntilanswered();
    void secretstatementerrorhidesliteral();
    void pendingchangeswaitforapply();
    void cancelrestoresvalues();
    void appendedrowisinserted();
    void emptyappendedrowisnotwritten();
    void closedropspending();

private:
    int countrows(const QString &condition) const;
    std::unique_ptr<ScratchDatabase> scratch;
    std::unique_ptr<mv::DbConnection> connection;
    std::unique_ptr<DbQuery> query;
};

void TestDbQuery::init()
{
    REQUIRE_SANDBOX(account);
    scratch = std::make_unique<ScratchDatabase>(account);
    // The tests rely on the rows this creates: Ids 1 to 3 named Ada, Bob and Cy, with columns Id,
    // First_name, Born and Size. Ada has Size 1001.5 and a Born date, Bob and Cy have no Born, and
    // two rows have a Size.
    QVERIFY(createpeopletable(*scratch));
    connection = std::make_unique<mv::DbConnection>("tst_dbquery", "QMYSQL");
    // The connection's database is set up for the scratch database before connect() opens it.
    scratch->configure(connection->database());
    connection->connect();
    // The query is tied to the connection only through its name.
    query = std::make_unique<DbQuery>("ZQuerytest");
    query->setconnection(connection->name());
}

void TestDbQuery::cleanup()
{
    // Torn down in reverse order of creation: the query before the connection it names, and the
    // connection before the scratch database.
    query.reset();
    connection.reset();
    scratch.reset();
}

int TestDbQuery::countrows(const QString &condition) const
{
    // Counts through the scratch database's admin handle, so the checks see what reached the
    // server rather than the query's own rows. -1 means the count itself failed. The condition is
    // pasted into the SQL as written.
    QSqlQuery count(scratch->admin());
    if (!count.exec("SELECT count(*) FROM people WHERE " + condition) || !count.next())
        return -1;
    return count.value(0).toInt();
}

void TestDbQuery::openfetchesallrows()
{
    query->setsql("SELECT * FROM people ORDER BY Id;");
    query->open();
    QVERIFY(query->active());
    // open() fetches every row at once, so the count of 3 is known straight away and the cursor
    // stands on row 0 with bof set.
    QCOMPARE(query->recordcount(), 3);
    QCOMPARE(query->currentrow(), 0);
    QVERIFY(query->bof());
    QVERIFY(!query->eof());
}

void TestDbQuery::cursor_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("eof");
    QTest::addColumn<bool>("bof");
    // Each letter of moves is one call: n is next, p is prior, l is last and f is first.
    QTest::newRow("opened") << "" << 0 << false << true;
    QTest::newRow("next") << "n" << 1 << false << false;
    // next on the last row stays there and sets eof. last sets eof too, and prior clears it.
    QTest::newRow("next past the end") << "nnn" << 2 << true << false;
    QTest::newRow("last") << "l" << 2 << true << false;
    QTest::newRow("last then prior") << "lp" << 1 << false << false;
    // prior on row 0 stays there and keeps bof, but reaching row 0 through prior does not set bof;
    // first does.
    QTest::newRow("prior before the start") << "p" << 0 << false << true;
    QTest::newRow("next then prior to the first") << "np" << 0 << false << false;
    QTest::newRow("first after last") << "lf" << 0 << false << true;
}

void TestDbQuery::cursor()
{
    QFETCH(QString, moves);
    query->setsql("SELECT * FROM people ORDER BY Id;");
    query->open();
    for (QChar move : moves) {
        if (move == 'n') query->next();
        else if (move == 'p') query->prior();
        else if (move == 'l') query->last();
        else if (move == 'f') query->first();
    }
    QTEST(query->currentrow(), "row");
    QTEST(query->eof(), "eof");
    QTEST(query->bof(), "bof");
}

void TestDbQuery::fieldsbynameandindex()
{
    query->setsql("SELECT * FROM people ORDER BY Id;");
    query->open();
    QCOMPARE(query->fieldcount(), 4);
    // Field names match regardless of case, so first_name and ID both resolve. The columns are Id,
    // First_name, Born and Size, so index 3 is Size.
    QCOMPARE(query->fieldbyname("first_name").toString(), QString("Ada"));
    QCOMPARE(query->fieldbyname("ID").toInt(), 1);
    QCOMPARE(query->field(3).toDouble(), 1001.5);
    query->next();
    QCOMPARE(query->field(1).toString(), QString("Bob"));
    // A null column reads as a null variant. An unknown name, or index 4 when there are four
    // fields, raises DbError.
    QVERIFY(query->fieldbyname("Born").isNull());
    QVERIFY_THROWS_EXCEPTION(DbError, query->fieldbyname("nosuchfield"));
    QVERIFY_THROWS_EXCEPTION(DbError, query->field(4));
}

// An empty result reads as null, so its first column converts to 0.
void TestDbQuery::emptyresultreadsnull()
{
    query->setsql("SELECT Id FROM people WHERE Id = 99");
    query->open();
    // With no rows the cursor is -1 and both eof and bof hold. Reading a field then gives null
    // instead of raising.
    QVERIFY(query->isempty());
    QCOMPARE(query->currentrow(), -1);
    QVERIFY(query->eof() && query->bof());
    QVERIFY(query->field(0).isNull());
    QCOMPARE(query->field(0).toInt(), 0);
}

void TestDbQuery::boundvaluesroundtrip()
{
    // Quotes, a backslash, a semicolon and a non-ASCII letter travel as a bound value. They must
    // come back identical, both when inserted and when used in the WHERE clause.
    const QString name = "O'Brien \"the\" \\ ; é";
    query->setsql(DbStatement("INSERT INTO people (First_name) VALUES (?)", {name}));
    query->execute();
    query->setsql(DbStatement("SELECT First_name FROM people WHERE First_name = ?", {name}));
    query->open();
    QCOMPARE(query->recordcount(), 1);
    QCOMPARE(query->field(0).toString(), name);
}

void TestDbQuery::emptytextisboundasatext()
{
    // A null QString is bound as empty text, while an invalid QVariant is bound as NULL.
    query->setsql(DbStatement("INSERT INTO people (First_name, Born) VALUES (?, ?)", {QString(), QVariant()}));
    query->execute();
    QCOMPARE(countrows("First_name = '' AND Born IS NULL"), 1);
}

void TestDbQuery::executecountsrows()
{
    query->setsql(DbStatement("UPDATE people SET Size = ? WHERE Size IS NOT NULL", {3.5}));
    query->execute();
    // rowsaffected reports the 2 rows that had a Size. execute leaves no open result, so the query
    // is not active.
    QCOMPARE(query->rowsaffected(), 2);
    QVERIFY(!query->active());
    QCOMPARE(countrows("Size = 3.5"), 2);
}

void TestDbQuery::errors_data()
{
    QTest::addColumn<QString>("connectionname");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("run");  // open, execute or forward (read forward)
    QTest::addColumn<int>("servercode");
    QTest::addColumn<bool>("closed");  // told as a connection that is not open
    // "closed" is not a real name: the test replaces it with the live connection's name after
    // disconnecting it. An empty or unknown name is reported as a closed connection with server
    // code 0.
    QTest::newRow("no connection") << "" << "SELECT 1" << "open" << 0 << true;
    QTest::newRow("unknown connection") << "nosuch" << "SELECT 1" << "open" << 0 << true;
    QTest::newRow("closed connection") << "closed" << "SELECT 1" << "open" << 0 << true;
    QTest::newRow("execute, closed connection") << "closed" << "Do 0" << "execute" << 0 << true;
    QTest::newRow("missing table") << "tst_dbquery" << "SELECT * FROM nosuch" << "open" << 1146 << false;
    QTest::newRow("syntax") << "tst_dbquery" << "SELEKT 1" << "execute" << 1064 << false;
    // Do 0 runs but returns no result set, so asking it for rows raises with code 0 on an open
    // connection.
    QTest::newRow("open without rows") << "tst_dbquery" << "Do 0" << "open" << 0 << false;
    // Id 1 already exists, so this insert fails on the duplicate key.
    QTest::newRow("duplicate key") << "tst_dbquery" << "INSERT INTO people (Id, First_name) VALUES (1, 'x')"
                                   << "execute" << 1062 << false;
    QTest::newRow("forward, no connection") << "" << "SELECT 1" << "forward" << 0 << true;
    QTest::newRow("forward, closed connection") << "closed" << "SELECT 1" << "forward" << 0 << true;
    QTest::newRow("forward, missing table") << "tst_dbquery" << "SELECT * FROM nosuch" << "forward" << 1146 << false;
    QTest::newRow("forward without rows") << "tst_dbquery" << "Do 0" << "forward" << 0 << false;
}

void TestDbQuery::errors()
{
    QFETCH(QString, connectionname);
    QFETCH(QString, sql);
    QFETCH(QString, run);
    QFETCH(int, servercode);
    QFETCH(bool, closed);
    if (connectionname == "closed") {
        connectionname = connection->name();
        connection->disconnect();
    }
    query->setconnection(connectionname);
    query->setsql(sql);
    // rows counts the callback calls. It must stay 0, which shows that readforward hands nothing
    // on when it fails.
    int rows = 0;
    try {
        if (run == "open")
            query->open();
        else if (run == "execute")
            query->execute();
        else
            query->readforward([&rows](const QSqlQuery &) { ++rows; });
        QFAIL("no error raised");
    } catch (const DbError &error) {
        QCOMPARE(error.servercode(), servercode);
        QCOMPARE(error.connectionclosed(), closed);
        QVERIFY(!error.text().isEmpty());
    }
    // Whatever the failure, the query is left inactive.
    QVERIFY(!query->active());
    QCOMPARE(rows, 0);
}

// The session ended while the answer's rows are coming, well after the first: the
// client's own error, as when the session is lost before the statement, and no row
// kept or handed on.
void TestDbQuery::lostinanswer_data()
{
    QTest::addColumn<QString>("run");  // open or forward
    QTest::newRow("open") << "open";
    QTest::newRow("forward") << "forward";
}

void TestDbQuery::lostinanswer()
{
    QFETCH(QString, run);
    // The cutter needs the session id of the query's connection, and held() confirms it is ready
    // before the statement runs.
    CutAnswer cutter(*scratch, sessionid(connection->database()));
    QVERIFY(cutter.held());
    // The pause expression from waitat sits in a column, so the session is cut while row 150 of
    // 200 is being produced. Each row also carries 1000 padding characters.
    query->setsql("SELECT seq, REPEAT('x', 1000) AS pad, " + cutter.waitat("seq = 150")
                  + " AS pause FROM seq_1_to_200");
    int rows = 0;
    try {
        if (run == "open")
            query->open();
        else
            query->readforward([&rows](const QSqlQuery &) { ++rows; });
        QFAIL("no error raised");
    } catch (const DbError &error) {
        // Code 2013 and its text come from the client library, and the connection is not reported
        // as closed.
        QCOMPARE(error.servercode(), 2013);
        QCOMPARE(error.text(), QString("Lost connection to server during query"));
        QVERIFY(!error.connectionclosed());
    }
    // Checked after the catch: the cut must really have happened, and no partial rows may be kept
    // in the query.
    QVERIFY(cutter.cut());
    QVERIFY(!query->active());
    QCOMPARE(query->recordcount(), 0);
    QCOMPARE(rows, 0);
}

// Each row handed on in the statement's order with its fields; the rows fetched before
// are dropped and none is kept.
void TestDbQuery::readforwardkeepsnorow()
{
    query->setsql("SELECT * FROM people ORDER BY Id;");
    query->open();
    // setsql after open does not close the fetched rows; readforward then runs the new statement
    // and drops them.
    query->setsql("SELECT First_name, Born FROM people ORDER BY Id DESC");
    QStringList read;
    query->readforward([&read](const QSqlQuery &row) {
        read << row.record().fieldName(0) + '=' + row.value(0).toString() + ' ' + row.value(1).toString();
    });
    // Descending Id gives Cy, Bob, Ada. A null Born converts to an empty string, which leaves a
    // trailing blank, and Ada's Born prints in ISO form with milliseconds.
    QCOMPARE(read, (QStringList{"First_name=Cy ", "First_name=Bob ", "First_name=Ada 1815-12-10T08:00:00.000"}));
    QVERIFY(!query->active());
    QCOMPARE(query->recordcount(), 0);
    // Afterwards nothing is kept: the query is inactive, with 0 rows and the cursor at -1.
    QCOMPARE(query->currentrow(), -1);
}

// A refused reading leaves the rows, the cursor and the pending change; one that
// answers replaces them, its statement the query's from then on.
void TestDbQuery::openinplacekeepsrowsuntilanswered()
{
    query->setsql("SELECT * FROM people ORDER BY Id;");
    query->open();
    query->moveto(2);
    // setvalue(row, column, value) leaves a pending change on row 2, column 1.
    query->setvalue(2, 1, "Cleo");
    int resets = 0;
    // Counts afterreset signals; the refused openinplace must emit none.
    connect(query.get(), &DbQuery::afterreset, this, [&resets] { ++resets; });
    QVERIFY_THROWS_EXCEPTION(DbError, query->openinplace(DbStatement("SELECT * FROM nosuchtable;")));
    QCOMPARE(resets, 0);
    QVERIFY(query->active());
    QCOMPARE(query->recordcount(), 3);
    QCOMPARE(query->currentrow(), 2);
    QVERIFY(query->haspendingupdates());
    QCOMPARE(query->sql().text, QString("SELECT * FROM people ORDER BY Id;"));
    // A statement that answers replaces the rows (Ids 1 and 2), moves the cursor to 0, drops the
    // pending change and becomes the query's sql().
    query->openinplace(DbStatement("SELECT * FROM people WHERE Id < 3 ORDER BY Id;"));
    QCOMPARE(query->recordcount(), 2);
    QCOMPARE(query->currentrow(), 0);
    QVERIFY(!query->haspendingupdates());
    QCOMPARE(query->sql().text, QString("SELECT * FROM people WHERE Id < 3 ORDER BY Id;"));
}

void TestDbQuery::secretstatementerrorhidesliteral()
{
    // The third argument marks the statement as secret. The syntax error keeps its server code,
    // but neither text() nor what() may repeat the password literal.
    query->setsql(DbStatement("CREATE USER 'nobody'@'%' IDENTIFIED BY 'Sekr3t-pw' garbage", {}, true));
    try {
        query->execute();
        QFAIL("no error raised");
    } catch (const DbError &error) {
        QCOMPARE(error.servercode(), 1064);
        QVERIFY2(!error.text().contains("Sekr3t"), qPrintable(error.text()));
        QVERIFY(!QString::fromUtf8(error.what()).contains("Sekr3t"));
        QVERIFY(!error.text().isEmpty());
    }
}

void TestDbQuery::pendingchangeswaitforapply()
{
    query->setsql("SELECT * FROM people ORDER BY Id;");
    query->open();
    query->setvalue(1, 1, "Bobby");
    // Column 3 is Size. These changes stay in the query until applyupdates, so the server still
    // has no Bobby at this point.
    query->setvalue(2, 3, 4.5);
    QVERIFY(query->haspendingupdates());
    QCOMPARE(countrows("First_name = 'Bobby'"), 0);
    query->applyupdates();
    QVERIFY(!query->haspendingupdates());
    QCOMPARE(countrows("First_name = 'Bobby' AND Id = 2"), 1);
    QCOMPARE(countrows("Size = 4.5 AND Id = 3"), 1);
    // Rows that were not edited keep their values on the server: Ada still has her Size.
    QCOMPARE(countrows("First_name = 'Ada' AND Size = 1001.5"), 1);
}

void TestDbQuery::cancelrestoresvalues()
{
    query->setsql("SELECT * FROM people ORDER BY Id;");
    query->open();
    query->next();
    query->setvalue(1, 1, "Bobby");
    // append adds row 3 and moves the cursor onto it.
    query->append();
    query->setvalue(3, 1, "Dee");
    // cancelupdates drops both the edit and the appended row. The cursor, left on the vanished row
    // 3, ends on row 2, and a later applyupdates has nothing to write.
    query->cancelupdates();
    QVERIFY(!query->haspendingupdates());
    QCOMPARE(query->recordcount(), 3);
    QCOMPARE(query->value(1, 1).toString(), QString("Bob"));
    QCOMPARE(query->currentrow(), 2);  // the appended row it stood on is gone
    query->applyupdates();
    QCOMPARE(countrows("First_name IN ('Bobby', 'Dee')"), 0);
}

void TestDbQuery::appendedrowisinserted()
{
    query->setsql("SELECT * FROM people ORDER BY Id;");
    query->open();
    query->append();
    // The appended row follows the 3 fetched ones, and every field in it is null.
    QCOMPARE(query->currentrow(), 3);
    QVERIFY(query->fieldbyname("First_name").isNull());
    query->setvalue(3, 1, "Dee");
    // Born is given as text in the form yyyy-MM-dd hh:mm:ss and is stored as that moment.
    query->setvalue(3, 2, "2001-02-03 04:05:06");
    query->applyupdates();
    QCOMPARE(countrows("First_name = 'Dee' AND Born = '2001-02-03 04:05:06' AND Id = 4"), 1);
    // After applyupdates the row holds the Id the server gave it, 4.
    QCOMPARE(query->fieldbyname("Id").toInt(), 4);
    QVERIFY(!query->haspendingupdates());
}

void TestDbQuery::emptyappendedrowisnotwritten()
{
    query->setsql("SELECT * FROM people ORDER BY Id;");
    query->open();
    query->append();
    // An appended row with no value set is not a pending change, so applyupdates writes nothing.
    // The condition 1 counts all rows.
    QVERIFY(!query->haspendingupdates());
    query->applyupdates();
    QCOMPARE(countrows("1"), 3);
}

void TestDbQuery::closedropspending()
{
    query->setsql("SELECT * FROM people ORDER BY Id;");
    query->open();
    query->setvalue(0, 1, "Adele");
    // close drops the pending edit and the rows, so moving afterwards raises DbError. Reopening
    // shows Ada, because the edit never reached the server.
    query->close();
    QVERIFY(!query->haspendingupdates());
    QCOMPARE(query->recordcount(), 0);
    QVERIFY_THROWS_EXCEPTION(DbError, query->next());
    query->open();
    QCOMPARE(query->fieldbyname("First_name").toString(), QString("Ada"));
}

QTEST_GUILESS_MAIN(TestDbQuery)
#include "tst_dbquery.moc"
