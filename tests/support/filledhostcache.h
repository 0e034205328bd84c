#pragma once
// Host caches of a chosen size, to meet the file's limit.

#include <QStringList>

// Distinct hosts, all of 254 characters but the last, whose cache file takes exactly
// the bytes given (at least 2).
QStringList hostsfilling(qint64 bytes);
