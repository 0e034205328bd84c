#include "grantedaccount.h"

bool grantaccount(const ScratchAccount &account, const ScratchDatabase &scratch, const QStringList &grants)
{
    bool granted = account.grant(QStringLiteral("SELECT"), QStringLiteral("`%1`.*").arg(scratch.name()));
    for (const QString &grant : grants)
        granted = granted
                  && account.grant(grant.section(QLatin1Char('|'), 0, 0), grant.section(QLatin1Char('|'), 1));
    return granted;
}
