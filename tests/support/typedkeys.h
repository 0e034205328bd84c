#pragma once
// Text typed key by key into a widget, as a user types it: each character one key
// press and release, non-ASCII characters included.

#include <QString>

class QWidget;

void typekeys(QWidget *target, const QString &text);
