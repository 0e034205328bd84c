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
        if (quote >= 0)
            text = text.left(quote).trimmed();
    }
    return DbError(text, error.nativeErrorCode().toInt());
}

} // namespace mv
