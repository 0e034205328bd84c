#pragma once
// The columns a grid shows of a data source: each a title over a field, in the order
// given, titles taken as they stand. A read-only column, or one whose field the rows
// lack, refuses edits here in the model, so no view can change it.

#include "dbdatasource.h"

#include <QList>
#include <QPointer>

namespace mv {

struct GridColumn {
    QString title;
    QString field;  // matched without regard to case; empty: the column shows nothing
    bool readonly = false;
};

class DbGridColumns final : public QAbstractTableModel {
    Q_OBJECT
public:
    DbGridColumns(DbDataSource *source, const QList<GridColumn> &columns, QObject *parent);

    DbDataSource *source() const { return datasource; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // The data source's columns change with each statement its query opens.
    void mapcolumns();
    QModelIndex sourceindex(const QModelIndex &index) const;

    QPointer<DbDataSource> datasource;
    QList<GridColumn> gridcolumns;
    QList<int> sourcecolumns;  // -1: the field is not in the rows
};

} // namespace mv
