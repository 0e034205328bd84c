// The tests list's controls: their layout, their captions, their binding to the tests
// data source and to the handlers.

#include "testsform.h"

#include "colourmemo.h"
#include "datalink.h"
#include "dbgrid.h"
#include "msgcatalog.h"
#include "namedwidgets.h"
#include "panelstatusbar.h"
#include "utilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// This is the maximum length of the result edit; longer input is cut there.
constexpr int resultlength = 800;

// Used for the id, date, times, passed and checks edits, which only show values.
QLineEdit *readonlyedit(QWidget &parent, const QString &name)
{
    auto *edit = named<QLineEdit>(parent, name);
    edit->setReadOnly(true);
    return edit;
}

// Every combo box of the two data groups goes through namedchoice with the same third argument.
QComboBox *choice(QWidget &parent, const QString &name) { return namedchoice(parent, name, 24); }

// Every matching box, ckbfavoris included, starts checked.
QCheckBox *checked(QWidget &parent, const QString &name, const QString &caption)
{
    auto *box = named<QCheckBox>(parent, name);
    box->setText(caption);
    box->setChecked(true);
    return box;
}

// A call with column 0 starts a new row below the existing ones. A later call with column 2 puts
// its caption and field in columns 2 and 3 of that same last row.
void addrow(QGridLayout &grid, QLabel *caption, QWidget *field, int column = 0)
{
    const int row = column == 0 ? grid.rowCount() : grid.rowCount() - 1;
    grid.addWidget(caption, row, column);
    grid.addWidget(field, row, column + 1);
    // The buddy lets the label's mnemonic move focus to its field.
    caption->setBuddy(field);
}

// A null value, such as a row without a date, shows as an empty text rather than a converted
// invalid date.
QString datefield(const QVariant &value) { return value.isNull() ? QString() : datetimetext(value.toDateTime()); }

} // namespace

