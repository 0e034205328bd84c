#pragma once
// Grants for an account of its own on the sandbox: select on the scratch database (so
// that it can connect to it) and each "privileges|object" of the list.

#include "scratchdatabase.h"

#include <QStringList>

bool grantaccount(const ScratchAccount &account, const ScratchDatabase &scratch, const QStringList &grants);

// Each "privileges|object" of the list granted to the account, "`db`" in an object
// standing for the scratch database.
bool grantobjects(const ScratchAccount &account, const ScratchDatabase &scratch, const QStringList &grants);
