// The create-user window's controls: their layout, fixed captions and the handlers
// they are bound to.

#include "creasqluser.h"

#include "eventguard.h"
#include "labelledinputs.h"
#include "namedwidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The constructor calls this before bindcontrols and FormCreate, which use the widgets it creates;
// each addlabelledinput call fills the two members passed to it, called in the order name, host,
// password, database, role.
void Tcreauserfrm::buildcontrols()
{
    setObjectName(QStringLiteral("creauserfrm"));
    resize(420, 260);
    auto *fields = new QGridLayout;
    addlabelledinput(*this, *fields, lblname, edtname, "lblname", "edtname", "name");
    addlabelledinput(*this, *fields, lblhost, edthost, "lblhost", "edthost", "host");
    addlabelledinput(*this, *fields, lblpassword, edtpw, "lblpassword", "edtpw", "password");
    addlabelledinput(*this, *fields, lbldatabase, edtdatabase, "lbldatabase", "edtdatabase", "database");
    addlabelledinput(*this, *fields, lblrole, edtrole, "lblrole", "edtrole", "role");
    edtpw->setEchoMode(QLineEdit::Password);

    btnok = namedbutton(*this, QStringLiteral("btnok"));
    btnok->setText(QStringLiteral("ok"));
    btncancel = namedbutton(*this, QStringLiteral("btncancel"));
    // Escape clicks cancel, which rejects the dialog.
    btncancel->setShortcut(Qt::Key_Escape);
    btnhelp = namedbutton(*this, QStringLiteral("btnhelp"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnhelp);
    // The stretch puts help at the left and OK and cancel at the right.
    buttons->addStretch();
    buttons->addWidget(btnok);
    buttons->addWidget(btncancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    // This stretch keeps the buttons at the bottom when the window is taller than the fields.
    layout->addStretch();
    layout->addLayout(buttons);
}

void Tcreauserfrm::bindcontrols()
{
    mv::bindguarded(edtname, &QLineEdit::textChanged, this, &Tcreauserfrm::edtnameChange);
    // The database field's focus-out is caught by the dialog's eventFilter rather than by a
    // signal.
    edtdatabase->installEventFilter(this);
    mv::bindguarded(btnok, &QPushButton::clicked, this, &Tcreauserfrm::btnokClick);
    mv::bindguarded(btncancel, &QPushButton::clicked, this, &Tcreauserfrm::btncancelClick);
    mv::bindguarded(btnhelp, &QPushButton::clicked, this, &Tcreauserfrm::btnhelpClick);
}
