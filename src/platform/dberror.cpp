/*
 * DbError carries a message and a server error number. fromsql builds one from a QSqlError,
 * notconnected marks a closed connection, and report writes the text shown to users.
 */
#include "dberror.h"

#include <QSqlError>

namespace mv {

DbError::DbError(const QString &text, int servercode)
    : std::runtime_error(text.toStdString()), code(servercode), message(text)
{
}

DbError DbError::fromsql(const QSqlError &error, bool secret)
{
    QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    if (secret) {
        const qsizetype quote = text.indexOf('\'');
        // With secret set, the text is cut at its first quote, dropping the quoted part and
        // everything after it: "Access denied for user 'x'..." becomes "Access denied for user".
        if (quote >= 0)
            text = text.left(quote).trimmed();
    }
    // toInt gives 0 for a native code that is empty or not numeric.
    return DbError(text, error.nativeErrorCode().toInt());
}

DbError DbError::notconnected(const QString &text)
{
    DbError error(text);
    error.closed = true;
    return error;
}

QString DbError::report() const
{
    const QString lead = QStringLiteral("Database error : ");
    if (closed)
        return lead + QStringLiteral("the connection to the database is not open");
    if (!hasservercode())
        return lead + message;
    return lead + message + QStringLiteral(" (error ") + QString::number(code) + QLatin1Char(')');
}

} // namespace mv
