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
