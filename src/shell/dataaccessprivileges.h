#pragma once
// The MySQL data module's user and privilege routines: the connected account and how
// far it may read the grant tables. Every routine runs on the module's special query.

#include <QString>

class TDataModule1;

// The lower-cased text "true" or "y" sets result to "Y"; "false", "n" or the empty
// text set it to "N"; any other text leaves result as it was.
void normaliseyn(const QString &text, QString &result);
// True when the lower-cased text is "true" or "y".
bool yntobool(const QString &text);

// The connected account as "user@host"; empty when the statement fails.
void currentmysqluser(TDataModule1 &module, QString &account);

// The account's grant-table level: 1000 select on mysql.user, 100 select on the
// database mysql, 10, 20 or 30 a select grant on the table mysql.user, mysql.db or
// mysql.tables_priv, 0 none of them, -1 when the last look-up failed (no box is shown).
int checkgrantrights(TDataModule1 &module);
