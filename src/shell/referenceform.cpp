// The family's opening, engine check, command-button state machine, navigator hooks,
// edit gestures and close rule.

#include "referenceform.h"

#include "colourmemo.h"
#include "dbgrid.h"
#include "dialogs.h"
#include "eventguard.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"
#include "widgetcolours.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QShowEvent>

namespace {

// The memo's field colour when the table has no transactions.
constexpr quint32 autocommitcolour = 0xC1B6FF;

} // namespace

TReferenceform::TReferenceform(const TReferencetraits &windowtraits, QWidget *parent)
    : QDialog(parent), traits(windowtraits)
{
    buildcontrols();
    bindcontrols();
}

TReferenceform::~TReferenceform() = default;

void TReferenceform::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for runs FormShow; a spontaneous one from the window system
    // does not read the table again.
    if (!event->spontaneous())
        mv::guarded([this] { FormShow(); });
}

// The captions and the buttons come first: a table that cannot be read ends only the
// reading, told once, and the window can still be closed.
void TReferenceform::FormShow()
{
    changeinterface(initdata->language);
    state = 0;
    commands(0);
    majdbnavigator();
    readtable();
}

void TReferenceform::readtable()
{
    // A table not listed in tablespresent is not opened, but its engine is still checked.
    if (tablespresent.contains(tablename(traits.table)))
        reopen();
    checkengine();
}

void TReferenceform::reopen() { (DataModule1->*traits.routines.open)(traits.routines.selectall()); }

// An empty engine name (no such table) counts as transactional.
void TReferenceform::checkengine()
{
    Memo1->clear();
    QString engine;
    DataModule1->specialstring(TMySQLSyntax::selectengine(tablename(traits.table)), engine);
    StatusBar1->setpanelwidth(0, qRound(0.25 * width()));
    StatusBar1->setpaneltext(0, engine);
    *traits.transactional = engine.toLower() != QLatin1String("myisam");
    if (*traits.transactional) {
        // emplace ends any earlier edit transaction before opening one on DataModule1; it is held
        // until done resets it.
        edits.emplace(*DataModule1);
    } else {
        // Without transactions no edit transaction is held: the memo says so and takes the
        // autocommit colour.
        edits.reset();
        Memo1->addline(msgtext(1159));
        Memo1->addline(msgtext(1160));
        mv::setfieldcolour(*Memo1, autocommitcolour);
    }
}

void TReferenceform::commands(int code)
{
    // Code 0 clears pending and the mode; 2 and 3 only open the identity group; 4 enables the
    // current mode's buttons; 5 and 7 offer record and cancel and turn close off, but only 5 marks
    // changes pending; 6 ends them. Other codes do nothing.
    switch (code) {
    case 0:
        pending = false;
        gpbidentity->setEnabled(false);
        *traits.editmode = 0;
        commandsinit(0);
        break;
    case 2:
    case 3:
        gpbidentity->setEnabled(true);
        break;
    case 4:
        gpbidentity->setEnabled(true);
        // For example, in the owners window a confirmed Delete sets mode 3, so btnsupprimer and
        // btnfermer are enabled.
        commandsinit(*traits.editmode);
        break;
    case 5:
        pending = true;
        gpbidentity->setEnabled(true);
        setbuttonsenabled({QStringLiteral("btnenregistrer"), QStringLiteral("btnannuler")}, true);
        setbuttonsenabled({QStringLiteral("btnfermer")}, false);
        break;
    case 6:
        pending = false;
        setbuttonsenabled({QStringLiteral("btnenregistrer"), QStringLiteral("btnannuler")}, false);
        gpbidentity->setEnabled(false);
        setbuttonsenabled({QStringLiteral("btnfermer")}, true);
        if (*traits.transactional)
            DBNavigator->setbuttonvisible(mv::NavigatorButton::Refresh, true);
        commandsafterbtn(4);
        break;
    case 7:
        setbuttonsenabled({QStringLiteral("btnenregistrer"), QStringLiteral("btnannuler")}, true);
        setbuttonsenabled({QStringLiteral("btnfermer")}, false);
        break;
    default:
        break;
    }
}

void TReferenceform::commandsinit(int mode)
{
    // For example, mode 0 in the owners window leaves only btnfermer enabled; a mode with no row
    // leaves every command button disabled.
    setbuttonsenabled(traits.commandbuttons, false);
    for (const TReferencebuttons &set : traits.commandsinit)
        if (set.code == mode)
            setbuttonsenabled(set.buttons, true);
}

void TReferenceform::commandsafterbtn(int code)
{
    disableafter(code);
    reopen();
}

void TReferenceform::disableafter(int code)
{
    for (const TReferencebuttons &set : traits.commandsafterbtn)
        if (set.code == code)
            setbuttonsenabled(set.buttons, false);
}

void TReferenceform::setbuttonsenabled(const QStringList &names, bool enabled)
{
    for (const QString &name : names)
        if (QPushButton *button = commandbutton(name))
            button->setEnabled(enabled);
}

