/*
 * Tries the user and password on a connection of its own to the sandbox host and port, with no
 * database named, and removes that connection afterwards.
 */
#include "sandboxlogin.h"

#include "sandbox.h"

#include <QSqlDatabase>

bool canlogin(const QString &user, const QString &password)
{
    const QString loginname = QStringLiteral("accountlogin");
    const std::optional<SandboxAccount> server = sandboxaccount();
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), loginname);
        db.setHostName(server->host);
        db.setPort(server->port);
        db.setUserName(user);
        db.setPassword(password);
        opened = db.open();
        db.close();
    }
    QSqlDatabase::removeDatabase(loginname);
    return opened;
}
