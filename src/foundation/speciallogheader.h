#pragma once
// The header lines of a new special log: version, opening, locale facts, the program
// digest, the Qt version and the process-wide separators and formats.

#include <QString>

// Two lines: the system and the user locale's language, each with its territory, in
// English ("French (France)").
void loglcids();
// One line: the user locale's language in English.
void loglocaleinfo();
// Every header line, in order; exemd5 is the program file's digest in 32 lower-case
// hexadecimal digits.
void writespeciallogheader(const QString &exemd5);
