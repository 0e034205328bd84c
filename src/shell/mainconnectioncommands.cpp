// The Database menu's connection with the stored settings and its disconnection.

#include "mainform.h"

#include "connecthost.h"
#include "dataaccess.h"
#include "dataaccessrights.h"
#include "dialogs.h"
#include "mainsettings.h"
#include "msgcatalog.h"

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

// From a score of 10, as in the connection window, the database is used: a user
// account's grants on the tables alone score 10. Panel 1 names the database only when
// the database-connected state is entered; it keeps "Mysql" otherwise.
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
    currentdatabase = initdata->database;
    if (!currentdatabase.contains(QLatin1String("mirevolanta"))) {
        mv::showmessage(msgtext(1364));
        return;
    }
    showtables(currentdatabase);
    const int score = userrights(*DataModule1, initdata->user, host, otherform, currentdatabase);
    if (score >= 10)
        majconnectedmenus(2);
    else if (score <= 0)
        mv::showmessage(msgtext(1351) + QStringLiteral("\n\r") + msgtext(1346));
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
