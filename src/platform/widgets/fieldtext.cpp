/*
 * Sets an edit's text, then puts its cursor back at the start.
 */
#include "fieldtext.h"

#include <QLineEdit>

namespace mv {

void showtext(QLineEdit &edit, const QString &text)
{
    edit.setText(text);
    edit.setCursorPosition(0);
}

} // namespace mv
