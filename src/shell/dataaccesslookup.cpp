/*
 * Runs statements on the data module's special query, each after binding it to connection 5.
 * openbound lets openspecial report a failure; openquiet and execquiet share runquiet, which
 * catches mv::DbError and gives false. isyes and setholds then read the values a look-up returned.
 */
#include "dataaccesslookup.h"

#include "dataaccess.h"
#include "dataaccessprivileges.h"

#include <QStringList>

bool openbound(TDataModule1 &module, const SqlStatement &statement)
{
    module.setqueryconnection(5);
    // openspecial gives true on failure, so its answer is negated.
    return !module.openspecial(statement);
}

namespace {

bool runquiet(TDataModule1 &module, const SqlStatement &statement, void (mv::DbQuery::*run)())
{
    // Binding first makes setsql reach whichever query is in place now.
    module.setqueryconnection(5);
    try {
        module.ZQueryspecial->setsql(statement);
        (module.ZQueryspecial->*run)();
        return true;
    } catch (const mv::DbError &) {
        return false;
    }
}

} // namespace

bool openquiet(TDataModule1 &module, const SqlStatement &statement)
{
    return runquiet(module, statement, &mv::DbQuery::open);
}

bool execquiet(TDataModule1 &module, const SqlStatement &statement)
{
    return runquiet(module, statement, &mv::DbQuery::execute);
}

bool isyes(const QVariant &value)
{
    QString normalised;
    normaliseyn(value.toString(), normalised);
    return normalised == QLatin1String("Y");
}

bool setholds(const QVariant &set, const QString &privilege)
{
    // A value without commas is one member; an empty value is one empty member.
    const QStringList members = set.toString().split(QLatin1Char(','));
    return members.contains(privilege, Qt::CaseInsensitive);
}
