// Connecting with the stored settings, disconnecting, keep-alive and transactions.

#include "dataaccess.h"

#include "connecthost.h"
#include "databaseerror.h"
#include "dialogs.h"
#include "mainsettings.h"
#include "msgcatalog.h"

namespace {

// Fills all three entries of the state array of each enabled mode; both arrays are filled when
// both flags are set.
void setmodestates(int value)
{
    if (mysql57)
        connstate57.fill(value);
    if (mysql56)
        connstate56.fill(value);
}

} // namespace

bool TDataModule1::connect56()
{
    // Only the 5.6 path checks the stored settings here, with message 167. connect57 relies on the
    // check in connectmode.
    if (initdata->host.isEmpty() || initdata->database.isEmpty() || initdata->user.isEmpty()) {
        mv::showmessage(msgtext(167));
        return false;
    }
    return connectmode(Z56Connection);
}

bool TDataModule1::connect57() { return connectmode(Z57Connection); }

bool TDataModule1::checkconnectparams(const QString &user, const QString &database, const QString &host)
{
    return !user.isEmpty() && !database.isEmpty() && !host.isEmpty();
}

bool TDataModule1::connectmode(mv::DbConnection &connection)
{
    QSqlDatabase db = connection.database();
    db.setHostName(striphttp(initdata->host));
    db.setDatabaseName(initdata->database);
    db.setUserName(initdata->user);
    if (!checkconnectparams(db.userName(), db.databaseName(), db.hostName())) {
        mv::showmessage(msgtext(262));
        return false;
    }
    // A stored port that is a number is used; otherwise the client's default.
    bool numeric = false;
    // A port stored as " 3307 " gives 3307, while an empty or non-numeric one gives -1, which
    // means the client default.
    const int port = initdata->port.trimmed().toInt(&numeric);
    db.setPort(numeric ? port : -1);
    const QString stored = initdata->password;
    // A stored "*" sends an empty password but still tries the stored-password connect. An empty
    // stored password skips straight to the prompt.
    db.setPassword(stored == QLatin1String("*") ? QString() : stored);
    if (!stored.isEmpty()) {
        try {
            connection.connect();
            // serverstate and passwordfromini change only on a successful connect. A failure shows
            // 144 and falls through to the prompt.
            serverstate = QStringLiteral("1");
            passwordfromini = true;
            return true;
        } catch (const mv::DbError &) {
            mv::showmessage(msgtext(144));
        }
    }
    return connectwithprompt(connection);
}

// The password typed into a masked input box; it is kept nowhere but in the
// connection's parameters.
bool TDataModule1::connectwithprompt(mv::DbConnection &connection)
{
    QString typed;
    if (!mv::dialogs().inputquery(msgtext(87), msgtext(88), typed, true))
        return false;
    // The typed password replaces the one connectmode put in the connection's parameters.
    connection.database().setPassword(typed);
    try {
        connection.connect();
    } catch (const mv::DbError &) {
        mv::showmessage(msgtext(142));
        return false;
    }
    serverstate = QStringLiteral("1");
    passwordfromini = false;
    return true;
}

void TDataModule1::disconnect56() { disconnectconnection(Z56Connection); }

void TDataModule1::disconnect57() { disconnectconnection(Z57Connection); }

// Closing a Qt connection cannot fail, so there is no error path to take.
void TDataModule1::disconnectconnection(mv::DbConnection &connection)
{
    if (connection.connected())
        connection.disconnect();
    // Set to "0" even when the connection was not open.
    serverstate = QStringLiteral("0");
}

void TDataModule1::disconnectmysql()
{
    if (mysql56)
        disconnect56();
    if (mysql57)
        disconnect57();
}

void TDataModule1::setconnectedstate() { setmodestates(1); }

void TDataModule1::setdisconnectedstate() { setmodestates(2); }

bool TDataModule1::pingmysql()
{
    try {
        // Binds the special query to the mode connection first, then runs "Do 0", which reads no
        // rows. Any std::exception disconnects the mode connections and gives false.
        setqueryconnection(5);
        ZQueryspecial->close();
        ZQueryspecial->setsql(mv::DbStatement(QStringLiteral("Do 0")));
        ZQueryspecial->execute();
        return true;
    } catch (const std::exception &) {
        disconnectmysql();
        return false;
    }
}

mv::DbConnection *TDataModule1::modeconnection()
{
    if (mysql57)
        return &Z57Connection;
    if (mysql56)
        return &Z56Connection;
    return nullptr;
}

mv::DbConnection *TDataModule1::connectionof(const mv::DbQuery *query)
{
    // Matched by name, since a query holds only its connection's name.
    for (mv::DbConnection *connection : {&Z56Connection, &Z57Connection})
        if (connection->name() == query->connection())
            return connection;
    return nullptr;
}

void TDataModule1::endreading(const mv::DbQuery *query)
{
    if (mv::DbConnection *connection = connectionof(query))
        connection->endreading();
}

// A deadlock rolls the whole transaction back; a row waited for too long, only the
// statement.
void TDataModule1::serverundid(mv::DbConnection *connection, const mv::DbError &error)
{
    // Skipped when endtransaction found no open connection.
    if (connection && error.servercode() == deadlock)
        connection->noteundone();
}

mv::DbConnection *TDataModule1::openconnection()
{
    // Chosen by actual connected state, not by the mode flags as modeconnection does, with 5.7
    // checked first.
    if (Z57Connection.connected())
        return &Z57Connection;
    if (Z56Connection.connected())
        return &Z56Connection;
    return nullptr;
}

bool TDataModule1::commitmysql() { return endtransaction(true); }

bool TDataModule1::rollbackmysql() { return endtransaction(false); }

// Commits or rolls back the open connection; an error, or no connection, is shown.
bool TDataModule1::endtransaction(bool commit)
{
    mv::DbConnection *connection = openconnection();
    try {
        // Having no connection is raised as a DbError so that it takes the same report path as a
        // server error.
        if (!connection)
            throw mv::DbError(QStringLiteral("no open connection"));
        commit ? connection->commit() : connection->rollback();
        return true;
    } catch (const mv::DbError &error) {
        serverundid(connection, error);
        reporttransactionerror(commit, error);
        return false;
    }
}

void TDataModule1::reporttransactionerror(bool commit, const mv::DbError &error)
{
    // Kept so that maybewritten can tell a commit the server stopped answering in. For example, a
    // commit failing with 2013 adds message 1370 to the box.
    saveerror = {error.servercode(), commit};
    // Passed empty when the error carries no server number, together with the fixed save or
    // refresh text.
    const QString code = error.hasservercode() ? QString::number(error.servercode()) : QString();
    const QString withoutcode = commit ? QStringLiteral("Erreur de sauvegarde des données")
                                       : QStringLiteral("Erreur d'actualisation des données");
    QString text = databaseerrortext(code, error.text(), withoutcode);
    if (saveerror.maybewritten())
        text += '\n' + msgtext(1370);
    mv::showmessage(text, mv::MessageKind::Error);
}
