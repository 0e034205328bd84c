#pragma once
// A query on a named connection, in the manner of a data set: opening a statement
// fetches all its rows (so the record count is known), or reading it forward hands
// them on one by one and keeps none; a cursor walks the rows fetched, fields
// are read by name (case-insensitive) or index. Values changed and rows appended
// stay pending until applyupdates writes them to the row's table, or
// cancelupdates drops them. Closing drops them too. Errors raise DbError.

#include "dbstatement.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariant>

#include <functional>

class QSqlQuery;

namespace mv {

class DbQuery : public QObject {
    Q_OBJECT
public:
    explicit DbQuery(const QString &objectname, QObject *parent = nullptr);

    // The connection by its name; empty: none.
    void setconnection(const QString &connectionname);
    QString connection() const { return connectionname; }

    // Setting the statement closes the query.
    void setsql(const DbStatement &statement);
    const DbStatement &sql() const { return statement; }

    void open();      // a statement that returns rows
    // The select opened in place of the rows shown, which are replaced only once it
    // answered: a refused reading leaves the query as it was, its rows, its cursor and
    // its pending changes.
    void openinplace(const DbStatement &select);
    // A statement that returns rows, each handed to eachrow as it is read and kept by
    // none: the query stays closed.
    void readforward(const std::function<void(const QSqlQuery &row)> &eachrow);
    void execute();   // any other statement; the query stays closed
    void close();
    bool active() const { return isopen; }
    int rowsaffected() const { return affected; }

    int recordcount() const { return int(rows.size()); }
    bool isempty() const { return rows.isEmpty(); }

    // The cursor: -1 when there is no row. eof and bof tell that the last move
    // was refused at an end (first sets bof, last sets eof).
    int currentrow() const { return current; }
    void first();
    void last();
    void next();
    void prior();
    void moveto(int row);
    bool eof() const { return ateof; }
    bool bof() const { return atbof; }

    int fieldcount() const { return fields.count(); }
    QString fieldname(int column) const { return fields.fieldName(column); }
    int fieldindex(const QString &name) const { return fields.indexOf(name); }
    // The columns of the open statement with their kinds.
    const QSqlRecord &record() const { return fields; }
    // Fields of the current row.
    QVariant field(int column) const;
    QVariant fieldbyname(const QString &name) const;
    QVariant value(int row, int column) const;
    // The value as the row was read; null in an appended row.
    QVariant originalvalue(int row, int column) const;
    bool isappended(int row) const;

    // Pending changes. An appended row nothing was typed into is not written.
    void setvalue(int row, int column, const QVariant &value);
    void append();   // an empty row at the end, made current
    // The appended rows removed, once the cursor has left them for the row before.
    void dropappended();
    // The values of the row back to what was read; an appended row stays, holding nothing.
    void revertrow(int row);
    // Every row so, the appended ones kept: nothing typed into the rows is pending.
    void revertupdates();
    bool haspendingupdates() const;
    // How many rows the next applyupdates would write.
    int pendingrows() const;
    void applyupdates();
    void cancelupdates();

signals:
    void beforereset();
    void afterreset();
    void beforeappend(int row);
    void afterappend();
    void beforeremove(int row);
    void afterremove();
    void valuechanged(int row, int column);
    void currentrowchanged(int row);

private:
    struct Row {
        QVariantList values;
        QVariantList original;
        bool inserted = false;
        // To be written: for an appended row its typed values, else its changes.
        bool changed(int column) const
        {
            return inserted ? !values[column].isNull() : values[column] != original[column];
        }
        // An appended row starts all null, so one nothing was typed into is not pending.
        bool pending() const { return values != original; }
    };

    QSqlQuery runselect(const DbStatement &select) const;
    void fill(QSqlQuery &query);
    void requireactive() const;
    void requirecolumn(int column) const;
    void requirerow(int row) const;
    void setcurrent(int row);
    void insertrow(int index);
    void updaterow(const Row &row);
    QList<int> changedcolumns(const Row &row) const;
    QString columnname(const QSqlDatabase &db, int column) const;
    QString tableof(const QList<int> &columns) const;
    QList<int> keycolumns(const QSqlDatabase &db, const QString &table) const;

    QString connectionname;
    DbStatement statement;
    bool isopen = false;
    int affected = 0;
    QSqlRecord fields;
    QList<Row> rows;
    int current = -1;
    bool ateof = true;
    bool atbof = true;
};

} // namespace mv
