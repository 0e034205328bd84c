#include "dataaccessdatabasescope.h"

#include "dataaccess.h"

TDatabaseScope::TDatabaseScope(TDataModule1 &module) : module(module)
{
    try {
        module.specialstring(TMySQLSyntax::selectdatabase(), kept);
    } catch (const std::exception &) {
        kept.clear();
    }
}

TDatabaseScope::~TDatabaseScope()
{
    if (kept.isEmpty())
        return;
    try {
        module.execusedatabase(TMySQLSyntax::usedatabase(kept));
    } catch (const std::exception &) {
        // The connection is gone: the next connection chooses its database anew.
    }
}
