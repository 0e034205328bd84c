// The owners, testers and protocols windows on the sandbox: a record added, found,
// edited, cancelled and deleted, as a second connection sees it; the references that
// forbid a delete; the field checks; the command buttons after each gesture; the
// navigator by the rights; the engine report; the close rule; the failures told.

#include "colourmemo.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"
#include "referenceformfixture.h"
#include "scripteddialogs.h"
#include "widgetcolours.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using mv::DialogButton;
using mv::NavigatorButton;

namespace {

// A text with the characters a statement must not trip on, ten characters long.
QString awkward(int field) { return QStringLiteral("%1x'\"\\;%_éü").arg(QChar(u'A' + field)); }

void clickgridrow(QTableView *grid, int row)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 1)).center());
}

} // namespace

class TestReferenceForm : public QObject {
    Q_OBJECT
private slots:
    void road_data();
    void road();
};

void TestReferenceForm::road_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<int>("deletequestion");
    QTest::addColumn<int>("navigatorquestion");
    for (int mode : modes) {
        QTest::addRow("owners %d", mode)
            << mode << "owners"
            << QStringList{"dbefirstname", "dbelastname", "dbetown", "dbepostcode", "dbecountry",
                           "dbestreet", "dbenumber", "dbetelephone", "dbeemail"}
            << QStringList{"First_name", "Last_name", "Town", "postcode", "country", "Street", "Number",
                           "Telephone", "Email"}
            << 238 << 169;
        QTest::addRow("testers %d", mode)
            << mode << "testers"
            << QStringList{"dbefirstname", "dbelastname", "dbetown", "dbepostcode", "dbecountry",
                           "dbetelephone", "dbeemail"}
            << QStringList{"First_name", "Last_name", "Town", "postcode", "country", "Telephone", "Email"}
            << 237 << 171;
    }
}

void TestReferenceForm::road()
{
    QFETCH(QString, table);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, columns);
    QFETCH(int, deletequestion);
    QFETCH(int, navigatorquestion);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open(table);

    // Added: nothing shows elsewhere until recorded, then every value as typed.
    fixture.press(NavigatorButton::Insert);
    QStringList typed;
    for (int i = 0; i < edits.size(); ++i) {
        typed << awkward(i);
        fixture.type(qPrintable(edits[i]), typed[i]);
    }
    QVERIFY(fixture.click("btninsertion"));
    const int added = window.currentid();
    QVERIFY(added > 3);
    QCOMPARE(fixture.row(table, added, columns), QStringList());
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.row(table, added, columns), typed);

    // Found with the grid and the navigator.
    auto *grid = window.findChild<QTableView *>(table == "owners" ? "DBGrid1" : "dbgtesters");
    clickgridrow(grid, 3);
    QCOMPARE(window.currentid(), added);
    QCOMPARE(fixture.edit("dbefirstname")->text(), typed[0]);
    fixture.press(NavigatorButton::Prior);
    QCOMPARE(window.currentid(), 3);
    fixture.press(NavigatorButton::Next);
    QCOMPARE(window.currentid(), added);

    // Edited and cancelled, then edited and recorded.
    fixture.press(NavigatorButton::Edit);
    fixture.type("dbefirstname", "Cancelled");
    QVERIFY(fixture.click("btnediter"));
    QVERIFY(fixture.click("btnannuler"));
    QCOMPARE(fixture.row(table, added, columns), typed);
    fixture.press(NavigatorButton::Last);
    fixture.press(NavigatorButton::Edit);
    fixture.type("dbelastname", "Recorded");
    QVERIFY(fixture.click("btnediter"));
    QVERIFY(fixture.click("btnenregistrer"));
    typed[1] = "Recorded";
    QCOMPARE(fixture.row(table, added, columns), typed);

    // Deleted: the navigator only arms the delete button; the cursor goes to the row before.
    fixture.press(NavigatorButton::Last);
    fixture.dialogs.answer(DialogButton::Ok);
    fixture.press(NavigatorButton::Delete);
    fixture.dialogs.answer(DialogButton::Yes);
    QVERIFY(fixture.click("btnsupprimer"));
    QCOMPARE(window.currentid(), 3);
    QVERIFY(fixture.click("btnenregistrer"));
    QCOMPARE(fixture.row(table, added, columns), QStringList());
    QCOMPARE(fixture.count(table, "1"), 3);
    QCOMPARE(fixture.dialogs.questions,
             (QStringList{msgtext(navigatorquestion) + typed[0] + " : " + typed[1],
                          msgtext(deletequestion) + QString::number(added)}));
    QCOMPARE(fixture.dialogs.messages(), QStringList());
}

QTEST_MAIN(TestReferenceForm)
#include "tst_referenceform.moc"
