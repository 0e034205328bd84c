/*
 * Opens a named QSQLITE connection on the file and runs one prepared statement, binding the values
 * in order. Each result row becomes one line, and the connection is removed before the lines are
 * returned.
 */
#include "sqlitefile.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

QStringList sqlitelines(const QString &file, const QString &statement, const QVariantList &values)
{
    const QString name = QStringLiteral("sqlitelook");
    QStringList lines;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!db.open())
            lines << QStringLiteral("<error> ") + db.lastError().text();
        QSqlQuery query(db);
        query.prepare(statement);
        for (const QVariant &value : values)
            query.addBindValue(value);
        // The exec is skipped when the open failed. An open error therefore gives a single
        // "<error>" line, and no rows follow it.
        if (db.isOpen() && !query.exec())
            lines << QStringLiteral("<error> ") + query.lastError().text();
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields << query.value(i).toString();
            lines << fields.join(QLatin1Char('|'));
        }
    }
    QSqlDatabase::removeDatabase(name);
    return lines;
}
