// The Database menu's connection with the stored settings and its disconnection.

#include "mainform.h"

#include "connecthost.h"
#include "dataaccess.h"
#include "dataaccessrights.h"
#include "dialogs.h"
#include "mainsettings.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"

#include <QGuiApplication>
#include <QScopeGuard>

namespace {

// The routine of the settings' version mode; in 5.5 mode none is chosen and nothing
// connects.
bool connectbyversion(TDataModule1 &module)
{
    if (mysql56)
        return module.connect56();
    if (mysql57)
        return module.connect57();
    mv::showmessage(msgtext(344));
    return false;
}

} // namespace

void TMainform::mnuconnectionClick()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto normalcursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    if (!connectbyversion(*DataModule1))
        return;
    majconnectedmenus(1);
    // The host connected to: without a web-address scheme.
    const QString host = striphttp(initdata->host);
    const QString otherform = hostotherform(*DataModule1, host);
    const QString database = initdata->database;
    if (!database.contains(QLatin1String("mirevolanta"))) {
        mv::showmessage(msgtext(1364));
    } else {
        showtables(database);
        if (userrights(*DataModule1, initdata->user, host, otherform, database) > 10)
            majconnectedmenus(2);
    }
    currentdatabase = database;
    StatusBar->setpaneltext(1, msgtext(145) + currentdatabase);
}

// Panel 2 keeps the account.
void TMainform::mnudeconnectionClick()
{
    if (mysql56)
        DataModule1->disconnect56();
    if (mysql57)
        DataModule1->disconnect57();
    majdisconnectedmenus();
}
