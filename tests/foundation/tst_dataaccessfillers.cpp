// The combo-box fillers with their carriers, the owner's full name and commatodot.

#include "dataaccesscarriers.h"
#include "datamodulefixture.h"
#include "msgcatalog.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <QtTest>

namespace {

template <typename T> T carrier(const QStandardItemModel &box, int row)
{
    return box.index(row, 0).data(Qt::UserRole).value<T>();
}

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
    void commatodot_data();
    void commatodot();

};

void TestDataAccessFillers::persons_data() { addmoderows(); }

// Owners and testers as first and last name with their ids; earlier entries stay.
void TestDataAccessFillers::persons()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    QStandardItemModel owners;
    owners.appendRow(new QStandardItem("earlier"));
    QCOMPARE(fixture.module->fillownerscb(owners), 3);
    QCOMPARE(owners.rowCount(), 4);
    QCOMPARE(text(owners, 0), QString("earlier"));
    QCOMPARE(text(owners, 2), QString("Bob Marley"));
    QCOMPARE(carrier<TCBowner>(owners, 2).id, 2);
    // A combo box is filled through its model.
    QComboBox testers;
    QCOMPARE(fixture.module->filltesterscb(*testers.model()), 3);
    QCOMPARE(testers.itemText(2), QString("Val Vee"));
    QCOMPARE(testers.itemData(2).value<TCBTester>().id, 3);
}

void TestDataAccessFillers::protocolsskipshortnames_data() { addmoderows(); }

void TestDataAccessFillers::protocolsskipshortnames()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.createtables());
    QVERIFY(fixture.filltables());
    QVERIFY(fixture.scratch.exec("UPDATE protocols SET name = 'x' WHERE Idprotocol = 4"));
    QVERIFY(fixture.connect());
    QStandardItemModel box;
    QCOMPARE(fixture.module->fillprotocolscb(box), 9);
    QCOMPARE(fixture.dialogs.messages(), QStringList{msgtext(220)});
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
    QCOMPARE(text(box, 0), QString("M1-b1"));
    const TCBCamera first = carrier<TCBCamera>(box, 0);
    QCOMPARE(first.id, 1);
    QCOMPARE(first.ownername, QString("Ada Lovelace"));
    QCOMPARE(first.snbody, QString("S1"));
    const TCBCamera orphan = carrier<TCBCamera>(box, 2);
    QCOMPARE(orphan.id, 3);
    QCOMPARE(orphan.ownername, QString(" "));
    QVERIFY(!fixture.module->ZQueryowners->active());
}

void TestDataAccessFillers::cameraswithoutowners_data() { addmoderows(); }

// An owners table that cannot be read leaves the names empty; the cameras are all there.
void TestDataAccessFillers::cameraswithoutowners()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.filledandconnected());
    QVERIFY(fixture.scratch.exec("DROP TABLE owners"));
    QStandardItemModel box;
    QCOMPARE(fixture.module->fillcamerascb(box), 3);
    QCOMPARE(carrier<TCBCamera>(box, 0).ownername, QString());
    QCOMPARE(carrier<TCBCamera>(box, 1).snbody, QString("S2"));
}

void TestDataAccessFillers::commatodot_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("several commas") << "p1|1,5:1,45|2,0:n/t" << "p1|1.5:1.45|2.0:n/t";
    QTest::newRow("no comma") << "1.25" << "1.25";
    QTest::newRow("empty") << "" << "";
}

void TestDataAccessFillers::commatodot()
{
    QFETCH(QString, text);
    TDataModule1 module;
    QString result = "before";
    module.commatodot(text, result);
    QTEST(result, "expected");
}

QTEST_MAIN(TestDataAccessFillers)
#include "tst_dataaccessfillers.moc"
