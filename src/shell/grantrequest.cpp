/*
 * Runs the privilege window. The opening tables set the inputs from the prepared mode, the list
 * can switch the mode, and each send validates the enabled fields, asks the mode's routine for an
 * answer and appends the result to the memo. The global grantmode, grantlistindex, checkedfields
 * and userhashost link these steps; the window also registers itself in grantrequestfrm while it
 * exists.
 */
#include "grantrequest.h"

#include "btnhelp.h"
#include "connectprivilegelabel.h"
#include "connectstate.h"
#include "dataaccess.h"
#include "dataaccessprivilegetexts.h"
#include "dataaccessrights.h"
#include "eventguard.h"
#include "labelledinputs.h"
#include "mainstate.h"
#include "modal.h"
#include "msgcatalog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextEdit>

namespace {

// The memo's line end is LF then CR.
const QString linebreak = QStringLiteral("\n\r");

// What each request kind enables when the window opens, and what it validates.
struct TGrantModeRow {
    // The four flags enable the user, host, db and table inputs. position is the list row that
    // gets selected, and fields is the kind passed to setcheckedfields.
    const char *mode;
    bool user, host, db, table;
    int position;
    int fields;
};
// Opening in "revdbquery" selects list row 2 (db) but enables only the db input, and validates
// user, host and db.
constexpr TGrantModeRow openingrows[] = {
    {"user", true, true, false, false, 0, 1},
    {"host", false, true, true, false, 1, 2},
    {"db", true, true, true, false, 2, 3},
    {"tables", true, true, true, true, 3, 4},
    {"revdbquery", false, false, true, false, 2, 3},
};

// What choosing a kind in the list does; the user and host inputs are always enabled.
struct TGrantKindRow {
    const char *mode;
    bool db, table, send;
    int fields;
};
// Indexed by list row. There is no "revdbquery" row, so that mode is only reachable at opening;
// the host row disables send.
constexpr TGrantKindRow kindrows[] = {
    {"user", false, false, true, 1},
    {"host", false, false, false, 2},
    {"db", true, false, true, 3},
    {"tables", true, true, true, 4},
};

// An unknown mode gets an empty help text.
QString helpof(const QString &mode)
{
    if (mode == QLatin1String("user"))
        return QStringLiteral("The only fields used as where clause are user and host (user table) : only exact "
                              "matches can be listed (equal operator)");
    if (mode == QLatin1String("db"))
        return QStringLiteral("The only fields used as where clause are user and host and db (db table) : only "
                              "exact matches can be listed (equal operator)");
    if (mode == QLatin1String("host"))
        return QStringLiteral("The only fields used as where clause are db and host (host table) : only exact "
                              "matches can be listed (equal operator)");
    if (mode == QLatin1String("tables"))
        return QStringLiteral("The only fields used as where clause are user and host and db and table_name "
                              "(table_priv table) : only exact matches can be listed (equal operator)");
    if (mode == QLatin1String("revdbquery"))
        return QStringLiteral("The only field used as where clause is db (db table) : use wildcards \"%\" and \"_\" "
                              "in order to list more results or no wildcards for exact matches (like operator)");
    return QString();
}

} // namespace

Tgrantrequestfrm::Tgrantrequestfrm(QWidget *owner) : QDialog(owner)
{
    buildcontrols();
    bindcontrols();
    FormCreate();
    // Registers the window globally; the destructor clears the registration only while it still
    // points here.
    grantrequestfrm = this;
}

Tgrantrequestfrm::~Tgrantrequestfrm()
{
    if (grantrequestfrm == this)
        grantrequestfrm = nullptr;
}

void Tgrantrequestfrm::FormCreate()
{
    setWindowTitle(msgtext(1316));
    sendbtn->setText(msgtext(1317));
    closebtn->setText(msgtext(10));
    btnhelp->setText(msgtext(48));
}

void Tgrantrequestfrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows requested by the program fill the inputs, so a show that comes from the window
    // system does not reset them.
    if (!event->spontaneous())
        mv::guarded([this] { FormShow(); });
}

void Tgrantrequestfrm::FormShow()
{
    useredt->setText(grantuser);
    hostedt->setText(granthost);
    dbedt->setText(grantdb);
    // Clears every validation flag first, so a mode that matches no row validates nothing.
    setcheckedfields(0);
    for (const TGrantModeRow &row : openingrows) {
        if (grantmode != QLatin1String(row.mode))
            continue;
        enableinputs(row.user, row.host, row.db, row.table);
        if (grantmode == QLatin1String("user"))
            dbedt->setText(QStringLiteral("Mysql"));
        // Recording the position makes a later click on the same row a no-op in ListBox1Click.
        grantlistindex = row.position;
        // Blocks the list's signals so that selecting the row here does not act as a user's
        // choice.
        const QSignalBlocker quiet(ListBox1);
        ListBox1->setCurrentRow(row.position);
        setcheckedfields(row.fields);
    }
}

