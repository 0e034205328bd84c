#pragma once
// User input as the windowing system delivers it: queued, and handled by the next
// event processing that admits user input. (QTest's key and mouse events are handled
// at once, so they cannot show whether a run holds input back.)

class QWindow;

// A press and release of the key, with no modifier, queued for the window.
void queuekeyclick(QWindow &window, int key);
