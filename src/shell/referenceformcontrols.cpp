// The controls of a reference-record window, laid out from its row of traits, their
// captions and their binding to the handlers and to the table's data source.

#include "referenceform.h"

#include "colourmemo.h"
#include "dbgrid.h"
#include "datalink.h"
#include "eventguard.h"
#include "msgcatalog.h"
#include "namedwidgets.h"
#include "panelstatusbar.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Pairs a command button's object name with the catalogue number of its caption; changeinterface
// sets each listed button's text from msgtext of that number.
struct TCommandcaption {
    const char *button;
    int caption;
};

// One table serves every window: changeinterface skips any name for which commandbutton returns no
// button.
const TCommandcaption commandcaptions[] = {
    {"btnsupprimer", 31}, {"btnediter", 33}, {"btninsertion", 32},
    {"btnenregistrer", 12}, {"btnfermer", 10}, {"btnannuler", 11},
};

// Each edit takes at most what its column holds.
void limitlength(QLineEdit &edit, TMysqlTable table, const char *field)
{
    // A control bound to no column (null field) gives 0, and a length of 0 or less leaves the
    // edit's existing maximum in place.
    const int length = field ? columnlength(table, QLatin1String(field)) : 0;
    if (length > 0)
        edit.setMaxLength(length);
}

// The widgets a mouse button is released on: a memo's viewport, a combo's edit.
QList<QWidget *> mousetargets(QWidget *widget)
{
    // Mouse events of a QPlainTextEdit arrive at its viewport, and those of an editable combo at
    // its line edit, so these widgets must be watched as well as the widget itself.
    QList<QWidget *> targets{widget};
    if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
        targets << memo->viewport();
    if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->lineEdit())
        targets << combo->lineEdit();
    return targets;
}

} // namespace

// Every widget is created as a named child before the layouts are filled. buildidentity and
// buildcommandbuttons fill gpbidentity and gpbcommands, so they must run after those groups exist.
void TReferenceform::buildcontrols()
{
    setObjectName(QLatin1String(traits.formname));
    auto *layout = new QVBoxLayout(this);
    grid = named<mv::DbGrid>(*this, QLatin1String(traits.grid));
    // DataModule1->*traits.datasource picks the data source member that this window's traits name,
    // so one implementation serves each table.
    DBNavigator = new mv::DbNavigator(DataModule1->*traits.datasource, this);
    gpbidentity = named<QGroupBox>(*this, QLatin1String(traits.identitygroup));
    gpbcommands = named<QGroupBox>(*this, QLatin1String(traits.commandgroup));
    Memo1 = named<mv::ColourMemo>(*this, QStringLiteral("Memo1"));
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 3);
    StatusBar1 = new mv::PanelStatusBar({150, 150}, this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // Stretch factor 1 gives the grid all spare height; the other rows keep their natural size,
    // and the memo is fixed at three text lines.
    layout->addWidget(grid, 1);
    layout->addWidget(DBNavigator);
    layout->addWidget(gpbidentity);
    layout->addWidget(gpbcommands);
    layout->addWidget(Memo1);
    layout->addWidget(StatusBar1);
    buildidentity();
    buildcommandbuttons();
    resize(900, 640);
}