// A window that inserts or deletes nothing never shows Insert or Delete, whatever the
// rights.
void TReferenceform::majdbnavigator()
{
    DBNavigator->setbuttonvisible(mv::NavigatorButton::Edit, holdsright(traits.rights, rightupdate));
    // Insert needs an insert routine in the traits; Delete needs a delete question message, where
    // 0 means none.
    DBNavigator->setbuttonvisible(mv::NavigatorButton::Insert,
                                  traits.routines.execinsert != nullptr && holdsright(traits.rights, rightinsert));
    DBNavigator->setbuttonvisible(mv::NavigatorButton::Delete,
                                  traits.navigatordeletequestion != 0 && holdsright(traits.rights, rightdelete));
}

// Insert and Delete are the window's own: the navigator neither appends nor deletes.
bool TReferenceform::DBNavigatorBeforeAction(mv::NavigatorButton button)
{
    if (button == mv::NavigatorButton::Insert) {
        // This runs when the record state lets it; it opens the identity group and focuses the
        // traits' insert field.
        recordstate->insert([this] {
            commands(2);
            control(traits.insertfocus)->setFocus();
        });
        return false;
    }
    if (button == mv::NavigatorButton::Delete && traits.navigatordeletequestion != 0) {
        const QString question = msgtext(traits.navigatordeletequestion) + edittext(traits.deletename1)
                                 + QStringLiteral(" : ") + edittext(traits.deletename2);
        // Only Ok arms the delete; No or Cancel leaves the mode and the buttons as they were.
        if (mv::dialogs().question(question, {mv::DialogButton::No, mv::DialogButton::Ok, mv::DialogButton::Cancel})
            == mv::DialogButton::Ok) {
            *traits.editmode = 3;
            commands(4);
            recordstate->armed();
        }
        return false;
    }
    return true;
}

void TReferenceform::DBNavigatorClick(mv::NavigatorButton button)
{
    switch (button) {
    case mv::NavigatorButton::First:
    case mv::NavigatorButton::Prior:
    case mv::NavigatorButton::Next:
    case mv::NavigatorButton::Last:
        recordstate->moved();
        break;
    case mv::NavigatorButton::Edit:
        *traits.editmode = 2;
        commands(3);
        recordstate->armed();
        break;
    case mv::NavigatorButton::Refresh:
        recordstate->refresh([this] { reopen(); });
        break;
    case mv::NavigatorButton::Insert:
    case mv::NavigatorButton::Delete:
        break;
    }
}

void TReferenceform::dbediting() { markedited(); }

void TReferenceform::dbemouseup() { markedited(); }

void TReferenceform::markedited()
{
    state = 2;
    afteredit();
}

// The state is 2 here: the buttons fall back to those of the edit mode, with record and
// cancel while changes are pending.
void TReferenceform::afteredit() { recordstate->edited(); }

// Esc closes the window: it is no edit gesture.
bool TReferenceform::eventFilter(QObject *watched, QEvent *event)
{
    // Any key but Esc in a key-watched widget, and a mouse release in a mouse-watched one, marks
    // the record edited; the event is not consumed here.
    if (event->type() == QEvent::KeyPress && keydownwatched.contains(watched)
        && static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        mv::guarded([this] { dbediting(); });
    if (event->type() == QEvent::MouseButtonRelease && mouseupwatched.contains(watched))
        mv::guarded([this] { dbemouseup(); });
    return QDialog::eventFilter(watched, event);
}

// A text that is not an integer leaves the id as it was.
void TReferenceform::dbeidChange()
{
    if (idedit->text().isEmpty()) {
        id = -1;
        return;
    }
    bool number = false;
    // For example, "42" sets 42, while "4x" leaves the id at its last value.
    const int value = idedit->text().toInt(&number);
    if (number)
        id = value;
}

QString TReferenceform::edittext(const char *name) const
{
    const QWidget *widget = control(name);
    // Reads the user property, so any control type works; name must be a built control, since the
    // result is used unchecked.
    return widget->metaObject()->userProperty().read(widget).toString();
}

QStringList TReferenceform::edittexts() const
{
    QStringList texts;
    // One text per field, in the order of traits.fields, which is the order the statement builders
    // index.
    for (const TReferencefield &field : traits.fields)
        texts << edittext(field.edit);
    return texts;
}

// Close asks first (message 64) while changes are pending.
void TReferenceform::offerpending()
{
    // Code 7 turns close off; it is turned on again at once, so the user can still leave through
    // FormCloseQuery.
    commands(7);
    setbuttonsenabled({QStringLiteral("btnfermer")}, true);
}

// close() reaches done through QDialog's reject, so the pending question is asked there.
void TReferenceform::btnfermerClick() { close(); }

bool TReferenceform::FormCloseQuery()
{
    // Without pending changes the window closes without asking; with them, only Yes closes it.
    return !pending || mv::dialogs().question(msgtext(64), {mv::DialogButton::Yes, mv::DialogButton::No})
                           == mv::DialogButton::Yes;
}

// What was not recorded is undone when the window closes.
void TReferenceform::done(int result)
{
    bool mayclose = false;
    // If the question raises, mayclose stays false and the window stays open.
    mv::guarded([this, &mayclose] { mayclose = FormCloseQuery(); });
    if (!mayclose)
        return;
    // The edit transaction ends before the dialog does.
    edits.reset();
    QDialog::done(result);
}
