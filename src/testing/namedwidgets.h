#pragma once
// Widgets (and timers) made with their object name, by which the windows and the
// tests find them.

#include <QPushButton>
#include <QString>
#include <QWidget>

template <class Widget> Widget *named(QWidget &parent, const QString &name)
{
    auto *widget = new Widget(&parent);
    widget->setObjectName(name);
    return widget;
}

// A button Enter never presses: Enter in an edit is no command.
inline QPushButton *namedbutton(QWidget &parent, const QString &name)
{
    auto *button = named<QPushButton>(parent, name);
    button->setAutoDefault(false);
    return button;
}
