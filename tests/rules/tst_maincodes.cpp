// The interpretation-mode, form-kind and account-lookup mappers.

#include "maincodes.h"

#include <QtTest>

class TestMaincodes : public QObject {
    Q_OBJECT
private slots:
    // Codes 2 and -1 sit on either side of the two known codes, and both must map to "err" for
    // mode and kind and to no user.
    void codes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("userexists");
        QTest::newRow("0") << 0 << "old" << "std" << false;
        QTest::newRow("1") << 1 << "new" << "ext" << true;
        QTest::newRow("2") << 2 << "err" << "err" << false;
        QTest::newRow("-1") << -1 << "err" << "err" << false;
    }
    void codes()
    {
        QFETCH(int, code);
        QFETCH(QString, mode);
        QFETCH(QString, kind);
        QFETCH(bool, userexists);
        // Resetting text to "before" ahead of each mapper means a mapper that leaves text
        // untouched fails the compare instead of passing on the previous result.
        QString text = "before";
        oldnewcode(code, text);
        QCOMPARE(text, mode);
        text = "before";
        stdextcode(code, text);
        QCOMPARE(text, kind);
        QCOMPARE(userexistsflag(code), userexists);
    }
};

QTEST_GUILESS_MAIN(TestMaincodes)
#include "tst_maincodes.moc"
