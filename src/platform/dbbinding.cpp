/*
 * execbound chooses between direct execution and prepare-and-bind. bindvalues binds by position,
 * so the i-th value fills the i-th "?", and it turns a null QString into an empty text first.
 */
#include "dbbinding.h"

#include <QSqlQuery>

namespace mv {

void bindvalues(QSqlQuery &query, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &value = values[i];
        const bool nulltext = value.typeId() == QMetaType::QString && value.toString().isNull();
        query.bindValue(i, nulltext ? QVariant(QString(QLatin1String(""))) : value);
    }
}

bool execbound(QSqlQuery &query, const QString &text, const QVariantList &values)
{
    if (values.isEmpty())
        return query.exec(text);
    if (!query.prepare(text))
        return false;
    bindvalues(query, values);
    return query.exec();
}

} // namespace mv
