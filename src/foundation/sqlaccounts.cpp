// Account statements: creating, granting, revoking, renaming and dropping accounts.
// Names, hosts and passwords cannot be bound here: they are literals escaped by the
// client; a database name is a quoted identifier.

#include "sql.h"

namespace {

// The user at host "%".
QString account(const QString &user, const SqlEscape &escape)
{
    // The user is escaped by the client's function and put in single quotes; the host is always
    // the literal '%', so user bob gives 'bob'@'%'.
    return QLatin1Char('\'') + escape(user) + QStringLiteral("'@'%'");
}

SqlStatement identified(const char *create, const QString &user, const QString &password,
                        const SqlEscape &escape)
{
    // The third member true marks the statement secret, because its text carries the escaped
    // password; no values are bound.
    return {QStringLiteral("%1 %2 IDENTIFIED BY '%3'")
                .arg(QLatin1String(create), account(user, escape), escape(password)),
            {}, true};
}

// The account made new where the server can replace it, kept where it cannot.
void creations(const QString &user, const QString &password, const SqlEscape &escape, SqlStatements &list)
{
    // Assigning replaces whatever the list held, so these two creations always lead it and the
    // grants are appended after them.
    list = {identified("CREATE OR REPLACE USER", user, password, escape),
            identified("CREATE USER IF NOT EXISTS", user, password, escape)};
}

SqlStatement grant(const QString &privileges, const QString &on, const QString &user, const SqlEscape &escape,
                   const QString &option = QString())
{
    // The option, when given, follows the account directly and brings its own leading space.
    return {QStringLiteral("GRANT %1 ON %2 TO %3%4").arg(privileges, on, account(user, escape), option), {}};
}

} // namespace

int TMySQLSyntax::createuserstatements(const QString &user, const QString &password, const QString &db,
                                       const SqlEscape &escape, SqlStatements &list)
{
    creations(user, password, escape, list);
    // The database name is backquoted with inner backquotes doubled, then joined to each fixed
    // table name.
    const QString database = quotedidentifier(db) + QLatin1Char('.');
    list << grant(QStringLiteral("SELECT, INSERT"), database + QStringLiteral("`owners`"), user, escape)
         << grant(QStringLiteral("SELECT, INSERT"), database + QStringLiteral("`testers`"), user, escape)
         << grant(QStringLiteral("SELECT, INSERT"), database + QStringLiteral("`cameras`"), user, escape)
         << grant(QStringLiteral("SELECT, INSERT, DELETE, UPDATE"), database + QStringLiteral("`tests`"), user,
                  escape)
         << grant(QStringLiteral("SELECT"), database + QStringLiteral("`protocols`"), user, escape);
    // Two creations plus five grants, so this always returns 7.
    return int(list.size());
}

int TMySQLSyntax::createadminstatements(const QString &user, const QString &password, const SqlEscape &escape,
                                        SqlStatements &list)
{
    creations(user, password, escape, list);
    // Server-wide SELECT and CREATE USER, then full table rights with grant option on every
    // database matching the `%mirevolanta%` pattern; the count returned is 4.
    list << grant(QStringLiteral("SELECT, CREATE USER"), QStringLiteral("*.*"), user, escape)
         << grant(QStringLiteral("CREATE, SELECT, INSERT, DELETE, UPDATE"), QStringLiteral("`%mirevolanta%`.*"),
                  user, escape, QStringLiteral(" WITH GRANT OPTION"));
    return int(list.size());
}

// Any other kind names no table, and so a statement the server refuses.
SqlStatement TMySQLSyntax::grantmysqltable(const QString &user, int kind, bool plain, const SqlEscape &escape)
{
    static const QStringList tables{QStringLiteral("`mysql`.`user`"), QStringLiteral("`mysql`.`host`"),
                                    QStringLiteral("`mysql`.`db`"), QStringLiteral("`mysql`.`tables_priv`")};
    // Only kind 3 that is not plain gets write rights; kind 1 not plain, for example, gives SELECT
    // with grant option on mysql.user.
    const QString privileges =
        kind == 3 && !plain ? QStringLiteral("SELECT, INSERT, UPDATE, DELETE") : QStringLiteral("SELECT");
    // QStringList::value returns an empty string for an index out of range, so kind 0 or 5 leaves
    // the ON clause without a table.
    return grant(privileges, tables.value(kind - 1), user, escape,
                 plain ? QString() : QStringLiteral(" WITH GRANT OPTION"));
}

int TMySQLSyntax::dropuserstatements(const QString &user, const SqlEscape &escape, SqlStatements &list)
{
    // Run in this order: switch to the mysql database, revoke every right and the grant option,
    // then drop the account; 3 is returned.
    list = {{QStringLiteral("use `mysql`"), {}},
            {QStringLiteral("REVOKE ALL PRIVILEGES, GRANT OPTION FROM %1").arg(account(user, escape)), {}},
            {QStringLiteral("DROP USER %1").arg(account(user, escape)), {}}};
    return int(list.size());
}

SqlStatement TMySQLSyntax::dropuserifexists(const QString &user, const SqlEscape &escape)
{
    return {QStringLiteral("DROP USER IF EXISTS %1").arg(account(user, escape)), {}};
}

SqlStatement TMySQLSyntax::renameuser(const QString &oldname, const QString &newname, const SqlEscape &escape)
{
    // Both names are placed at host '%', so only the user part changes.
    return {QStringLiteral("RENAME USER %1 TO %2").arg(account(oldname, escape), account(newname, escape)), {}};
}
