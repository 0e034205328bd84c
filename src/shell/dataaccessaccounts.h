#pragma once
// The account commands of the data module: creating user and administrator accounts,
// granting read access to the grant tables, revoking and dropping, renaming, and
// asking whether an account exists. Accounts are always at host "%". None of them
// shows a database error; none lets one reach its caller.

#include <QString>

#include <functional>

class TDataModule1;

// Runs just before the statement that makes or replaces an account, when set: tests
// end the program's session there, as a server stopping at that moment would.
inline std::function<void()> beforeaccountstatement;

// The server's kind by its version text: 0 starts with "10." and holds no "5.", 1 starts
// with "5." and holds no "10.", 20 starts with "10." and holds a "5.", 30 starts with
// "5." and holds a "10.", 10 any other text.
int serverkindof(const QString &version);
// The kind of the connected server; 100 when its version cannot be read.
int serverkind(TDataModule1 &module);
// 1 when mysql.host exists, 0 when not, -1 when the look-up failed (shown).
int hosttableexists(TDataModule1 &module);

// The account with the password and the user's grants on the five tables of db; on a
// kind 0 server an existing account is replaced. Refused before any statement when db
// is not seen or lacks one of the five tables. False at the first failing statement;
// an account the command made is then dropped again. Note: what to tell after the
// failure (the reason, or what became of the account, also when the connection was
// lost in the account statement); empty otherwise.
bool createuseraccount(TDataModule1 &module, const QString &user, const QString &password, const QString &db,
                       QString &note);
// The account with the password, select and create user everywhere, and the
// administrator's rights, with grant option, on every database like "%mirevolanta%".
// A failure is undone and noted as for a user account.
bool createadminaccount(TDataModule1 &module, const QString &user, const QString &password, QString &note);
// Select on mysql.user, mysql.db, mysql.host (when it exists) and mysql.tables_priv;
// not plain: also writing mysql.db, and the grant option. Count: the grants made;
// true when more than two were.
bool grantmysqltables(TDataModule1 &module, const QString &user, int &count, bool plain);
// Revokes everything from the account and drops it. The session keeps its database.
bool revokeuser(TDataModule1 &module, const QString &user);
bool renameuser(TDataModule1 &module, const QString &oldname, const QString &newname);
// Asks (message 1340) before looking the account "user@host" up (host "%" without
// "@"): 1 it exists, 2 not found or the look-up failed (message 1329), 0 not
// confirmed (message 1327).
int userexists(TDataModule1 &module, const QString &account);
