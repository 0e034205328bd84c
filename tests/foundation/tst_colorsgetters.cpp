// The strong and pale colours derived from the three result colours.

#include "colorsgetters.h"
#include "mainresultcolors.h"
#include "settingsfixture.h"

#include <QtTest>

class TestColorsGetters : public QObject {
    Q_OBJECT

    static QList<int> sixcolors()
    {
        // Lists the six colours in the same order as the expected column: the strong in-range,
        // alert and problem colours, then their pale forms.
        return {inrangecolor(), alertcolor(), problemcolor(),
                inrangelightcolor(), alertlightcolor(), problemlightcolor()};
    }

private slots:
    void derived_data()
    {
        QTest::addColumn<QList<int>>("colors");   // in range, alert, problem
        QTest::addColumn<QList<int>>("expected"); // strong three, then pale three
        // Each row sets the three strong colours through setall and expects six packed values,
        // with red in the low byte (see palefromthecomponents).
        QTest::newRow("defaults") << QList<int>{0x008000, 0x00FFFF, 0x0000FF}
                                  << QList<int>{0x00FC7C, 0x00A5FF, 0x4763FF, 0x32CD32, 0x2FFFAD, 0x5C5CCD};
        QTest::newRow("problem $000080")
            << QList<int>{0x008000, 0x00FFFF, 0x000080}
            << QList<int>{0x00FC7C, 0x00A5FF, 0x000080, 0x32CD32, 0x2FFFAD, 150 * 65536 + 25 * 256 + 153};
        // These rows fit a pale colour that is the strong one with red and green raised by 25 and
        // blue by 150, capped at 255. For example, 0xE7 (231) plus 25 reaches 255, and blue 0x6A
        // (106) plus 150 reaches 255.
        QTest::newRow("components at 231 and blue at 106 reach 255")
            << QList<int>{0x6AE7E7, 0x00E700, 0x6A0000}
            << QList<int>{0x6AE7E7, 0x00E700, 0x6A0000, 0xFFFFFF, 0x96FF19, 0xFF1919};
        QTest::newRow("full components stay 255")
            << QList<int>{0xFFFFFF, 0x00FF00, 0xFF0000}
            << QList<int>{0xFFFFFF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x96FF19, 0xFF1919};
        // The same rise stops one short of the cap: 0xE5 (229) plus 25 gives 0xFE, and 0x68 (104)
        // plus 150 gives 0xFE.
        QTest::newRow("just below the limit")
            << QList<int>{0x68E5E5, 0x000000, 0x000000}
            << QList<int>{0x68E5E5, 0x000000, 0x000000, 0xFEFEFE, 0x961919, 0x961919};
    }
    void derived()
    {
        QFETCH(QList<int>, colors);
        QFETCH(QList<int>, expected);
        // The fixture is created before the colour objects are changed.
        SettingsFixture fixture;
        colorinrange->setall(colors[0]);
        coloralert->setall(colors[1]);
        colorproblem->setall(colors[2]);
        QCOMPARE(sixcolors(), expected);
    }

    void palefromthecomponents()
    {
        SettingsFixture fixture;
        // The packed colour and the components are set apart. The getter returns the setcolor
        // value, while the pale colour follows the components: 10+25=35 (low byte), 20+25=45,
        // 30+150=180.
        colorinrange->setcolor(0x000001);
        colorinrange->setred(10);
        colorinrange->setgreen(20);
        colorinrange->setblue(30);
        QCOMPARE(inrangecolor(), 0x000001);
        QCOMPARE(inrangelightcolor(), 35 + 45 * 256 + 180 * 65536);
    }
};

QTEST_GUILESS_MAIN(TestColorsGetters)
#include "tst_colorsgetters.moc"
