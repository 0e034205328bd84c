#pragma once
// "Now" of the program, fixed by tests where a moment lands in a file name, log or record.

#include <QDateTime>

namespace mv {

QDateTime now();
// Tests: every later now() returns this moment (advanced by advanceclock).
void setfixedclock(const QDateTime &moment);
void advanceclock(qint64 milliseconds);
void clearfixedclock();

} // namespace mv
