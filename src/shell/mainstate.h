#pragma once
// Program-wide state of the main window's unit: created by the main window when it is
// created and freed when it closes, unless said otherwise.

#include <QImage>
#include <QString>
#include <QStringList>

// MD5 digest of the program file, 32 lower-case hexadecimal digits.
inline QString exemd5;
// The start picture, from the resource "BITMAP1"; empty when it cannot be loaded.
inline QImage *mainpicture = nullptr;
// The database and table lists the connection form keeps between two openings.
inline QStringList *conndatabases = nullptr;
inline QStringList *conntables = nullptr;
// The connection form has been shown in this run.
inline bool connformshown = false;
// The parameters of the connection form's last successful server connection, put back
// into its fields at the next opening.
inline QString lasthost;
inline QString lastuser;
inline QString lastpassword;
inline QString lastport;
// The account the server gave ("user@host") at the form's last successful connection.
inline QString serveraccount;
// The connection form's memo text and the states of its buttons when it last closed.
inline QString connmemotext;
struct TConnButtonStates {
    bool sqlconnectenabled = false;
    bool sqldisconnectenabled = false;
    bool dbconnectionenabled = false;
    bool settingsenabled = false;
    bool sqlconnectvisible = false;
    bool sqldisconnectvisible = false;
};
inline TConnButtonStates connbtnstates;
// How often the initialisation file was read; it is read only while this is 0.
inline int iniloads = 0;
// Ticks of the keep-alive timer since start.
inline int timerticks = 0;
// The test unit last typed for the direct xy file in this run.
inline QString directxyunit;
