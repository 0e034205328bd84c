// The main window's connected states: to the MySQL server (mode 1) and to a database
// holding the program's tables (mode 2), and the tables of a database.

#include "mainform.h"

#include "dataaccess.h"
#include "dataaccessprivileges.h"
#include "mainsettings.h"
#include "mainstates.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"

void TMainform::majconnectedmenus(int mode)
{
    if (mode == 1)
        majservermenus();
    else if (mode == 2)
        majdatabasemenus();
}

void TMainform::majservermenus()
{
    QString account;
    currentmysqluser(*DataModule1, account);
    StatusBar->setpaneltext(1, QStringLiteral("Mysql"));
    StatusBar->setpaneltext(2, account);
    setmenuenabled(QStringLiteral("mnumysql"), true);
    const int level = checkgrantrights(*DataModule1);
    setmenuenabled(QStringLiteral("mnuuserprivileges"), level > 0);
    if (level >= 60)
        majprivilegemenus(1, 1, 1, 1);
    else if (level >= 20)
        majprivilegemenus(0, 1, 1, 1);
    else if (level >= 10)
        majprivilegemenus(0, 0, 0, 1);
    else if (level >= 1)
        majprivilegemenus(0, 0, 0, 0);
}

void TMainform::majdatabasemenus()
{
    setmenuenabled(QStringLiteral("mnumysql"), true);
    DataModule1->bindqueries();
    // In the order of tablenames: testers, owners, tests, protocols, cameras.
    const QStringList items{"mnutesters", "mnuowners", "mnutests", "mnuprotocoles", "mnucameras"};
    for (int i = 0; i < items.size(); ++i)
        if (tablespresent.value(i) == tablenames[i])
            setmenuenabled(items[i], true);
    enable({"mnudeconnection", "mnureconstruct", "mnustructure"}, true);
    setmenuenabled(QStringLiteral("mnuconnection"), false);
    databasestate = QStringLiteral("1");
    StatusBar->setpaneltext(1, msgtext(145) + currentdatabase);
}

// In 5.5 mode no connection is used and the list stays empty.
void TMainform::showtables(const QString &database)
{
    DataModule1->reconnectdatabase(database);
    const QStringList tables = DataModule1->shownames(QStringLiteral("show tables"));
    int count1 = 0;
    int count2 = 0;
    DataModule1->checktables(tables, count1, count2);
}

void TMainform::usesettingsdatabase()
{
    showtables(initdata->database);
    currentdatabase = initdata->database;
}
