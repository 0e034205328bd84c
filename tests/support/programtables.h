#pragma once
// The program's five tables in a scratch database, and rows to read from them.

#include "scratchdatabase.h"
#include "sql.h"

// The five tables made by the catalogue's statements, with the given engine.
bool createprogramtables(const ScratchDatabase &scratch, TTableEngine engine = TTableEngine::innodb);
// Owners 1-3, testers 1-3, cameras 1-3 (camera 3 with owner 9, who does not exist),
// tests 1-3, the ten default protocols.
bool fillprogramtables(const ScratchDatabase &scratch);
