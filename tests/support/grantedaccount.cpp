/*
 * Grants privileges to a scratch account. grantaccount first adds SELECT on the whole scratch
 * database, then grantobjects applies each entry of the list.
 */
#include "grantedaccount.h"

#include "sql.h"

bool grantaccount(const ScratchAccount &account, const ScratchDatabase &scratch, const QStringList &grants)
{
    return account.grant(QStringLiteral("SELECT"), QStringLiteral("`%1`.*").arg(scratch.name()))
           && grantobjects(account, scratch, grants);
}

bool grantobjects(const ScratchAccount &account, const ScratchDatabase &scratch, const QStringList &grants)
{
    bool granted = true;
    for (const QString &grant : grants) {
        // Everything after the first '|' is the object. For example, "INSERT|`db`.t" grants INSERT
        // on the quoted scratch database name followed by ".t".
        QString object = grant.section(QLatin1Char('|'), 1);
        object.replace(QStringLiteral("`db`"), quotedidentifier(scratch.name()));
        // Once one grant fails, && skips account.grant for every remaining entry, and the result
        // stays false.
        granted = granted && account.grant(grant.section(QLatin1Char('|'), 0, 0), object);
    }
    return granted;
}
