// Colour values 0x00BBGGRR on widgets, alike in every palette group.

#include "widgetcolours.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

// Colour values put red in the lowest byte: 0x0050DD50 gives red 0x50, green 0xDD and blue 0x50.
class TestWidgetcolours : public QObject {
    Q_OBJECT
private slots:
    void values_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("sync green") << 0x0050DD50u << QColor(0x50, 0xDD, 0x50);
        QTest::newRow("red in the lowest byte") << 0x000000FFu << QColor(255, 0, 0);
        QTest::newRow("blue in the third byte") << 0x00FF0000u << QColor(0, 0, 255);
        // For 0x005C5CCD the lowest byte gives red 0xCD, and green and blue are both 0x5C.
        QTest::newRow("pale problem") << 0x005C5CCDu << QColor(0xCD, 0x5C, 0x5C);
    }
    void values()
    {
        QFETCH(quint32, value);
        QFETCH(QColor, colour);
        QCOMPARE(mv::bgrcolour(value), colour);
        // The conversion is checked both ways, so the colour turns back into the same value with
        // its top byte zero.
        QCOMPARE(mv::bgrvalue(colour), value);
    }

    void everygroup()
    {
        QLineEdit edit;
        QGroupBox group;
        // The value 0x004763FF gives red 0xFF, green 0x63 and blue 0x47, the colour expected
        // below.
        mv::setfieldcolour(edit, 0x004763FF);
        mv::setareacolour(group, 0x0050DDDD);
        mv::settextcolour(edit, 0x00FFFFFF);
        // Each colour is set the same in all three groups, so an inactive or disabled widget keeps
        // it.
        for (QPalette::ColorGroup state : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QCOMPARE(edit.palette().color(state, QPalette::Base), QColor(0xFF, 0x63, 0x47));
            QCOMPARE(edit.palette().color(state, QPalette::Text), QColor(Qt::white));
            QCOMPARE(group.palette().color(state, QPalette::Window), QColor(0xDD, 0xDD, 0x50));
        }
        // A group box paints its Window colour only with autoFillBackground, and setareacolour
        // turns that on.
        QVERIFY(group.autoFillBackground());
        edit.setEnabled(false);
        // Once disabled, the edit draws with the Disabled group, and its Base is unchanged.
        QCOMPARE(edit.palette().color(edit.palette().currentColorGroup(), QPalette::Base),
                 QColor(0xFF, 0x63, 0x47));
    }

    void reset()
    {
        QLineEdit edit;
        QGroupBox group;
        mv::settextcolour(edit, 0x00FFFFFF);
        mv::setfieldcolour(edit, 0x004763FF);
        // Resetting restores only the field's Base colour, while the white text stays.
        mv::resetfieldcolour(edit);
        const QPalette plain = QApplication::palette(&edit);
        // After the reset the Disabled Base equals the application's Active Base, since every
        // group got the same default.
        QCOMPARE(edit.palette().color(QPalette::Disabled, QPalette::Base),
                 plain.color(QPalette::Active, QPalette::Base));
        QCOMPARE(edit.palette().color(QPalette::Text), QColor(Qt::white)); // the text keeps its colour
        mv::setareacolour(group, 0x0050DDDD);
        // Resetting the group box turns autofill off and gives back the application's Window
        // colour.
        mv::resetcolours(group);
        QVERIFY(!group.autoFillBackground());
        QCOMPARE(group.palette().color(QPalette::Window), QApplication::palette(&group).color(QPalette::Window));
    }
};

QTEST_MAIN(TestWidgetcolours)
#include "tst_widgetcolours.moc"
