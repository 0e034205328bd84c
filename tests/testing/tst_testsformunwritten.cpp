// The tests list on the sandbox: record after Edit record or Add record was refused
// because another user locks the tests. Record commits and reads the tests again, and
// the typing the refused statement did not write comes back on its test, or as the new
// test, with that command offered and one box telling how to write it; it is written
// once that command and record are pressed with the lock given back.

#include "dataaccessrights.h"
#include "msgcatalog.h"
#include "otherusersession.h"
#include "testsformfixture.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

using mv::DialogButton;
using mv::NavigatorButton;

class TestTestsformUnwritten : public QObject {
    Q_OBJECT
private slots:
    void putbackafterrecord_data();
    void putbackafterrecord();
    void testdeleted_data() { addmoderows(); }
    void testdeleted();
};

namespace {

const QString edited = QStringLiteral("p1|7:7");
const QString added = QStringLiteral("p1|2:2");

// The test typed as the command takes it: the first test's place and result for Edit
// record, a new test's camera, protocol and result for Add record.
void typetest(TestsFormFixture &fixture, const QString &command)
{
    if (command == "add") {
        fixture.press(NavigatorButton::Insert);
        fixture.choose("cbmodelandidbody", 0);
        fixture.choose("cbprotocol", 0);
        fixture.type("dbetestresults", added);
        return;
    }
    fixture.clickrow(0);
    fixture.press(NavigatorButton::Edit);
    fixture.type("dbeplace", "Rouen");
    fixture.type("dbetestresults", edited);
}

// The command pressed while another user locks the tests, refused after one wait.
bool refused(TestsFormFixture &fixture, const char *button)
{
    const bool waited = waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return fixture.click(button); });
    return waited && fixture.dialogs.messages() == QStringList{msgtext(235) + "1205\n" + msgtext(1372)};
}

} // namespace

void TestTestsformUnwritten::putbackafterrecord_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("command");  // "edit" or "add"
    // What the other user holds when record is pressed: "nothing" (the write lock given
    // back), "read" (the tests locked for reading all along) or "write" (still locked).
    QTest::addColumn<QString>("atrecord");
    for (int mode : modes)
        for (const char *command : {"edit", "add"})
            for (const char *atrecord : {"nothing", "read", "write"})
                QTest::addRow("%s, %s at record %d", command, atrecord, mode) << mode << command << atrecord;
}

void TestTestsformUnwritten::putbackafterrecord()
{
    QFETCH(QString, command);
    QFETCH(QString, atrecord);
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    const int rows = fixture.grid()->model()->rowCount();
    const bool adding = command == "add";
    const char *button = adding ? "btninsertion" : "btnediter";
    const QString result = adding ? added : edited;
    const QString written = QString("testresult = '%1'").arg(result);
    typetest(fixture, command);
    auto holder = std::make_unique<HeldTable>(fixture.scratch, "tests",
                                              atrecord == "read" ? TableLock::read : TableLock::write);
    QVERIFY(holder->held());
    QVERIFY(refused(fixture, button));
    if (atrecord == "nothing")
        QVERIFY(holder->letgo());

    QStringList told = fixture.dialogs.messages();
    if (atrecord == "write") {
        QVERIFY(waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return fixture.click("btnenregistrer"); }));
    } else {
        TableWaitWatch watch(fixture.scratch, fixture.sessionid());
        QVERIFY(fixture.click("btnenregistrer"));
        QCOMPARE(watch.waits(), 0);
    }
    const QString putback = msgtext(adding ? 1376 : 1375);
    told << (atrecord == "write" ? msgtext(1374) + '\n' + putback : putback);
    QCOMPARE(fixture.dialogs.messages(), told);
    QCOMPARE(fixture.edit("dbetestresults")->text(), result);
    QCOMPARE(fixture.edit("dbeplace")->text(), adding ? fixtureplace : QString("Rouen"));
    QCOMPARE(window.getidtest(), adding ? -1 : 1);
    QCOMPARE(fixture.grid()->model()->rowCount(), adding ? rows + 1 : rows);
    QCOMPARE(fixture.grid()->currentIndex().row(), adding ? rows : 0);
    QCOMPARE(fixture.enabledbuttons(), (QStringList{button, "btnfermer"}));
    QVERIFY(!window.getpending());
    QCOMPARE(window.getstate(), 1);
    QVERIFY(!fixture.module->ZQuerytests->haspendingupdates());

    holder.reset();
    QCOMPARE(fixture.count("tests", written), 0);
    QCOMPARE(fixture.count("tests", "1"), rows);
    QVERIFY(fixture.click(button));
    QVERIFY(window.getpending());
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.count("tests", written), 1);
    QCOMPARE(fixture.count("tests", "1"), adding ? rows + 1 : rows);
    if (!adding)
        QCOMPARE(fixture.row(1, {"place", "testresult"}), (QStringList{"Rouen", result}));
    QCOMPARE(fixture.dialogs.messages(), told);
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
}

// Another user deleted the test once the lock was given back: the typing cannot go
// back, and the box says so; the cursor is on the first test, only close is offered,
// and nothing was written.
void TestTestsformUnwritten::testdeleted()
{
    TESTSFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    TestsFormFixture::grant(rightsglobal);
    Ttestform &window = fixture.open();
    const QString stored = fixture.row(2, {"place"}).value(0);
    typetest(fixture, "edit");
    {
        HeldTable holder(fixture.scratch, "tests", TableLock::write);
        QVERIFY(holder.held());
        QVERIFY(refused(fixture, "btnediter"));
    }
    QVERIFY(QSqlQuery(fixture.scratch.admin()).exec("DELETE FROM tests WHERE Idtest = 1"));
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.dialogs.messages().size(), 2);
    QCOMPARE(fixture.dialogs.messages()[1], msgtext(1378));
    QCOMPARE(window.getidtest(), 2);
    QCOMPARE(fixture.grid()->currentIndex().row(), 0);
    QCOMPARE(fixture.edit("dbeplace")->text(), stored);
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    QCOMPARE(fixture.count("tests", QString("testresult = '%1' OR place = 'Rouen'").arg(edited)), 0);
}

QTEST_MAIN(TestTestsformUnwritten)
#include "tst_testsformunwritten.moc"
