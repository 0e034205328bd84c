// The commands that switch the five tables of the connected database to one storage
// engine. Nothing is reported; an error of the switch reaches the command's guard.

#include "mainform.h"

#include "dataaccess.h"
#include "mainserverrequired.h"

namespace {

// Each table found in the other engine switches all five, so the tables read after
// it answer with the new one.
void switchengine(TDataModule1 &module, TTableEngine engine)
{
    const TTableEngine other = engine == TTableEngine::myisam ? TTableEngine::innodb : TTableEngine::myisam;
    for (TMysqlTable table : {TMysqlTable::testers, TMysqlTable::owners, TMysqlTable::tests,
                              TMysqlTable::protocols, TMysqlTable::cameras}) {
        QString found;
        module.specialstring(TMySQLSyntax::selectengine(tablename(table)), found);
        if (enginefromtext(found) == other)
            module.changeengine(engine);
    }
}

} // namespace

void TMainform::mnumyisamClick()
{
    if (serverrequired())
        switchengine(*DataModule1, TTableEngine::myisam);
}

void TMainform::mnuinnodbClick()
{
    if (serverrequired())
        switchengine(*DataModule1, TTableEngine::innodb);
}
