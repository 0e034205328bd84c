#include "datalink.h"

#include "headerwidths.h"

#include <QDataWidgetMapper>
#include <QItemSelectionModel>
#include <QMetaProperty>

namespace mv {

DataLink::DataLink(DbDataSource *source, QObject *parent)
    : QObject(parent), datasource(source), mapper(new QDataWidgetMapper(this))
{
    mapper->setModel(source);
    mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    connect(source, &QAbstractItemModel::modelReset, this, &DataLink::mapfields);
    connect(source, &DbDataSource::currentrowchanged, this, &DataLink::showrow);
}

void DataLink::addgrid(QTableView *grid) { bindgrid(grid, datasource); }

void DataLink::addgrid(QTableView *grid, const QList<GridColumn> &columns)
{
    bindgrid(grid, new DbGridColumns(datasource, columns, grid));
}

// The grid's rows are the data source's rows, whatever columns it shows; no caption of
// its columns is cut.
void DataLink::bindgrid(QTableView *grid, QAbstractItemModel *model)
{
    grid->setModel(model);
    keepwidetoheaders(*grid);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && datasource)
                    datasource->setcurrentrow(current.row());
            });
    grids << grid;
    showrow(datasource->currentrow());
}

void DataLink::addfield(QWidget *edit, const QString &fieldname)
{
    fieldlist << Field{edit, fieldname};
    mapfields();
    showrow(datasource->currentrow());
}

void DataLink::addfield(QWidget *edit, const QString &fieldname, Display display)
{
    displayedlist << Field{edit, fieldname, std::move(display)};
    showdisplayed(datasource->currentrow());
}

// The columns change with each statement the query opens: the mapping is made
// anew, and an edit whose field the rows lack shows nothing.
void DataLink::mapfields()
{
    release();
    mapper->clearMapping();
    for (const Field &field : std::as_const(fieldlist)) {
        if (!field.edit)
            continue;
        const int column = datasource->fieldcolumn(field.name);
        if (column >= 0)
            mapper->addMapping(field.edit, column);
        else
            clear(field.edit);
    }
    showdisplayed(datasource->currentrow());
}

void DataLink::showdisplayed(int row)
{
    const DbQuery *query = datasource ? datasource->query() : nullptr;
    for (const Field &field : std::as_const(displayedlist)) {
        if (!field.edit)
            continue;
        const int column = query && row >= 0 ? datasource->fieldcolumn(field.name) : -1;
        if (column < 0) {
            clear(field.edit);
            continue;
        }
        const QMetaProperty property = field.edit->metaObject()->userProperty();
        property.write(field.edit, field.display(query->value(row, column)));
    }
}

bool DataLink::keeptyping(const std::function<bool()> &statement, const std::function<void()> &afterfailure)
{
    const Typed before = typed();
    if (statement())
        return true;
    afterfailure();
    showtyped(before);
    return false;
}

DataLink::Typed DataLink::unwritten() const
{
    return mapper->submitPolicy() == QDataWidgetMapper::ManualSubmit ? typed() : Typed();
}

DataLink::Typed DataLink::typed() const
{
    Typed values;
    for (const Field &field : std::as_const(fieldlist))
        if (field.edit)
            values.append({field.edit, field.edit->metaObject()->userProperty().read(field.edit)});
    return values;
}

void DataLink::showtyped(const Typed &values)
{
    mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    for (const auto &[edit, value] : values)
        if (edit)
            edit->metaObject()->userProperty().write(edit, value);
}

void DataLink::release() { mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit); }

void DataLink::clear(QWidget *edit)
{
    const QMetaProperty property = edit->metaObject()->userProperty();
    property.write(edit, QVariant(property.metaType()));
}

void DataLink::showrow(int row)
{
    if (!datasource)
        return;
    release();
    if (row >= 0) {
        mapper->setCurrentIndex(row);
    } else {
        for (const Field &field : std::as_const(fieldlist))
            if (field.edit)
                clear(field.edit);
    }
    showdisplayed(row);
    for (QTableView *grid : std::as_const(grids)) {
        if (!grid || grid->currentIndex().row() == row)
            continue;
        if (row < 0)
            grid->selectionModel()->clearCurrentIndex();
        else
            grid->setCurrentIndex(grid->model()->index(row, std::max(grid->currentIndex().column(), 0)));
    }
}

} // namespace mv