// The sub-groups side by side, then the controls of no group.
void TReferenceform::buildidentity()
{
    auto *column = new QVBoxLayout(gpbidentity);
    auto *groupsrow = new QHBoxLayout;
    column->addLayout(groupsrow);
    // Forms are keyed by group object name; the empty key is the identity group's own form. A
    // field with a null group converts to a null QString, which matches that key. Any other group
    // must name an entry of traits.groups, or formof returns nullptr.
    QHash<QString, QFormLayout *> forms{{QString(), new QFormLayout}};
    for (const TReferencegroup &group : traits.groups) {
        auto *box = named<QGroupBox>(*gpbidentity, QLatin1String(group.name));
        box->setTitle(QLatin1String(group.title));
        forms.insert(box->objectName(), new QFormLayout(box));
        groupsrow->addWidget(box, 1);
    }
    // Added after the row of sub-groups, so the controls of no group lie beneath them.
    column->addLayout(forms.value(QString()));
    const auto formof = [&forms](const char *group) { return forms.value(QLatin1String(group)); };
    // Rows follow traits.fields, which is also the order in which the statement builders take the
    // texts.
    for (const TReferencefield &field : traits.fields) {
        QFormLayout *form = formof(field.group);
        QWidget *control = buildcontrol(field);
        if (field.label)
            form->addRow(buildlabel(field.label, field.caption, field.field), control);
        else
            form->addRow(control);
    }
    // The id edit is made after the field loop, so it is always the last row of its form. It is
    // read-only because it only shows the record's key.
    idedit = named<QLineEdit>(*gpbidentity, QLatin1String(traits.idedit));
    idedit->setReadOnly(true);
    idedit->setEnabled(traits.idenabled);
    if (traits.idlabel)
        formof(traits.idgroup)->addRow(buildlabel(traits.idlabel, 0, traits.idfield), idedit);
    else
        formof(traits.idgroup)->addRow(idedit);
}

// Each control is a child of gpbidentity named field.edit. bindcontrols and changeinterface later
// find it by that name.
QWidget *TReferenceform::buildcontrol(const TReferencefield &field)
{
    const QString name = QLatin1String(field.edit);
    switch (field.kind) {
    case TReferencekind::edit: {
        auto *edit = named<QLineEdit>(*gpbidentity, name);
        limitlength(*edit, traits.table, field.field);
        edit->setReadOnly(field.readonly);
        return edit;
    }
    case TReferencekind::editablecombo: {
        auto *combo = named<QComboBox>(*gpbidentity, name);
        combo->setEditable(true);
        // NoInsert keeps typed text out of the item list, while the editable combo still shows a
        // stored text that is not among its items.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The line edit exists only once the combo is editable, so this must follow
        // setEditable(true).
        limitlength(*combo->lineEdit(), traits.table, field.field);
        return combo;
    }
    case TReferencekind::plaincombo:
        return named<QComboBox>(*gpbidentity, name);
    case TReferencekind::memo: {
        auto *memo = named<QPlainTextEdit>(*gpbidentity, name);
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 4);
        return memo;
    }
    }
    // Reached only for a kind value outside the enum.
    return nullptr;
}

// A caption of 0 is the field's name, fixed.
QLabel *TReferenceform::buildlabel(const char *name, int caption, const char *field)
{
    // With a nonzero caption, the text stays empty until changeinterface sets it from the
    // catalogue.
    auto *label = named<QLabel>(*gpbidentity, QLatin1String(name));
    if (caption == 0)
        label->setText(QLatin1String(field));
    return label;
}

void TReferenceform::buildcommandbuttons()
{
    auto *row = new QHBoxLayout(gpbcommands);
    // Buttons are placed in traits order and kept in buttons by name.
    for (const QString &name : traits.commandbuttons) {
        QPushButton *button = namedbutton(*gpbcommands, name);
        row->addWidget(button);
        buttons.insert(name, button);
    }
}

// Runs on each language change. A group or label whose caption is 0 keeps the fixed text given
// when it was built. findChild searches all descendants, so sub-group boxes and labels are found.
void TReferenceform::changeinterface(const QString &language)
{
    setWindowTitle(msgtext(traits.caption, language));
    for (const TReferencegroup &group : traits.groups)
        if (group.caption != 0)
            findChild<QGroupBox *>(QLatin1String(group.name))->setTitle(msgtext(group.caption, language));
    for (const TReferencefield &field : traits.fields)
        if (field.label && field.caption != 0)
            findChild<QLabel *>(QLatin1String(field.label))->setText(msgtext(field.caption, language));
    for (const TCommandcaption &command : commandcaptions)
        if (QPushButton *button = commandbutton(QLatin1String(command.button)))
            button->setText(msgtext(command.caption, language));
}

