#include "mainstoreclean.h"

#include "eventguard.h"
#include "sqliteaccess.h"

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

QStringList emptytestunits(TDataModule2 &store, const QStringList &list, int &count)
{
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
