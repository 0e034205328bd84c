/*
 * Implements the shared protocol window over a standard or extended kind. The constructor wires
 * each result edit to a handler chosen by its group. initform fills the header edits, loads and
 * shows the speed tables, then branches on the mode. FormShow resets the counters and enables
 * typing. Each typed value is normalised, judged against its band, coloured and coded. A
 * file-static table holds flags per window class, shared by every window of that class, so the
 * first-edit signal fires once per group until FormShow or resetwindowclassflags clears it.
 */
#include "protocolform.h"

#include "acceptableband.h"
#include "colorsgetters.h"
#include "dialogs.h"
#include "fieldtext.h"
#include "eventguard.h"
#include "interpretation.h"
#include "mainlog.h"
#include "mainsettings.h"
#include "maintestrecords.h"
#include "mainstates.h"
#include "msgcatalog.h"
#include "numbers.h"
#include "sqliteaccess.h"
#include "testsformresult.h"
#include "verdictcodes.h"
#include "widgetcolours.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include <ranges>

namespace {

// Colour given to a result edit whose text cannot be judged, in both resultchange and
// ckbenableChange.
constexpr quint32 invalidcolour = 0x00FFFFFF;

// The strong colours paint an enabled result group, the pale ones a disabled one.
qint32 verdictcolour(qint32 verdictlevel, bool strong)
{
    // Level 0 takes the in-range pair and level 1 the alert pair; any other level falls to the
    // problem pair.
    switch (verdictlevel) {
    case 0: return strong ? inrangecolor() : inrangelightcolor();
    case 1: return strong ? alertcolor() : alertlightcolor();
    default: return strong ? problemcolor() : problemlightcolor();
    }
}

// Wraps the out-parameter lookup so that log lines can concatenate the name directly.
QString interpretationword(qint32 code)
{
    QString name;
    interpretationname(code, name);
    return name;
}

// Slot 0 is never used, because windowclassflags indexes directly by protocol 1 .. 10. The table
// is value-initialised at static start and refilled by resetwindowclassflags.
std::array<TWindowclassflags, 11> classflagtable;

} // namespace

// For counts 2, 0, 1, 0 in protocol 7, the untranslated text is "Anomalies found : (2;0;1;0) in
// this protocol form : (7), proceed ?". The counts run in the order EV, band, order, midpoint.
QString selfcheckquestion(qint32 protocol, const TProtocolanomalies &anomalies, bool translated)
{
    const QString counts = QStringLiteral("%1;%2;%3;%4")
                               .arg(anomalies.evcount)
                               .arg(anomalies.bandcount)
                               .arg(anomalies.ordercount)
                               .arg(anomalies.midpointcount);
    const QString found = translated ? msgtext(65) : QStringLiteral("Anomalies found : ");
    const QString where = translated ? msgtext(66) : QStringLiteral(" in this protocol form : ");
    const QString proceed = translated ? msgtext(67) : QStringLiteral(", proceed ?");
    return found + "(" + counts + ")" + where + "(" + QString::number(protocol) + ")" + proceed;
}

// Returns a reference into the static table, so changes persist across every window of the class.
TWindowclassflags &windowclassflags(qint32 windowprotocol)
{
    Q_ASSERT(windowprotocol >= 1 && windowprotocol <= 10);
    return classflagtable[size_t(windowprotocol)];
}

void resetwindowclassflags() { classflagtable.fill(TWindowclassflags{}); }

// The base kind is built from the protocol's table. injected is sized to the speed count so that
// injectdata can index every row. The edits are connected once here.
template <class Kind>
TProtocolform<Kind>::TProtocolform(const TProtoformtraits &traits, QWidget *parent)
    : Kind(*protocoltable(traits.protocol), parent), traits(traits),
      logtag(QStringLiteral("P%1").arg(traits.protocol))
{
    const qint32 n = this->speedcount();
    injected.fill(0.0f, n);
    connectresultedits();
}

