#pragma once
// The program's objects in the order of their creation: the main window first, then
// the MySQL data module, then the local store. The main window frees the data modules
// when it closes; whoever made the objects frees the window after the message loop.

void createprogram();
// Frees the main window (after its close).
void freeprogram();
