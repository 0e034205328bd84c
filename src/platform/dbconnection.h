#pragma once
// A named database connection: its parameters live in the QSqlDatabase of the
// same name; connecting and closing raise DbError; the auto-commit mode is kept
// across reconnections.

#include <QSqlDatabase>
#include <QString>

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

    void connect();
    void disconnect();
    bool connected() const;

    bool autocommit() const { return autocommitting; }
    void setautocommit(bool on);
    void commit();
    void rollback();

private:
    void applyautocommit();

    QString connectionname;
    bool autocommitting = true;
};

} // namespace mv
