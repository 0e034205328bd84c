/*
 * Builds the base protocol dialog in code: the data, command and chart-range groups are stacked in
 * one column, and each widget signal is routed through mv::guarded to a virtual handler. The
 * handlers pass a form state to majinterface, which enables or disables the command buttons
 * according to sqliteinuse and the window's test source. In self-test mode (interfacetestmode) the
 * handlers and the states write to the main log or count down global counters instead of changing
 * controls. The chart-range edits go through checksolval, which keeps the global lasts2text
 * between calls, and they set the globals graphs1 and graphs2. Every close passes through done,
 * where FormCloseQuery decides from the unsaved counters and FormClose resets the range check and
 * frees restorinfo.
 */
#include "unitinterface.h"

#include "clock.h"
#include "diagnosecaseloop.h"
#include "dialogs.h"
#include "eventguard.h"
#include "maincodes.h"
#include "mainlog.h"
#include "mainprotocols.h"
#include "mainsettings.h"
#include "mainstates.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "namedwidgets.h"
#include "sqliteaccess.h"
#include "utilities.h"
#include "widgetcolours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The three area colours of the sync group, picked by setsynccolour from how many of its two
// settings match.
constexpr quint32 syncgreen = 0x0050DD50;
constexpr quint32 syncyellow = 0x0050DDDD;
constexpr quint32 syncred = 0x005050DD;

// Trace texts passed to checkprotocolcase, one for the first-row check and one for the last-row
// check.
const QString firstrowtrace = QStringLiteral("case proto-8: in checksolval cas 1 of unitinterface");
const QString lastrowtrace = QStringLiteral("case proto-9 : in checksolval cas 2 of unitinterface");

QLineEdit *namededit(QWidget &parent, const QString &name) { return named<QLineEdit>(parent, name); }

// The title is empty when none is given; changebasecaptions fills in the titles of the command and
// chart groups later.
QGroupBox *basegroup(QWidget &parent, const QString &name, const QString &title = QString())
{
    auto *group = named<QGroupBox>(parent, name);
    group->setTitle(title);
    return group;
}

// The self-test count of each form state; state 3 has none.
qint32 *statecounter(quint8 state)
{
    // A state with no counter (3, or any value outside 1 .. 7) returns nullptr, so majinterface
    // counts nothing for it.
    switch (state) {
    case 1: return &itestcountevent1;
    case 2: return &itestcountevent2;
    case 4: return &itestcountevent4;
    case 5: return &itestcountevent5;
    case 6: return &itestcountevent6;
    case 7: return &itestcountevent7;
    default: return nullptr;
    }
}

// The speed count of protocol 1 .. 11 (11 counts as protocol 1).
qint32 protocolspeeds(quint8 protocol)
{
    // In this file this is reached only through checksolval, after checkprotocolcase has accepted
    // the protocol.
    return speedcounts[protocol == defaultprotocol ? size_t(Pk1) : size_t(protocol)];
}

void showinvalidnumber() { mv::showmessage(msgtext(164)); }

} // namespace

// The build methods must run first, because they set the member pointers that the column layout
// and connecthandlers then use.
TForminterface::TForminterface(QWidget *parent) : QDialog(parent)
{
    windowlayout = new QHBoxLayout(this);
    auto *basecolumn = new QVBoxLayout;
    buildgpbdata();
    buildgpbcommands();
    buildgpbgraph();
    basecolumn->addWidget(gpbdata);
    basecolumn->addWidget(gpbcommands);
    basecolumn->addWidget(gpbgraph);
    basecolumn->addStretch();
    windowlayout->addLayout(basecolumn);
    connecthandlers();
}

