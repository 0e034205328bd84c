#pragma once
// The seal of the special log: MD5 of the sealed text with the program's salt appended,
// in lower-case hexadecimal digits whose letters become their character codes.

#include <QString>

// The salt, composed at run time from a masked copy of the build's MIREVOLANTA_SEAL_SALT.
// Never write it into a file or a log.
QString sealsalt();
// Digits only.
QString speciallogseal(const QString &sealedtext);
