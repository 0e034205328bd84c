// Combo-box carriers held as item data, and the test-unit list of a protocol.

#include "dataaccesscarriers.h"
#include "errors.h"
#include "unitinterfacetestunits.h"

#include <QVariant>
#include <QtTest>

namespace {

// Each carrier keeps its id through a QVariant, stays apart from the other kinds, and
// stores an id only when it changes.
template <typename Carrier, typename Other> void checkcarrier()
{
    // Each carrier is round-tripped through a QVariant with id 7.
    const QVariant data = QVariant::fromValue(Carrier(7));
    QVERIFY(data.canConvert<Carrier>());
    // Every carrier is checked against a different kind, in a cycle over all five kinds, so no
    // carrier converts to the next one.
    QVERIFY(!data.canConvert<Other>());
    Carrier copy = data.value<Carrier>();
    QCOMPARE(copy.id, 7);
    // Setting the same id again leaves it as it was; a new id such as -1 replaces it.
    copy.setid(7);
    QCOMPARE(copy.id, 7);
    copy.setid(-1);
    QCOMPARE(copy.id, -1);
    // Changing the copy does not touch the carrier held in the QVariant.
    QCOMPARE(data.value<Carrier>().id, 7);
}

} // namespace

class TestDataaccessCarriers : public QObject {
    Q_OBJECT
private slots:
    void carriers()
    {
        checkcarrier<TCBTestUnit, TCBProtocol>();
        checkcarrier<TCBProtocol, TCBowner>();
        checkcarrier<TCBowner, TCBTester>();
        checkcarrier<TCBTester, TCBCamera>();
        checkcarrier<TCBCamera, TCBTestUnit>();
    }

    void camera()
    {
        // A camera starts with an empty owner name and body serial number. Both travel with it
        // through a QVariant.
        TCBCamera camera(12);
        QCOMPARE(camera.ownername, QString());
        QCOMPARE(camera.snbody, QString());
        camera.setownername("Ada Lenz");
        camera.setsnbody("SN-4711");
        const TCBCamera held = QVariant::fromValue(camera).value<TCBCamera>();
        QCOMPARE(held.id, 12);
        QCOMPARE(held.ownername, QString("Ada Lenz"));
        QCOMPARE(held.snbody, QString("SN-4711"));
    }

    void testunits()
    {
        TTestUnitinP list;
        // Shrinking the list drops items from the end; growing it again pads with zeros. So 100,
        // 101, 102 cut to 2 items and grown to 4 gives 100, 101, 0, 0.
        list.setcount(3);
        for (int i = 0; i < 3; ++i)
            list.setitem(i, 100 + i);
        list.setcount(2);
        QCOMPARE(list.testunits, QList<qint32>({100, 101}));
        list.setcount(4);
        QCOMPARE(list.testunits, QList<qint32>({100, 101, 0, 0}));
        QCOMPARE(list.getitem(1), 101);
        // With 4 items, index 4 is one past the end, and a negative index also raises EListError.
        QVERIFY_THROWS_EXCEPTION(EListError, list.getitem(4));
        QVERIFY_THROWS_EXCEPTION(EListError, list.setitem(-1, 5));
    }
};

QTEST_GUILESS_MAIN(TestDataaccessCarriers)
#include "tst_dataaccesscarriers.moc"
