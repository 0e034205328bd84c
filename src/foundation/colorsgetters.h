#pragma once
// The colours value fields and backgrounds are painted in, derived from the three
// result colours: the strong set, and the pale set also used by the report. A colour
// left at its default gives a fixed, softer colour.

#include <QtGlobal>

qint32 inrangecolor();
qint32 alertcolor();
qint32 problemcolor();
qint32 inrangelightcolor();
qint32 alertlightcolor();
qint32 problemlightcolor();