template <class Kind> void TProtocolform<Kind>::connectresultedits()
{
    QList<TResultgroup *> groups = this->resultgroups();
    for (int g = 0; g < groups.size(); ++g) {
        for (QLineEdit *edit : groups[g]->results) {
            // g is the group's position: 0 routes to the supra handler of an extended window and
            // any other position to the infra one. A standard window has a single handler.
            QObject::connect(edit, &QLineEdit::textChanged, this, [this, g, edit] {
                mv::guarded([this, g, edit] {
                    if constexpr (Kind::extendedkind)
                        g == 0 ? editsuprasecchange(edit) : editinfrasecchange(edit);
                    else
                        editchange(edit);
                });
            });
        }
    }
}

// Each logged handler also counts itestcountproto down by one.
template <class Kind> void TProtocolform<Kind>::logselftest(const QString &handler)
{
    writemainlog(handler + " in " + logtag);
    --itestcountproto;
}

// Fields of the window

template <class Kind> void TProtocolform<Kind>::setformready(bool flag) { formready = flag; }

// A call for the same row is ignored, so staying on one row counts nothing extra. Row -1, or a
// move while formready is false, is tracked but not counted.
template <class Kind> void TProtocolform<Kind>::setcurrentrow(qint32 row)
{
    if (row == currentrow)
        return;
    currentrow = row;
    if (row != -1 && formready)
        this->addnbmodified(1, 0);
}

// Clearing a non-empty edit emits textChanged and so runs the result handler.
template <class Kind> void TProtocolform<Kind>::razgpbresults()
{
    for (TResultgroup *group : this->resultgroups())
        for (QLineEdit *edit : group->results)
            edit->clear();
}

// Opening

template <class Kind>
void TProtocolform<Kind>::initform(quint8 mode, const QString &place, const QString &camera,
                                   const QString &tester, const QString &resultstring,
                                   const QString &date, qint32 matchingmode, qint32 allowed)
{
    mv::showtext(*this->edplace, place);
    mv::showtext(*this->eddate, date);
    mv::showtext(*this->edcamera, camera);
    mv::showtext(*this->edtester, tester);
    // Set directly rather than through setcurrentrow, so opening never counts a modification.
    currentrow = -1;
    // The tables must be loaded and shown before any result string is read, because the readers
    // match against the nominal edits' shown texts.
    loadspeedtables();
    showspeedtables();
    // Matching modes 1 and 2 copy the string into the window class's value list.
    if (matchingmode == 1 || matchingmode == 2)
        analyseresultfield(resultstring);
    // The rebuild modes stop here: 250 counts the filled values as modified, and 251 records the
    // edits into the rebuild copy.
    if (mode == 250)
        fillrecordfields(resultstring);
    if (mode == 251)
        updatesqliterebuild();
    if (mode == 250 || mode == 251)
        return;
    showchartrange();
    // Mode 3 maps to injection type 1, 4 to type 2 and 5 to type 3. Mode 2, and any other mode
    // besides 250 and 251, only sets the chart range.
    if (mode == 0) {
        const TTestUnitSearch search{camera, QString::number(traits.protocol), tester, place, date};
        preparetestshow(resultstring, search, matchingmode, allowed);
    } else if (mode == 1) {
        reportselfcheck();
    } else if (mode >= 3 && mode <= 5) {
        injectdata(quint8(mode - 2));
    }
}

template <class Kind> void TProtocolform<Kind>::loadspeedtables()
{
    const qint32 n = this->speedcount();
    // inrangecodes gets one empty code per speed. The other lists are rebuilt in the table's row
    // order.
    inrangecodes = QStringList(n, QString());
    evcodes.clear();
    nominaltimes.clear();
    speedcaptions.clear();
    for (const TSpeedRow &row : this->prototable.rows) {
        nominaltimes << row.nominal;
        speedcaptions << row.caption.toString();
        evcodes << row.evcode;
    }
    // Zero-filled to the speed count before computeacceptablebands writes the bands from the
    // nominal times.
    minacc.fill(0.0f, n);
    maxacc.fill(0.0f, n);
    computeacceptablebands(nominaltimes, minacc, maxacc);
}

