#pragma once
// Grid columns at least as wide as their headers: a caption is never cut, a column
// already wider keeps its width.

class QTableView;

namespace mv {

// Each column widened now to the width its header section needs (its caption in the
// header's font, bold where the header draws it so, with the style's margins and sort
// indicator).
void widentoheaders(QTableView &grid);
// The same now, and again whenever the grid's model is reset (a statement with other
// columns puts every column back to the default width) or its captions change.
void keepwidetoheaders(QTableView &grid);

} // namespace mv
