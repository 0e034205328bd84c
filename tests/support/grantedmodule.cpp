/*
 * Builds the fixture and its account, then makes the tables, connects and grants in that order; a
 * failed step skips the steps after it and leaves ready false.
 */
#include "grantedmodule.h"

GrantedModule::GrantedModule(const SandboxAccount &server, int mode, const QStringList &grants)
    : fixture(server, mode, QStringLiteral("mirevolanta")), account(fixture.scratch, QStringLiteral("pw-granted-1"))
{
    ready = fixture.createtables() && fixture.connect() && grantobjects(account, fixture.scratch, grants);
}
