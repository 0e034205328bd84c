#pragma once
// A named database connection: its parameters live in the QSqlDatabase of the
// same name; connecting and closing raise DbError; the auto-commit mode and the
// session statements are applied anew at every connection.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace mv {

class DbConnection {
public:
    DbConnection(const QString &name, const QString &driver);
    ~DbConnection();
    DbConnection(const DbConnection &) = delete;
    DbConnection &operator=(const DbConnection &) = delete;

    QString name() const { return connectionname; }
    // The connection's parameters (host, port, user, database, password, options).
    QSqlDatabase database() const;

    // A statement run on every new session, right after connecting.
    void addsessionstatement(const QString &statement) { sessionstatements << statement; }
    void connect();
    void disconnect();
    bool connected() const;
    // Open, and the server answers a statement that does nothing.
    bool answers() const;

    bool autocommit() const { return autocommitting; }
    void setautocommit(bool on);
    void commit();
    void rollback();

    // A statement of ours wrote in the open transaction, which only a commit or a
    // rollback ends; the server undid it itself (a deadlock).
    void notewrite();
    void noteundone() { writing = false; }
    // Ends the open transaction when nothing of ours was written in it, so that the
    // session keeps no snapshot and no table of a reading; a failure is left to the
    // next statement.
    void endreading();

private:
    void applyautocommit();

    void exec(const QString &statement);

    QString connectionname;
    bool autocommitting = true;
    bool writing = false;
    QStringList sessionstatements;
};

} // namespace mv
