#pragma once
// The interpretation rules under the current settings: each call reads the
// tolerance of initdata, which must exist.

#include <QtGlobal>

// Verdict 0, 1 or 2.
qint32 oldinterpretation(float measured, float min, float max);
// Verdict 0, 3, 4, 5 or 6.
qint32 newinterpretation(float measured, float min, float max);
