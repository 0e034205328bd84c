#pragma once
// The message catalogue: every caption and most messages of the program, by number,
// in French ("fr"), English ("en") and German ("de"). The texts are compiled in from
// msgcatalog.tsv.

#include "mainsettings.h"

#include <QString>

// The most speeds a camera may have; message 216 ends with it.
inline constexpr int maximumspeeds = 50;

// Sets text to entry number in the language. An unknown language code (letter case
// counts) or number leaves text as it was. Entry 147 ends with the settings' database
// name, entry 216 with maximumspeeds.
void msg(const QString &language, int number, QString &text);

// The catalogue's number of a language code: 33 "fr", 44 "en", 49 "de", 0 otherwise.
quint8 langcode(const QString &language);

// Entry number in the language; empty when the language or the number is unknown.
QString msgtext(int number, const QString &language = currentlanguage);

// The text with its first "," replaced by "."; when there was one, message 163 in
// currentlanguage asks the user to type the point.
QString decimalpoint(const QString &text);
