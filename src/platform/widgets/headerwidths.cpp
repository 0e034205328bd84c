#include "headerwidths.h"

#include <QHeaderView>
#include <QTableView>

namespace mv {

void widentoheaders(QTableView &grid)
{
    QHeaderView &header = *grid.horizontalHeader();
    for (int section = 0; section < header.count(); ++section) {
        const int needed = header.sectionSizeHint(section);
        if (header.sectionSize(section) < needed)
            header.resizeSection(section, needed);
    }
}

// Connected after the header's own handling of the model, so the widths it resets are
// widened again.
void keepwidetoheaders(QTableView &grid)
{
    widentoheaders(grid);
    QAbstractItemModel *model = grid.model();
    if (!model)
        return;
    const auto widen = [&grid] { widentoheaders(grid); };
    QObject::connect(model, &QAbstractItemModel::modelReset, &grid, widen);
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, &grid, widen);
}

} // namespace mv
