// The protocol a stored test is rebuilt under, from its result string's prefix and its
// protocol id.

#include "resultstringprefix.h"

#include <QtTest>

class TestResultstringprefix : public QObject {
    Q_OBJECT
private slots:
    void prefix_data()
    {
        QTest::addColumn<QString>("resultstring");
        QTest::addColumn<int>("idprotocol");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("mismatch");
        QTest::newRow("one digit") << "p3-1000.00:998" << 3 << "p3" << 3 << false;
        QTest::newRow("two digits") << "p10-supra-32000.00:n/t" << 10 << "p10" << 10 << false;
        // The protocol always follows the id here: a prefix number that differs from the id sets
        // mismatch but does not change the protocol.
        QTest::newRow("id wins over the prefix") << "p3-1000.00:998" << 4 << "p3" << 4 << true;
        // Id 11 with a p1 prefix yields protocol 1 and no mismatch, unlike "p1 under protocol 2",
        // which keeps 2 and flags the mismatch.
        QTest::newRow("default protocol writes p1") << "p1-1000.00:998" << 11 << "p1" << 1 << false;
        QTest::newRow("p1 under protocol 2") << "p1-1000.00:998" << 2 << "p1" << 2 << true;
        QTest::newRow("no prefix, id 3") << "1000.00:998" << 3 << "" << 3 << false;
        // An empty string under id 11 yields protocol 0, while under id 10 it keeps 10.
        QTest::newRow("empty, id 11") << "" << 11 << "" << 0 << false;
        QTest::newRow("empty, id 10") << "" << 10 << "" << 10 << false;
        QTest::newRow("no number in the prefix") << "px-1000.00:998" << 5 << "px" << 5 << false;
        // Under id 11 a prefix without a number falls to protocol 0, while id 5 keeps 5.
        QTest::newRow("no number, default protocol") << "px-1000.00:998" << 11 << "px" << 0 << false;
        // The dash at index 4 is not accepted as ending a prefix, though it is at index 2 ("p3-")
        // and index 3 ("p10-").
        QTest::newRow("dash too late") << "p100-1000.00:998" << 7 << "" << 7 << false;
        QTest::newRow("capital P") << "P3-1000.00:998" << 3 << "" << 3 << false;
        // An id of 0 still becomes the protocol and is flagged as a mismatch against p3.
        QTest::newRow("id outside 1..11") << "p3-1000.00:998" << 0 << "p3" << 0 << true;
        QTest::newRow("just the prefix") << "p7-" << 7 << "p7" << 7 << false;
    }
    void prefix()
    {
        QFETCH(QString, resultstring);
        QFETCH(int, idprotocol);
        QFETCH(QString, prefix);
        QFETCH(int, protocol);
        QFETCH(bool, mismatch);
        // resultprefix returns the prefix it read, the protocol it settled on and whether the two
        // disagree; all three are compared for every row.
        const TResultprefix read = resultprefix(resultstring, idprotocol);
        QCOMPARE(read.prefix, prefix);
        QCOMPARE(read.protocol, protocol);
        QCOMPARE(read.mismatch, mismatch);
    }
};

QTEST_APPLESS_MAIN(TestResultstringprefix)
#include "tst_resultstringprefix.moc"
