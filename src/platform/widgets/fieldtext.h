#pragma once
// Edits filled from code show the start of their text: setText leaves the cursor,
// and so the view of a long text, at its end.

#include <QString>

class QLineEdit;

namespace mv {

void showtext(QLineEdit &edit, const QString &text);

} // namespace mv
