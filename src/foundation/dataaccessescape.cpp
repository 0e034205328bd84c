#include "dataaccessescape.h"

#include "dberror.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <mysql.h>

namespace {

MYSQL *clienthandle(const QString &connectionname)
{
    const QSqlDatabase db = QSqlDatabase::database(connectionname, false);
    const QVariant handle = db.isOpen() ? db.driver()->handle() : QVariant();
    const QByteArray type = handle.typeName();
    if (type != "MYSQL*" && type != "st_mysql*")
        throw mv::DbError(connectionname + QStringLiteral(": not connected"));
    return *static_cast<MYSQL *const *>(handle.constData());
}

} // namespace

QString clientescaped(const QString &connectionname, const QString &text)
{
    MYSQL *client = clienthandle(connectionname);
    if (!client)
        throw mv::DbError(connectionname + QStringLiteral(": not connected"));
    const QByteArray from = text.toUtf8();
    QByteArray to(2 * from.size() + 1, '\0');
    const unsigned long length = mysql_real_escape_string(client, to.data(), from.constData(), from.size());
    if (length == static_cast<unsigned long>(-1))
        throw mv::DbError(QStringLiteral("the client cannot escape the text"));
    to.truncate(qsizetype(length));
    return QString::fromUtf8(to);
}
