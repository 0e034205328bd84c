#pragma once
// The MySQL data module on a scratch database of the sandbox, in one MySQL version
// mode (56 or 57, the "mode" column of a test's data table). The settings point at
// the scratch database with the admin account; the program-wide state of the module
// is reset on both ends.

#include "dataaccess.h"
#include "mainsettings.h"
#include "scratchdatabase.h"
#include "scripteddialogs.h"

#include <memory>

class DataModuleFixture {
public:
    // The prefix starts the scratch database's name (ScratchDatabase).
    DataModuleFixture(const SandboxAccount &account, int mode, const QString &prefix = QStringLiteral("mvt"));
    ~DataModuleFixture();

    // The five tables made by the catalogue's statements, with the given engine.
    bool createtables(TTableEngine engine = TTableEngine::innodb);
    // Rows for the table tests: owners 1-3, testers 1-3, cameras 1-3 (camera 3 with
    // owner 9, who does not exist), tests 1-3, the ten default protocols.
    bool filltables();
    // Connects the connection of the mode with the stored settings.
    bool connect();
    // Connects the connection of the mode anew as the account instead of the admin.
    bool connectas(const QString &user, const QString &password);
    // The five tables with their rows, and connected.
    bool filledandconnected() { return createtables() && filltables() && connect(); }
    mv::DbConnection &connection();
    // The names "show tables" gives on the mode's connection query.
    QStringList showtables();
    int count(const QString &table, const QString &condition) const;
    // The server's id of the mode connection's session; 0 without one.
    qlonglong sessionid();
    // Ends the server session of the mode's connection, as a lost network would.
    bool killsession();

    ScratchDatabase scratch;
    TInitData settings;
    ScriptedDialogs dialogs;
    TDataModule1 *module;
    int mode;
};

// Adds the column "mode" and returns the two modes to give each row.
QList<int> addmodecolumn();
// Adds the column "mode" and one row per mode, named after it.
void addmoderows();

// Inside a test function whose data has the column "mode": the fixture of that mode
// (the test is skipped, or fails under CI, without the sandbox).
#define DATAMODULE_FIXTURE(fixture)                                                       \
    QFETCH(int, mode);                                                                    \
    REQUIRE_SANDBOX(fixture##account);                                                    \
    DataModuleFixture fixture(fixture##account, mode)
