#include "dataaccessaccounts.h"

#include "dataaccess.h"
#include "dataaccessdatabasescope.h"
#include "dataaccessescape.h"
#include "dataaccesslookup.h"
#include "dialogs.h"
#include "msgcatalog.h"

#include <functional>

namespace {

// The escaping of the connection the special query is bound to, which runs the statements.
SqlEscape moduleescape(TDataModule1 &module)
{
    module.setqueryconnection(5);
    return [connection = module.ZQueryspecial->connection()](const QString &text) {
        return clientescaped(connection, text);
    };
}

// A command whose escaping fails (no connection) fails as a whole.
bool escapedcommand(const std::function<bool()> &command)
{
    try {
        return command();
    } catch (const mv::DbError &) {
        return false;
    }
}

bool execall(TDataModule1 &module, const SqlStatements &statements, qsizetype from)
{
    for (qsizetype index = from; index < statements.size(); ++index)
        if (!execquiet(module, statements[index]))
            return false;
    return true;
}

// Statement 1 replaces the account where the server can, statement 2 (its failure
// ignored) keeps an existing one elsewhere; then the grants.
bool runcreation(TDataModule1 &module, const SqlStatements &statements)
{
    if (serverkind(module) == 0) {
        if (!execquiet(module, statements[0]))
            return false;
    } else {
        execquiet(module, statements[1]);
    }
    return execall(module, statements, 2);
}

} // namespace

int serverkindof(const QString &version)
{
    const qsizetype p10 = version.indexOf(QLatin1String("10.")) + 1;
    const qsizetype p5 = version.indexOf(QLatin1String("5.")) + 1;
    if (p10 == 1)
        return p5 == 0 ? 0 : 20;
    if (p5 == 1)
        return p10 == 0 ? 1 : 30;
    return 10;
}

int serverkind(TDataModule1 &module)
{
    if (!openquiet(module, TMySQLSyntax::selectversion()))
        return 100;
    return serverkindof(module.ZQueryspecial->fieldbyname(QStringLiteral("verfield")).toString());
}

int hosttableexists(TDataModule1 &module)
{
    if (!openbound(module, TMySQLSyntax::hosttableexists()))
        return -1;
    return integervalue(module.ZQueryspecial->fieldbyname(QStringLiteral("isexists"))) == 1 ? 1 : 0;
}

bool createuseraccount(TDataModule1 &module, const QString &user, const QString &password, const QString &db)
{
    return escapedcommand([&] {
        SqlStatements statements;
        TMySQLSyntax::createuserstatements(user, password, db, moduleescape(module), statements);
        return runcreation(module, statements);
    });
}

bool createadminaccount(TDataModule1 &module, const QString &user, const QString &password)
{
    return escapedcommand([&] {
        SqlStatements statements;
        TMySQLSyntax::createadminstatements(user, password, moduleescape(module), statements);
        return runcreation(module, statements);
    });
}

bool grantmysqltables(TDataModule1 &module, const QString &user, int &count, bool plain)
{
    count = 0;
    escapedcommand([&] {
        const SqlEscape escape = moduleescape(module);
        for (int kind : {1, 3, 2, 4}) {
            if (kind == 2 && hosttableexists(module) != 1)
                continue;
            if (execquiet(module, TMySQLSyntax::grantmysqltable(user, kind, plain, escape)))
                ++count;
        }
        return true;
    });
    return count > 2;
}

// Its first statement uses the database mysql: the scope brings the session back.
bool revokeuser(TDataModule1 &module, const QString &user)
{
    const TDatabaseScope scope(module);
    return escapedcommand([&] {
        SqlStatements statements;
        TMySQLSyntax::dropuserstatements(user, moduleescape(module), statements);
        return execall(module, statements, 0);
    });
}

bool renameuser(TDataModule1 &module, const QString &oldname, const QString &newname)
{
    return escapedcommand(
        [&] { return execquiet(module, TMySQLSyntax::renameuser(oldname, newname, moduleescape(module))); });
}

int userexists(TDataModule1 &module, const QString &account)
{
    QString user;
    QString host;
    const SqlStatement count = TMySQLSyntax::countuserhost(account, user, host);
    const QString quoted = QLatin1Char('"') + user + QStringLiteral("\"@\"") + host + QLatin1Char('"');
    const mv::DialogButton answer =
        mv::dialogs().question(msgtext(1340) + QStringLiteral(" : ") + quoted,
                               {mv::DialogButton::Yes, mv::DialogButton::No, mv::DialogButton::Cancel});
    if (answer != mv::DialogButton::Yes) {
        mv::showmessage(msgtext(1327));
        return 0;
    }
    if (!openquiet(module, count)) {
        mv::showmessage(msgtext(1329));
        return 2;
    }
    return integervalue(module.ZQueryspecial->fieldbyname(QStringLiteral("ustock"))) > 0 ? 1 : 2;
}
