/*
 * Drives a window through QTest as a user would, finding its line edits and push buttons by object
 * name. closeby chooses between a button click, the Escape key and a direct close.
 */
#include "formtyping.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

void typeinto(QWidget &window, const QString &edit, const QString &text)
{
    auto *field = window.findChild<QLineEdit *>(edit);
    field->clear();
    QTest::keyClicks(field, text);
}

void press(QWidget &window, const QString &button)
{
    QTest::mouseClick(window.findChild<QPushButton *>(button), Qt::LeftButton);
}

bool closeby(QWidget &window, const QString &way)
{
    if (way == QLatin1String("btnfermer")) {
        auto *button = window.findChild<QPushButton *>(way);
        // A missing or disabled button reports false without any click, so the caller can tell the
        // window was not asked to close.
        if (!button || !button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (way == QLatin1String("escape")) {
        QTest::keyClick(&window, Qt::Key_Escape);
    } else {
        window.close();
    }
    return true;
}
