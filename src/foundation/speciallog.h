#pragma once
// The special log "special_log.txt": written anew by each stand-alone test form, closed
// by a seal line "\-/" + seal by which checkspeciallog tells whether it was edited.
// UTF-8 with "\n" line ends; writes never raise.

#include <QString>

inline bool speciallogopen = false;
// Full path of the current special log.
inline QString speciallogpath;
// Every line written to the current special log, joined with ";": the sealed text.
inline QString speciallogtext;

// The program folder + "/" when it is writable, else the program's local data folder
// (created when missing) + "/".
QString speciallogfolder();
// Empties speciallogtext, sets speciallogpath to folder + "special_log.txt" and creates
// the file anew. Raises EInOutError when it cannot be created.
bool openspeciallog(const QString &folder = speciallogfolder());
// Adds the line to speciallogtext (even when the write fails), then writes it; flushed
// when flush is 1. False on a write error or when the log is not open.
bool writespeciallog(const QString &line, int flush = 0);
// Flushes and closes; false when that fails or the log was not open.
bool closespeciallog();
// The closing of a stand-alone test form: the closing line, the seal line (flushed),
// then the log closed. False when one of them fails.
bool sealspeciallog();
// Reads the file at speciallogpath and compares its seal line with the seal of the
// lines before it; seal := the seal computed. A file that cannot be read shows
// "not existing file : " + path and gives false.
bool checkspeciallog(QString &seal);
