// The cameras window's rules without a window: the faults counted in the fields and the
// messages that come with them, the derived name.

#include "camerasformfields.h"

#include <QtTest>

using camerasform::TCameraFields;

namespace {

// Every field filled as the checks want it.
TCameraFields valid()
{
    return {"Brand", "Model", "L1", "B1", "leaf", "Tessar", "50", "2.8", "6x6", "folding", "central", "11"};
}

} // namespace

class TestCamerasFormFields : public QObject {
    Q_OBJECT
private slots:
    void faults_data();
    void faults();
    void modelandidbody_data();
    void modelandidbody();
    void allempty();
};

void TestCamerasFormFields::faults_data()
{
    QTest::addColumn<QString>("focal");
    QTest::addColumn<QString>("speeds");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("messages");
    const QList<int> none;
    QTest::newRow("focal 35-105") << "35-105" << "11" << 0 << none;
    QTest::newRow("focal 50") << "50" << "11" << 0 << none;
    QTest::newRow("focal 35-") << "35-" << "11" << 1 << none;
    QTest::newRow("focal -35") << "-35" << "11" << 1 << none;
    QTest::newRow("focal 35--5") << "35--5" << "11" << 1 << QList<int>{218};
    QTest::newRow("focal with letters") << "50mm" << "11" << 1 << none;
    QTest::newRow("speeds 51") << "50" << "51" << 1 << QList<int>{216};
    QTest::newRow("speeds 50") << "50" << "50" << 0 << none;
    QTest::newRow("speeds 0") << "50" << "0" << 0 << none;
    QTest::newRow("speeds -1") << "50" << "-1" << 1 << QList<int>{216};
    QTest::newRow("speeds a letter") << "50" << "x" << 1 << none;
    QTest::newRow("negative focal and 51 speeds") << "35--5" << "51" << 2 << QList<int>{218, 216};
    // The first text that is no integer ends the checks: 51 is not looked at.
    QTest::newRow("focal 35- and 51 speeds") << "35-" << "51" << 1 << none;
    QTest::newRow("empty focal") << "" << "11" << 1 << none;
    QTest::newRow("empty speeds") << "50" << "" << 1 << none;
}

void TestCamerasFormFields::faults()
{
    QFETCH(QString, focal);
    QFETCH(QString, speeds);
    QFETCH(int, count);
    QFETCH(QList<int>, messages);
    TCameraFields fields = valid();
    fields.focal = focal;
    fields.nbr_speeds = speeds;
    const camerasform::TCameraFaults faults = camerasform::camerafaults(fields);
    QCOMPARE(faults.count, count);
    QCOMPARE(faults.messages, messages);
}

void TestCamerasFormFields::modelandidbody_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("name");
    QTest::newRow("10 bytes") << "M123456789" << "Br_M123456789_V_B1";
    QTest::newRow("11 bytes") << "M1234567890" << "M1234567890_V_B1";
    // Ten characters, eleven bytes.
    QTest::newRow("accent beyond 10 bytes") << "Mé23456789" << "Mé23456789_V_B1";
    QTest::newRow("empty model") << "" << "Br__V_B1";
}

void TestCamerasFormFields::modelandidbody()
{
    QFETCH(QString, model);
    QFETCH(QString, name);
    QCOMPARE(camerasform::modelandidbody("Br", model, "V", "B1"), name);
}

// Each empty field counts once; empty focal and speeds convert nothing.
void TestCamerasFormFields::allempty()
{
    const camerasform::TCameraFaults faults = camerasform::camerafaults({});
    QCOMPARE(faults.count, 12);
    QCOMPARE(faults.messages, QList<int>());
}

QTEST_APPLESS_MAIN(TestCamerasFormFields)
#include "tst_camerasformfields.moc"
