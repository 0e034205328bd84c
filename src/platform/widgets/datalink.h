#pragma once
// Binds a window's grids and edits to one data source: the edits show the
// fields of the query's current row, the grids show all rows with the current
// one selected, each column at least as wide as its header, and a click in a grid
// moves the query's cursor. What is typed
// into a grid cell or an edit becomes a pending change of the query (written by
// its applyupdates, dropped by its cancelupdates).
//
//     auto *link = new mv::DataLink(DataModule1->DataSourceowners, this);
//     link->addgrid(DBGrid1, {{"id-owner", "idowner", true}, {"first name", "first_name"}});
//     link->addfield(dbefirstname, "first_name");

#include "dbdatasource.h"
#include "dbgridcolumns.h"

#include <QList>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <optional>

class QDataWidgetMapper;
class QSqlRecord;

namespace mv {

class DataLink : public QObject {
    Q_OBJECT
public:
    DataLink(DbDataSource *source, QObject *parent);

    // Every field of the rows, as the query names them.
    void addgrid(QTableView *grid);
    // The given columns only, in their order.
    void addgrid(QTableView *grid, const QList<GridColumn> &columns);
    // The widget's user property (a line edit's text) shows and edits the field.
    void addfield(QWidget *edit, const QString &fieldname);
    // A field shown in a form of the window's own (the value as the query holds it,
    // a date-time as a QDateTime); the edit is read-only and changes nothing.
    using Display = std::function<QString(const QVariant &)>;
    void addfield(QWidget *edit, const QString &fieldname, Display display);

    // Runs a statement that closes the query, and the edits with it. When it gives
    // false, placecursor puts the cursor back on the statement's row, and the edits show
    // again what they showed before, in place of the row's: what was typed is kept as
    // unwritten, until the cursor moves or the rows are opened anew; meanwhile nothing
    // they show becomes a pending change of the query. Then afterfailure runs (the
    // failure told, the rows opened again, ...); rows it opened again get the cursor and
    // the typing back.
    bool keeptyping(const std::function<bool()> &statement, const std::function<void()> &placecursor,
                    const std::function<void()> &afterfailure);
    using Typed = QList<std::pair<QPointer<QWidget>, QVariant>>;
    // Every edit's value as it shows it.
    Typed showing() const;
    // What the edits show in place of the current row as it was read: the fields that
    // differ from it, every field of an appended row.
    Typed typing() const;
    // What the edits show over the row since a failed statement, which was not written
    // (maybe nothing); none while they show the row.
    std::optional<Typed> unwritten() const { return kept; }
    // Each edit that shows its field as the current row was read shows the field's value
    // in the record instead, its handlers not told: the edits so replaced. The typing
    // stays. (A change of the mapper's submit policy would show the row again.)
    QList<QWidget *> showstored(const QSqlRecord &stored);
    // The edits show those values over the current row, as after a failed statement.
    void showtyped(const Typed &values);
    // The edits show the current row again, giving up what a failed statement left.
    void showcurrent() { showrow(datasource ? datasource->currentrow() : -1); }
    // Once the rows were read again: the row whose key field holds the key made current,
    // or for a null key a new row appended (an appended row already current kept), and
    // the typing shown over it (none: the row as read); false, the cursor on the first
    // row, when no row holds the key.
    bool showagain(const QString &keyfield, const QVariant &key, const std::optional<Typed> &typing);
    // The row whose key field holds the key; -1 when none does.
    int rowholding(const QString &keyfield, const QVariant &key) const;
    DbDataSource *source() const { return datasource; }

private:
    void bindgrid(QTableView *grid, QAbstractItemModel *model);
    void showrow(int row);
    void mapfields();
    void showdisplayed(int row);
    // The edits show the values and submit nothing.
    void showvalues(const Typed &values);
    // The edits submit their changes to the query again.
    void release();
    static void clear(QWidget *edit);

    struct Field {
        QPointer<QWidget> edit;
        QString name;
        Display display = {};
    };
    QPointer<DbDataSource> datasource;
    QDataWidgetMapper *mapper;
    QList<QPointer<QTableView>> grids;
    QList<Field> fieldlist;
    QList<Field> displayedlist;
    std::optional<Typed> kept;
};

} // namespace mv
