/*
 * Shows the create-user dialog for the request held in the creasqluserchecks.h globals and writes
 * the accepted values back into them. The constructor builds and binds the controls, sets the
 * catalogue captions and registers the window in creauserfrm. Each show the program asks for runs
 * FormShow, which fills the fields and takes the caption and enabled states from the moderows row
 * that matches creamode. OK copies the fields back and accepts only when creainputsaccepted
 * passes; done sets delete-on-close.
 */
#include "creasqluser.h"

#include "btnhelp.h"
#include "dialogs.h"
#include "eventguard.h"
#include "labelledinputs.h"
#include "modal.h"
#include "msgcatalog.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Left unchanged, this text is neither ADMIN nor USER, so creainputsaccepted checks only the name.
const QString roleunset = QStringLiteral("ADMIN/USER");

// What each request shows: the caption, and per field its text and whether it (and
// its label) is enabled. The database label of the two creation modes keeps its state.
struct TCreaModeRow {
    // Compared with creamode; when no row matches, FormShow sets only the host field.
    const char *mode;
    int caption;
    bool password;
    bool database;
    bool databaselabel;
    const char *role;  // nullptr: the unset role
    bool roleenabled;
};
// For example, grtadmvx shows the password, disables the database field and fixes the role to
// admin with its field disabled.
constexpr TCreaModeRow moderows[] = {
    {"grtmvx", 1347, true, true, false, "user", false},
    {"grtadmvx", 1347, true, false, false, "admin", false},
    {"grtmsql", 1348, true, true, true, nullptr, true},
    {"revmvx", 1349, false, false, true, nullptr, false},
    {"renusr", 1350, false, false, true, nullptr, false},
};

const QString helptext = QStringLiteral(
    "1) Check the user name (pre-filled name is only an example)\n\r"
    "2) if the role field is activated choose ADMIN or USER (in upper case or not)\n\r"
    "3) if the database field is activated fill in the name\n\r"
    "For the admin role a generic name such as mirevolanta is recommended (the wildcards \"%\"  and \"_\" are "
    "automatically positioned)\n\r"
    "For the user role the real name of the database is to be used (already existing or not)\n\r"
    "\n\r"
    "ADMIN is a role of administrator for the database mirevolanta with extended privileges\n\r"
    "USER is a role of simple user of the mirevolanta database and this program with limited privileges");

} // namespace

Tcreauserfrm::Tcreauserfrm(QWidget *owner) : QDialog(owner)
{
    buildcontrols();
    bindcontrols();
    FormCreate();
    creauserfrm = this;
}

Tcreauserfrm::~Tcreauserfrm()
{
    // Cleared only while the global still points here, so a newer window registered since keeps
    // its entry.
    if (creauserfrm == this)
        creauserfrm = nullptr;
}

void Tcreauserfrm::FormCreate()
{
    btncancel->setText(msgtext(11));
    btnhelp->setText(msgtext(48));
}

void Tcreauserfrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimizing; only
    // shows the program asks for refill the fields, so the user's edits survive.
    if (!event->spontaneous())
        mv::guarded([this] { FormShow(); });
}

void Tcreauserfrm::FormShow()
{
    // The host is the part of creaname after its first @ and is never editable: bob@localhost
    // gives localhost, and bob gives %.
    edthost->setText(creahostof(creaname));
    enablepair(lblhost, edthost, false);
    for (const TCreaModeRow &row : moderows) {
        if (creamode != QLatin1String(row.mode))
            continue;
        setWindowTitle(msgtext(row.caption));
        edtname->setText(creaname);
        // A hidden password is emptied, so OK then leaves an empty creapassword.
        edtpw->setText(row.password ? creapassword : QString());
        enablepair(lblpassword, edtpw, row.password);
        edtdatabase->setText(creadatabase);
        edtdatabase->setEnabled(row.database);
        if (row.databaselabel)
            lbldatabase->setEnabled(row.database);
        edtrole->setText(row.role ? QLatin1String(row.role) : roleunset);
        enablepair(lblrole, edtrole, row.roleenabled);
    }
}

// The host stays that of the name the window was given.
void Tcreauserfrm::edtnameChange() { edthost->setText(creahostof(creaname)); }

bool Tcreauserfrm::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the window (for a message box, another window) is not leaving the input.
    if (watched == edtdatabase && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        mv::guarded([this] { edtdatabaseExit(); });
    // The base filter's result is returned, so this filter never stops the event itself.
    return QDialog::eventFilter(watched, event);
}

void Tcreauserfrm::edtdatabaseExit()
{
    const QString general = generalizedbname(edtdatabase->text());
    if (general == edtdatabase->text())
        return;
    edtdatabase->setText(general);
    mv::showmessage(msgtext(1344));
}

// The window stays open when a validator refused an input (it has said why).
void Tcreauserfrm::btnokClick()
{
    // All five values are written to the request before validation, so refused values stay there
    // too.
    creaname = edtname->text();
    creapassword = edtpw->text();
    creahost = edthost->text();
    crearole = edtrole->text();
    creadatabase = edtdatabase->text();
    if (creainputsaccepted(creaname, creahost, crearole, creadatabase))
        accept();
}

void Tcreauserfrm::btncancelClick() { reject(); }

void Tcreauserfrm::btnhelpClick()
{
    auto *help = new Tbtnhelpfrm(this);
    help->helptext = helptext;
    mv::showmodal(*help);
}

// accept and reject both end here; delete-on-close is set before the base done closes the window.
void Tcreauserfrm::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void Tcreauserfrm::FormClose() { setAttribute(Qt::WA_DeleteOnClose); }