template <class Kind> void TProtocolform<Kind>::showspeedtables()
{
    for (const TResultgroup *group : this->resultgroups()) {
        for (int row = 0; row < group->nominals.size(); ++row) {
            // Rows are indexed globally by the group's offset plus the row; rows beyond a group's
            // minimum edits show only their nominal.
            const qint32 index = group->offset + row;
            mv::showtext(*group->nominals[row], nominaltext(nominaltimes[index]));
            if (row < group->minimums.size()) {
                mv::showtext(*group->minimums[row], bandtext(minacc[index]));
                mv::showtext(*group->maximums[row], bandtext(maxacc[index]));
            }
        }
    }
}

// The whole range, set through the range handlers; the last row in force is first
// made the window's last, so that the first row "1" is never refused.
template <class Kind> void TProtocolform<Kind>::showchartrange()
{
    graphs2 = this->speedcount();
    this->edts1->setText(QStringLiteral("1"));
    // For example, 12 speeds give the range 1 to 12.
    this->edts2->setText(QString::number(this->speedcount()));
}

// The result string's values shown, a new stored-unit record with the matching
// request, and the store searched for the units of a loaded string.
template <class Kind>
void TProtocolform<Kind>::preparetestshow(const QString &resultstring,
                                          const TTestUnitSearch &search, qint32 matchingmode,
                                          qint32 allowed)
{
    // Runs first, so resultstringloaded reflects this string when the search is decided below.
    displayrecords(resultstring);
    // restorinfo is replaced before its matching mode, exceptions, owner and serial are set.
    renewrestorinfo();
    restorinfo->setmatchingmode(matchingmode);
    restorinfo->setnbexceptions(allowed);
    // Without a test source or testinfo, owner and serial come from the test data fields 6 and 7.
    const bool fromtestrecord = this->testsource != 0 && testinfo;
    restorinfo->setowner(fromtestrecord ? testinfo->getowner() : this->gettestdata(6));
    restorinfo->setserial(fromtestrecord ? testinfo->getserial() : this->gettestdata(7));
    // The test being entered has the same camera: a unit made new (found none, or
    // "new test") reports its owner and serial too.
    if (testinfo) {
        testinfo->setowner(restorinfo->getowner());
        testinfo->setserial(restorinfo->getserial());
    }
    // The store is searched only when this string was long enough to load and SQLite is in use.
    if (this->resultstringloaded && sqliteinuse)
        searchstoredunits(search);
}

template <class Kind> void TProtocolform<Kind>::reportselfcheck()
{
    TProtocolanomalies anomalies;
    const qint32 result = checkprotocoleform(anomalies.evcount, anomalies.bandcount,
                                             anomalies.ordercount, anomalies.midpointcount);
    // A result below 1 means every count was 0, so a plain message is shown instead of the
    // question.
    if (result < 1) {
        mv::showmessage(msgtext(68) + QString::number(traits.protocol) + msgtext(69));
        return;
    }
    const QString question =
        selfcheckquestion(traits.protocol, anomalies, traits.translatedcheckquestion);
    // Answering No clears continuechecking; Yes leaves it as it was.
    if (mv::dialogs().question(question, {mv::DialogButton::Yes, mv::DialogButton::No},
                               QString(), mv::MessageKind::Warning)
        == mv::DialogButton::No)
        continuechecking = false;
}

// Captions and first show

template <class Kind> void TProtocolform<Kind>::changeinterface(const QString &language)
{
    QString caption = this->windowTitle();
    // The current title is translated in place through the table's caption message.
    msg(language, this->prototable.captionmessage, caption);
    this->setWindowTitle(caption);
    this->changekindcaptions(language);
    this->changebasecaptions(language);
    this->translatetitle(*this->gpbvalues_results, language, 194);
}

