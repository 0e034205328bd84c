#pragma once
// The create-user window's request and the rules it applies without widgets: the
// database name it makes acceptable and whether the typed account may be sent.

#include <QString>

// The request the main window prepares before opening the window, and the values the
// window leaves there on OK. creaname holds "old-:-new" for a rename.
inline QString creamode;  // "grtmvx", "grtadmvx", "grtmsql", "revmvx" or "renusr"
inline QString creaname;
inline QString creahost;
inline QString creapassword;
inline QString crearole;
inline QString creadatabase;

// The part of the name after its first "@"; "%" without one.
QString creahostof(const QString &name);
// The name without "%" and "_", holding "mirevolanta" (put in when missing); for an
// administrator's database (grtadmvx) between two "%".
QString generalizedbname(const QString &name);
// The validation of OK by the role (any case): ADMIN checks user, host and database,
// USER also the database as a plain name; anything else the user. True when every
// input it must pass came through unchanged. Before any of that, a name or host the
// server's account tables cannot hold is refused (message 1395), except for a revoke.
bool creainputsaccepted(const QString &name, const QString &host, const QString &role, const QString &database);
