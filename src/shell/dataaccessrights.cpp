#include "dataaccessrights.h"

#include "dataaccess.h"
#include "dataaccesslookup.h"
#include "dataaccessprivileges.h"

#include <iterator>

namespace {

// The privileges of the flags, in the order of TRightsFlag and of the columns.
const QString flagprivileges[] = {QStringLiteral("select"), QStringLiteral("update"), QStringLiteral("insert"),
                                  QStringLiteral("delete")};

// The four Y/N columns of the first row are the scope's flags; true when select is "Y".
bool readscope(const TDataModule1 &module, TRightsScope scope)
{
    for (int flag = rightselect; flag <= rightdelete; ++flag)
        rightsflags[scope][flag] = yntobool(module.ZQueryspecial->field(flag).toString());
    return isyes(module.ZQueryspecial->field(0));
}

// Global rights, rights on the database, a select grant on one of the tables.
int grantscore(TDataModule1 &module, const SqlStatements &statements)
{
    int score = 0;
    if (!openquiet(module, statements[0]))
        return score - 1;
    if (readscope(module, rightsglobal))
        score += 1000;
    if (!openquiet(module, statements[1]))
        return score - 1;
    if (readscope(module, rightsdatabase))
        score += 100;
    if (!openquiet(module, statements[2]))
        return score - 1;
    if (setholds(module.ZQueryspecial->field(0), flagprivileges[rightselect]))
        score += 10;
    return score;
}

// Each table's grant, first row only; a table that cannot be read ends the reading.
void readtablerights(TDataModule1 &module, const SqlStatements &statements)
{
    const TRightsScope scopes[] = {rightscameras, rightstesters, rightsowners, rightstests, rightsprotocols};
    for (int table = 0; table < int(std::size(scopes)); ++table) {
        if (!openquiet(module, statements[table]))
            return;
        const QVariant set = module.ZQueryspecial->field(0);
        for (int flag = rightselect; flag <= rightdelete; ++flag)
            rightsflags[scopes[table]][flag] = setholds(set, flagprivileges[flag]);
    }
}

} // namespace

int userrights(TDataModule1 &module, const QString &user, const QString &host, const QString &host2,
               const QString &db)
{
    rightsflags = {};
    try {
        SqlStatements statements;
        TMySQLSyntax::privilegequeries(user, host, host2, db, statements);
        const int score = grantscore(module, statements);
        TMySQLSyntax::tableprivilegequeries(user, host, host2, db, statements);
        readtablerights(module, statements);
        return score;
    } catch (const std::exception &) {
        return -10;
    }
}
