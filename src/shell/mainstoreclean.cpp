#include "mainstoreclean.h"

#include "eventguard.h"
#include "sqliteaccess.h"

#include <QScopeGuard>

namespace {

// The statement of a unit: the catalogue gives its text without the unit's value.
SqlStatement ofunit(SqlStatement statement, const QString &unit)
{
    statement.values << unit.toInt();
    return statement;
}

} // namespace

int counttestunits(TDataModule2 &store, QStringList &list)
{
    store.specialquerylist(TMySQLSyntax::selectalltestunits(), list);
    return int(list.size());
}

// Counted inside one transaction: outside one, SQLite locks and checks the file again
// at every statement. Nothing is changed, so it ends by a rollback.
QStringList emptytestunits(TDataModule2 &store, const QStringList &list, int &count)
{
    store.beginspecial();
    const auto endcounting = qScopeGuard([&] { store.special.rollback(); });
    QStringList empty;
    for (const QString &unit : list) {
        const int rows = store.counttestunitrecords(ofunit(TMySQLSyntax::countmeasuresprefix(), unit));
        const int unmeasured =
            store.countunmeasuredrecords(ofunit(TMySQLSyntax::countunmeasuredprefix(), unit));
        if (rows == unmeasured)
            empty << unit;
    }
    count = int(empty.size());
    return empty;
}

// All or nothing: a unit by unit commit would leave some deleted after a failure.
int deletetestunits(TDataModule2 &store, const QStringList &list)
{
    int deleted = 0;
    bool committed = false;
    mv::guarded(
        [&] {
            store.beginspecial();
            for (const QString &unit : list)
                deleted += store.specialexec(ofunit(TMySQLSyntax::deletetestunitprefix(), unit));
            committed = store.commitspecial();
        },
        [&] { store.special.rollback(); });
    return committed ? deleted : 0;
}
