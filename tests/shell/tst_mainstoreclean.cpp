// File > clean the results table: the units of the local store in which nothing was
// measured, counted, confirmed and deleted all together, or not at all.

#include "mainform.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "sqlitefile.h"

#include <QAction>
#include <QtTest>

namespace {

using Units = QList<QList<double>>;  // unit n + 1: the measured value of each row
using mv::DialogButton;

// Start of the message that reports how many rows were removed; the count follows it.
const QString deletedtext = QStringLiteral("records deleted in sqlite table newresults : ");

// Runs statements on the run folder's store; the lines of the last one.
QStringList onstore(const QStringList &statements)
{
    // Each statement runs in turn and only the last one's lines are kept, so a query placed last
    // gives the result.
    QStringList last;
    for (const QString &statement : statements)
        last = sqlitelines(QStringLiteral("dbmirevolanta.sqlite"), statement);
    return last;
}

void storeunits(const Units &units)
{
    QStringList inserts;
    // Unit numbers start at 1, the list index plus one, and every row is stored with protocole 1.
    for (int unit = 1; unit <= units.size(); ++unit)
        for (double measured : units[unit - 1])
            inserts << QStringLiteral("INSERT INTO newresults (testunit, protocole, measured) VALUES (%1, 1, %2)")
                           .arg(unit)
                           .arg(measured);
    onstore(inserts);
}

// "unit:rows" of every unit left, in unit order.
QStringList unitsleft()
{
    return onstore({"SELECT testunit || ':' || count(*) FROM newresults GROUP BY testunit ORDER BY testunit"});
}

QList<double> rows(int unmeasured, int measured)
{
    // Zeros stand for rows with nothing measured and 3.9 for measured ones. rows(9, 1) is a unit
    // with a single value, which must survive.
    return QList<double>(unmeasured, 0.0) + QList<double>(measured, 3.9);
}

} // namespace

class TestMainStoreClean : public QObject {
    Q_OBJECT
private slots:
    void clean_data()
    {
        QTest::addColumn<Units>("units");
        QTest::addColumn<QString>("refused");  // a trigger refusing deletes of that unit
        QTest::addColumn<DialogButton>("answer");
        QTest::addColumn<QString>("asked");    // after message 255
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("left");
        // Unit 1 has ten zeros, unit 2 nine zeros and one value, and unit 3 ten values. So one
        // unit of three is empty, the question ends in "1/3", and Yes removes only unit 1's 10
        // rows.
        const Units mixed{rows(10, 0), rows(9, 1), rows(0, 10)};
        QTest::newRow("Yes deletes the unit without any value")
            << mixed << "" << DialogButton::Yes << "1/3" << QStringList{deletedtext + "10"}
            << QStringList{"2:10", "3:10"};
        QTest::newRow("No keeps all") << mixed << "" << DialogButton::No << "1/3" << QStringList{}
                                      << QStringList{"1:10", "2:10", "3:10"};
        QTest::newRow("Cancel keeps all") << mixed << "" << DialogButton::Cancel << "1/3" << QStringList{}
                                          << QStringList{"1:10", "2:10", "3:10"};
        // With no empty unit the question still comes ("0/3"), and Yes reports 0 deleted.
        QTest::newRow("nothing empty") << Units{rows(9, 1), rows(0, 10), rows(1, 1)} << "" << DialogButton::Yes
                                       << "0/3" << QStringList{deletedtext + "0"}
                                       << QStringList{"1:10", "2:10", "3:2"};
        // Units 1 and 2 are both empty ("2/3"), and the trigger aborts unit 2's delete. Unit 1's
        // rows stay too, so the delete is all or nothing and the report says 0.
        QTest::newRow("a delete refused: none deleted")
            << Units{rows(4, 0), rows(6, 0), rows(0, 5)} << "2" << DialogButton::Yes << "2/3"
            << QStringList{"EDatabaseError : unit refused Unable to fetch row", deletedtext + "0"}
            << QStringList{"1:4", "2:6", "3:5"};
    }
    void clean()
    {
        QFETCH(Units, units);
        QFETCH(QString, refused);
        QFETCH(DialogButton, answer);
        QFETCH(QString, asked);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, left);
        MainWindowFixture fixture;
        storeunits(units);
        // The trigger is made on the store before the program starts. It aborts deletes of the
        // refused unit with the text that the error message repeats.
        if (!refused.isEmpty())
            onstore({"CREATE TRIGGER refuse BEFORE DELETE ON newresults WHEN OLD.testunit = " + refused
                     + " BEGIN SELECT RAISE(ABORT, 'unit refused'); END"});
        fixture.start();
        fixture.dialogs.clear();
        fixture.dialogs.answer(answer);
        Mainform->menuitem("mnucleansqlite")->trigger();
        QCOMPARE(fixture.dialogs.questions, QStringList{msgtext(255) + asked});
        QCOMPARE(fixture.dialogs.questioncaptions, QStringList{msgtext(254)});
        // No and Cancel show no message; Yes shows the error, if any, then the count.
        QCOMPARE(fixture.dialogs.messages(), messages);
        QCOMPARE(unitsleft(), left);
    }
};

QTEST_MAIN(TestMainStoreClean)
#include "tst_mainstoreclean.moc"
