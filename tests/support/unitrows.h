#pragma once
// Rows of a test unit as the local store gives them back: one per speed of a
// protocol's table, values rounded to two decimals, every speed measured.

#include "resultchartrows.h"

// Measured times a little off their nominal (0 %, +4 %, -3 % in turn).
TUnitResultRows protocolunitrows(int protocol, const QString &camera);
