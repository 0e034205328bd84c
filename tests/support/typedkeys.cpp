#include "typedkeys.h"

#include <QtTest>

// keyClicks takes ASCII only; the key codes of Latin-1 are the upper-case letters.
void typekeys(QWidget *target, const QString &text)
{
    for (QChar character : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(character.toUpper().unicode()), QString(character),
                            Qt::NoModifier);
}
