// What each verdict code stands for: name, inrange code, three-level class, value.

#include "verdictcodes.h"

#include <QtTest>

class TestVerdictcodes : public QObject {
    Q_OBJECT
private slots:
    void verdicts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");     // "kept": the caller's text stays
        QTest::addColumn<QString>("inrange");
        QTest::addColumn<int>("threelevel");
        QTest::addColumn<float>("value");
        // Code 0 is the only one whose speed value is 1; every other code, known or not, gives 0.
        QTest::newRow("0") << 0 << "ok" << "in" << 0 << 1.0f;
        QTest::newRow("1") << 1 << "alert" << "A" << 1 << 0.0f;
        QTest::newRow("2") << 2 << "problem" << "P" << 2 << 0.0f;
        // Codes 3 and 4 fall into class 1 with the alerts, and codes 5 and 6 into class 2 with the
        // problems.
        QTest::newRow("3") << 3 << "alertxem" << "A-" << 1 << 0.0f;
        QTest::newRow("4") << 4 << "alertxep" << "A+" << 1 << 0.0f;
        QTest::newRow("5") << 5 << "problemxem" << "P-" << 2 << 0.0f;
        QTest::newRow("6") << 6 << "problemxep" << "P+" << 2 << 0.0f;
        // Codes below 0 or above 6 leave the name untouched, give an empty inrange code and class
        // -1.
        QTest::newRow("-1") << -1 << "kept" << "" << -1 << 0.0f;
        QTest::newRow("7") << 7 << "kept" << "" << -1 << 0.0f;
    }
    void verdicts()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(QString, inrange);
        QFETCH(int, threelevel);
        QFETCH(float, value);
        // The text is preset so that a code interpretationname does not know can be seen to leave
        // it as it was.
        QString text = "kept";
        interpretationname(code, text);
        QCOMPARE(text, name);
        QCOMPARE(inrangecode(code), inrange);
        QCOMPARE(verdictclass(code), threelevel);
        QCOMPARE(speedvalue(code), value);
    }
};

QTEST_GUILESS_MAIN(TestVerdictcodes)
#include "tst_verdictcodes.moc"