template <class Kind> void TProtocolform<Kind>::FormShow()
{
    // Kept false until the setup ends, so the clears below only reset firsteditdone and count no
    // modification.
    formready = false;
    currentrow = -1;
    if (sqliteinuse)
        inittest();
    changeinterface(initdata->language);
    const QList<TResultgroup *> groups = this->resultgroups();
    // The groups stay disabled until the results-enable check box is switched.
    for (TResultgroup *group : groups)
        group->box->setEnabled(false);
    if (!this->resultstringloaded) {
        this->setresultsedited(false);
        this->setnbmodified(0);
        this->setnbdisplayed(0);
        this->settestunitcreated(false);
        for (TResultgroup *group : groups | std::views::reverse)
            for (QLineEdit *edit : group->results)
                edit->clear();
        // Emptying counts as a change while not ready, also of an edit already empty:
        // the next typed value of this window class signals its state again.
        classflags().firsteditdone.fill(false);
        this->majinterface(this, 3);
    }
    // Only from here on do typed values count modifications and move the current row.
    formready = true;
    this->ckbenable->setToolTip(msgtext(177));
    mv::showtext(*this->edtoler, mv::singletext(initdata->tolerance));
    mv::showtext(*this->Edinter, QString::number(TInitData::interpretationcode(initdata->interpretation)));
    mv::resetcolours(*this->gpbsync);
    this->Formshow();
}

// Value entry

template <class Kind>
void TProtocolform<Kind>::editchange(QLineEdit *edit) requires(!Kind::extendedkind)
{
    // A standard window has a single result group, index 0.
    resultchange(0, edit);
}

template <class Kind>
void TProtocolform<Kind>::editsuprasecchange(QLineEdit *edit) requires(Kind::extendedkind)
{
    // Supra rows are group 0 of an extended window.
    resultchange(0, edit);
}

template <class Kind>
void TProtocolform<Kind>::editinfrasecchange(QLineEdit *edit) requires(Kind::extendedkind)
{
    // Infra rows are group 1 of an extended window.
    resultchange(1, edit);
}

template <class Kind> void TProtocolform<Kind>::resultchange(int groupindex, QLineEdit *edit)
{
    // In interface-test mode a change is only logged and counted, never judged.
    if (interfacetestmode) {
        selftestchange(groupindex);
        return;
    }
    // This is a reference into the class-wide table, so any window of this protocol can set or
    // clear it.
    bool &firsteditdone = classflags().firsteditdone[size_t(groupindex)];
    // While not ready the flag is cleared. With a loaded result string, the values shown during
    // opening are still judged and coloured; otherwise nothing else happens.
    if (!formready) {
        firsteditdone = false;
        if (!this->resultstringloaded)
            return;
    }
    this->setresultsedited(true);
    const TResultgroup &group = *this->resultgroups()[groupindex];
    // indexOf gives -1 for an edit outside the group, and then only the first-edit signal below
    // runs.
    const qint32 row = qint32(group.results.indexOf(edit));
    if (row >= 0) {
        setcurrentrow(group.offset + row);
        // A replaced comma changes the text, which runs this handler again first.
        const QString text = decimalpoint(edit->text());
        if (text != edit->text())
            edit->setText(text);
        if (text.isEmpty()) {
            forgetverdict(group, row);
        } else if (!mv::parsesingle(text) || !interpretresults(group, quint8(row))) {
            mv::showmessage(msgtext(164));
            mv::setfieldcolour(*edit, invalidcolour);
        }
    }
    // Fires once per group and class: state 3 when a test unit is selected, otherwise 4.
    if (!firsteditdone) {
        firsteditdone = true;
        this->majinterface(this, testunitselected ? 3 : 4);
    }
}

// An emptied edit is no longer measured: no code, no score, the plain colour.
template <class Kind> void TProtocolform<Kind>::forgetverdict(const TResultgroup &group, int row)
{
    // The count check keeps the score write inside the current test result.
    const qint32 index = group.offset + row;
    inrangecodes[index].clear();
    if (currenttestresult && index < currenttestresult->count())
        currenttestresult->setvalue(index, 0.0f);
    mv::resetfieldcolour(*group.results[row]);
}

template <class Kind> void TProtocolform<Kind>::selftestchange(int groupindex)
{
    // Only the first change per group and class is logged and signalled; every change counts
    // itestcountedits down.
    bool &logged = classflags().editchangelogged[size_t(groupindex)];
    if (!logged) {
        logged = true;
        logselftest(this->resultgroups()[groupindex]->changename);
        this->majinterface(this, 4);
    }
    --itestcountedits;
}

