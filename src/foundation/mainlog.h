#pragma once
// The main log "mirevolanta_log.txt" in the current directory: one free-text line per
// event, UTF-8 with "\n" line ends. Writes never raise: they return false.

#include <QString>

inline bool mainlogopen = false;

// Opens the log for appending (a missing file is created). Raises EInOutError when it
// cannot be opened; an existing log is never emptied by a failed open.
bool openmainlog();
// The line and a line end; flushed to the file when flush is 1. False on any error,
// the log not being open included.
bool writemainlog(const QString &line, int flush = 0);
// Flushes and closes; false when that fails or the log was not open.
bool closemainlog();
// Opens the log when it is not open, then empties it; it stays open. Raises EInOutError.
void resetmainlog();
// Closes the main log when it is open (the program's end).
void closealllogs();
