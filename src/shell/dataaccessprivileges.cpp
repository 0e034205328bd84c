/*
 * Reads the connected account and rates how far it may read the grant tables. checkgrantrights
 * splits the "user@host" of currentmysqluser and tries the widest grant first: select on
 * mysql.user, then select on the database mysql, then a select grant on each of three tables. It
 * stops at the first that holds. Each look-up replaces the special query's result, so a value is
 * read right after its open.
 */
#include "dataaccessprivileges.h"

#include "dataaccess.h"
#include "dataaccesslookup.h"

bool yntobool(const QString &text)
{
    const QString lower = text.toLower();
    return lower == QLatin1String("true") || lower == QLatin1String("y");
}

void normaliseyn(const QString &text, QString &result)
{
    const QString lower = text.toLower();
    if (yntobool(lower))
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

// Its look-ups are quiet, as the rights' are: an account that cannot read the grant
// tables gets level -1 without a box at each login.
int checkgrantrights(TDataModule1 &module)
{
    QString account;
    currentmysqluser(module, account);
    const qsizetype at = account.indexOf(QLatin1Char('@'));
    // Without an "@" both parts stay empty, and every look-up runs for an empty user and host.
    const QString user = at < 0 ? QString() : account.left(at);
    const QString host = at < 0 ? QString() : account.mid(at + 1);
    const QString grants = QStringLiteral("mysql");
    int level = 0;
    if (!openquiet(module, TMySQLSyntax::selectuserselectpriv(user, host)))
        level = -1;
    else if (isyes(module.ZQueryspecial->field(0)))
        return 1000;
    if (!openquiet(module, TMySQLSyntax::selectdbselectpriv(user, grants, host)))
        level = -1;
    else if (isyes(module.ZQueryspecial->field(0)))
        return 100;
    const QString tables[] = {QStringLiteral("user"), QStringLiteral("db"), QStringLiteral("tables_priv")};
    // A failure sets -1, but a later look-up that answers resets level to 0, so only a failed last
    // look-up leaves -1. For example: user fails, db answers without select, tables_priv fails,
    // which gives -1.
    for (int position = 1; position <= 3; ++position) {
        if (!openquiet(module, TMySQLSyntax::selecttableselectpriv(user, grants, host, tables[position - 1]))) {
            level = -1;
            continue;
        }
        if (module.ZQueryspecial->field(0).toString().toLower().contains(QLatin1String("select")))
            return 10 * position;
        level = 0;
    }
    return level;
}
