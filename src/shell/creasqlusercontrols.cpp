// The create-user window's controls: their layout, fixed captions and the handlers
// they are bound to.

#include "creasqluser.h"

#include "eventguard.h"
#include "namedwidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

void Tcreauserfrm::buildcontrols()
{
    setObjectName(QStringLiteral("creauserfrm"));
    resize(420, 260);
    auto *fields = new QGridLayout;
    const auto addrow = [this, fields](QLabel *&label, QLineEdit *&edit, const char *labelname,
                                       const char *editname, const char *caption) {
        label = named<QLabel>(*this, QLatin1String(labelname));
        label->setText(QLatin1String(caption));
        edit = named<QLineEdit>(*this, QLatin1String(editname));
        label->setBuddy(edit);
        const int row = fields->rowCount();
        fields->addWidget(label, row, 0);
        fields->addWidget(edit, row, 1);
    };
    addrow(lblname, edtname, "lblname", "edtname", "name");
    addrow(lblhost, edthost, "lblhost", "edthost", "host");
    addrow(lblpassword, edtpw, "lblpassword", "edtpw", "password");
    addrow(lbldatabase, edtdatabase, "lbldatabase", "edtdatabase", "database");
    addrow(lblrole, edtrole, "lblrole", "edtrole", "role");
    edtpw->setEchoMode(QLineEdit::Password);

    btnok = namedbutton(*this, QStringLiteral("btnok"));
    btnok->setText(QStringLiteral("ok"));
    btncancel = namedbutton(*this, QStringLiteral("btncancel"));
    btncancel->setShortcut(Qt::Key_Escape);
    btnhelp = namedbutton(*this, QStringLiteral("btnhelp"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnhelp);
    buttons->addStretch();
    buttons->addWidget(btnok);
    buttons->addWidget(btncancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
}

void Tcreauserfrm::bindcontrols()
{
    mv::bindguarded(edtname, &QLineEdit::textChanged, this, &Tcreauserfrm::edtnameChange);
    edtdatabase->installEventFilter(this);
    mv::bindguarded(btnok, &QPushButton::clicked, this, &Tcreauserfrm::btnokClick);
    mv::bindguarded(btncancel, &QPushButton::clicked, this, &Tcreauserfrm::btncancelClick);
    mv::bindguarded(btnhelp, &QPushButton::clicked, this, &Tcreauserfrm::btnhelpClick);
}
