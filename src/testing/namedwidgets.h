#pragma once
// Widgets (and timers) made with their object name, by which the windows and the
// tests find them.

#include <QComboBox>
#include <QLabel>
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

inline QLabel *namedlabel(QWidget &parent, const QString &name, const QString &caption = {})
{
    auto *label = named<QLabel>(parent, name);
    label->setText(caption);
    return label;
}

// A list as wide as the given number of characters, not as its longest item: an item
// as long as a whole file would make the window wider than any screen.
inline QComboBox *namedchoice(QWidget &parent, const QString &name, int characters)
{
    auto *combo = named<QComboBox>(parent, name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(characters);
    return combo;
}
