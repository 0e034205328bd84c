#pragma once
// The rows a report's master data band runs over, in order: a cursor with the
// moves of a query, so a query or a list can stand behind it.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <algorithm>

namespace mv {

class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;
    // Moves to the first row; false when there is none.
    virtual bool first() = 0;
    // Moves to the next row; false after the last (no row is current then).
    virtual bool next() = 0;
    // A field of the current row; an invalid QVariant when there is no such field
    // or no current row.
    virtual QVariant value(const QString &field) const = 0;
};

// Rows held in a list, one map of field name to value per row.
class ReportRowList final : public ReportDataSource {
public:
    explicit ReportRowList(QList<QVariantMap> rows = {}) : rows(std::move(rows)) {}
    bool first() override { return (current = 0) < rows.size(); }
    bool next() override
    {
        current = std::min(current + 1, rows.size());
        return current < rows.size();
    }
    QVariant value(const QString &field) const override
    {
        return current >= 0 && current < rows.size() ? rows[current].value(field) : QVariant();
    }

private:
    QList<QVariantMap> rows;
    qsizetype current = -1;
};

} // namespace mv
