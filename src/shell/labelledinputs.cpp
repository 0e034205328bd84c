/*
 * Builds the account windows' label and edit rows: each call appends one row to the grid, so rows
 * follow call order. enablepair switches a label and its edit together.
 */
#include "labelledinputs.h"

#include "namedwidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

void addlabelledinput(QWidget &window, QGridLayout &grid, QLabel *&label, QLineEdit *&edit,
                      const char *labelname, const char *editname, const char *caption)
{
    label = named<QLabel>(window, QLatin1String(labelname));
    label->setText(QLatin1String(caption));
    edit = named<QLineEdit>(window, QLatin1String(editname));
    label->setBuddy(edit);
    const int row = grid.rowCount();
    grid.addWidget(label, row, 0);
    grid.addWidget(edit, row, 1);
}

void enablepair(QLabel *label, QLineEdit *edit, bool enabled)
{
    label->setEnabled(enabled);
    edit->setEnabled(enabled);
}
