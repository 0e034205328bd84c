// The reference windows' commands on the sandbox while another user locks their table:
// the command refused after one wait and carried out once the lock is given back, and a
// record committed while another user waits to lock the table.

#include "colourmemo.h"
#include "msgcatalog.h"
#include "otherusersession.h"
#include "panelstatusbar.h"
#include "programtables.h"
#include "referenceformfixture.h"
#include "scripteddialogs.h"
#include "tablereadings.h"
#include "widgetcolours.h"

#include <QLineEdit>
#include <QtTest>

#include <memory>
#include <optional>

using mv::DialogButton;
using mv::NavigatorButton;

Q_DECLARE_METATYPE(mv::DialogButton)

class TestReferenceFormLockedTable : public QObject {
    Q_OBJECT
private slots:
    void lockedtable_data();
    void lockedtable();
    void recordedwhilelocked_data();
    void recordedwhilelocked();
    void droppedafterrecord_data() { recordedwhilelocked_data(); }
    void droppedafterrecord();
};

void TestReferenceFormLockedTable::lockedtable_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("lock");     // "write": LOCK TABLES ... WRITE; "metadata": an ALTER waiting
    QTest::addColumn<QString>("command");  // "edit", "add" or "delete"
    QTest::addColumn<int>("row");          // of the grid; the record's id is row + 1
    QTest::addColumn<QString>("edit");     // typed into
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    for (int mode : modes) {
        const auto row = [mode](const char *table, const char *lock, const char *command) {
            return &(QTest::addRow("%s, %s, %s %d", table, lock, command, mode) << mode << table << lock << command);
        };
        *row("owners", "write", "edit") << 0 << "dbetown" << "Town" << "Locked";
        *row("owners", "metadata", "edit") << 0 << "dbetown" << "Town" << "Locked";
        *row("owners", "write", "add") << -1 << "dbefirstname" << "First_name" << "Added";
        *row("owners", "metadata", "delete") << 2 << "" << "" << "";
        *row("cameras", "write", "edit") << 1 << "dbeother" << "other" << "Locked";
        *row("cameras", "metadata", "edit") << 1 << "dbeother" << "other" << "Locked";
        *row("cameras", "write", "delete") << 2 << "" << "" << "";
    }
}

// Another user locks the table for writing, or an ALTER TABLE waits behind a third
// session's transaction on it: the command answers after one wait (1205 and message
// 1372, 1380 for Delete), and no second reading of the table waits and fails after it. The grid keeps
// its rows, a new one too, and the cursor its record, the typing stays and the command
// stays offered, with record and cancel; nothing is written. Once the lock is given back, one click on the command and record
// write what was asked.
void TestReferenceFormLockedTable::lockedtable()
{
    QFETCH(QString, table);
    QFETCH(QString, lock);
    QFETCH(QString, command);
    QFETCH(int, row);
    QFETCH(QString, edit);
    QFETCH(QString, column);
    QFETCH(QString, value);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open(table);
    const int rows = fixture.grid()->model()->rowCount();
    const QString key = table == "owners" ? "idowner" : "idcamera";
    const QString button = command == "edit" ? "btnediter" : command == "add" ? "btninsertion" : "btnsupprimer";
    if (command == "add") {
        fixture.press(NavigatorButton::Insert);
        fixture.typecheckedfields(value);
    } else {
        fixture.clickrow(row);
        if (command == "edit") {
            fixture.press(NavigatorButton::Edit);
            if (table == "owners")
                fixture.typecheckedfields();
            fixture.type(qPrintable(edit), value);
            fixture.mouseup(qPrintable(edit));
        } else {
            fixture.dialogs.answer(DialogButton::Ok);
            fixture.press(NavigatorButton::Delete);
        }
    }
    const int id = command == "add" ? -1 : row + 1;
    QCOMPARE(window.currentid(), id);
    const QStringList offered = fixture.enabledbuttons();
    QVERIFY(offered.contains(button));
    const std::unique_ptr<HeldSession> holder = holdtable(fixture.scratch, table, lock);
    QVERIFY(holder->held());

    if (command == "delete")
        fixture.dialogs.answer(DialogButton::Yes);
    QVERIFY(waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return fixture.click(qPrintable(button)); }));
    const QString told = msgtext(235) + "1205\n" + msgtext(command == "delete" ? 1380 : 1372);
    QCOMPARE(fixture.dialogs.messages(), QStringList{told});
    QCOMPARE(fixture.grid()->model()->rowCount(), command == "add" ? rows + 1 : rows);
    QCOMPARE(fixture.enabledbuttons(), fixture.withrecordandcancel(offered));
    QVERIFY(!window.getpending());
    QCOMPARE(window.currentid(), id);
    QCOMPARE(fixture.grid()->currentIndex().row(), command == "add" ? rows : row);
    if (!edit.isEmpty())
        QCOMPARE(fixture.edit(qPrintable(edit))->text(), value);

    QVERIFY(holder->letgo());
    if (command == "add")
        QCOMPARE(fixture.count(table, QString("%1 = '%2'").arg(column, value)), 0);
    else if (command == "edit")
        QVERIFY(fixture.row(table, id, {column}) != QStringList{value});
    QCOMPARE(fixture.count(table, "1"), rows);
    if (command == "delete")
        fixture.dialogs.answer(DialogButton::Yes);
    QVERIFY(fixture.click(qPrintable(button)));
    QVERIFY(window.getpending());
    QVERIFY(fixture.click("btnenregistrer"));
    if (command == "add")
        QCOMPARE(fixture.count(table, QString("%1 = '%2'").arg(column, value)), 1);
    else if (command == "edit")
        QCOMPARE(fixture.row(table, id, {column}), QStringList{value});
    else
        QCOMPARE(fixture.count(table, QString("%1 = %2").arg(key).arg(id)), 0);
    QCOMPARE(fixture.dialogs.messages(), QStringList{told});
}