void TForminterface::buildgpbdata()
{
    gpbdata = basegroup(*this, QStringLiteral("gpbdata"), QStringLiteral("tests data"));
    auto *layout = new QGridLayout(gpbdata);
    lbltester = namedlabel(*gpbdata, QStringLiteral("lbltester"));
    lbldate = namedlabel(*gpbdata, QStringLiteral("lbldate"));
    lblmodelandidbody = namedlabel(*gpbdata, QStringLiteral("lblmodelandidbody"));
    lblplace = namedlabel(*gpbdata, QStringLiteral("lblplace"));
    lblresultstr = namedlabel(*gpbdata, QStringLiteral("lblresultstr"));
    edtester = namededit(*gpbdata, QStringLiteral("edtester"));
    eddate = namededit(*gpbdata, QStringLiteral("eddate"));
    edcamera = namededit(*gpbdata, QStringLiteral("edcamera"));
    edplace = namededit(*gpbdata, QStringLiteral("edplace"));
    edresultstring = namededit(*gpbdata, QStringLiteral("edresultstring"));
    for (QLineEdit *edit : {edtester, eddate, edcamera, edplace, edresultstring})
        edit->setMinimumWidth(180);
    int row = 0;
    // Each label goes in column 0 and its edit in column 1. After the five pairs, row is 5, so the
    // sync group takes row 5 across both columns.
    for (auto [label, edit] : {std::pair{lbltester, edtester}, {lbldate, eddate},
                               {lblmodelandidbody, edcamera}, {lblplace, edplace},
                               {lblresultstr, edresultstring}}) {
        layout->addWidget(label, row, 0);
        layout->addWidget(edit, row++, 1);
    }
    gpbsync = basegroup(*gpbdata, QStringLiteral("gpbsync"), QStringLiteral("Sync"));
    auto *synclayout = new QHBoxLayout(gpbsync);
    lbltoler = namedlabel(*gpbsync, QStringLiteral("lbltoler"), QStringLiteral("T"));
    edtoler = namededit(*gpbsync, QStringLiteral("edtoler"));
    lblinter = namedlabel(*gpbsync, QStringLiteral("lblinter"), QStringLiteral("I"));
    Edinter = namededit(*gpbsync, QStringLiteral("Edinter"));
    for (QWidget *widget : {static_cast<QWidget *>(lbltoler), static_cast<QWidget *>(edtoler),
                            static_cast<QWidget *>(lblinter), static_cast<QWidget *>(Edinter)})
        synclayout->addWidget(widget);
    layout->addWidget(gpbsync, row, 0, 1, 2);
}

void TForminterface::buildgpbcommands()
{
    gpbcommands = basegroup(*this, QStringLiteral("gpbcommands"));
    auto *layout = new QGridLayout(gpbcommands);
    btnediter = namedbutton(*gpbcommands, QStringLiteral("btnediter"));
    btnsqlite = namedbutton(*gpbcommands, QStringLiteral("btnsqlite"));
    btnreport = namedbutton(*gpbcommands, QStringLiteral("btnreport"));
    btnenregistrer = namedbutton(*gpbcommands, QStringLiteral("btnenregistrer"));
    btnfermer = namedbutton(*gpbcommands, QStringLiteral("btnfermer"));
    layout->addWidget(btnediter, 0, 0);
    layout->addWidget(btnsqlite, 0, 1);
    layout->addWidget(btnreport, 1, 0);
    layout->addWidget(btnenregistrer, 1, 1);
    layout->addWidget(btnfermer, 2, 0, 1, 2);
    // The report button starts disabled; only a form state that enables it (1, 2 or 5, with the
    // local store in use) turns it on.
    btnreport->setEnabled(false);

    gpbunitcds = basegroup(*gpbcommands, QStringLiteral("gpbunitcds"));
    auto *unitlayout = new QGridLayout(gpbunitcds);
    lbltestunit = namedlabel(*gpbunitcds, QStringLiteral("lbltestunit"), QStringLiteral("test unit"));
    cbtestunits = named<QComboBox>(*gpbunitcds, QStringLiteral("cbtestunits"));
    cbtestunits->setEditable(true);
    // The unit list is editable but disabled until state 3 enables it, and then only while the
    // local store is in use.
    cbtestunits->setEnabled(false);
    btnnewtest = namedbutton(*gpbunitcds, QStringLiteral("btnnewtest"));
    ckbenable = named<QCheckBox>(*gpbunitcds, QStringLiteral("ckbenable"));
    unitlayout->addWidget(lbltestunit, 0, 0);
    unitlayout->addWidget(cbtestunits, 0, 1);
    unitlayout->addWidget(btnnewtest, 1, 0);
    unitlayout->addWidget(ckbenable, 1, 1);
    layout->addWidget(gpbunitcds, 3, 0, 1, 2);
}

