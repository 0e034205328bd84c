// The combo-box fillers with their carriers, the owner's full name and commatodot.

#include "dataaccesscarriers.h"
#include "datamodulefixture.h"
#include "msgcatalog.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Reads the value stored under Qt::UserRole in column 0 of the given row and converts it with
// QVariant::value<T>; a row with no such data yields a default-constructed T.
template <typename T> T carrier(const QStandardItemModel &box, int row)
{
    return box.index(row, 0).data(Qt::UserRole).value<T>();
}

// Display text of column 0 in the given row, the string a combo box shows for that item.
QString text(const QStandardItemModel &box, int row) { return box.index(row, 0).data().toString(); }

} // namespace

class TestDataAccessFillers : public QObject {
    Q_OBJECT
private slots:
    void persons_data();
    void persons();
    void protocolsskipshortnames_data();
    void protocolsskipshortnames();
    void cameras_data();
    void cameras();
    void cameraswithoutowners_data();
    void cameraswithoutowners();
    void cameraitems_data();
    void cameraitems();
    void commatodot_data();
    void commatodot();

};

// Each _data slot filled by addmoderows gives its test one run per row that addmoderows adds.
void TestDataAccessFillers::persons_data() { addmoderows(); }

// Owners and testers as first and last name with their ids; earlier entries stay.
void TestDataAccessFillers::persons()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    QStandardItemModel owners;
    // A row placed before the call shows that the filler appends instead of clearing. 1 earlier
    // row plus 3 owners gives 4 rows, while the return value counts only the 3 added.
    owners.appendRow(new QStandardItem("earlier"));
    QCOMPARE(fixture.module->fillownerscb(owners), 3);
    QCOMPARE(owners.rowCount(), 4);
    QCOMPARE(text(owners, 0), QString("earlier"));
    // Row 0 is the earlier row, so row 2 is the second owner; its text and its carrier id 2 come
    // from the same record.
    QCOMPARE(text(owners, 2), QString("Bob Marley"));
    QCOMPARE(carrier<TCBowner>(owners, 2).id, 2);
    // A combo box is filled through its model.
    QComboBox testers;
    // The combo box starts empty, so row 2 is the third tester, id 3; itemText and itemData
    // (Qt::UserRole by default) read the same entries that text and carrier read.
    QCOMPARE(fixture.module->filltesterscb(*testers.model()), 3);
    QCOMPARE(testers.itemText(2), QString("Val Vee"));
    QCOMPARE(testers.itemData(2).value<TCBTester>().id, 3);
}

void TestDataAccessFillers::protocolsskipshortnames_data() { addmoderows(); }

// The fixture steps are split so protocol 4 can be renamed to a one-letter name before the module
// connects.
void TestDataAccessFillers::protocolsskipshortnames()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.createtables());
    QVERIFY(fixture.filltables());
    QVERIFY(fixture.scratch.exec("UPDATE protocols SET name = 'x' WHERE Idprotocol = 4"));
    QVERIFY(fixture.connect());
    QStandardItemModel box;
    // The one-letter name drops that row: 9 rows are added where countprotocols finds 10 in the
    // filled tables, and exactly one catalog message 220 is shown.
    QCOMPARE(fixture.module->fillprotocolscb(box), 9);
    QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(220)});
    // Skipping shifts the rows: row 3 holds id 5, because the row for id 4 was left out.
    QCOMPARE(text(box, 3), QString("pre-apex limit 300"));
    QCOMPARE(carrier<TCBProtocol>(box, 3).id, 5);
}

void TestDataAccessFillers::cameras_data() { addmoderows(); }

// Each camera with its owner's full name (one blank when the owner row is missing)
// and its body serial number; the owners query is closed afterwards.
void TestDataAccessFillers::cameras()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    QStandardItemModel box;
    QCOMPARE(fixture.module->fillcamerascb(box), 3);
    // The item text is the camera's modelandidbody value, as 'M1-b1' for camera 1.
    QCOMPARE(text(box, 0), QString("M1-b1"));
    const TCBCamera first = carrier<TCBCamera>(box, 0);
    QCOMPARE(first.id, 1);
    QCOMPARE(first.ownername, QString("Ada Lovelace"));
    QCOMPARE(first.snbody, QString("S1"));
    const TCBCamera orphan = carrier<TCBCamera>(box, 2);
    QCOMPARE(orphan.id, 3);
    // Camera 3 points at no owner row, so its name is a single space, as when both name parts are
    // empty.
    QCOMPARE(orphan.ownername, QString(" "));
    // The filler reads owners through ZQueryowners and has to leave it closed.
    QVERIFY(!fixture.module->ZQueryowners->active());
}

void TestDataAccessFillers::cameraswithoutowners_data() { addmoderows(); }

// An owners table that cannot be read leaves the names empty; the cameras are all there.
void TestDataAccessFillers::cameraswithoutowners()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    // The table is dropped after connecting, so the fill itself meets the missing table.
    QVERIFY(fixture.scratch.exec("DROP TABLE owners"));
    QStandardItemModel box;
    QCOMPARE(fixture.module->fillcamerascb(box), 3);
    // Here the names are empty strings, not a single space, which tells an unreadable owners table
    // apart from a missing owner row.
    QCOMPARE(carrier<TCBCamera>(box, 0).ownername, QString());
    QCOMPARE(carrier<TCBCamera>(box, 1).snbody, QString("S2"));
}