template <class Kind>
bool TProtocolform<Kind>::interpretresults(const TResultgroup &group, quint8 row)
{
    QLineEdit *edit = group.results[row];
    const qint32 index = group.offset + row;
    const std::optional<float> measured = mv::parsesingle(edit->text());
    if (!measured)
        return false;
    // Rows without shown band edits are judged on the computed bands, logged to two decimals.
    float min = minacc[index];
    float max = maxacc[index];
    QString mintext = mv::fixedtext(min, 2);
    QString maxtext = mv::fixedtext(max, 2);
    // For example, a computed minimum of 7.874 shown as "7.87" is judged against 7.87, matching
    // what the user sees.
    if (row < group.minimums.size()) {
        // Rows with a shown band are judged against the shown, rounded limits.
        mintext = group.minimums[row]->text();
        maxtext = group.maximums[row]->text();
        const std::optional<double> shownmin = mv::parsedecimal(mintext);
        const std::optional<double> shownmax = mv::parsedecimal(maxtext);
        if (!shownmin || !shownmax)
            return false;
        min = float(*shownmin);
        max = float(*shownmax);
    }
    // The colour's strength follows the last group's box; ckbenableChange switches every group
    // together.
    const bool strong = this->resultgroups().back()->box->isEnabled();
    const qint32 oldverdict = oldinterpretation(*measured, min, max);
    const qint32 newverdict = newinterpretation(*measured, min, max);
    if (initdata->verbose)
        writeinterpretation(index, oldverdict, newverdict, edit->text(), mintext, maxtext);
    // Interpretation setting 0 selects the old algorithm, any other value the new one.
    const qint32 verdict = initdata->interpretation == 0 ? oldverdict : newverdict;
    const qint32 level = verdictclass(verdict);
    // A negative class leaves the colour, score and code unchanged, yet still counts as judged.
    if (level < 0)
        return true;
    if (currenttestresult && index < currenttestresult->count())
        currenttestresult->setvalue(index, speedvalue(verdict));
    mv::setfieldcolour(*edit, quint32(verdictcolour(level, strong)));
    inrangecodes[index] = inrangecode(verdict);
    return true;
}

template <class Kind>
void TProtocolform<Kind>::writeinterpretation(qint32 index, qint32 oldverdict, qint32 newverdict,
                                              const QString &measured, const QString &mintext,
                                              const QString &maxtext)
{
    // The logged row number is 1-based, so index 0 prints as 1.
    const QString row = logtag + " : result interpretation for : " + QString::number(index + 1)
                        + " (" + speedcaptions[index] + ")";
    const QString newname = interpretationword(newverdict);
    if (verdictclass(newverdict) != oldverdict)
        writemainlog(row + " is DIFFERENT : old algorithm = " + interpretationword(oldverdict)
                     + " ; new algorithm : " + newname);
    else
        writemainlog(row + " is SIMILAR : old/new algorithm : " + newname);
    writemainlog(row + " ; " + newname + " : " + measured + " ;  should be between : ["
                 + mintext + " and " + maxtext + "]");
}

// Results-enable check box: switches the result groups and re-colours every value,
// the infra rows first.
template <class Kind> void TProtocolform<Kind>::ckbenableChange()
{
    if (interfacetestmode) {
        // Logged once per window class; the base handler still runs on every call.
        if (!classflags().ckbenablelogged) {
            classflags().ckbenablelogged = true;
            logselftest(QStringLiteral("ckb enable change"));
        }
        Kind::ckbenableChange();
        return;
    }
    const QList<TResultgroup *> groups = this->resultgroups();
    // Every group follows the check box, so the last group's state decides strong or pale colours.
    for (TResultgroup *group : groups)
        group->box->setEnabled(this->ckbenable->isChecked());
    // Every filled value is judged again so its colour switches between the strong and pale sets;
    // empty edits are skipped.
    for (const TResultgroup *group : groups | std::views::reverse) {
        for (int row = 0; row < group->results.size(); ++row) {
            QLineEdit *edit = group->results[row];
            if (!edit->text().isEmpty() && !interpretresults(*group, quint8(row)))
                mv::setfieldcolour(*edit, invalidcolour);
        }
    }
    // The base handler runs after the re-colouring.
    Kind::ckbenableChange();
}

// Explicit instantiation makes the members defined here exist for both kinds.
template class TProtocolform<TStdProtocolform>;
template class TProtocolform<TExtprotocolform>;
