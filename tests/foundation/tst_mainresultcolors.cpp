// One result colour: its default by kind, the colour a text of the initialisation file
// stands for, and the value and components set apart.

#include "mainresultcolors.h"

#include <QtTest>

class TestMainResultColors : public QObject {
    Q_OBJECT
private slots:
    // Kinds 0, 1 and 2 fall back to 0x008000, 0x00FFFF and 0x0000FF when the text is "0", empty or
    // not a number. A text starting with "$" is read as hexadecimal.
    void colorfromtext_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("color");
        for (int kind : {0, 1, 2}) {
            const int fallback = QList<int>{0x008000, 0x00FFFF, 0x0000FF}[kind];
            QTest::addRow("kind %d, \"0\"", kind) << kind << "0" << fallback;
            QTest::addRow("kind %d, empty", kind) << kind << "" << fallback;
            QTest::addRow("kind %d, blue", kind) << kind << "blue" << fallback;
            QTest::addRow("kind %d, $FF0000", kind) << kind << "$FF0000" << 0xFF0000;
        }
        // 42495 in decimal is 0xA5FF, so plain decimal texts are read too, and "0x" is a second
        // hexadecimal form.
        QTest::newRow("decimal") << 1 << "42495" << 0x00A5FF;
        QTest::newRow("0x") << 2 << "0x000080" << 0x000080;
        QTest::newRow("no range imposed") << 0 << "$1FF0000" << 0x1FF0000;
        QTest::newRow("decimal point") << 0 << "1.5" << 0x008000;
        // Kinds outside 0 to 2 give 0, even for a valid text.
        QTest::newRow("other kind") << 3 << "$FF0000" << 0;
        QTest::newRow("other kind, empty") << -1 << "" << 0;
    }
    void colorfromtext()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(int, color);
        const Tinterpretcolor object(kind);
        QCOMPARE(object.colorfromtext(text), color);
        // colorfromtext returns the colour but does not store it, so the object's value stays 0.
        QCOMPARE(object.getcolor(), 0);
    }

    void valueandcomponentsapart()
    {
        Tinterpretcolor color(0);
        // The value and the three components are kept apart: setcolor leaves the components at 0,
        // and setred, setgreen and setblue leave the value alone.
        color.setcolor(0x123456);
        QCOMPARE(QList<int>({color.getred(), color.getgreen(), color.getblue()}), QList<int>({0, 0, 0}));
        color.setred(7);
        color.setgreen(8);
        color.setblue(9);
        QCOMPARE(color.getcolor(), 0x123456);
        color.setall(0x00A5FF);
        QCOMPARE(color.getcolor(), 0x00A5FF);
        // setall sets both. Red is the low byte, so 0x00A5FF gives red 0xFF = 255, green 0xA5 =
        // 165 and blue 0.
        QCOMPARE(QList<int>({color.getred(), color.getgreen(), color.getblue()}), QList<int>({255, 165, 0}));
    }
};

QTEST_GUILESS_MAIN(TestMainResultColors)
#include "tst_mainresultcolors.moc"
