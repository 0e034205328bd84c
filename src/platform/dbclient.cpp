/*
 * Reaches the native MySQL handle through the driver's handle() variant, recognised by its type
 * name, and reads the client's last error code and message from it.
 */
#include "dbclient.h"

#include <QByteArray>
#include <QSqlDriver>
#include <QVariant>
#include <mysql.h>

namespace mv {

st_mysql *mysqlclient(const QSqlDatabase &db)
{
    const QVariant handle = db.isOpen() ? db.driver()->handle() : QVariant();
    const QByteArray type = handle.typeName();
    // Any other driver, or a closed connection whose handle is an empty variant, yields no client.
    if (type != "MYSQL*" && type != "st_mysql*")
        return nullptr;
    return *static_cast<MYSQL *const *>(handle.constData());
}

std::optional<DbError> clienterror(const QSqlDatabase &db)
{
    MYSQL *client = mysqlclient(db);
    if (!client || mysql_errno(client) == 0)
        return std::nullopt;
    return DbError(QString::fromUtf8(mysql_error(client)), int(mysql_errno(client)));
}

} // namespace mv
