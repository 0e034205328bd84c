#pragma once
// Label and edit pairs in a grid, as the account windows lay them out: the label is
// the edit's buddy, and both are enabled or disabled together.

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

// A new row of the grid: the label with its caption, then the edit; both made with
// their object names.
void addlabelledinput(QWidget &window, QGridLayout &grid, QLabel *&label, QLineEdit *&edit,
                      const char *labelname, const char *editname, const char *caption);
void enablepair(QLabel *label, QLineEdit *edit, bool enabled);
