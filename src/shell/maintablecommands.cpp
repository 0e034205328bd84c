// The commands that build the program's tables in builddatabase: all of them, one
// of them, or the default protocols. The database is created when missing and used;
// the session goes back to the connected database however the command ends.

#include "mainform.h"

#include "dataaccess.h"
#include "dataaccessdatabasescope.h"
#include "dialogs.h"
#include "mainserverrequired.h"
#include "msgcatalog.h"

#include <algorithm>
#include <iterator>

namespace {

// One table's statements and the data module's routine for each.
struct TTableBuild {
    TMysqlTable table;
    SqlStatement (*create)();
    SqlStatement (*drop)();
    bool (TDataModule1::*execcreate)(const SqlStatement &);
    bool (TDataModule1::*execdrop)(const SqlStatement &);
};

// In the order the all-tables command creates them.
const TTableBuild builds[] = {
    {TMysqlTable::cameras, &TMySQLSyntax::createcameras, &TMySQLSyntax::dropcameras,
     &TDataModule1::execcreatecameras, &TDataModule1::execdropcameras},
    {TMysqlTable::tests, &TMySQLSyntax::createtests, &TMySQLSyntax::droptests,
     &TDataModule1::execcreatetests, &TDataModule1::execdroptests},
    {TMysqlTable::testers, &TMySQLSyntax::createtesters, &TMySQLSyntax::droptesters,
     &TDataModule1::execcreatetesters, &TDataModule1::execdroptesters},
    {TMysqlTable::owners, &TMySQLSyntax::createowners, &TMySQLSyntax::dropowners,
     &TDataModule1::execcreateowners, &TDataModule1::execdropowners},
    {TMysqlTable::protocols, &TMySQLSyntax::createprotocols, &TMySQLSyntax::dropprotocols,
     &TDataModule1::execcreateprotocols, &TDataModule1::execdropprotocols},
};

const TTableBuild &buildof(TMysqlTable table)
{
    return *std::find_if(std::begin(builds), std::end(builds),
                         [table](const TTableBuild &build) { return build.table == table; });
}

// Either statement failing raises, so no table statement ever reaches the connected
// database.
void usebuilddatabase(TDataModule1 &module)
{
    module.execcreatedatabase(TMySQLSyntax::createdatabase(builddatabase));
    module.execusedatabase(TMySQLSyntax::usedatabase(builddatabase));
}

bool insertprotocols(TDataModule1 &module)
{
    return module.execinsertprotocols(TMySQLSyntax::insertdefaultprotocols());
}

// The steps that succeeded: the five creations and the insertion of the protocols.
int createalltables(TDataModule1 &module)
{
    const TDatabaseScope scope(module);
    usebuilddatabase(module);
    int succeeded = 0;
    for (const TTableBuild &build : builds)
        succeeded += (module.*build.execcreate)(build.create()) ? 1 : 0;
    return succeeded + (insertprotocols(module) ? 1 : 0);
}

// Dropped and created anew; the protocols get their rows again.
bool rebuildtable(TDataModule1 &module, const TTableBuild &build)
{
    const TDatabaseScope scope(module);
    usebuilddatabase(module);
    (module.*build.execdrop)(build.drop());
    const bool created = (module.*build.execcreate)(build.create());
    if (build.table == TMysqlTable::protocols)
        insertprotocols(module);
    return created;
}

void rebuildtablecommand(TMysqlTable table)
{
    if (!serverrequired())
        return;
    const bool created = rebuildtable(*DataModule1, buildof(table));
    mv::showmessage(msgtext(created ? 243 : 244) + QLatin1Char(' ') + tablename(table));
}

// The statement is shown with an OK button and runs once it is pressed.
bool confirmrequest(const QString &label, const SqlStatement &statement)
{
    return mv::dialogs().question(label + statement.text, {mv::DialogButton::Ok})
           == mv::DialogButton::Ok;
}

} // namespace

void TMainform::mnualltablesClick()
{
    if (!serverrequired())
        return;
    const int succeeded = createalltables(*DataModule1);
    mv::showmessage(succeeded == 6 ? msgtext(245) + QStringLiteral(" in : ") + builddatabase : msgtext(246));
}

void TMainform::mnutestertableClick() { rebuildtablecommand(TMysqlTable::testers); }

void TMainform::mnuownertableClick() { rebuildtablecommand(TMysqlTable::owners); }

void TMainform::mnucamerastableClick() { rebuildtablecommand(TMysqlTable::cameras); }

void TMainform::mnuprotocolstableClick() { rebuildtablecommand(TMysqlTable::protocols); }

void TMainform::mnutesttableClick() { rebuildtablecommand(TMysqlTable::tests); }

void TMainform::mnupopulateprotocolstableClick()
{
    if (!serverrequired())
        return;
    const TDatabaseScope scope(*DataModule1);
    const SqlStatement use = TMySQLSyntax::usedatabase(builddatabase);
    if (confirmrequest(QStringLiteral("request 2 : "), use))
        DataModule1->execusedatabase(use);
    const SqlStatement insert = TMySQLSyntax::insertdefaultprotocols();
    if (confirmrequest(QStringLiteral("request 5 : "), insert))
        DataModule1->execinsertprotocols(insert);
}