void TForminterface::buildgpbgraph()
{
    gpbgraph = basegroup(*this, QStringLiteral("gpbgraph"));
    auto *layout = new QHBoxLayout(gpbgraph);
    lbls1 = namedlabel(*gpbgraph, QStringLiteral("lbls1"), QStringLiteral("s1"));
    edts1 = namededit(*gpbgraph, QStringLiteral("edts1"));
    lbls2 = namedlabel(*gpbgraph, QStringLiteral("lbls2"), QStringLiteral("s2"));
    edts2 = namededit(*gpbgraph, QStringLiteral("edts2"));
    ckbdelnul = named<QCheckBox>(*gpbgraph, QStringLiteral("ckbdelnul"));
    for (QLineEdit *edit : {edts1, edts2})
        edit->setMaximumWidth(48);
    for (QWidget *widget : {static_cast<QWidget *>(lbls1), static_cast<QWidget *>(edts1),
                            static_cast<QWidget *>(lbls2), static_cast<QWidget *>(edts2),
                            static_cast<QWidget *>(ckbdelnul)})
        layout->addWidget(widget);
}

void TForminterface::connecthandlers()
{
    // Each handler is called inside mv::guarded, and the member pointer is captured by value, so
    // each connection calls its own virtual handler.
    auto bind = [this](auto *sender, auto signal, void (TForminterface::*handler)()) {
        connect(sender, signal, this, [this, handler] { mv::guarded([this, handler] { (this->*handler)(); }); });
    };
    bind(btnnewtest, &QPushButton::clicked, &TForminterface::btnnewtestClick);
    bind(btnsqlite, &QPushButton::clicked, &TForminterface::btnsqliteClick);
    bind(btnediter, &QPushButton::clicked, &TForminterface::btnediterClick);
    bind(btnenregistrer, &QPushButton::clicked, &TForminterface::btnenregistrerClick);
    bind(btnfermer, &QPushButton::clicked, &TForminterface::btnfermerClick);
    bind(btnreport, &QPushButton::clicked, &TForminterface::btnreportclick);
    // Choosing a unit from the list and typing in its edit both reach the same handler, so both
    // lead to form state 1.
    bind(cbtestunits, &QComboBox::activated, &TForminterface::cbtestunitschange);
    bind(cbtestunits->lineEdit(), &QLineEdit::textEdited, &TForminterface::cbtestunitschange);
    bind(ckbenable, &QCheckBox::toggled, &TForminterface::ckbenableChange);
    bind(ckbdelnul, &QCheckBox::toggled, &TForminterface::ckbdelnulChange);
    // textChanged is also emitted when code sets the text, so the range check runs when the window
    // fills these edits too.
    bind(edts1, &QLineEdit::textChanged, &TForminterface::edts1Change);
    bind(edts2, &QLineEdit::textChanged, &TForminterface::edts2Change);
}

// Form states

void TForminterface::majinterface(QObject *, quint8 state)
{
    // In self-test mode only state 3 goes on to change controls. Any other state just decrements
    // its counter; for example, state 4 decrements itestcountevent4.
    if (interfacetestmode && state != 3) {
        if (qint32 *counter = statecounter(state))
            --*counter;
        return;
    }
    // S: enabled when the local store is in use, else unchanged; S=: enabled exactly
    // then; (0): only a window opened from the tests list changes.
    auto storeon = [](QWidget *control) {
        if (sqliteinuse)
            control->setEnabled(true);
    };
    auto storeonly = [](QWidget *control) { control->setEnabled(sqliteinuse); };
    auto fromtestslist = [this](QWidget *control, bool on) {
        if (testsource == 0)
            control->setEnabled(on);
    };
    // States 5, 6 and 7 touch only a few buttons and leave the others as the previous state set
    // them.
    switch (state) {
    case 1:
        storeon(btnnewtest);
        btnsqlite->setEnabled(false);
        storeon(btnreport);
        btnediter->setEnabled(true);
        fromtestslist(btnenregistrer, false);
        // Only state 1 colours the sync group; states 2 and 3 reset its colours.
        setsynccolour();
        break;
    case 2:
        btnnewtest->setEnabled(false);
        cbtestunits->setEnabled(false);
        btnsqlite->setEnabled(false);
        storeon(btnreport);
        btnediter->setEnabled(false);
        fromtestslist(btnenregistrer, false);
        mv::resetcolours(*gpbsync);
        if (testinfo)
            testinfo->setthedate(mv::now());
        break;
    case 3:
        storeon(btnnewtest);
        storeonly(cbtestunits);
        for (QPushButton *button : {btnsqlite, btnreport, btnediter, btnenregistrer})
            button->setEnabled(false);
        mv::resetcolours(*gpbsync);
        // A window from the stand-alone test form cannot edit the result string after state 3.
        if (testsource == 1)
            edresultstring->setEnabled(false);
        // State 3 may occur again; the suffix check keeps the title from growing.
        addcaptionsuffix();
        break;
    case 4:
        btnnewtest->setEnabled(false);
        cbtestunits->setEnabled(false);
        storeon(btnsqlite);
        btnreport->setEnabled(false);
        storeon(btnediter);
        fromtestslist(btnenregistrer, true);
        break;
    case 5:
        btnsqlite->setEnabled(false);
        storeon(btnreport);
        break;
    case 6:
        storeon(btnsqlite);
        fromtestslist(btnenregistrer, true);
        break;
    case 7:
        fromtestslist(btnenregistrer, false);
        break;
    default:
        break;
    }
}

