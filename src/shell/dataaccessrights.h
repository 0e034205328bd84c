#pragma once
// The rights of an account on the program's database: the rights flags (dataaccess.h)
// and the rights score the windows decide by.

#include <QString>

class TDataModule1;

// Sets the 28 rights flags of the user at "%", host or host2 on the database db and
// returns its score, added up: 1000 for global select, 100 for select on the database
// (or on the administrators' "%mirevolanta%"), 10 for a select grant on one of the
// five tables. A grant table it cannot read ends the score there, one less (-1 when
// the first cannot be read); any other error gives -10. No row is no right; no
// message is shown.
int userrights(TDataModule1 &module, const QString &user, const QString &host, const QString &host2,
               const QString &db);
