#pragma once
// The answers of the privilege window: what the grant tables say about an account, a
// host, a database or a table, and who holds rights on databases like a pattern.
// Items are "label :word" joined by "--", which the window turns into lines.

#include <QString>

class TDataModule1;

// "usage : yes--select :yes--update :no--insert :no--create :no--delete :no" from
// mysql.user (host "*" is "%"); "usage : no--" for a missing account.
void userprivileges(TDataModule1 &module, const QString &user, const QString &host, QString &text);
// "select :yes--..." from mysql.db; message 1315 when the table cannot be read.
void dbprivileges(TDataModule1 &module, const QString &user, const QString &host, const QString &db,
                  QString &text);
// "select :yes from : host--..." from mysql.host; empty when it cannot be read. No message.
void hostprivileges(TDataModule1 &module, const QString &db, const QString &host, QString &text);
// The table part "TABLE PRIV : select :yes--..." and the column part "COLUMN PRIV ...",
// joined by CR LF when both hold a privilege; "no entry" when neither does.
void tableprivileges(TDataModule1 &module, const QString &host, const QString &db, const QString &user,
                     const QString &table, QString &text);
// One line "user ; host" per row of mysql.db whose database is like the pattern.
void dbusers(TDataModule1 &module, const QString &user, const QString &host, const QString &pattern,
             QString &text);