// Green when the shown unit was measured under the settings' tolerance and rule,
// yellow when under one of the two, red when under neither.
void TForminterface::setsynccolour()
{
    // Without both the restore info and the settings there is nothing to compare, and the colour
    // stays as it is.
    if (!restorinfo || !initdata)
        return;
    // A tolerance of 0 is taken as unset: both settings are copied from initdata, so the count
    // below is 2 and the area turns green.
    if (restorinfo->gettolerance() == 0.0f) {
        restorinfo->settolerance(initdata->tolerance);
        restorinfo->setinterpretation(initdata->interpretation);
    }
    // The two settings are compared exactly. With an equal tolerance and a different
    // interpretation, equal is 1 and the area turns yellow.
    const int equal = int(restorinfo->gettolerance() == initdata->tolerance)
                      + int(restorinfo->getinterpretation() == initdata->interpretation);
    mv::setareacolour(*gpbsync, equal == 2 ? syncgreen : equal == 1 ? syncyellow : syncred);
}

void TForminterface::addcaptionsuffix()
{
    // The suffix text is message 161 for a window opened from the tests list and 162 otherwise.
    const QString suffix = msgtext(testsource == 0 ? 161 : 162);
    if (!windowTitle().endsWith(suffix))
        setWindowTitle(windowTitle() + suffix);
}

// Captions

void TForminterface::translatetitle(QGroupBox &group, const QString &language, int number)
{
    // The current text is passed to msg, which replaces it in place, so the caption set in code is
    // what remains if msg does not replace it.
    QString text = group.title();
    msg(language, number, text);
    group.setTitle(text);
}

void TForminterface::translatetext(QAbstractButton &button, const QString &language, int number)
{
    QString text = button.text();
    msg(language, number, text);
    button.setText(text);
}

void TForminterface::translatetext(QLabel &label, const QString &language, int number)
{
    QString text = label.text();
    msg(language, number, text);
    label.setText(text);
}

void TForminterface::changebasecaptions(const QString &language)
{
    translatetitle(*gpbcommands, language, 28);
    for (auto [button, number] : {std::pair{btnediter, 99}, {btnfermer, 10}, {btnreport, 101},
                                  {btnenregistrer, 102}, {btnsqlite, 12}, {btnnewtest, 104}})
        translatetext(*button, language, number);
    for (auto [label, number] : {std::pair{lblresultstr, 105}, {lbltester, 38},
                                 {lblmodelandidbody, 37}, {lblplace, 108}, {lbldate, 109}})
        translatetext(*label, language, number);
    translatetitle(*gpbgraph, language, 231);
    translatetext(*ckbdelnul, language, 234);
}

// Fields given by the opener

void TForminterface::settestsource(qint32 n) { testsource = n; }

void TForminterface::settestdata(const QString &date, const QString &tester, const QString &place,
                                 const QString &camera, const QString &resultstring,
                                 const QString &owner, const QString &serial)
{
    // The items are numbered from 1 (date) to 7 (serial); testdata[0] is never written or read.
    quint8 index = 1;
    for (const QString *text : {&date, &tester, &place, &camera, &resultstring, &owner, &serial})
        settestdataitem(index++, *text);
}

void TForminterface::settestdataitem(quint8 index, const QString &text)
{
    // Indexes outside 1 .. 7 are ignored, and an equal text is not assigned again.
    if (index >= 1 && index <= 7 && testdata[index] != text)
        testdata[index] = text;
}

