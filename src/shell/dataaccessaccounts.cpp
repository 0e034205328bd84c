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

// "user"@"host", as the messages name an account.
QString quotedaccount(const QString &user, const QString &host)
{
    return QLatin1Char('"') + user + QStringLiteral("\"@\"") + host + QLatin1Char('"');
}

enum class TAccountBefore { missing, existing, unknown };

// The name as it stands: an "@" in it is part of the name.
TAccountBefore accountbefore(TDataModule1 &module, const QString &user)
{
    if (!openquiet(module, TMySQLSyntax::selectuserpriv(user, QStringLiteral("%"), 0)))
        return TAccountBefore::unknown;
    return integervalue(module.ZQueryspecial->field(0)) > 0 ? TAccountBefore::existing : TAccountBefore::missing;
}

// The user's grants can be made on db; otherwise the note says why (it is not seen, or
// lacks a table), unless the look-up itself failed.
bool databaseready(TDataModule1 &module, const QString &db, QString &note)
{
    if (!openquiet(module, TMySQLSyntax::countprogramtables(db)))
        return false;
    if (integervalue(module.ZQueryspecial->fieldbyname(QStringLiteral("dbfound"))) == 0)
        note = msgtext(1390) + db;
    else if (integervalue(module.ZQueryspecial->fieldbyname(QStringLiteral("tablesfound"))) < 5)
        note = msgtext(1391) + db;
    return note.isEmpty();
}

// The account a creation cut short by a lost connection may have left: the statement
// may have run before the server went.
QString lostcreation(const QString &user, TAccountBefore before)
{
    return msgtext(before == TAccountBefore::existing ? 1393 : 1394) + quotedaccount(user, QStringLiteral("%"));
}

// After a failed grant: an account this command made is dropped again; one it
// replaced stays, with the grants that ran; one it may have made and cannot drop is named.
QString undocreation(TDataModule1 &module, const QString &user, const SqlStatement &drop, TAccountBefore before,
                     bool replaced)
{
    const QString named = quotedaccount(user, QStringLiteral("%"));
    if (before == TAccountBefore::existing)
        return replaced ? msgtext(1393) + named : QString();
    if (before == TAccountBefore::missing && execquiet(module, drop))
        return msgtext(1392) + named;
    return msgtext(1394) + named;
}

// Statement 1 replaces the account where the server can, statement 2 (its failure
// ignored) keeps an existing one elsewhere; then the grants. A failure after the
// account was made or replaced is undone as far as it can be; the drop is escaped
// before anything runs, so that it needs nothing more of the connection.
bool runcreation(TDataModule1 &module, const QString &user, const SqlStatements &statements, QString &note)
{
    const SqlStatement drop = TMySQLSyntax::dropuserifexists(user, moduleescape(module));
    const TAccountBefore before = accountbefore(module, user);
    const bool replacing = serverkind(module) == 0;
    if (beforeaccountstatement)
        beforeaccountstatement();
    if (replacing) {
        if (!execquiet(module, statements[0])) {
            if (!module.connectionanswers())
                note = lostcreation(user, before);
            return false;
        }
    } else {
        execquiet(module, statements[1]);
    }
    if (execall(module, statements, 2))
        return true;
    note = undocreation(module, user, drop, before, replacing);
    return false;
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

bool createuseraccount(TDataModule1 &module, const QString &user, const QString &password, const QString &db,
                       QString &note)
{
    note.clear();
    return escapedcommand([&] {
        if (!databaseready(module, db, note))
            return false;
        SqlStatements statements;
        TMySQLSyntax::createuserstatements(user, password, db, moduleescape(module), statements);
        return runcreation(module, user, statements, note);
    });
}

bool createadminaccount(TDataModule1 &module, const QString &user, const QString &password, QString &note)
{
    note.clear();
    return escapedcommand([&] {
        SqlStatements statements;
        TMySQLSyntax::createadminstatements(user, password, moduleescape(module), statements);
        return runcreation(module, user, statements, note);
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
    const QString quoted = quotedaccount(user, host);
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
