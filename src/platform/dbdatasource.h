#pragma once
// The data source of a query: the table model that grids and mapped edits show.
// It follows the query (its rows, its values, its current row); values set
// through it become the query's pending changes. Values are shown as texts,
// numbers with ".", date-times as "yyyy-MM-dd hh:mm:ss", whatever the locale.

#include "dbquery.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace mv {

class DbDataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    DbDataSource(const QString &objectname, DbQuery *query, QObject *parent = nullptr);

    DbQuery *query() const { return dataset; }
    void setquery(DbQuery *query);

    // The column of a field by its name (case-insensitive); -1 when it has none.
    int fieldcolumn(const QString &fieldname) const;
    int currentrow() const;
    // Moves the query's cursor (a grid's click).
    void setcurrentrow(int row);
    // The value of the row as it was read, shown as data() shows values.
    QVariant original(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // A value as data() shows it; none for a null.
    static QVariant shown(const QVariant &value);

signals:
    // The query's cursor moved, or the rows under it changed (-1: no row).
    void currentrowchanged(int row);

private:
    void follow(DbQuery *query);

    QPointer<DbQuery> dataset;
};

} // namespace mv
