/*
 * The model holds a guarded pointer to a DbQuery. It relays the query's reset, append, remove,
 * value and cursor signals as the matching model notifications, so views follow the query's
 * changes as they happen. Row and column counts and headers come from the query and are empty when
 * there is no query or it is not active. Edits go to the query's setvalue unless they give the
 * same text already shown. shown converts values both for data and for original.
 */
#include "dbdatasource.h"

#include "numbers.h"

#include <QDateTime>

namespace mv {

DbDataSource::DbDataSource(const QString &objectname, DbQuery *query, QObject *parent)
    : QAbstractTableModel(parent)
{
    setObjectName(objectname);
    follow(query);
}

void DbDataSource::setquery(DbQuery *query)
{
    beginResetModel();
    // Only this model's connections to the old query are dropped; the old query's other receivers
    // keep theirs.
    if (dataset)
        disconnect(dataset, nullptr, this, nullptr);
    follow(query);
    endResetModel();
    // The new query's cursor may sit elsewhere, so its row is announced after the reset, or -1
    // when there is no query.
    emit currentrowchanged(currentrow());
}

void DbDataSource::follow(DbQuery *query)
{
    dataset = query;
    if (!query)
        return;
    connect(query, &DbQuery::beforereset, this, &DbDataSource::beginResetModel);
    connect(query, &DbQuery::afterreset, this, &DbDataSource::endResetModel);
    // Each append or remove concerns a single row, so the first and last row passed are the same.
    connect(query, &DbQuery::beforeappend, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(query, &DbQuery::afterappend, this, &DbDataSource::endInsertRows);
    connect(query, &DbQuery::beforeremove, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(query, &DbQuery::afterremove, this, &DbDataSource::endRemoveRows);
    connect(query, &DbQuery::valuechanged, this, [this](int row, int column) {
        emit dataChanged(index(row, column), index(row, column));
    });
    connect(query, &DbQuery::currentrowchanged, this, &DbDataSource::currentrowchanged);
}

int DbDataSource::fieldcolumn(const QString &fieldname) const
{
    // Gives -1 when there is no query or it is not active, as well as when the query has no field
    // of that name.
    return dataset && dataset->active() ? dataset->fieldindex(fieldname) : -1;
}

int DbDataSource::currentrow() const { return dataset ? dataset->currentrow() : -1; }

void DbDataSource::setcurrentrow(int row)
{
    // Rows outside the query's records are ignored, so a click below the last row moves nothing.
    if (dataset && dataset->active() && row >= 0 && row < dataset->recordcount())
        dataset->moveto(row);
}

int DbDataSource::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !dataset || !dataset->active() ? 0 : dataset->recordcount();
}

int DbDataSource::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !dataset || !dataset->active() ? 0 : dataset->fieldcount();
}

QVariant DbDataSource::shown(const QVariant &value)
{
    // A null becomes an invalid variant, which a view draws as an empty cell.
    if (value.isNull())
        return QVariant();
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::Double:
    case QMetaType::Float:
        return shorttext(value.toDouble());
    default:
        return value.toString();
    }
}

QVariant DbDataSource::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return shown(dataset->value(index.row(), index.column()));
}

QVariant DbDataSource::original(int row, int column) const
{
    return shown(dataset->originalvalue(row, column));
}

bool DbDataSource::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    if (data(index, Qt::EditRole).toString() == value.toString())
        return true;  // the same text submitted again (an empty one on a null): no change
    dataset->setvalue(index.row(), index.column(), value);
    return true;
}

QVariant DbDataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !dataset || !dataset->active())
        return QAbstractTableModel::headerData(section, orientation, role);
    return dataset->fieldname(section);
}

Qt::ItemFlags DbDataSource::flags(const QModelIndex &index) const
{
    // Every cell is offered for editing, on top of the base flags.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

} // namespace mv
