#pragma once
// The content of the xy file of a test unit: a graph header, four curve headers, the
// points of the four series, 25 text lines and the markers between them, all numbers
// little-endian, texts in single bytes. n rows give 2409 + 120 x n bytes.

#include "resultchartrows.h"

#include <QByteArray>

QByteArray xyfilecontent(const TUnitResultRows &rows);