// Must follow buildcontrols, since it uses grid, idedit and DBNavigator and finds the controls by
// name. A field with no column gets no binding. The id edit is bound last, to idfield. recordstate
// is given references to the unit's own editmode and transactional.
void TReferenceform::bindcontrols()
{
    link = new mv::DataLink(DataModule1->*traits.datasource, this);
    link->addgrid(grid, traits.columns);
    for (const TReferencefield &field : traits.fields)
        if (field.field)
            link->addfield(control(field.edit), QLatin1String(field.field));
    link->addfield(idedit, QLatin1String(traits.idfield));
    recordstate.emplace(*this, *link, *traits.editmode, *traits.transactional, traits.table,
                        QLatin1String(traits.idfield));
    connect(grid, &mv::DbGrid::usermoved, this, [this] { mv::guarded([this] { recordstate->moved(); }); });
    // textChanged fires for text set by code as well as typed, so dbeidChange runs for any change
    // to the id edit's text.
    connect(idedit, &QLineEdit::textChanged, this, [this] { mv::guarded([this] { dbeidChange(); }); });

    const std::pair<const char *, void (TReferenceform::*)()> handlers[] = {
        {"btninsertion", &TReferenceform::btninsertionClick}, {"btnediter", &TReferenceform::btnediterClick},
        {"btnsupprimer", &TReferenceform::btnsupprimerClick}, {"btnenregistrer", &TReferenceform::btnenregistrerClick},
        {"btnannuler", &TReferenceform::btnannulerClick},     {"btnfermer", &TReferenceform::btnfermerClick},
    };
    for (const auto &[name, handler] : handlers)
        bindcommand(QLatin1String(name), [this, handler = handler] { (this->*handler)(); });

    // Walks every enumerator from 0 up to Refresh and shows only those listed in
    // traits.navigatorbuttons. This assumes the values are contiguous.
    for (int i = 0; i <= int(mv::NavigatorButton::Refresh); ++i)
        DBNavigator->setbuttonvisible(mv::NavigatorButton(i), traits.navigatorbuttons.contains(mv::NavigatorButton(i)));
    DBNavigator->setbeforeaction([this](mv::NavigatorButton button) { return DBNavigatorBeforeAction(button); });
    connect(DBNavigator, &mv::DbNavigator::clicked, this, &TReferenceform::DBNavigatorClick);

    watchgestures(this, traits.gestures.window);
    watchgestures(gpbidentity, traits.gestures.group);
    for (const TReferencefield &field : traits.fields)
        watchgestures(control(field.edit), field.gestures == usualgestures ? traits.gestures.edits : field.gestures);
    watchgestures(idedit, traits.gestures.idedit);
}

// The button's click runs the handler, guarded, in place of what it ran before.
void TReferenceform::bindcommand(const QString &name, const std::function<void()> &handler)
{
    QPushButton *button = commandbutton(name);
    if (!button)
        return;
    // Removes only connections whose receiver is this form, so binding again replaces the handler
    // instead of adding to it.
    disconnect(button, &QPushButton::clicked, this, nullptr);
    connect(button, &QPushButton::clicked, this, [handler] { mv::guarded(handler); });
}

void TReferenceform::watchgestures(QWidget *widget, int gestures)
{
    // A key-down is watched on the widget itself only; a mouse-up is also watched on the inner
    // viewport or line edit. nogesture installs no filter.
    if (gestures & keydowngesture)
        keydownwatched.insert(widget);
    if (gestures & mouseupgesture)
        for (QWidget *target : mousetargets(widget)) {
            mouseupwatched.insert(target);
            target->installEventFilter(this);
        }
    if (gestures != nogesture)
        widget->installEventFilter(this);
}

// Returns nullptr when no descendant has that object name.
QWidget *TReferenceform::control(const char *name) const { return findChild<QWidget *>(QLatin1String(name)); }
