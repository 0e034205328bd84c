#pragma once
// The buttons of the toolkit's message, question and input boxes ("OK", "Cancel", "Yes",
// "No") in the program's language, from Qt's translations as the system installs them;
// the language set before gives way. English, or a language whose translations are not
// installed, leaves the English texts. The toolkit's other texts are not translated.
//
//     mv::settoolkitlanguage(QStringLiteral("de"));   // "Abbrechen" from then on

#include <QString>

namespace mv {

// False when no translation of the toolkit in that language is installed.
bool settoolkitlanguage(const QString &language);

} // namespace mv
