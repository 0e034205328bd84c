// The connection window: creation, show and close with the state kept between two
// openings, captions, log lines, the server states of its buttons, the parameter
// edits and the two settings buttons.

#include "connect.h"

#include "clock.h"
#include "colourmemo.h"
#include "dataaccess.h"
#include "dialogs.h"
#include "eventguard.h"
#include "formats.h"
#include "mainform.h"
#include "mainsettings.h"
#include "mainstate.h"
#include "msgcatalog.h"
#include "windowplacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>

namespace {

// Items put back select none of them.
void setitems(QComboBox &combo, const QStringList &list)
{
    // The list is cleared first so that the restored items do not add to what it already held.
    combo.clear();
    combo.addItems(list);
    combo.setCurrentIndex(-1);
}

QString logline(const QString &text)
{
    return formatdatetime(formatsettings.longtimeformat, mv::now()) + QStringLiteral(": ") + text;
}

} // namespace

Tconnectionform::Tconnectionform(TMainform &owner) : QDialog(&owner), mainwindow(owner)
{
    buildcontrols();
    resize(760, 396);
    mv::guarded([this] { FormCreate(); });
    // Bound after the creation: its own settings are no edit of the user.
    connectcontrols();
    // The size is set before centring, so the window is centred at that size.
    centreonscreen(*this);
}

Tconnectionform::~Tconnectionform() = default;

// Returns the item texts in list order. FormClose keeps the two lists with it, and bincacheinsert
// uses it to skip a host that is already offered.
QStringList Tconnectionform::items(const QComboBox &combo)
{
    QStringList list;
    for (int i = 0; i < combo.count(); ++i)
        list << combo.itemText(i);
    return list;
}

void Tconnectionform::FormCreate()
{
    formatsettings.shorttimeformat = QStringLiteral("hh:nn:ss.zzz");
    RichMemo1->clear();
    // The two local hosts come first, and the cache file's hosts are appended after them below.
    cbbhosts->addItems({QStringLiteral("127.0.0.1"), QStringLiteral("localhost")});
    btnsettings->setEnabled(false);
    btndbconnection->setEnabled(false);
    edport->setText(QStringLiteral("3306"));
    chkboxpw->setChecked(false);
    btnsqldisconnect->hide();
    btnsqldisconnect->setText(msgtext(260));
    medpassword->setToolTip(msgtext(159));
    chkboxpw->setToolTip(msgtext(195));
    btnrestorfromini->setToolTip(msgtext(261));
    btnsqlconnect->setToolTip(msgtext(154));
    btnsettings->setToolTip(msgtext(155));
    btnclear->setToolTip(msgtext(1366));
    btnlist->setToolTip(msgtext(1367));
    btnsave->setToolTip(msgtext(1368));
    openingcache = bincacheextract();
    cbbhosts->addItems(bincache);
    // No host, database or table is preselected, so the host field starts empty.
    for (QComboBox *combo : {cbbhosts, cbbdatabases, cbbtables})
        combo->setCurrentIndex(-1);
    for (QWidget *control : {Panel4, static_cast<QWidget *>(btnclear), static_cast<QWidget *>(btnlist),
                             static_cast<QWidget *>(btnsave)})
        control->setEnabled(false);
}

void Tconnectionform::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        mv::guarded([this] { FormShow(); });
}

void Tconnectionform::FormShow()
{
    // Captions follow the current language at every showing.
    changeinterface(currentlanguage);
    // The first showing of a run starts disconnected; later showings restore the state that the
    // last closing kept.
    if (!connformshown)
        postdeconnection();
    // Each last parameter replaces the default only when it is not empty; an empty last port, for
    // example, leaves 3306.
    if (!lastuser.isEmpty())
        eduser->setText(lastuser);
    if (!lasthost.isEmpty())
        cbbhosts->setEditText(lasthost);
    if (!lastpassword.isEmpty())
        medpassword->setText(lastpassword);
    if (!lastport.isEmpty())
        edport->setText(lastport);
    if (connformshown)
        restorestate();
    // After the memo of the last closing is put back, which would wipe it.
    tellcacherefusal(openingcache);
    connformshown = true;
    connectionformopen = true;
}

void Tconnectionform::restorestate()
{
    // An empty kept memo leaves the memo as it is.
    if (!connmemotext.isEmpty())
        RichMemo1->setPlainText(connmemotext);
    btnsqlconnect->setEnabled(connbtnstates.sqlconnectenabled);
    btnsqldisconnect->setEnabled(connbtnstates.sqldisconnectenabled);
    btndbconnection->setEnabled(connbtnstates.dbconnectionenabled);
    btnsettings->setEnabled(connbtnstates.settingsenabled);
    btnsqlconnect->setVisible(connbtnstates.sqlconnectvisible);
    btnsqldisconnect->setVisible(connbtnstates.sqldisconnectvisible);
    // The kept lists are put back with nothing selected.
    setitems(*cbbdatabases, *conndatabases);
    setitems(*cbbtables, *conntables);
    // Disconnected or lost while the window was closed: nothing left to log out from.
    if (serverstate != QLatin1String("1"))
        postdeconnection();
}

