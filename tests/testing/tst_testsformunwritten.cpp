// The tests list on the sandbox: record after Edit record, Add record or Delete was
// refused because another user locks the tests. Record commits and reads the tests
// again, and what the refused statement did not write comes back on its test, or as the
// new test, with that command offered and one box telling how to carry it out; it is
// carried out once that command and record are pressed with the lock given back.

#include "msgcatalog.h"
#include "refusedcommands.h"
#include "testsformfixture.h"
#include "testsformresult.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QtTest>

using mv::DialogButton;
using mv::NavigatorButton;

class TestTestsformUnwritten : public QObject {
    Q_OBJECT
private slots:
    void putbackafterrecord_data() { addputbackrows({"nothing", "read"}); }
    void putbackafterrecord();
    void testdeleted_data() { addmoderows(); }
    void testdeleted();
};

void TestTestsformUnwritten::putbackafterrecord()
{
    QFETCH(QString, command);
    QFETCH(QString, atrecord);
    TESTSFORM_FIXTURE(fixture);
    checkputbackafterrecord(fixture, command, atrecord);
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
    const QString stored = fixture.row(1, {"place"}).value(0);
    const TCommand asked = commandasked(fixture, "edit");
    QVERIFY(refusedonce(fixture, asked));
    QVERIFY(QSqlQuery(fixture.scratch.admin()).exec(QString("DELETE FROM tests WHERE Idtest = %1").arg(asked.testid)));
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.dialogs.messages().size(), 2);
    QCOMPARE(fixture.dialogs.messages()[1], msgtext(1378));
    QCOMPARE(window.getidtest(), 1);
    QCOMPARE(fixture.grid()->currentIndex().row(), 0);
    QCOMPARE(fixture.edit("dbeplace")->text(), stored);
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});
    QCOMPARE(fixture.count("tests", asked.test), 0);
}

QTEST_MAIN(TestTestsformUnwritten)
#include "tst_testsformunwritten.moc"
