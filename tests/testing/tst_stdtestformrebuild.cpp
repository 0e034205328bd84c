// The stand-alone form's rebuild of stored tests: one window per protocol kept for the
// whole run gives the very rows that a new window per test gives.

#include "clock.h"
#include "maintestrecords.h"
#include "protocolformfixture.h"
#include "sqliteaccess.h"
#include "sqlitefile.h"
#include "stdtestform.h"
#include "testsformresult.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

struct StoredTest {
    int protocol;
    QString resultstring;
};

// Protocols come back with fewer values, none, or under the default protocol.
const QList<StoredTest> stored{
    {3, "p3-1000.00:998|500.00:503|250.00:251|0.98:1.2"},
    {3, "p3-500.00:490"},
    {7, "p7-supra-32000.00:33000|2000.00:2100-infra-1000.00:990|0.12:0.13"},
    {3, "p3-"},
    {11, "p1-1000.00:1001|7.81:8"},
    {1, "p1-3.91:4"},
    {7, "p7-supra-16000.00:16100-infra-0.49:0.5"},
};

// Every column the rebuild writes, row by row in insertion order.
QStringList rowsof(const QString &copy)
{
    return sqlitelines(copy, "SELECT testunit, protocole, nominal, usernominal, minus_1tiers_ev, plus_1tiers_ev,"
                             " measured, inrange FROM newresults ORDER BY idtest");
}

void rebuildtest(Tstdtestfrm &form, int unit)
{
    const StoredTest &test = stored[unit - 1];
    form.setprotocol(test.protocol);
    testinfo->setidprotocol(test.protocol);
    testinfo->settestunit(unit);
    replacecurrenttestresult(speedcounts[test.protocol == 11 ? 1 : test.protocol]);
    currenttestresult->setresultstring(test.resultstring);
    form.cover_insert_testunit();
}

} // namespace

class TestStdtestformRebuild : public QObject {
    Q_OBJECT
    std::unique_ptr<ProtocolFormFixture> fixture;
    QTemporaryDir logfolder;

    // A new rebuild copy filled with the stored tests: by one form, or by a form per test.
    QString rebuilt(bool oneform)
    {
        mv::advanceclock(1);
        if (!DataModule2->createrebuilddb())
            return {};
        auto form = std::make_unique<Tstdtestfrm>(nullptr, QString(32, '0'), logfolder.path() + '/');
        for (int unit = 1; unit <= stored.size(); ++unit) {
            if (!oneform)
                form = std::make_unique<Tstdtestfrm>(nullptr, QString(32, '0'), logfolder.path() + '/');
            rebuildtest(*form, unit);
        }
        DataModule2->commitrebuild();
        return rebuilddbname;
    }

private slots:
    void init()
    {
        fixture = std::make_unique<ProtocolFormFixture>();
        fixture->openstore();
        testinfo = new TTestInfo(QDateTime(QDate(2023, 11, 2), QTime(9, 30, 0)));
        rebuildrunning = true;
        mv::setfixedclock(QDateTime(QDate(2026, 5, 1), QTime(8, 0, 0)));
    }
    void cleanup()
    {
        mv::clearfixedclock();
        rebuildrunning = false;
        fixture.reset();
    }

    void keptwindowsgivethesamerows()
    {
        const QStringList fresh = rowsof(rebuilt(false));
        const QStringList kept = rowsof(rebuilt(true));
        QCOMPARE(fresh.size(), 11 + 11 + 23 + 11 + 10 + 10 + 23);
        QCOMPARE(kept, fresh);
        QCOMPARE(kept.filter(QRegularExpression("^2\\|.*\\|[1-9][0-9.]*\\|$")), QStringList{kept[12]});
        QCOMPARE(kept.filter(QRegularExpression("^4\\|.*\\|0\\|$")).size(), 11);
    }
};

QTEST_MAIN(TestStdtestformRebuild)
#include "tst_stdtestformrebuild.moc"
