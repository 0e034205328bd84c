#pragma once
// Typing into a window's edits and pressing its buttons, found by object name, and
// closing a window the user's ways.

#include <QString>

class QWidget;

// The edit emptied, then the text typed key by key.
void typeinto(QWidget &window, const QString &edit, const QString &text);
void press(QWidget &window, const QString &button);
// "btnfermer" clicks that button (false when it is disabled), "escape" types Esc, and
// "close button" closes as the title bar's button does.
bool closeby(QWidget &window, const QString &way);