QString TForminterface::gettestdata(quint8 index) const
{
    return index >= 1 && index <= 7 ? testdata[index] : QString();
}

void TForminterface::setresultsedited(bool flag) { resultsedited = flag; }
void TForminterface::settestunitcreated(bool flag) { testunitcreated = flag; }
void TForminterface::setresultstringloaded(bool flag) { resultstringloaded = flag; }
void TForminterface::setnbmodified(qint32 n) { nbmodified = n; }
void TForminterface::setnbdisplayed(qint32 n) { nbdisplayed = n; }
void TForminterface::setprotokind(qint32 kind) { protokind = kind; }

namespace {

void addtocounter(qint32 &counter, qint32 n, qint32 mode)
{
    if (mode == 0)
        counter += n;
    else if (mode == 1)
        counter = n;
}

} // namespace

void TForminterface::addnbmodified(qint32 n, qint32 mode) { addtocounter(nbmodified, n, mode); }
void TForminterface::addnbdisplayed(qint32 n, qint32 mode) { addtocounter(nbdisplayed, n, mode); }

// Chart range

TRangecheck TForminterface::checksolval(const QString &first, const QString &last, quint8 which,
                                        quint8 protocol, quint8 reset)
{
    // A reset reads neither text and always reports valid; FormClose uses this call.
    if (reset == 1) {
        lasts2text.clear();
        return TRangecheck::valid;
    }
    qint32 error = 0;
    // An empty text becomes -1. Both conversions share one error variable, so an error of -9 from
    // either text makes the check invalid.
    const qint32 firstrow = first.isEmpty() ? -1 : strtointerr(first, error);
    const qint32 lastrow = last.isEmpty() ? -1 : strtointerr(last, error);
    if (error == -9)
        return TRangecheck::invalid;
    // The user deletes the second digit of the last row: no verdict on the shortened text.
    if (lasts2text.size() >= 2 && !last.isEmpty() && last == lasts2text.left(1))
        return TRangecheck::noverdict;
    // An empty last row (-1) skips this order check.
    if (lastrow > 0 && firstrow > lastrow)
        return TRangecheck::invalid;
    bool valid = false;
    if (which == 1) {
        if (!checkprotocolcase(protocol, firstrowtrace, msgtext(223) + " " + firstrowtrace))
            return TRangecheck::invalid;
        // The first row may go up to one less than the speed count; with 20 speeds, 1 .. 19 are
        // valid.
        valid = firstrow >= 1 && firstrow <= protocolspeeds(protocol) - 1;
    } else if (which == 2) {
        // An empty last row (-1) is invalid here. So is one below the first row; with 20 speeds,
        // 20 is the highest valid last row.
        if (lastrow < 1 || lastrow < firstrow)
            return TRangecheck::invalid;
        if (!checkprotocolcase(protocol, lastrowtrace, msgtext(223) + " " + lastrowtrace))
            return TRangecheck::invalid;
        valid = lastrow <= protocolspeeds(protocol);
    }
    // A which other than 1 or 2 leaves valid false and is reported invalid.
    if (!valid)
        return TRangecheck::invalid;
    // Only a valid check stores the last-row text, and this happens for a first-row check too,
    // since both texts are passed each time.
    lasts2text = last;
    return TRangecheck::valid;
}

void TForminterface::edts1Change() { changechartrow(1); }

void TForminterface::edts2Change() { changechartrow(2); }

// The first row (which 1) or last row (2) from its edit. The first row never passes
// the last row in force, nor the last row the first.
void TForminterface::changechartrow(quint8 which)
{
    const bool first = which == 1;
    // In self-test mode the edit is not read; the change is only logged and counted.
    if (interfacetestmode) {
        logbasehandler(first ? QStringLiteral("btn S1") : QStringLiteral("btn S2"));
        return;
    }
    const QString text = (first ? edts1 : edts2)->text();
    qint32 &row = first ? graphs1 : graphs2;
    // Clearing the edit sets the row back to its bound: the first row to 1, the last row to the
    // window's speed count.
    if (text.isEmpty()) {
        row = first ? 1 : speedcount();
        return;
    }
    // Both edit texts are passed, so each check also sees the other row's text.
    switch (checksolval(edts1->text(), edts2->text(), which, quint8(protocolnumber), 0)) {
    case TRangecheck::valid: {
        qint32 error = 0;
        const qint32 value = strtointerr(text, error);
        // The value is also held against the row in force: the first row may not pass graphs2, and
        // the last row may not fall below graphs1. With graphs2 at 10, a first row of 8 is kept.
        if (first ? value <= graphs2 : value >= graphs1)
            row = value;
        else
            showinvalidnumber();
        break;
    }
    case TRangecheck::invalid:
        showinvalidnumber();
        break;
    // No verdict leaves the row as it was and shows no message.
    case TRangecheck::noverdict:
        break;
    }
}

