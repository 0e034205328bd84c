#pragma once
// Places a window on the primary screen by the rules of centerformposition and
// centerform2position (utilities).

class QWidget;

void centerform(QWidget &form);
void centerform2(QWidget &form);
