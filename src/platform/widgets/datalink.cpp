/*
 * Ties a DbDataSource to table views and edits. A QDataWidgetMapper maps plain fields to the
 * source's columns, while display fields are written by hand through their user property. A grid's
 * current row and the source's current row follow each other. After a failed statement, keeptyping
 * puts the edits' values back and switches the mapper to manual submit so nothing is written. That
 * state lives in kept, and release clears it whenever a row is shown or the fields are mapped
 * anew.
 */
#include "datalink.h"

#include "headerwidths.h"

#include <QDataWidgetMapper>
#include <QItemSelectionModel>
#include <QMetaProperty>
#include <QSignalBlocker>
#include <QSqlRecord>

namespace mv {

DataLink::DataLink(DbDataSource *source, QObject *parent)
    : QObject(parent), datasource(source), mapper(new QDataWidgetMapper(this))
{
    mapper->setModel(source);
    // With AutoSubmit, an edit's change reaches the model when the edit loses focus, becoming a
    // pending change of the query.
    mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    // A reset follows each new statement whose columns may differ, so the mapping is made anew; a
    // current-row change shows that row.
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
    // A click moves the source's current row; the source's currentrowchanged then calls showrow,
    // which moves the other grids. The datasource is checked because the guarded pointer is null
    // once the source is deleted.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && datasource)
                    datasource->setcurrentrow(current.row());
            });
    grids << grid;
    // Selects the current row in the new grid at once.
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
    // Display fields are not mapped; they are written by hand on each row change.
    showdisplayed(datasource->currentrow());
}

// The columns change with each statement the query opens: the mapping is made
// anew, and an edit whose field the rows lack shows nothing.
void DataLink::mapfields()
{
    // Making the mapping anew drops kept typing and brings back auto submit.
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
        // Without a query or a current row, every display field is cleared.
        const int column = query && row >= 0 ? datasource->fieldcolumn(field.name) : -1;
        if (column < 0) {
            clear(field.edit);
            continue;
        }
        const QMetaProperty property = field.edit->metaObject()->userProperty();
        property.write(field.edit, field.display(query->value(row, column)));
    }
}

// The edits show all they showed; what is kept as unwritten is only what was typed.
bool DataLink::keeptyping(const std::function<bool()> &statement, const std::function<void()> &placecursor,
                          const std::function<void()> &afterfailure)
{
    // Both are taken before the statement runs, since the statement closes the query and the edits
    // lose their values.
    const Typed shown = showing();
    const Typed typed = typing();
    if (statement())
        return true;
    const auto keep = [&] {
        // Moving the cursor shows the row through showrow, which releases; so the values are
        // written back only after that.
        placecursor();
        showvalues(shown);
        kept = typed;
    };
    keep();
    afterfailure();
    // afterfailure may open the rows again, whose reset runs mapfields and drops kept; the cursor
    // and typing are then put back once more.
    if (!kept)
        keep();
    return false;
}

DataLink::Typed DataLink::showing() const
{
    Typed values;
    for (const Field &field : std::as_const(fieldlist))
        if (field.edit)
            values.append({field.edit, field.edit->metaObject()->userProperty().read(field.edit)});
    return values;
}

DataLink::Typed DataLink::typing() const
{
    Typed values;
    const int row = datasource ? datasource->currentrow() : -1;
    // An appended row, or no current row, has no original values, so every field counts as typed.
    const bool appended = row < 0 || datasource->query()->isappended(row);
    for (const Field &field : std::as_const(fieldlist)) {
        if (!field.edit)
            continue;
        const QVariant shown = field.edit->metaObject()->userProperty().read(field.edit);
        const int column = appended ? -1 : datasource->fieldcolumn(field.name);
        // Compared as text, so an edit showing "12" over a stored 12 is not typed.
        if (column < 0 || shown.toString() != datasource->original(row, column).toString())
            values.append({field.edit, shown});
    }
    return values;
}

QList<QWidget *> DataLink::showstored(const QSqlRecord &stored)
{
    QList<QWidget *> typed;
    // Typed edits are skipped so the typing survives.
    for (const auto &[edit, value] : typing())
        typed << edit;
    QList<QWidget *> replaced;
    for (const Field &field : std::as_const(fieldlist)) {
        if (!field.edit || typed.contains(field.edit) || !stored.contains(field.name))
            continue;
        const QVariant value = DbDataSource::shown(stored.value(field.name));
        // The edit's signals are blocked while its value is replaced, so no handler is told.
        const QSignalBlocker quiet(field.edit);
        if (value.isValid())
            field.edit->metaObject()->userProperty().write(field.edit, value);
        else
            clear(field.edit);
        replaced << field.edit;
    }
    return replaced;
}

void DataLink::showtyped(const Typed &values)
{
    showvalues(values);
    kept = values;
}

void DataLink::showvalues(const Typed &values)
{
    // The policy changes first, since a change of submit policy shows the row again and would
    // overwrite the values written next.
    mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    for (const auto &[edit, value] : values)
        if (edit)
            edit->metaObject()->userProperty().write(edit, value);
}

bool DataLink::showagain(const QString &keyfield, const QVariant &key, const std::optional<Typed> &typing)
{
    DbQuery *query = datasource ? datasource->query() : nullptr;
    if (!query || !query->active())
        return false;
    // A null key asks for a new row; a current row that is already appended is kept rather than
    // appending another.
    if (key.isNull()) {
        if (!query->isappended(query->currentrow()))
            query->append();
    } else if (const int row = rowholding(keyfield, key); row >= 0) {
        query->moveto(row);
    } else {
        // The key is gone: the cursor goes to the first row and false is returned.
        query->first();
        return false;
    }
    if (typing)
        showtyped(*typing);
    else
        showcurrent();
    return true;
}

int DataLink::rowholding(const QString &keyfield, const QVariant &key) const
{
    const int column = datasource->fieldcolumn(keyfield);
    const DbQuery *query = datasource->query();
    // A linear scan compared as text, returning the first row that holds the key; a missing key
    // field gives -1 at once.
    for (int row = 0; column >= 0 && row < query->recordcount(); ++row)
        if (query->value(row, column).toString() == key.toString())
            return row;
    return -1;
}

void DataLink::release()
{
    mapper->setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
    kept.reset();
}

void DataLink::clear(QWidget *edit)
{
    const QMetaProperty property = edit->metaObject()->userProperty();
    // Writes a default value of the property's type, such as an empty string for a line edit's
    // text.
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
        // The mapper has no row to show, so the mapped edits are cleared by hand.
        for (const Field &field : std::as_const(fieldlist))
            if (field.edit)
                clear(field.edit);
    }
    showdisplayed(row);
    for (QTableView *grid : std::as_const(grids)) {
        // Grids already on the row are skipped, so no currentRowChanged fires back into the
        // source; deleted grids are null and skipped too.
        if (!grid || grid->currentIndex().row() == row)
            continue;
        if (row < 0)
            grid->selectionModel()->clearCurrentIndex();
        else
            grid->setCurrentIndex(grid->model()->index(row, std::max(grid->currentIndex().column(), 0)));
    }
}

} // namespace mv