void TForminterface::ckbdelnulChange() { delnullmeasures = ckbdelnul->isChecked(); }

// Base handlers

QString TForminterface::kindname() const
{
    QString kind;
    // stdextcode fills kind from protokind, and "protocol" is appended to it.
    stdextcode(protokind, kind);
    return kind + "protocol";
}

void TForminterface::logbasehandler(const QString &handler)
{
    writemainlog(handler + " in " + kindname());
    // protokind 1 counts down the extended counter; any other value counts down the standard one.
    if (protokind == 1)
        --itestcountext;
    else
        --itestcountstd;
}

// The base handlers map to form states: new test 2, local store 5, unit change 1, edit 6, record
// 7.
void TForminterface::btnnewtestClick() { majinterface(btnnewtest, 2); }

void TForminterface::btnsqliteClick()
{
    // In self-test mode, majinterface has already counted down state 5's counter before this line
    // is logged.
    majinterface(btnsqlite, 5);
    if (interfacetestmode)
        writemainlog("btn sqlite in " + kindname());
}

void TForminterface::cbtestunitschange() { majinterface(cbtestunits, 1); }

void TForminterface::btnediterClick()
{
    // In self-test mode the edit handler counts twice: once here, and once through majinterface
    // for state 6.
    if (interfacetestmode) {
        logbasehandler(QStringLiteral("btn editer"));
    }
    majinterface(btnediter, 6);
}

void TForminterface::btnenregistrerClick()
{
    majinterface(btnenregistrer, 7);
    if (interfacetestmode)
        writemainlog("btn result string in " + kindname());
}

void TForminterface::btnfermerClick()
{
    // In self-test mode the close button only logs and counts; the window stays open.
    if (interfacetestmode) {
        logbasehandler(QStringLiteral("btn fermer"));
        return;
    }
    // reject goes through the done override, so this close also passes the close rules.
    reject();
}

void TForminterface::ckbenableChange()
{
    if (interfacetestmode)
        writemainlog("ckb enable in " + kindname());
}

// Showing and closing

void TForminterface::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only shows caused by the application run FormShow; a show from the window system, such as a
    // restore after minimising, does not.
    if (!event->spontaneous())
        mv::guarded([this] { FormShow(); });
}

bool TForminterface::FormCloseQuery()
{
    // With the local store not in use and databasestate not "1", the window closes without any
    // check.
    if (!sqliteinuse && databasestate != "1")
        return true;
    // A unit that was inserted but never edited is deleted, and the window closes without asking.
    if (!resultsedited && testunitcreated) {
        DataModule2->deletecurrenttestunit();
        return true;
    }
    // An edited unit with nothing modified or displayed closes without asking.
    if (resultsedited && nbmodified == 0 && nbdisplayed == 0)
        return true;
    const QList<mv::DialogButton> buttons{mv::DialogButton::Yes, mv::DialogButton::No,
                                          mv::DialogButton::Cancel};
    // Unrecorded changes are asked about before displayed values. Only Yes closes; No and Cancel
    // both keep the window open.
    if (nbmodified > 0)
        return mv::dialogs().question(msgtext(64), buttons) == mv::DialogButton::Yes;
    if (nbdisplayed > 0)
        return mv::dialogs().question(msgtext(248), buttons) == mv::DialogButton::Yes;
    return true;
}

void TForminterface::FormClose()
{
    // Closing forgets the accepted last-row text, so the next window starts its range check
    // without it.
    checksolval(QString(), QString(), 0, 0, 1);
    freerestorinfo();
}

void TForminterface::done(int result)
{
    // mayclose is set only after FormClose returns. While it stays false, QDialog::done is not
    // called and the dialog stays open.
    bool mayclose = false;
    mv::guarded([this, &mayclose] {
        if (FormCloseQuery()) {
            FormClose();
            mayclose = true;
        }
    });
    if (mayclose)
        QDialog::done(result);
}
