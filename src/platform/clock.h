#pragma once
// "Now" of the program, fixed by tests where a moment lands in a file name, log or record.

#include <QDateTime>

namespace mv {

QDateTime now();
// Tests: every later now() returns this moment (advanced by advanceclock).
void setfixedclock(const QDateTime &moment);
void advanceclock(qint64 milliseconds);
void clearfixedclock();

// Local times from the system's zone file, named once at start: with TZ unset the C
// library looks at that file again for each local time it converts, and reading the
// tests converts one per row. A TZ already set is kept.
void namelocalzone();

} // namespace mv
