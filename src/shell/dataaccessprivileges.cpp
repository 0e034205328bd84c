#include "dataaccessprivileges.h"

#include "dataaccess.h"

namespace {

bool yes(const QVariant &value)
{
    QString normalised;
    normaliseyn(value.toString(), normalised);
    return normalised == QLatin1String("Y");
}

// Each look-up runs on a bound special query: after a failed one the module has put
// a fresh, unbound query in its place.
bool openbound(TDataModule1 &module, const SqlStatement &statement)
{
    module.setqueryconnection(5);
    return !module.openspecial(statement);
}

} // namespace

void normaliseyn(const QString &text, QString &result)
{
    const QString lower = text.toLower();
    if (lower == QLatin1String("true") || lower == QLatin1String("y"))
        result = QStringLiteral("Y");
    else if (lower == QLatin1String("false") || lower == QLatin1String("n") || lower.isEmpty())
        result = QStringLiteral("N");
}

void currentmysqluser(TDataModule1 &module, QString &account)
{
    account.clear();
    if (openbound(module, TMySQLSyntax::selectcurrentuser()))
        account = module.ZQueryspecial->field(0).toString();
}

int checkgrantrights(TDataModule1 &module)
{
    QString account;
    currentmysqluser(module, account);
    const qsizetype at = account.indexOf(QLatin1Char('@'));
    const QString user = at < 0 ? QString() : account.left(at);
    const QString host = at < 0 ? QString() : account.mid(at + 1);
    const QString grants = QStringLiteral("mysql");
    int level = 0;
    if (!openbound(module, TMySQLSyntax::selectuserselectpriv(user, host)))
        level = -1;
    else if (yes(module.ZQueryspecial->field(0)))
        return 1000;
    if (!openbound(module, TMySQLSyntax::selectdbselectpriv(user, grants, host)))
        level = -1;
    else if (yes(module.ZQueryspecial->field(0)))
        return 100;
    const QString tables[] = {QStringLiteral("user"), QStringLiteral("db"), QStringLiteral("tables_priv")};
    for (int position = 1; position <= 3; ++position) {
        if (!openbound(module, TMySQLSyntax::selecttableselectpriv(user, grants, host, tables[position - 1]))) {
            level = -1;
            continue;
        }
        if (module.ZQueryspecial->field(0).toString().toLower().contains(QLatin1String("select")))
            return 10 * position;
        level = 0;
    }
    return level;
}
