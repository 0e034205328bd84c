#pragma once
// One connection set of the local store: a SQLite connection, its transaction and
// its query. A statement is prepared once per text and finished after every use, so
// that no read keeps the file locked for the other sets.

#include "sql.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <map>

class TSQLiteSet {
public:
    TSQLiteSet(QString connectionname, QString drivername);
    ~TSQLiteSet();
    TSQLiteSet(const TSQLiteSet &) = delete;
    TSQLiteSet &operator=(const TSQLiteSet &) = delete;

    const QString connectionname;

    // Points the connection at a database file, closing it first when it is open.
    void setdatabasefile(const QString &path);
    // Opens the connection (the first statement does it too). Throws EDatabaseError,
    // also when the file does not exist: the store never creates one.
    void open();
    void close();
    bool isopen() const;

    // The rows of a selection, each with its fields in column order.
    QList<QVariantList> rows(const SqlStatement &statement);
    // Runs a selection to check that it runs, reading no row.
    void probe(const SqlStatement &statement);
    // Runs a changing statement; the number of rows it changed.
    int execute(const SqlStatement &statement);

    bool transactionactive() const { return intransaction; }
    // Starts the transaction when it is not active (taking the write lock at once).
    void starttransaction();
    // Commits; on failure rolls back and throws EDatabaseError. Ends the transaction.
    void commit();
    // Rolls back when active; never throws.
    void rollback();

private:
    QSqlQuery &run(const SqlStatement &statement);
    QSqlQuery &prepared(const QString &text);

    const QString drivername;
    QSqlDatabase connection;  // invalid until first opened
    QString file;
    std::map<QString, QSqlQuery> queries;
    bool intransaction = false;
};