void TestDataAccessFillers::cameraitems_data()
{
    // addmodecolumn adds the mode column and returns the modes; each mode gets four rows, one for
    // each state of the owners table.
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("owners");  // the owner name of each camera, in order
    // Names for camera ids 1 to 6: camera 3 has no owner, 4 and 5 point at owners 2 and 1, and 6
    // at the added owner Dee, whose empty last name leaves the trailing space.
    const QStringList named{"Ada Lovelace", "Bob Marley", " ", "Bob Marley", "Ada Lovelace", "Dee "};
    for (int mode : modes) {
        QTest::addRow("owners read %d", mode) << mode << "" << named;
        // Emptied owners: every lookup misses, so each camera gets one blank.
        QTest::addRow("owners emptied %d", mode) << mode << "DELETE FROM owners" << QStringList(6, " ");
        // A dropped table, or a dropped Last_name column, makes the owners read fail, so every
        // name is empty.
        QTest::addRow("owners dropped %d", mode) << mode << "DROP TABLE owners" << QStringList(6, "");
        QTest::addRow("owners without last names %d", mode)
            << mode << "ALTER TABLE owners DROP COLUMN Last_name" << QStringList(6, "");
    }
}

// Every camera in the table's order, with its id, its owner's name (one blank for an
// owner not there, empty for all once the owners cannot be read) and its body serial.
void TestDataAccessFillers::cameraitems()
{
    QFETCH(QString, change);
    QFETCH(QStringList, owners);
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.createtables());
    QVERIFY(fixture.filltables());
    // The new owner takes id 4 after the three filled owners; camera 6 refers to it.
    QVERIFY(fixture.scratch.exec("INSERT INTO owners (First_name, Last_name, Telephone) VALUES ('Dee', '', '4')"));
    // The rows go in as 6, 4, 5 while the expected list runs from 1 to 6, so the fill order
    // follows the ids, not the insertion order; camera 5's sn_body is NULL.
    QVERIFY(fixture.scratch.exec(
        "INSERT INTO cameras (idcamera, Brand, Model, idbody, sn_lens, idowner, shutter, lens_model, focal,"
        " max_diaph_values, nbr_speeds, type, format, shutter_type, modelandidbody, sn_body) VALUES"
        " (6, 'B', 'M6', 'b6', 'l6', 4, 's', 'lm', '50', '2', 9, 't', 'f', 'st', 'M6-b6', 'S6'),"
        " (4, 'B', 'M4', 'b4', 'l4', 2, 's', 'lm', '50', '2', 9, 't', 'f', 'st', 'M4-b4', 'S4'),"
        " (5, 'B', 'M5', 'b5', 'l5', 1, 's', 'lm', '50', '2', 9, 't', 'f', 'st', 'M5-b5', NULL)"));
    // The change runs before connect, so the module's queries meet the altered schema from the
    // start.
    if (!change.isEmpty())
        QVERIFY(fixture.scratch.exec(change));
    QVERIFY(fixture.connect());
    QStandardItemModel box;
    QCOMPARE(fixture.module->fillcamerascb(box), 6);
    QStringList items, expected;
    for (int row = 0; row < box.rowCount(); ++row) {
        const TCBCamera camera = carrier<TCBCamera>(box, row);
        // Text, id, owner and serial are joined with '|' so a single list comparison covers every
        // field of every row.
        items << QStringList{text(box, row), QString::number(camera.id), camera.ownername, camera.snbody}.join('|');
    }
    // Camera 5's NULL sn_body reads back as an empty serial.
    const QStringList serials{"S1", "S2", "S3", "S4", "", "S6"};
    for (int id = 1; id <= 6; ++id)
        expected << QStringList{QString("M%1-b%1").arg(id), QString::number(id), owners[id - 1], serials[id - 1]}
                        .join('|');
    QCOMPARE(items, expected);
    // No dialog appears even with owners missing or altered; those cases only leave the names
    // blank or empty.
    QCOMPARE(fixture.dialogs.messages(), QStringList());
    QVERIFY(!fixture.module->ZQueryowners->active());
}

void TestDataAccessFillers::commatodot_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Every comma becomes a dot wherever it stands; other characters such as '|', ':' and '/' are
    // kept.
    QTest::newRow("several commas") << "p1|1,5:1,45|2,0:n/t" << "p1|1.5:1.45|2.0:n/t";
    QTest::newRow("no comma") << "1.25" << "1.25";
    QTest::newRow("empty") << "" << "";
}

void TestDataAccessFillers::commatodot()
{
    QFETCH(QString, text);
    TDataModule1 module;
    // Prefilled so that a result appended to, instead of replaced, would fail, the empty row
    // included.
    QString result = "before";
    module.commatodot(text, result);
    QTEST(result, "expected");
}

QTEST_MAIN(TestDataAccessFillers)
#include "tst_dataaccessfillers.moc"
