// The connection window's controls: their layout and the handlers they are bound to.
// Captions from the catalogue are set by changeinterface, hints by FormCreate.

#include "connect.h"

#include "colourmemo.h"
#include "eventguard.h"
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

// Width of the widget that holds the grid of fields, so every extra pixel of the window goes to
// the memo beside it.
constexpr int fieldswidth = 390;

// Creates the label through named, so it is a named child of parent, and sets its text; lblbases
// and lbltables are given an empty caption here.
QLabel *label(QWidget &parent, const QString &name, const QString &caption)
{
    QLabel *control = named<QLabel>(parent, name);
    control->setText(caption);
    return control;
}

// NoInsert stops Enter in an editable combo from adding the typed text as an item, so the list
// changes only through code.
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
    // Each call appends a row below the rows in use, with the caption in column 0 and the field
    // across columns 1 and 2, so the order of the calls is the order on screen; the buddy lets the
    // caption's shortcut focus the field.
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
    medpassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"
    addrow(lblpassword = label(*this, "lblpassword", QStringLiteral("password")), medpassword);
    chkboxpw = named<QCheckBox>(*this, "chkboxpw");
    chkboxpw->setText(QStringLiteral("save the password"));
    // The check box has no caption in column 0 and sits under the fields.
    fields->addWidget(chkboxpw, fields->rowCount(), 1, 1, 2);

    // Read once, so the restore button and both server buttons land on the same row.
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
    // Checkable, so each click toggles the button between down and up.
    btndbconnection->setCheckable(true);
    fields->addWidget(btndbconnection, lastrow, 0);
    fields->addWidget(btnsettings = namedbutton(*this, "btnsettings"), lastrow, 1);
    fields->addWidget(btnclose = namedbutton(*this, "btnclose"), lastrow, 2);
    // setRowStretch grows the grid to include this empty row, so the cache panel added next goes
    // below it, and the stretch pushes that panel to the bottom.
    fields->setRowStretch(fields->rowCount(), 1);

    // Panel4 is created there and must exist before the next line places it.
    buildcachepanel();
    fields->addWidget(Panel4, fields->rowCount(), 0, 1, 3);

    RichMemo1 = named<mv::ColourMemo>(*this, "RichMemo1");
    // The cache panel's lines are edited in the memo before they are saved.
    RichMemo1->setReadOnly(false);
    // The fields keep their width when a caption changes; the memo takes the rest.
    auto *left = new QWidget(this);
    left->setFixedWidth(fieldswidth);
    fields->setContentsMargins(0, 0, 0, 0);
    left->setLayout(fields);
    // With this as parent, the box becomes the window's layout; fields belongs to left from
    // setLayout on.
    auto *form = new QHBoxLayout(this);
    form->addWidget(left);
    // Stretch 1 against the fixed-width column gives the memo all the remaining width.
    form->addWidget(RichMemo1, 1);
}

// Fills Panel4 with the cache caption and the clear, list and save buttons in one row; these are
// children of Panel4, not of the window.
void Tconnectionform::buildcachepanel()
{
    Panel4 = named<QWidget>(*this, "Panel4");
    auto *panel = new QHBoxLayout(Panel4);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(lblcache = label(*Panel4, "lblcache", QStringLiteral("cache")));
    // Each entry holds the member to fill, the object name and the caption; the loop writes
    // through the pointer, and the entry order is the left-to-right order.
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
    mv::bindguarded(btnsqlconnect, &QPushButton::clicked, this, &Tconnectionform::btnsqlconnectClick);
    mv::bindguarded(btnsqldisconnect, &QPushButton::clicked, this, &Tconnectionform::btnsqldisconnectClick);
    // A choice of the user; lists filled or emptied by the code run no handler.
    mv::bindguarded(cbbdatabases, &QComboBox::activated, this, &Tconnectionform::cbbdatabasesChange);
    mv::bindguarded(btndbconnection, &QPushButton::clicked, this, &Tconnectionform::btndbconnectionClick);
    mv::bindguarded(btnsettings, &QPushButton::clicked, this, &Tconnectionform::btnsettingsClick);
    mv::bindguarded(btnrestorfromini, &QPushButton::clicked, this, &Tconnectionform::btnrestorfrominiClick);
    mv::bindguarded(btnclose, &QPushButton::clicked, this, &Tconnectionform::btncloseClick);
    mv::bindguarded(btnclear, &QPushButton::clicked, this, &Tconnectionform::btnclearClick);
    mv::bindguarded(btnlist, &QPushButton::clicked, this, &Tconnectionform::btnlistClick);
    mv::bindguarded(btnsave, &QPushButton::clicked, this, &Tconnectionform::btnsaveClick);
    // textChanged and editTextChanged fire for text set by code as well as for typing, so filling
    // these four fields from code also runs their handlers.
    mv::bindguarded(cbbhosts, &QComboBox::editTextChanged, this, &Tconnectionform::cbbhostsChange);
    mv::bindguarded(eduser, &QLineEdit::textChanged, this, &Tconnectionform::eduserChange);
    mv::bindguarded(edport, &QLineEdit::textChanged, this, &Tconnectionform::edportChange);
    mv::bindguarded(medpassword, &QLineEdit::textChanged, this, &Tconnectionform::medpasswordChange);
}
