#pragma once
// Places a window on the primary screen: by the rules of centerformposition and
// centerform2position (utilities), or in its middle.

class QWidget;

void centerform(QWidget &form);
void centerform2(QWidget &form);
// The window's middle on the middle of the primary screen's free area.
void centreonscreen(QWidget &form);
