/*
 * Shows chosen fields of a data source as a flat table, one grid column per GridColumn, in the
 * order given. Each grid column is matched to a source column by its field. That match is rebuilt
 * whenever the source resets. Rows are passed straight through: the source's reset, insert, remove
 * and change signals are forwarded with the same row numbers, so views stay in step. Reading,
 * writing and flags all go through sourceindex, whose invalid answer means the cell shows nothing
 * and cannot be edited.
 */
#include "dbgridcolumns.h"

namespace mv {

DbGridColumns::DbGridColumns(DbDataSource *source, const QList<GridColumn> &columns, QObject *parent)
    : QAbstractTableModel(parent), datasource(source), gridcolumns(columns)
{
    mapcolumns();
    // The map is rebuilt only at modelReset, between begin and end, because the source's columns
    // are known only once its new statement is open.
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, &DbGridColumns::beginResetModel);
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        mapcolumns();
        endResetModel();
    });
    // The source's rows are shown one to one and in order, so its row numbers are reused unchanged
    // under an invalid parent.
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) { beginInsertRows({}, first, last); });
    connect(source, &QAbstractItemModel::rowsInserted, this, &DbGridColumns::endInsertRows);
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { beginRemoveRows({}, first, last); });
    connect(source, &QAbstractItemModel::rowsRemoved, this, &DbGridColumns::endRemoveRows);
    connect(source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topleft, const QModelIndex &bottomright) {
                // Changed source columns are not mapped back. Every grid column of the rows from
                // topleft to bottomright is reported, which also covers a field shown by two grid
                // columns.
                emit dataChanged(index(topleft.row(), 0), index(bottomright.row(), columnCount() - 1));
            });
}

void DbGridColumns::mapcolumns()
{
    sourcecolumns.clear();
    for (const GridColumn &column : std::as_const(gridcolumns))
        sourcecolumns << (column.field.isEmpty() || !datasource ? -1 : datasource->fieldcolumn(column.field));
}

QModelIndex DbGridColumns::sourceindex(const QModelIndex &index) const
{
    // A -1 in the map gives an invalid index, which data, setData and flags each treat as having
    // no cell.
    if (!index.isValid() || !datasource || sourcecolumns[index.column()] < 0)
        return {};
    return datasource->index(index.row(), sourcecolumns[index.column()]);
}

int DbGridColumns::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !datasource ? 0 : datasource->rowCount();
}

int DbGridColumns::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(gridcolumns.size());
}

QVariant DbGridColumns::data(const QModelIndex &index, int role) const
{
    const QModelIndex shown = sourceindex(index);
    return shown.isValid() ? datasource->data(shown, role) : QVariant();
}

bool DbGridColumns::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // flags already refuses invalid, unmapped and read-only cells, so a write reaching the source
    // always carries a valid source index.
    if (!(flags(index) & Qt::ItemIsEditable))
        return false;
    return datasource->setData(sourceindex(index), value, role);
}

QVariant DbGridColumns::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display text comes from the titles. Other roles, vertical headers and
    // sections out of range fall back to the base class.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= gridcolumns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return gridcolumns[section].title;
}

Qt::ItemFlags DbGridColumns::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    // Editability is decided here from the mapping and readonly alone, not from the source's own
    // flags.
    if (!sourceindex(index).isValid() || gridcolumns[index.column()].readonly)
        return base & ~Qt::ItemIsEditable;
    return base | Qt::ItemIsEditable;
}

} // namespace mv
