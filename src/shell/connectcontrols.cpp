// The connection window's controls: their layout and the handlers they are bound to.
// Captions from the catalogue are set by changeinterface, hints by FormCreate.

#include "connect.h"

#include "colourmemo.h"
#include "namedwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <tuple>

namespace {

QLabel *label(QWidget &parent, const QString &name, const QString &caption)
{
    QLabel *control = named<QLabel>(parent, name);
    control->setText(caption);
    return control;
}

QComboBox *combo(QWidget &parent, const QString &name, bool editable)
{
    QComboBox *control = named<QComboBox>(parent, name);
    control->setEditable(editable);
    control->setInsertPolicy(QComboBox::NoInsert);
    return control;
}

} // namespace

void Tconnectionform::buildcontrols()
{
    setObjectName(QStringLiteral("connectionform"));
    auto *fields = new QGridLayout;
    auto addrow = [fields](QLabel *caption, QWidget *field) {
        const int row = fields->rowCount();
        fields->addWidget(caption, row, 0);
        fields->addWidget(field, row, 1, 1, 2);
        caption->setBuddy(field);
    };
    addrow(lblhost = label(*this, "lblhost", QStringLiteral("hostname")), cbbhosts = combo(*this, "cbbhosts", true));
    addrow(lbluser = label(*this, "lbluser", QStringLiteral("user")), eduser = named<QLineEdit>(*this, "eduser"));
    addrow(lblport = label(*this, "lblport", QStringLiteral("port")), edport = named<QLineEdit>(*this, "edport"));
    medpassword = named<QLineEdit>(*this, "medpassword");
    medpassword->setEchoMode(QLineEdit::Password);
    addrow(lblpassword = label(*this, "lblpassword", QStringLiteral("password")), medpassword);
    chkboxpw = named<QCheckBox>(*this, "chkboxpw");
    chkboxpw->setText(QStringLiteral("save the password"));
    fields->addWidget(chkboxpw, fields->rowCount(), 1, 1, 2);

    const int commandrow = fields->rowCount();
    btnrestorfromini = namedbutton(*this, "btnrestorfromini");
    btnrestorfromini->setText(QStringLiteral("restore from ini"));
    fields->addWidget(btnrestorfromini, commandrow, 0);
    // The two server buttons share one place; one of them is hidden.
    fields->addWidget(btnsqlconnect = namedbutton(*this, "btnsqlconnect"), commandrow, 1, 1, 2);
    fields->addWidget(btnsqldisconnect = namedbutton(*this, "btnsqldisconnect"), commandrow, 1, 1, 2);

    addrow(lblbases = label(*this, "lblbases", {}), cbbdatabases = combo(*this, "cbbdatabases", false));
    addrow(lbltables = label(*this, "lbltables", {}), cbbtables = combo(*this, "cbbtables", false));

    const int lastrow = fields->rowCount();
    btndbconnection = namedbutton(*this, "btndbconnection");
    btndbconnection->setCheckable(true);
    fields->addWidget(btndbconnection, lastrow, 0);
    fields->addWidget(btnsettings = namedbutton(*this, "btnsettings"), lastrow, 1);
    fields->addWidget(btnclose = namedbutton(*this, "btnclose"), lastrow, 2);
    fields->setRowStretch(fields->rowCount(), 1);

    buildcachepanel();
    fields->addWidget(Panel4, fields->rowCount(), 0, 1, 3);

    RichMemo1 = named<mv::ColourMemo>(*this, "RichMemo1");
    // The cache panel's lines are edited in the memo before they are saved.
    RichMemo1->setReadOnly(false);
    auto *form = new QHBoxLayout(this);
    form->addLayout(fields, 2);
    form->addWidget(RichMemo1, 3);
}

void Tconnectionform::buildcachepanel()
{
    Panel4 = named<QWidget>(*this, "Panel4");
    auto *panel = new QHBoxLayout(Panel4);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(lblcache = label(*Panel4, "lblcache", QStringLiteral("cache")));
    const std::tuple<QPushButton **, const char *, const char *> buttons[] = {
        {&btnclear, "btnclear", "clear"}, {&btnlist, "btnlist", "list"}, {&btnsave, "btnsave", "save"}};
    for (const auto &[button, name, caption] : buttons) {
        *button = namedbutton(*Panel4, QLatin1String(name));
        (*button)->setText(QLatin1String(caption));
        panel->addWidget(*button);
    }
}

void Tconnectionform::connectcontrols()
{
    bind(btnsqlconnect, &QPushButton::clicked, &Tconnectionform::btnsqlconnectClick);
    bind(btnsqldisconnect, &QPushButton::clicked, &Tconnectionform::btnsqldisconnectClick);
    // A choice of the user; lists filled or emptied by the code run no handler.
    bind(cbbdatabases, &QComboBox::activated, &Tconnectionform::cbbdatabasesChange);
    bind(btndbconnection, &QPushButton::clicked, &Tconnectionform::btndbconnectionClick);
    bind(btnsettings, &QPushButton::clicked, &Tconnectionform::btnsettingsClick);
    bind(btnrestorfromini, &QPushButton::clicked, &Tconnectionform::btnrestorfrominiClick);
    bind(btnclose, &QPushButton::clicked, &Tconnectionform::btncloseClick);
    bind(btnclear, &QPushButton::clicked, &Tconnectionform::btnclearClick);
    bind(btnlist, &QPushButton::clicked, &Tconnectionform::btnlistClick);
    bind(btnsave, &QPushButton::clicked, &Tconnectionform::btnsaveClick);
    bind(cbbhosts, &QComboBox::editTextChanged, &Tconnectionform::cbbhostsChange);
    bind(eduser, &QLineEdit::textChanged, &Tconnectionform::eduserChange);
    bind(edport, &QLineEdit::textChanged, &Tconnectionform::edportChange);
    bind(medpassword, &QLineEdit::textChanged, &Tconnectionform::medpasswordChange);
}
