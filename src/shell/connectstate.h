#pragma once
// Program-wide state of the connection window's unit.

#include <QString>
#include <QStringList>

class Tconnectionform;

// The open connection window; none while it is not open.
inline Tconnectionform *connectionform = nullptr;
// From the window's show until it closes, however it is closed.
inline bool connectionformopen = false;
// User and host text of the window's last successful server connection.
inline QString connecteduser;
inline QString connectedhost;
// The database whose tables were listed last.
inline QString connecteddatabase;
// The fields are being filled from the settings: no edit counts as the user's.
inline bool restoringfromini = false;
// The hosts of the cache file as last read, and those added since.
inline QStringList bincache;
