// The Mysql menu's privilege look-ups: each prepares the privilege window's request
// and shows the window, which frees itself.

#include "mainform.h"

#include "dataaccess.h"
#include "dataaccessaccounts.h"
#include "dialogs.h"
#include "grantrequest.h"
#include "modal.h"
#include "msgcatalog.h"

namespace {

const QString exampleuser = QStringLiteral("mirevolanta_user");
const QString examplehost = QStringLiteral("localhost");
const QString exampledb = QStringLiteral("mirevolanta");

void showgrantrequest(QWidget *owner, const QString &user, const QString &host, const QString &db,
                      const QString &mode)
{
    grantuser = user;
    granthost = host;
    grantdb = db;
    grantmode = mode;
    mv::showmodal(*new Tgrantrequestfrm(owner));
}

} // namespace

void TMainform::mnumysqluserprivilegesClick()
{
    showgrantrequest(this, exampleuser, examplehost, QString(), QStringLiteral("user"));
}

void TMainform::mnumysqldbprivilegesClick()
{
    showgrantrequest(this, exampleuser, examplehost, exampledb, QStringLiteral("db"));
}

// A server without mysql.host says so; one whose look-up failed opens the window.
void TMainform::mnuMysqlhostsprivilegesclick()
{
    if (hosttableexists(*DataModule1) == 0) {
        mv::showmessage(msgtext(1318));
        return;
    }
    showgrantrequest(this, exampleuser, examplehost, exampledb, QStringLiteral("host"));
}

void TMainform::mnumysqltablesprivilegesClick()
{
    granttable = QStringLiteral("tests");
    showgrantrequest(this, exampleuser, examplehost, exampledb, QStringLiteral("tables"));
}

void TMainform::mnuqueryusersClick()
{
    showgrantrequest(this, QString(), QString(), exampledb, QStringLiteral("revdbquery"));
}