void Tgrantrequestfrm::enableinputs(bool user, bool host, bool db, bool table)
{
    enablepair(userlbl, useredt, user);
    enablepair(hostlbl, hostedt, host);
    enablepair(dblbl, dbedt, db);
    enablepair(tabllbl, tabledt, table);
}

// A HOST request can be sent only when the window was opened for it.
void Tgrantrequestfrm::ListBox1Click()
{
    const int position = ListBox1->currentRow();
    // Re-clicking the current row changes nothing. For example, a window opened in "revdbquery"
    // sits at row 2, so a click on the db row keeps that mode.
    if (position == grantlistindex || position < 0 || position >= int(std::size(kindrows)))
        return;
    const TGrantKindRow &row = kindrows[position];
    enableinputs(true, true, row.db, row.table);
    sendbtn->setEnabled(row.send);
    grantmode = QLatin1String(row.mode);
    setcheckedfields(row.fields);
    grantlistindex = position;
}

// A request whose validation failed still runs, on the empty outputs; a user given
// as "'user'@'host'" is looked up by its two parts.
void Tgrantrequestfrm::sendbtnClick()
{
    // Slot 0 is left unused; slots 1 to 4 hold user, host, db and table, matching how answer reads
    // them.
    const TGrantInputs inputs{QString(), useredt->text(), hostedt->text(), dbedt->text(), tabledt->text()};
    TGrantInputs checked;
    // Only the fields that pass are copied into checked; the rest stay empty.
    checkinputs(checkedfields, inputs, grantmode == QLatin1String("tables"), checked);
    // checkusername sets userhashost during checkinputs. Here "'bob'@'x'" becomes user "bob" with
    // host "x".
    if (userhashost && !checked[1].isEmpty())
        splitquoteduser(checked[1], checked[1], checked[2]);
    QString result = answer(checked);
    // A "--" in an answer becomes a line break in the memo.
    result.replace(QLatin1String("--"), linebreak);
    const QString extra = grantmode == QLatin1String("host") ? msgtext(1326) : QString();
    appendblock(QStringLiteral("Request on ") + grantmode
                + QStringLiteral(" with parameters (respect. host, db, user, table) : ") + checked[2]
                + QStringLiteral(", ") + checked[3] + QStringLiteral(", ") + checked[1] + QStringLiteral(", ")
                + checked[4] + linebreak + extra + linebreak + QStringLiteral("Result (requested by : ")
                + serveraccount + QStringLiteral(")") + linebreak + result);
}

// The routines take their arguments in different orders; host, for instance, takes db before host.
// An unknown mode returns an empty text.
QString Tgrantrequestfrm::answer(const TGrantInputs &inputs)
{
    const QString &user = inputs[1];
    const QString &host = inputs[2];
    const QString &db = inputs[3];
    QString text;
    if (grantmode == QLatin1String("user"))
        userprivileges(*DataModule1, user, host, text);
    else if (grantmode == QLatin1String("db"))
        dbprivileges(*DataModule1, user, host, db, text);
    else if (grantmode == QLatin1String("revdbquery"))
        text = dbusersanswer(inputs);
    else if (grantmode == QLatin1String("host"))
        hostprivileges(*DataModule1, db, host, text);
    else if (grantmode == QLatin1String("tables"))
        tableprivileges(*DataModule1, host, db, user, inputs[4], text);
    return text;
}

// The score of the request's account is only worded: the program's own rights flags
// stay those of the connected account.
QString Tgrantrequestfrm::dbusersanswer(const TGrantInputs &inputs)
{
    QString text;
    dbusers(*DataModule1, inputs[1], inputs[2], inputs[3], text);
    const QString other = hostotherform(*DataModule1, connectedhost);
    // userrights changes rightsflags, so they are saved and restored around the call.
    const auto connectedrights = rightsflags;
    const int score = userrights(*DataModule1, inputs[1], inputs[2], other, inputs[3]);
    rightsflags = connectedrights;
    // Only scores of 10 or more get a privilege label after the list.
    if (score >= 10) {
        QString label;
        privilegelabel(score, label);
        text += QStringLiteral(" (") + label + QStringLiteral(")");
    }
    return text;
}

void Tgrantrequestfrm::appendblock(const QString &block)
{
    // memotext keeps the whole history, and the memo is rebuilt from it on each send and scrolled
    // to the end so that the newest block is visible.
    memotext = memotext.isEmpty() ? block : memotext + linebreak + block;
    RichMemo1->setPlainText(plainlines(memotext));
    RichMemo1->moveCursor(QTextCursor::End);
}

void Tgrantrequestfrm::closebtnClick() { close(); }

void Tgrantrequestfrm::btnhelpClick()
{
    // A new help window is made for each click, and its text follows the current mode.
    auto *help = new Tbtnhelpfrm(this);
    help->helptext = helpof(grantmode);
    mv::showmodal(*help);
}

void Tgrantrequestfrm::done(int result)
{
    // The flag has to be set before QDialog::done, which deletes a dialog that carries
    // Qt::WA_DeleteOnClose.
    FormClose();
    QDialog::done(result);
}

void Tgrantrequestfrm::FormClose() { setAttribute(Qt::WA_DeleteOnClose); }
