#pragma once
// The data module connected as the admin on a scratch database whose name starts
// with "mirevolanta", with the five tables, and an account of its own holding grants
// ("privileges|object", "`db`" the scratch database).

#include "datamodulefixture.h"
#include "grantedaccount.h"

class GrantedModule {
public:
    GrantedModule(const SandboxAccount &server, int mode, const QStringList &grants);

    DataModuleFixture fixture;
    ScratchAccount account;
    bool ready = false;  // tables made, connected and granted
};
