// The connection window's server part: connecting with the typed parameters, listing
// the server's databases, and disconnecting.

#include "connect.h"

#include "busycursor.h"
#include "connecthost.h"
#include "dataaccess.h"
#include "dataaccessprivileges.h"
#include "dialogs.h"
#include "errors.h"
#include "exceptionname.h"
#include "mainform.h"
#include "mainsettings.h"
#include "mainstate.h"
#include "msgcatalog.h"
#include "utilities.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

// Trailing blanks are dropped, leading ones kept.
QString withouttrailingblanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] <= QLatin1Char(' '))
        --end;
    return text.left(end);
}

} // namespace

void Tconnectionform::btnsqlconnectClick()
{
    cbbdatabases->clear();
    cbbtables->clear();
    const mv::BusyCursor busy;
    bincacheinsert();
    Panel4->setEnabled(true);
    btnclear->setEnabled(true);
    try {
        mv::DbConnection *connection = DataModule1->modeconnection();
        if (!connection)
            return;
        if (!findmysqllib()) {
            ShowColorString(QStringLiteral("Client Mysql lib not found : check the Qt MySQL driver (package "
                                           "libqt6sql6-mysql) !"),
                            linered);
            return;
        }
        if (serverstate == QLatin1String("1"))
            connection->disconnect();
        if (setparameters(*connection) && connectserver(*connection))
            keepconnection();
    } catch (const std::exception &) {
        ShowColorString(QStringLiteral("connection error to the Mysql Server "), lineblue);
    }
}

// The 5.7 connection takes the host without a web-address scheme; an empty port field
// leaves the connection's port as it was.
bool Tconnectionform::setparameters(mv::DbConnection &connection)
{
    QSqlDatabase db = connection.database();
    const QString host = cbbhosts->currentText();
    db.setHostName(&connection == &DataModule1->Z57Connection ? striphttp(host) : host);
    if (!edport->text().isEmpty()) {
        qint32 error = 0;
        const qint32 port = strtointerr(edport->text(), error);
        if (error == -9) {
            mv::showmessage(msgtext(153));
            return false;
        }
        db.setPort(port);
    }
    db.setUserName(eduser->text());
    db.setPassword(withouttrailingblanks(medpassword->text()));
    db.setDatabaseName(QStringLiteral("information_schema"));
    return true;
}

bool Tconnectionform::connectserver(mv::DbConnection &connection)
{
    const QString host = cbbhosts->currentText();
    ShowString(QStringLiteral("Opening a connection to server: ") + host);
    try {
        connection.connect();
        currentmysqluser(*DataModule1, serveraccount);
        const auto &states = &connection == &DataModule1->Z57Connection ? connstate57 : connstate56;
        ShowColorString((states[0] == 2 ? QStringLiteral("Reconnected to server: ")
                                        : QStringLiteral("Connected to server: "))
                            + host,
                        linegreen);
        ShowColorString(QStringLiteral("Name of Mysql user : ") + serveraccount, lineblue);
        ShowString(QStringLiteral("Retreiving list of available databases."));
        cbbdatabases->addItems(DataModule1->shownames(QStringLiteral("show databases")));
        cbbdatabases->setCurrentIndex(-1);
        ShowString(QStringLiteral("List of databases received!"));
        return true;
    } catch (const std::exception &) {
        reportconnectfailure();
        return false;
    }
}

// Reports the error being handled by its kind: a numbered error of the server or of
// its client, another database error, anything else.
void Tconnectionform::reportconnectfailure()
{
    QString kind;
    QString text;
    try {
        throw;
    } catch (const mv::DbError &error) {
        ShowString(error.hasservercode() ? QStringLiteral("Could not connect to database ; access may be denied")
                                         : QStringLiteral("Could not connect to database ; "));
        kind = QLatin1String(mv::DbError::kindname);
        text = error.text();
    } catch (const TProgramError &error) {
        ShowString(QStringLiteral("Connection failed ; try again later ! "));
        kind = error.classname();
        text = error.message();
    } catch (const std::exception &error) {
        ShowString(QStringLiteral("Connection failed ; try again later ! "));
        kind = mv::classname(error);
        text = QString::fromLocal8Bit(error.what());
    }
    ShowString(QStringLiteral("Raised Exception: ") + kind + QStringLiteral("\r\nwith message:") + text);
}

// The parameters that connected are those put back at the next opening.
void Tconnectionform::keepconnection()
{
    lastuser = connecteduser = eduser->text();
    lastpassword = withouttrailingblanks(medpassword->text());
    lasthost = connectedhost = cbbhosts->currentText();
    lastport = edport->text();
    postconnection();
    mainwindow.majconnectedmenus(1);
    DataModule1->setconnectedstate();
}

// The main window goes to its not-connected state as with its own disconnection, so
// the keep-alive has no connection left to find lost.
void Tconnectionform::btnsqldisconnectClick()
{
    const mv::DbConnection *connection = DataModule1->modeconnection();
    if (connection && connection->connected()) {
        DataModule1->disconnectmysql();
        ShowColorString(QStringLiteral("End of connection with Mysql server"), lineblue);
    }
    postdeconnection();
    mainwindow.majdisconnectedmenus();
}
