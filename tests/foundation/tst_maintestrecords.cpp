// The test records: every field read back as stored, the date from the constructor,
// and the program-wide instances renewed with the current moment.

#include "clock.h"
#include "maintestrecords.h"

#include <QtTest>

// Checks TRestorInfo's accessors and the program-wide restorinfo and testinfo instances managed by
// renewrestorinfo, renewtestinfo, freerestorinfo and freetestinfo.
class TestMainTestRecords : public QObject {
    Q_OBJECT
private slots:
    void fields()
    {
        const QDateTime moment(QDate(2024, 3, 1), QTime(14, 5, 0));
        TRestorInfo record(moment);
        // A fresh record holds the constructor's moment, an idprotocol of 0 and an empty camera,
        // so each setter below must replace a known starting value.
        QCOMPARE(record.getthedate(), moment);
        QCOMPARE(record.getidprotocol(), 0);
        QVERIFY(record.getcamera().isEmpty());
        record.setthedate(moment.addDays(1));
        record.setlocation("Lyon");
        record.settesteur("Ann Lee");
        record.setowner("Bob");
        record.settemperature("21");
        record.sethumidity("40 %");
        record.setsensitivity("100");
        record.setprotocole("P7");
        record.setidprotocol(7);
        record.setcamera("Leica M3");
        record.setserial("700123");
        record.setdevice("Tester 3");
        record.settestunit(42);
        record.setinterpretation(1);
        record.settolerance(2.5f);
        record.setmatchingmode(2);
        record.setnbexceptions(3);
        QCOMPARE(record.getthedate(), moment.addDays(1));
        // The ten text fields are compared as one list, so a failure prints every value at once.
        QCOMPARE(QStringList({record.getlocation(), record.gettesteur(), record.getowner(),
                              record.gettemperature(), record.gethumidity(), record.getsensitivity(),
                              record.getprotocole(), record.getcamera(), record.getserial(),
                              record.getdevice()}),
                 QStringList({"Lyon", "Ann Lee", "Bob", "21", "40 %", "100", "P7", "Leica M3", "700123",
                              "Tester 3"}));
        QCOMPARE(QList<int>({record.getidprotocol(), record.gettestunit(), record.getinterpretation(),
                             record.getmatchingmode(), record.getnbexceptions()}),
                 QList<int>({7, 42, 1, 2, 3}));
        // 2.5 is exactly representable in float, so an exact comparison holds.
        QCOMPARE(record.gettolerance(), 2.5f);
    }

    void renewed()
    {
        const QDateTime first(QDate(2024, 3, 1), QTime(8, 0, 0));
        // With the clock fixed at 08:00, advancing it by 60000 must move the renewed dates by 60
        // seconds, which the comparisons below expect.
        mv::setfixedclock(first);
        renewrestorinfo();
        // Set between the two renewals; the empty camera expected afterwards shows that a renewal
        // replaces the record and keeps none of its fields.
        restorinfo->setcamera("kept?");
        mv::advanceclock(60000);
        renewrestorinfo();
        renewtestinfo();
        // Cleared before the comparisons, since a failing QCOMPARE returns from the slot and would
        // skip any later clear, leaving the fixed clock in place for other tests.
        mv::clearfixedclock();
        QCOMPARE(restorinfo->getthedate(), first.addSecs(60));
        QVERIFY(restorinfo->getcamera().isEmpty());
        QCOMPARE(testinfo->getthedate(), first.addSecs(60));
        freerestorinfo();
        freetestinfo();
        // Both frees must leave their pointers null, not dangling.
        QVERIFY(!restorinfo && !testinfo);
    }
};

QTEST_GUILESS_MAIN(TestMainTestRecords)
#include "tst_maintestrecords.moc"
