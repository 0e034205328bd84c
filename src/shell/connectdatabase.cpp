// The connection window's database part: a database chosen lists its tables and may
// enable the toggle; the toggle checks its protocols and connects the program to it.

#include "connect.h"

#include "colourmemo.h"
#include "connectprivilegelabel.h"
#include "dataaccess.h"
#include "dataaccessrights.h"
#include "dialogs.h"
#include "mainform.h"
#include "msgcatalog.h"
#include "sql.h"
#include "utilities.h"

#include <QComboBox>
#include <QPushButton>

namespace {

const QString programname = QStringLiteral("mirevolanta");

// Message 263 in a warning box: Yes goes on although a check failed.
bool connectanyway()
{
    return mv::dialogs().question(msgtext(263), {mv::DialogButton::Yes, mv::DialogButton::No}, QString(),
                                  mv::MessageKind::Warning)
           == mv::DialogButton::Yes;
}

} // namespace

void Tconnectionform::cbbdatabasesChange()
{
    CloseConnection();
    if (cbbdatabases->currentIndex() >= 0)
        listtables(cbbdatabases->currentText());
    btnsettings->setEnabled(true);
    int count1 = 0;
    int count2 = 0;
    if (DataModule1->checktables(items(*cbbtables), count1, count2)) {
        btndbconnection->setEnabled(true);
        btndbconnection->setText(msgtext(56) + QLatin1Char('\n') + connecteddatabase);
        ShowColorString(QStringLiteral("connection to the mirevolanta database enabled"), lineblue);
    } else {
        enabletoggle(count1, count2);
    }
}

// The connection was closed: it is opened again on the database before listing.
void Tconnectionform::listtables(const QString &database)
{
    if (!DataModule1->modeconnection())
        return;
    DataModule1->reconnectdatabase(database);
    connecteddatabase = database;
    ShowString(QStringLiteral("Retrieving list of tables"));
    cbbtables->addItems(DataModule1->shownames(QStringLiteral("show tables")));
    cbbtables->setCurrentIndex(-1);
    ShowString(QStringLiteral("List of tables received"));
}

// Not all five tables: the first count holds the program's tables among at most five
// names, the second among more (never all five there: checktables took them).
void Tconnectionform::enabletoggle(int count1, int count2)
{
    const int expected = int(tablenames.size());
    if (count1 != 0) {
        ShowColorString(QStringLiteral("connection to the mirevolanta database enabled ; some necessary tables "
                                       "missing : ")
                            + QString::number(expected - count1),
                        linered);
        btndbconnection->setEnabled(true);
    } else if (count2 != 0) {
        ShowColorString(QStringLiteral("connection to the mirevolanta database enabled ; some necessary tables "
                                       "missing while more tables as expected found  : ")
                            + QString::number(expected - count2),
                        linered);
        btndbconnection->setEnabled(true);
    } else if (connectanyway()) {
        ShowColorString(QStringLiteral("errro detected in the database of mirevolanta : no tables "), lineblue);
        btndbconnection->setEnabled(true);
    } else {
        ShowColorString(QStringLiteral("error detected in the database of mirevolanta : no tables"), linered);
    }
}

// With no database chosen there is nothing to connect to.
void Tconnectionform::btndbconnectionClick()
{
    if (cbbdatabases->currentIndex() < 0)
        return;
    currentdatabase = cbbdatabases->currentText();
    if (!currentdatabase.contains(programname)) {
        ShowColorString(QStringLiteral("the selected database is not used by this program : ") + currentdatabase,
                        lineblue);
        currentdatabase.clear();
        return;
    }
    if (!checkprotocols()) {
        btndbconnection->setEnabled(true);
        return;
    }
    btndbconnection->setEnabled(false);
    if (!connecteddatabase.contains(programname)) {
        mv::showmessage(msgtext(1345));
        return;
    }
    // The host the connection uses: in 5.7 mode a typed web-address scheme is not part
    // of it, and the account's rows name the host without it.
    const QString host = DataModule1->modeconnection()->database().hostName();
    ratedatabase(userrights(*DataModule1, connecteduser, host, otherhostform(host), connecteddatabase));
}

// The host's name for an address, its address for a name. A host that cannot be
// resolved is its own other form.
QString Tconnectionform::otherhostform(const QString &host)
{
    QString other = host;
    if (countsubstr(host, QStringLiteral(".")) == 3) {
        QString name;
        DataModule1->hostbyaddress(host, name);
        if (name == msgtext(1365))
            ShowColorString(msgtext(1365), lineblue);
        else
            other = name;
    } else {
        try {
            DataModule1->resolvehost(host, other);
        } catch (const ESocketError &) {
            // The host stays its own other form.
        }
    }
    return other;
}

// From a score of 10 the database is usable; at -10 or below the grant tables could
// not be read, and it is used without the rights known. At 0 or below the account is
// reminded, once, of the grant-table command. 1 to 9 adds nothing.
void Tconnectionform::ratedatabase(int score)
{
    const QString scoreline = QStringLiteral("Score of privileges on  : ") + currentdatabase
                              + QStringLiteral(" : ") + QString::number(score);
    if (score >= 10) {
        QString label;
        privilegelabel(score, label);
        ShowColorString(scoreline + QStringLiteral(" (") + label + QStringLiteral(")"), lineblue);
        mainwindow.majconnectedmenus(2);
    }
    if (score >= -10 && score <= 0) {
        ShowColorString(scoreline + QStringLiteral(" ()"), linered);
        ShowColorString(msgtext(1351), linered);
    }
    if (score <= 0)
        ShowColorString(msgtext(1346), linered);
    if (score <= -10)
        mainwindow.majconnectedmenus(2);
}

// False when the protocols cannot be read and the user does not go on. More than ten
// protocols are told as not up to date, and the command goes on.
bool Tconnectionform::checkprotocols()
{
    const int count = DataModule1->countprotocols();
    const QString connected = QStringLiteral("connected to the database : ") + currentdatabase;
    if (count == 10) {
        ShowColorString(connected, linegreen);
    } else if (count > 0) {
        ShowColorString(QStringLiteral("connected to the database :") + currentdatabase
                            + QStringLiteral(" ; protocols table not uptodate : ") + QString::number(count)
                            + QStringLiteral("/10"),
                        lineblue);
    } else if (count == 0) {
        ShowColorString(connected + QStringLiteral(" ; protocols table is empty"), linered);
    } else if (connectanyway()) {
        ShowColorString(connected + QStringLiteral(" ; no protocols table "), lineblue);
    } else {
        ShowColorString(QStringLiteral("database of mirevolanta not connected"), linered);
        return false;
    }
    return true;
}
