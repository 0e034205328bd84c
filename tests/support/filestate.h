#pragma once
// What is in a path, to see it left as it was.

#include <QString>

// Its type and mode, and what a link names or a file holds (read with its user's read
// permission lent for the while); "<none>" when nothing is there.
QString filestate(const QString &path);
