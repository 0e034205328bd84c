// The main window's one-second timer: the reset-log item follows the main log file,
// and every tenth tick while connected the MySQL server is pinged.

#include "mainform.h"

#include "connect.h"
#include "dataaccess.h"
#include "mainstate.h"
#include "mainstates.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"

#include <QFile>

void TMainform::Timer1Timer()
{
    ++timerticks;
    setmenuenabled(QStringLiteral("mnuresetlog"), QFile::exists(QStringLiteral("mirevolanta_log.txt")));
    // A failed ping disconnects, which sets serverstate: the states are read before.
    const bool databaseconnected = databasestate == QLatin1String("1");
    const bool serverconnected = serverstate == QLatin1String("1");
    if ((databaseconnected || serverconnected) && timerticks % 10 == 0 && !DataModule1->pingmysql())
        connectionlost(databaseconnected, serverconnected);
}

// Nothing reconnects and the menus stay: the commands test the state texts. An open
// connection window tells it too.
void TMainform::connectionlost(bool databaseconnected, bool serverconnected)
{
    if (databaseconnected)
        StatusBar->setpaneltext(1, msgtext(258) + currentdatabase);
    else if (serverconnected)
        StatusBar->setpaneltext(1, QString());
    databasestate = QStringLiteral("0");
    serverstate = QStringLiteral("0");
    if (connformshown && connectionformopen && connectionform && connectionform->isVisible()) {
        connectionform->ShowColorString(
            QStringLiteral("connection LOST to the mirevolanta database or to the Mysql Server "), linered);
        connectionform->postdeconnection();
    }
}