// DataModule1 is dereferenced for the navigator, so it must exist before this runs. gpball must be
// created before buildgeneral and buildspecific, because both parent their groups to it.
void Ttestform::buildcontrols()
{
    setObjectName(QStringLiteral("testform"));
    dbgtests = named<mv::DbGrid>(*this, QStringLiteral("dbgtests"));
    DBNavigator = new mv::DbNavigator(DataModule1->DataSourcetests, this);
    gpball = named<QGroupBox>(*this, QStringLiteral("gpball"));
    auto *editable = new QHBoxLayout(gpball);
    editable->addWidget(buildgeneral(), 1);
    editable->addWidget(buildspecific(), 1);
    Memo1 = named<mv::ColourMemo>(*this, QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // The memo is fixed at three line spacings high, enough for the engine lines checkengine adds.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 3);
    StatusBar1 = new mv::PanelStatusBar({150, 150}, this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    Timer1 = named<QTimer>(*this, QStringLiteral("Timer1"));
    // Only the interval is set here. The timer is not started, and its timeout reaches Timer1Timer
    // once bindhandlers has run.
    Timer1->setInterval(1000);

    auto *layout = new QVBoxLayout(this);
    // The grid alone takes stretch, so any extra window height goes to it.
    layout->addWidget(dbgtests, 1);
    layout->addWidget(DBNavigator);
    layout->addWidget(gpball);
    layout->addWidget(buildmatching());
    layout->addWidget(buildcommands());
    layout->addWidget(Memo1);
    layout->addWidget(StatusBar1);
    resize(1100, 820);
}

QWidget *Ttestform::buildgeneral()
{
    gpbgendata = named<QGroupBox>(*gpball, QStringLiteral("gpbgendata"));
    auto *grid = new QGridLayout(gpbgendata);
    dbeidseltest = named<QLineEdit>(*gpbgendata, QStringLiteral("dbeidseltest"));
    // This label and the id, date, times and passed labels get fixed captions here. The labels
    // kept in members instead get their text from changeinterface.
    addrow(*grid, namedlabel(*gpbgendata, QStringLiteral("lblidseltest"), QStringLiteral("idtest")), dbeidseltest);
    // dbeidseltest and dbeidtest are both bound to idtest in binddata; only this second one
    // refuses typing.
    dbeidtest = readonlyedit(*gpbgendata, QStringLiteral("dbeidtest"));
    addrow(*grid, namedlabel(*gpbgendata, QStringLiteral("lblidtest"), QStringLiteral("id")), dbeidtest, 2);
    dbeplace = named<QLineEdit>(*gpbgendata, QStringLiteral("dbeplace"));
    addrow(*grid, lblplace = namedlabel(*gpbgendata, QStringLiteral("lblplace")), dbeplace);
    dbecountry = named<QLineEdit>(*gpbgendata, QStringLiteral("dbecountry"));
    addrow(*grid, lblcountry = namedlabel(*gpbgendata, QStringLiteral("lblcountry")), dbecountry, 2);
    dbedate = readonlyedit(*gpbgendata, QStringLiteral("dbedate"));
    // The edit is wide enough for a full date and time of the sample's shape, plus 16 pixels of
    // margin.
    dbedate->setMinimumWidth(dbedate->fontMetrics().horizontalAdvance(QStringLiteral("00-00-0000 00:00:00")) + 16);
    addrow(*grid, namedlabel(*gpbgendata, QStringLiteral("lbldate"), QStringLiteral("date")), dbedate);
    cbtestdevice = choice(*gpbgendata, QStringLiteral("cbtestdevice"));
    addrow(*grid, lbltestdevice = namedlabel(*gpbgendata, QStringLiteral("lbltestdevice")), cbtestdevice, 2);
    dbetemperature = named<QLineEdit>(*gpbgendata, QStringLiteral("dbetemperature"));
    addrow(*grid, lbltemperature = namedlabel(*gpbgendata, QStringLiteral("lbltemperature")), dbetemperature);
    dbehumidity = named<QLineEdit>(*gpbgendata, QStringLiteral("dbehumidity"));
    addrow(*grid, lblhumidity = namedlabel(*gpbgendata, QStringLiteral("lblhumidity")), dbehumidity, 2);
    dbesensitivity = named<QLineEdit>(*gpbgendata, QStringLiteral("dbesensitivity"));
    addrow(*grid, lblsensitivity = namedlabel(*gpbgendata, QStringLiteral("lblsensitivity")), dbesensitivity);
    return gpbgendata;
}

QWidget *Ttestform::buildspecific()
{
    // This column stacks the specific group above the results group. Zero margins keep both groups
    // aligned with the general group beside it.
    auto *column = new QWidget(gpball);
    auto *stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    gpbspecdata = named<QGroupBox>(*gpball, QStringLiteral("gpbspecdata"));
    auto *grid = new QGridLayout(gpbspecdata);
    cbmodelandidbody = choice(*gpbspecdata, QStringLiteral("cbmodelandidbody"));
    addrow(*grid, lblcamera = namedlabel(*gpbspecdata, QStringLiteral("lblcamera")), cbmodelandidbody);
    dbeidcamera = named<QLineEdit>(*gpbspecdata, QStringLiteral("dbeidcamera"));
    // addrow filled columns 0 and 1 of the row just added, so each id edit goes into column 2
    // beside its combo box.
    grid->addWidget(dbeidcamera, grid->rowCount() - 1, 2);
    cbprotocol = choice(*gpbspecdata, QStringLiteral("cbprotocol"));
    addrow(*grid, lblprotocol = namedlabel(*gpbspecdata, QStringLiteral("lblprotocol")), cbprotocol);
    dbeidprotocol = named<QLineEdit>(*gpbspecdata, QStringLiteral("dbeidprotocol"));
    grid->addWidget(dbeidprotocol, grid->rowCount() - 1, 2);
    cbtester = choice(*gpbspecdata, QStringLiteral("cbtester"));
    addrow(*grid, lbltester = namedlabel(*gpbspecdata, QStringLiteral("lbltester")), cbtester);
    dbeidtester = named<QLineEdit>(*gpbspecdata, QStringLiteral("dbeidtester"));
    grid->addWidget(dbeidtester, grid->rowCount() - 1, 2);
    // Each id edit is capped at the width of seven digits.
    for (QLineEdit *id : {dbeidcamera, dbeidprotocol, dbeidtester})
        id->setMaximumWidth(id->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));

    gpbtestresults = named<QGroupBox>(*gpball, QStringLiteral("gpbtestresults"));
    // This title is fixed; changeinterface does not translate it.
    gpbtestresults->setTitle(QStringLiteral("TestResult"));
    auto *results = new QGridLayout(gpbtestresults);
    dbetestresults = named<QLineEdit>(*gpbtestresults, QStringLiteral("dbetestresults"));
    dbetestresults->setMaxLength(resultlength);
    // The result edit spans row 0 across four columns. The times and passed pair then share the
    // row below, through addrow's column 0 and column 2 calls.
    results->addWidget(dbetestresults, 0, 0, 1, 4);
    DBEtimes = readonlyedit(*gpbtestresults, QStringLiteral("DBEtimes"));
    addrow(*results, namedlabel(*gpbtestresults, QStringLiteral("lbltimes"), QStringLiteral("times")), DBEtimes);
    DBEpassed = readonlyedit(*gpbtestresults, QStringLiteral("DBEpassed"));
    addrow(*results, namedlabel(*gpbtestresults, QStringLiteral("lblpassed"), QStringLiteral("passed")), DBEpassed, 2);
    stack->addWidget(gpbspecdata);
    stack->addWidget(gpbtestresults);
    return column;
}

QWidget *Ttestform::buildmatching()
{
    auto *row = new QWidget(this);
    auto *line = new QHBoxLayout(row);
    cbbplace = checked(*row, QStringLiteral("cbbplace"), QStringLiteral("place"));
    cbbdate = checked(*row, QStringLiteral("cbbdate"), QStringLiteral("date"));
    cbbtester = checked(*row, QStringLiteral("cbbtester"), QStringLiteral("tester"));
    cbbcamera = checked(*row, QStringLiteral("cbbcamera"), QStringLiteral("camera"));
    // The third, partial state is the one where cbbcameraChange enables the cut bounds and
    // camerafilter uses camerapart.
    cbbcamera->setTristate(true);
    cbbcamera->setToolTip(QStringLiteral("include the field camera in the matching request"));
    edt_n1 = named<QLineEdit>(*row, QStringLiteral("edt_n1"));
    edt_n1->setToolTip(QStringLiteral("include the camera field after the nth \"_\""));
    Edt_n2 = named<QLineEdit>(*row, QStringLiteral("Edt_n2"));
    Edt_n2->setToolTip(QStringLiteral("include the camera field before the nth \"_\""));
    btntestcam = namedbutton(*row, QStringLiteral("btntestcam"));
    btntestcam->setText(QStringLiteral("test"));
    ckbfavoris = checked(*row, QStringLiteral("ckbfavoris"), QStringLiteral("F"));
    cbmatching = named<QComboBox>(*row, QStringLiteral("cbmatching"));
    edtaus = named<QLineEdit>(*row, QStringLiteral("edtaus"));
    edtaus->setToolTip(QStringLiteral("number of non matching results"));
    // These three edits start at "0" before bindhandlers connects their textChanged handlers, so
    // this setText runs none of them.
    for (QLineEdit *number : {edt_n1, Edt_n2, edtaus}) {
        number->setText(QStringLiteral("0"));
        number->setMaximumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    }
    // The order in this list is the left-to-right order of the matching row.
    for (QWidget *control : std::initializer_list<QWidget *>{cbbplace, cbbdate, cbbtester, cbbcamera, edt_n1, Edt_n2,
                                                             btntestcam, ckbfavoris, cbmatching, edtaus})
        line->addWidget(control);
    line->addStretch(1);
    return row;
}

QWidget *Ttestform::buildcommands()
{
    gpbcommands = named<QGroupBox>(*this, QStringLiteral("gpbcommands"));
    auto *row = new QHBoxLayout(gpbcommands);
    // Each button is created without a name and written back through the pointer to its member.
    for (QPushButton **button : {&btnsupprimer, &btnediter, &btninsertion, &btnformresult, &btnenregistrer,
                                 &btnfermer, &btnannuler})
        row->addWidget(*button = namedbutton(*gpbcommands, {}));
    // This table reads the members only after the loop above has filled them; built earlier, it
    // would hold null pointers.
    const std::pair<QPushButton *, const char *> names[] = {
        {btnsupprimer, "btnsupprimer"},   {btnediter, "btnediter"}, {btninsertion, "btninsertion"},
        {btnformresult, "btnformresult"}, {btnenregistrer, "btnenregistrer"}, {btnfermer, "btnfermer"},
        {btnannuler, "btnannuler"},
    };
    for (const auto &[button, name] : names)
        button->setObjectName(QLatin1String(name));
    // Shows the fault count written by checkfields; five digits wide.
    edchecks = readonlyedit(*gpbcommands, QStringLiteral("edchecks"));
    edchecks->setMaximumWidth(edchecks->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    row->addWidget(edchecks);
    return gpbcommands;
}

// The labels, buttons and groups must already be built, since each is dereferenced here. Captions
// come from the message catalogue by number in the given language.
void Ttestform::changeinterface(const QString &language)
{
    setWindowTitle(msgtext(59, language));
    const std::pair<QLabel *, int> labels[] = {
        {lblplace, 34},       {lbltestdevice, 63}, {lblcountry, 4}, {lbltemperature, 35}, {lblhumidity, 36},
        {lblsensitivity, 24}, {lblcamera, 37},     {lbltester, 38}, {lblprotocol, 39},
    };
    for (const auto &[control, number] : labels)
        control->setText(msgtext(number, language));
    const std::pair<QPushButton *, int> buttons[] = {
        {btnfermer, 10},    {btnannuler, 11},   {btnenregistrer, 12}, {btnsupprimer, 31},
        {btninsertion, 32}, {btnediter, 33},    {btnformresult, 42},
    };
    for (const auto &[control, number] : buttons)
        control->setText(msgtext(number, language));
    const std::pair<QGroupBox *, int> groups[] = {{gpbgendata, 40}, {gpbspecdata, 41}, {gpbcommands, 28}};
    for (const auto &[control, number] : groups)
        control->setTitle(msgtext(number, language));
    ckbfavoris->setToolTip(msgtext(236, language));
}

void Ttestform::bindcontrols()
{
    // Data goes first so that link and recordstate exist before any handler that uses recordstate
    // can be triggered.
    binddata();
    bindhandlers();
}

// The grid's id column and the read-only edits take no typing; the date shows as the
// program writes dates.
void Ttestform::binddata()
{
    link = new mv::DataLink(DataModule1->DataSourcetests, this);
    // recordstate receives the form, the link, both testsform flags, the tests table and "idtest"
    // as its key column.
    recordstate.emplace(*this, *link, testsform::editmode, testsform::transactional, TMysqlTable::tests,
                        QStringLiteral("idtest"));
    // Each entry gives a column title and a field name. The third value, true, appears on the
    // idtest column only.
    link->addgrid(dbgtests, {{"idtest", "idtest", true},
                             {"place", "place"},
                             {"date", "date"},
                             {"country", "country"},
                             {"Test Device", "testdevice"},
                             {"idcamera", "idcamera"},
                             {"idprotocol", "idprotocol"},
                             {"idtester", "idtester"},
                             {"TestResult", "testresult"},
                             {"sensitivity", ""},
                             {"humidity", "humidity"},
                             {"temperature", "temperature"}});
    // Both id edits show the same idtest field, one editable and one read-only.
    const std::pair<QLineEdit *, const char *> fields[] = {
        {dbeidseltest, "idtest"},     {dbeidtest, "idtest"},         {dbeplace, "place"},
        {dbecountry, "country"},      {dbetemperature, "temperature"}, {dbehumidity, "humidity"},
        {dbesensitivity, "sensitivity"}, {DBEtimes, "times"},       {DBEpassed, "passed"},
        {dbeidcamera, "idcamera"},    {dbeidprotocol, "idprotocol"}, {dbeidtester, "idtester"},
        {dbetestresults, "testresult"},
    };
    for (const auto &[edit, field] : fields)
        link->addfield(edit, QLatin1String(field));
    // The date goes through datefield, so the edit shows the program's date text rather than the
    // raw value.
    link->addfield(dbedate, QStringLiteral("date"), datefield);
}

void Ttestform::bindhandlers()
{
    // textChanged fires for text set by code as well as typed text, so every setText on these
    // edits, including the data link's, runs its handler.
    const std::pair<QLineEdit *, void (Ttestform::*)()> changes[] = {
        {dbeidtest, &Ttestform::dbeidtestChange},
        {dbeidcamera, &Ttestform::dbeidcameraChange},
        {dbeidprotocol, &Ttestform::dbeidprotocolChange},
        {dbeidtester, &Ttestform::dbeidtesterChange},
        {dbeplace, &Ttestform::dbeplaceChange},
        {dbetemperature, &Ttestform::dbetemperatureChange},
        {dbehumidity, &Ttestform::dbehumidityChange},
        {dbesensitivity, &Ttestform::dbesensitivityChange},
        {dbedate, &Ttestform::dbedateChange},
        {DBEtimes, &Ttestform::DBEtimesChange},
        {DBEpassed, &Ttestform::DBEpassedChange},
        {dbetestresults, &Ttestform::dbetestresultsChange},
        {edtaus, &Ttestform::edtausChange},
        {edt_n1, &Ttestform::edt_n1Change},
        {Edt_n2, &Ttestform::Edt_n2Change},
    };
    for (const auto &[edit, handler] : changes)
        bind(edit, &QLineEdit::textChanged, handler);
    // A choice of the user; selecting an item from the code runs no handler.
    bind(cbmodelandidbody, &QComboBox::activated, &Ttestform::cbmodelandidbodyChange);
    bind(cbprotocol, &QComboBox::activated, &Ttestform::cbprotocolChange);
    bind(cbtester, &QComboBox::activated, &Ttestform::cbtesterChange);
    bind(cbtestdevice, &QComboBox::activated, &Ttestform::cbtestdeviceChange);
    bind(cbmatching, &QComboBox::activated, &Ttestform::cbmatchingChange);
    // stateChanged fires for changes made by code as well as clicks, so every change of the camera
    // box updates the enabled bounds.
    bind(cbbcamera, &QCheckBox::stateChanged, &Ttestform::cbbcameraChange);
    // Clicked by the user only: the result field ticking the box runs no click.
    bind(ckbfavoris, &QCheckBox::clicked, &Ttestform::ckbfavorisClick);
    // Released after the box has changed its state.
    bind(ckbfavoris, &QCheckBox::released, &Ttestform::ckbfavorisMouseUp);
    const std::pair<QPushButton *, void (Ttestform::*)()> buttons[] = {
        {btntestcam, &Ttestform::btntestcamClick},     {btnformresult, &Ttestform::btnformresultClick},
        {btnediter, &Ttestform::btnediterClick},       {btninsertion, &Ttestform::btninsertionClick},
        {btnsupprimer, &Ttestform::btnsupprimerClick}, {btnenregistrer, &Ttestform::btnenregistrerClick},
        {btnannuler, &Ttestform::btnannulerClick},     {btnfermer, &Ttestform::btnfermerClick},
    };
    for (const auto &[button, handler] : buttons)
        bind(button, &QPushButton::clicked, handler);
    bind(Timer1, &QTimer::timeout, &Ttestform::Timer1Timer);
    bind(dbgtests, &mv::DbGrid::usermoved, &Ttestform::dbgtestsCellClick);

    DBNavigator->setObjectName(QStringLiteral("DBNavigator"));
    // proceed starts false, so the navigator action is blocked unless the guarded call sets it to
    // true.
    DBNavigator->setbeforeaction([this](mv::NavigatorButton button) {
        bool proceed = false;
        mv::guarded([&] { proceed = DBNavigatorBeforeAction(button); });
        return proceed;
    });
    connect(DBNavigator, &mv::DbNavigator::clicked, this,
            [this](mv::NavigatorButton button) { mv::guarded([&] { DBNavigatorClick(button); }); });

    // Only these nine editable fields get the filter, so only their key presses and mouse releases
    // reach eventFilter; combo boxes and read-only edits do not.
    for (QLineEdit *edit : {dbeplace, dbecountry, dbetemperature, dbehumidity, dbesensitivity, dbeidcamera,
                            dbeidprotocol, dbeidtester, dbetestresults})
        edit->installEventFilter(this);
}
