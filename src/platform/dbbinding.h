#pragma once
// Running a statement's text with its values bound to the "?" placeholders in order.

#include <QString>
#include <QVariantList>

class QSqlQuery;

namespace mv {

// Binds the values to the placeholders of a prepared query, in order. An empty
// text is bound as a text, never as NULL (Qt binds a null QString as NULL).
void bindvalues(QSqlQuery &query, const QVariantList &values);
// Runs the text on the query: executed directly when it binds nothing, prepared and
// bound otherwise. False on a database error (query.lastError()).
bool execbound(QSqlQuery &query, const QString &text, const QVariantList &values);

} // namespace mv
