// The Mysql menu's account commands: each needs the server, prepares the create-user
// window's request, shows the window (which frees itself) and runs the account
// routine on what it returned. A typed password lives only until its command ends.

#include "mainform.h"

#include "creasqluser.h"
#include "dataaccess.h"
#include "dataaccessaccounts.h"
#include "dialogs.h"
#include "mainserverrequired.h"
#include "modal.h"
#include "msgcatalog.h"

#include <QScopeGuard>

namespace {

const QString exampleaccount = QStringLiteral("dbumirevolanta");
const QString linebreak = QStringLiteral("\n\r");

// The request filled and the window shown; true on OK.
bool showcreauser(QWidget *owner, const QString &mode, const QString &name, const QString &database)
{
    creaname = name;
    creadatabase = database;
    creahost.clear();
    creamode = mode;
    return mv::showmodal(*new Tcreauserfrm(owner)) == QDialog::Accepted;
}

// The password typed for the command is forgotten however it ends.
auto forgetpassword()
{
    creapassword.clear();
    return qScopeGuard([] { creapassword.clear(); });
}

void reportdone(bool succeeded) { mv::showmessage(msgtext(succeeded ? 1328 : 1329)); }

// A failed creation tells, below message 1329, why or what became of the account.
void reportcreation(bool succeeded, const QString &note)
{
    if (succeeded || note.isEmpty())
        reportdone(succeeded);
    else
        mv::showmessage(msgtext(1329) + linebreak + note);
}

void reportgrants(bool succeeded, int count, bool userrole)
{
    if (succeeded)
        mv::showmessage(msgtext(1328));
    else if (count == 0)
        mv::showmessage(msgtext(1329) + linebreak + msgtext(userrole ? 1352 : 1353));
    else
        mv::showmessage(msgtext(1330) + QString::number(count) + QStringLiteral("/4)") + QStringLiteral(" "));
}

bool confirmrevoke(const QString &name)
{
    const QString text = msgtext(1338) + QStringLiteral(" : \"") + name + QStringLiteral("\"; ") + msgtext(67);
    return mv::dialogs().question(text, {mv::DialogButton::Yes, mv::DialogButton::No}, QString(),
                                  mv::MessageKind::Warning)
           == mv::DialogButton::Yes;
}

} // namespace

void TMainform::mnugrantusermirevolantaprivsClick()
{
    if (!serverrequired())
        return;
    const auto forget = forgetpassword();
    if (!showcreauser(this, QStringLiteral("grtmvx"), exampleaccount, QStringLiteral("mirevolanta"))) {
        mv::showmessage(msgtext(1327));
        return;
    }
    QString note;
    const bool succeeded = createuseraccount(*DataModule1, creaname, creapassword, creadatabase, note);
    reportcreation(succeeded, note);
}

void TMainform::mnugrantadminmirevolantaprivsClick()
{
    if (!serverrequired())
        return;
    const auto forget = forgetpassword();
    if (!showcreauser(this, QStringLiteral("grtadmvx"), QStringLiteral("dbamirevolanta"),
                      QStringLiteral("%mirevolanta%"))) {
        mv::showmessage(msgtext(1327));
        return;
    }
    QString note;
    const bool succeeded = createadminaccount(*DataModule1, creaname, creapassword, note);
    reportcreation(succeeded, note);
}

// The window comes back until the role is user or admin (any case).
void TMainform::mnugrantmysqlprivsClick()
{
    if (!serverrequired())
        return;
    const auto forget = forgetpassword();
    for (;;) {
        crearole = QStringLiteral("USER/ADMIN");
        if (!showcreauser(this, QStringLiteral("grtmsql"), exampleaccount, QString())) {
            mv::showmessage(msgtext(1327));
            return;
        }
        const QString role = crearole.toLower();
        if (role != QLatin1String("user") && role != QLatin1String("admin")) {
            mv::showmessage(msgtext(1331));
            continue;
        }
        const bool userrole = role == QLatin1String("user");
        int count = 0;
        const bool succeeded = grantmysqltables(*DataModule1, creaname, count, userrole);
        reportgrants(succeeded, count, userrole);
        return;
    }
}

// No message when the window or the look-up was cancelled, or the drop not confirmed.
void TMainform::mnurevokemirevolantaprivsClick()
{
    if (!serverrequired())
        return;
    if (!showcreauser(this, QStringLiteral("revmvx"), exampleaccount, QString()))
        return;
    const QString name = creaname;
    switch (userexists(*DataModule1, name)) {
    case 1:
        if (confirmrevoke(name))
            reportdone(revokeuser(*DataModule1, name));
        break;
    case 2: mv::showmessage(msgtext(1339) + name); break;
    default: break;
    }
}

// The window comes back until a rename was tried: only an existing old name and a new
// one found missing are renamed; a cancelled look-up renames nothing.
void TMainform::mnurenameuserClick()
{
    if (!serverrequired())
        return;
    for (;;) {
        if (!showcreauser(this, QStringLiteral("renusr"), QStringLiteral("oldusername-:-newusrname"), QString()))
            return;
        const qsizetype separator = creaname.indexOf(QLatin1String("-:-"));
        if (separator < 0) {
            mv::showmessage(msgtext(1341));
            continue;
        }
        const QString oldname = creaname.left(separator);
        const QString newname = creaname.mid(separator + 3);
        const int oldfound = userexists(*DataModule1, oldname);
        const int newfound = userexists(*DataModule1, newname);
        if (oldfound == 1 && newfound == 2) {
            reportdone(renameuser(*DataModule1, oldname, newname));
            return;
        }
        if (oldfound == 0 || newfound == 0)
            mv::showmessage(msgtext(1327));
        if (oldfound == 2 || newfound == 2)
            mv::showmessage(msgtext(1339) + oldname);
    }
}
