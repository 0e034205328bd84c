#pragma once
// The privilege window's request and the validators of user, host, database and table
// names it shares with the create-user window. No widgets: each validator shows its
// message through the dialog seam and answers false.

#include <QString>

#include <array>

// The request the main window prepares before opening the privilege window.
inline QString grantuser;
inline QString granthost;
inline QString grantdb;
inline QString granttable;  // not shown: the table input starts empty
// "user", "host", "db", "tables" or "revdbquery".
inline QString grantmode;
// 0 USER, 1 HOST, 2 DB, 3 TABLES_PRIV.
inline int grantlistindex = 0;
// Which inputs the validation checks and passes on: user, host, database, table.
enum TCheckedField { checkeduser, checkedhost, checkeddb, checkedtable };
inline std::array<bool, 4> checkedfields{};
// The user name validated last held a host part.
inline bool userhashost = false;

// Five texts: position 0 stays empty, then user, host, database, table.
using TGrantInputs = std::array<QString, 5>;

// "'user'@'host'" (no "%" or "_" in the user part), or a name without "@", "%" or "_".
bool checkusername(const QString &name);
// Refuses a host when the user name already held one.
bool checkhost(const QString &host);
// For a table request (tablesflag) not empty and no unescaped "%" or "_"; always
// holding "mirevolanta".
bool checkdbname(const QString &name, bool tablesflag);
// For a table request: not empty and no unescaped "%" or "_"; else any name.
bool checktablename(const QString &name, bool tablesflag);
// Kind 1 user and host, 2 host and database, 3 user, host and database, 4 all four;
// any other none.
void setcheckedfields(int kind);
// The flagged inputs validated in the order user, database, host, table; each that
// passes is copied to its output. The first failure stops: later outputs stay empty.
void checkinputs(const std::array<bool, 4> &flags, const TGrantInputs &inputs, bool tablesflag,
                 TGrantInputs &outputs);
// The two parts of "'user'@'host'" without their enclosing quotes.
void splitquoteduser(const QString &account, QString &user, QString &host);
