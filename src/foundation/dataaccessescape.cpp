/*
 * Looks up the live MySQL client behind a named Qt connection without opening it, then runs the
 * client's own escaping over the UTF-8 bytes of the text.
 */
#include "dataaccessescape.h"

#include "dbclient.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <mysql.h>

QString clientescaped(const QString &connectionname, const QString &text)
{
    MYSQL *client = mv::mysqlclient(QSqlDatabase::database(connectionname, false));
    if (!client)
        throw mv::DbError::notconnected(connectionname + QStringLiteral(": not connected"));
    const QByteArray from = text.toUtf8();
    // Each byte escapes to at most two, plus a terminating zero, so 3 bytes of text need a 7-byte
    // buffer.
    QByteArray to(2 * from.size() + 1, '\0');
    const unsigned long length = mysql_real_escape_string(client, to.data(), from.constData(), from.size());
    if (length == static_cast<unsigned long>(-1))
        throw mv::DbError(QStringLiteral("the client cannot escape the text"));
    to.truncate(qsizetype(length));
    return QString::fromUtf8(to);
}
