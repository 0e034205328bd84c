#pragma once
// Whether a grid's header captions show uncut, measured as the style measures a header
// section, apart from the program's own sizing.

#include <QStringList>

class QHeaderView;
class QTableView;

// The width the section needs for its caption: the caption in the header's font (bold
// where the header highlights the sections of a selection, as it then draws them), the
// section's margins and, when shown, the sort indicator.
int headerneeds(const QHeaderView &header, int section);
// The grid's columns narrower than their header needs, each as "caption: width < needed".
QStringList cutheaders(const QTableView &grid);
