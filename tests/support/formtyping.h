#pragma once
// Typing into a window's edits and pressing its buttons, found by object name.

#include <QString>

class QWidget;

// The edit emptied, then the text typed key by key.
void typeinto(QWidget &window, const QString &edit, const QString &text);
void press(QWidget &window, const QString &button);