void TestReferenceFormLockedTable::recordedwhilelocked_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("edit");  // typed into
    QTest::addColumn<QString>("column");
    for (int mode : modes) {
        QTest::addRow("owners %d", mode) << mode << "owners" << "dbetown" << "Town";
        QTest::addRow("cameras %d", mode) << mode << "cameras" << "dbeother" << "other";
    }
}

// Another user asks to lock the table for writing while a change of the window is
// pending: the lock waits for the window's transaction, which record commits. The
// reading after it, refused after one wait, is told once and keeps the rows, the cursor
// and what the edits show; nothing is pending and only close is offered. Once the lock
// is given back the change is in the table, and the table reads again.
void TestReferenceFormLockedTable::recordedwhilelocked()
{
    QFETCH(QString, table);
    QFETCH(QString, edit);
    QFETCH(QString, column);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open(table);
    const int rows = fixture.grid()->model()->rowCount();
    QVERIFY(fixture.editrecord(1, qPrintable(edit), "Recorded"));
    QVERIFY(window.getpending());
    fixture.clickrow(1);
    QCOMPARE(window.currentid(), 2);

    QueuedTableLock lock(fixture.scratch, table);
    QVERIFY(lock.waiting());
    QVERIFY(waitedoncefortable(fixture.scratch, fixture.sessionid(), [&] { return fixture.click("btnenregistrer"); }));
    QVERIFY(lock.granted());
    QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(1374)});
    QCOMPARE(fixture.grid()->model()->rowCount(), rows);
    QCOMPARE(fixture.grid()->currentIndex().row(), 1);
    QCOMPARE(window.currentid(), 2);
    QCOMPARE(fixture.edit(qPrintable(edit))->text(), QString("Recorded"));
    QVERIFY(!window.getpending());
    QCOMPARE(window.getstate(), 1);
    QCOMPARE(fixture.enabledbuttons(), QStringList{"btnfermer"});

    QVERIFY(lock.letgo());
    QCOMPARE(fixture.row(table, 2, {column}), QStringList{"Recorded"});
    fixture.press(NavigatorButton::Refresh);
    QCOMPARE(fixture.grid()->model()->rowCount(), rows);
    QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(1374)});
    window.close();
    QVERIFY(!window.isVisible());
}

// As above, but the other user drops the table once record's commit lets the lock in:
// the reading after the commit fails for another cause than a lock wait, which closes
// the query. Told once; the grid is empty, nothing is pending and only close is
// offered, and an arrow key in the grid tells nothing more and offers nothing more.
void TestReferenceFormLockedTable::droppedafterrecord()
{
    QFETCH(QString, table);
    QFETCH(QString, edit);
    REFERENCEFORM_FIXTURE(fixture);
    QVERIFY(fixture.prepare());
    ReferenceFormFixture::grant(rightsglobal);
    TReferenceform &window = fixture.open(table);
    QVERIFY(fixture.editrecord(1, qPrintable(edit), "Recorded"));
    QVERIFY(window.getpending());

    QueuedTableLock lock(fixture.scratch, table, "DROP TABLE " + table);
    QVERIFY(lock.waiting());
    QVERIFY(fixture.click("btnenregistrer"));
    QVERIFY(lock.granted());
    QVERIFY(lock.letgo());
    QVERIFY(!window.getpending());
    checkdroppedreading(fixture, {});
}

QTEST_MAIN(TestReferenceFormLockedTable)
#include "tst_referenceformlockedtable.moc"