// QDialog::closeEvent rejects the dialog, which reaches done, so one close by the window runs
// FormClose twice. The closed flag makes the second call return at once.
void Tconnectionform::closeEvent(QCloseEvent *event)
{
    mv::guarded([this] { FormClose(); });
    QDialog::closeEvent(event);
}

void Tconnectionform::done(int result)
{
    mv::guarded([this] { FormClose(); });
    QDialog::done(result);
}

void Tconnectionform::FormClose()
{
    if (closed)
        return;
    closed = true;
    connectionformopen = false;
    // The memo, the button states (in the field order restorestate reads back) and both lists are
    // copied to storage that lasts for the run. isHidden records each button's own show or hide,
    // whatever the window's visibility.
    connmemotext = RichMemo1->toPlainText();
    connbtnstates = {btnsqlconnect->isEnabled(),    btnsqldisconnect->isEnabled(),
                     btndbconnection->isEnabled(),  btnsettings->isEnabled(),
                     !btnsqlconnect->isHidden(),    !btnsqldisconnect->isHidden()};
    *conndatabases = items(*cbbdatabases);
    *conntables = items(*cbbtables);
}

void Tconnectionform::changeinterface(const QString &language)
{
    setWindowTitle(msgtext(146, language));
    btndbconnection->setText(msgtext(147, language));
    btnclose->setText(msgtext(10, language));
    btnsettings->setText(msgtext(12, language));
    btnsqlconnect->setText(msgtext(148, language));
    lblbases->setText(msgtext(149, language));
    lbltables->setText(msgtext(150, language));
}

void Tconnectionform::ShowString(const QString &text) { RichMemo1->addline(logline(text)); }

void Tconnectionform::ShowColorString(const QString &text, quint32 colour)
{
    RichMemo1->addline(logline(text), colour);
}

void Tconnectionform::postconnection()
{
    // serverstate holds "1" while the server part is connected and "0" otherwise; restorestate
    // compares it with "1".
    serverstate = QStringLiteral("1");
    btnsqlconnect->hide();
    btnsqldisconnect->show();
}

void Tconnectionform::postdeconnection()
{
    serverstate = QStringLiteral("0");
    // With no server, the database toggle has nothing to connect to, so it is disabled and both
    // lists are emptied.
    btndbconnection->setEnabled(false);
    btnsqlconnect->show();
    btnsqldisconnect->hide();
    cbbdatabases->clear();
    cbbtables->clear();
}

// serverstate stays: the next listing connects again.
void Tconnectionform::CloseConnection()
{
    // When the version mode has no connection, only the tables are emptied.
    if (mv::DbConnection *connection = DataModule1->modeconnection())
        connection->disconnect();
    cbbtables->clear();
}

void Tconnectionform::btncloseClick()
{
    connectionformopen = false;
    close();
}

void Tconnectionform::parameteredited()
{
    // A change of host, user, port or password enables the settings button, except changes made
    // while btnrestorfromini fills the fields.
    if (!restoringfromini)
        btnsettings->setEnabled(true);
}

void Tconnectionform::cbbhostsChange() { parameteredited(); }
void Tconnectionform::eduserChange() { parameteredited(); }
void Tconnectionform::edportChange() { parameteredited(); }
void Tconnectionform::medpasswordChange() { parameteredited(); }

// The settings' database is not used.
void Tconnectionform::btnrestorfrominiClick()
{
    restoringfromini = true;
    // The guard clears the flag on every exit from this method, an exception included, so later
    // edits enable the settings button again.
    const auto restored = qScopeGuard([] { restoringfromini = false; });
    cbbhosts->addItem(initdata->host);
    // The stored host is appended and selected, so it becomes the current text.
    cbbhosts->setCurrentIndex(cbbhosts->count() - 1);
    eduser->setText(initdata->user);
    edport->setText(initdata->port);
    medpassword->setText(initdata->password);
    // The fields now equal the stored parameters, so there is nothing to save yet.
    btnsettings->setEnabled(false);
}

// The password is written only to the keyring, and only with the user's consent.
void Tconnectionform::btnsettingsClick()
{
    initdata->sethost(cbbhosts->currentText());
    initdata->setuser(eduser->text());
    initdata->setport(edport->text());
    // With no database selected, the stored database is left as it was.
    if (cbbdatabases->currentIndex() >= 0)
        initdata->setdatabase(cbbdatabases->currentText());
    initdata->setpassword(medpassword->text());
    // A checked box saves without asking. Otherwise the question decides, and key 9 is written
    // only on Yes.
    if (chkboxpw->isChecked()
        || mv::dialogs().question(msgtext(152), {mv::DialogButton::Yes, mv::DialogButton::No}, msgtext(151),
                                  mv::MessageKind::Confirmation)
               == mv::DialogButton::Yes)
        initdata->savesetting(9);
    // The button stays disabled until the next edit of a parameter.
    btnsettings->setEnabled(false);
}
