#pragma once
// The MySQL client library behind an open connection of the MySQL driver, for what
// Qt does not expose: the client's escaping, and the error it holds.

#include "dberror.h"

#include <QSqlDatabase>

#include <optional>

struct st_mysql;

namespace mv {

// The client of the open connection; null when it is closed or not a MySQL one.
st_mysql *mysqlclient(const QSqlDatabase &db);
// The error of the client's last call, with its number; none when that call
// succeeded or the connection has no MySQL client.
std::optional<DbError> clienterror(const QSqlDatabase &db);

} // namespace mv
