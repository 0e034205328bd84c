#pragma once
// One SQL statement as the program hands it to a query: the text with "?" where a
// value goes, and the values bound there in order. Values are never pasted into
// the text.

#include <QString>
#include <QVariantList>

namespace mv {

struct DbStatement {
    QString text;
    QVariantList values;
    // The text carries a credential written as a literal (account statements):
    // errors of such a statement never quote the server's echo of it.
    bool secret = false;

    DbStatement() = default;
    DbStatement(const QString &sqltext, const QVariantList &boundvalues = {}, bool hassecret = false)
        : text(sqltext), values(boundvalues), secret(hassecret) {}
    DbStatement(const char *sqltext) : text(QString::fromUtf8(sqltext)) {}
};

} // namespace mv
