// The stand-alone test form's controls: their layout, their captions and the
// handlers they are bound to.

#include "stdtestform.h"

#include "msgcatalog.h"
#include "namedwidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The names come from the catalogue files only.
QComboBox *choice(QWidget &parent, const QString &name) { return namedchoice(parent, name, 40); }

// Each call adds its caption and field on a new row after the rows already in the grid, so the
// rows appear in the order of the calls.
void addrow(QGridLayout &grid, QLabel *caption, QWidget *field)
{
    const int row = grid.rowCount();
    grid.addWidget(caption, row, 0);
    grid.addWidget(field, row, 1);
    // The caption's shortcut key moves focus to its field.
    caption->setBuddy(field);
}

} // namespace

// The controls are created, named and laid out, but no captions are set: most labels start empty
// and get their text from changeinterface. Within each group, the order of the addrow calls sets
// the order of the rows.
void Tstdtestfrm::buildcontrols()
{
    setObjectName(QStringLiteral("stdtestfrm"));

    gpbgendata = named<QGroupBox>(*this, "gpbgendata");
    auto *general = new QGridLayout(gpbgendata);
    edplace = named<QLineEdit>(*gpbgendata, "edplace");
    addrow(*general, lblplace = namedlabel(*gpbgendata, "lblplace", {}), edplace);
    edcountry = named<QLineEdit>(*gpbgendata, "edcountry");
    addrow(*general, lblcountry = namedlabel(*gpbgendata, "lblcountry", {}), edcountry);
    eddate = named<QLineEdit>(*gpbgendata, "eddate");
    // The date can only be set from code. Its textChanged signal is still bound to eddateChange
    // below.
    eddate->setReadOnly(true);
    addrow(*general, lbldate = namedlabel(*gpbgendata, "lbldate", QStringLiteral("Date")), eddate);
    cbtestdevices = choice(*gpbgendata, "cbtestdevices");
    addrow(*general, lbltestdevice = namedlabel(*gpbgendata, "lbltestdevice", {}), cbtestdevices);
    edtemperature = named<QLineEdit>(*gpbgendata, "edtemperature");
    addrow(*general, lbltemperature = namedlabel(*gpbgendata, "lbltemperature", {}), edtemperature);
    edhumidity = named<QLineEdit>(*gpbgendata, "edhumidity");
    addrow(*general, lblhumidity = namedlabel(*gpbgendata, "lblhumidity", {}), edhumidity);
    edsensitivity = named<QLineEdit>(*gpbgendata, "edsensitivity");
    addrow(*general, lblsensitivity = namedlabel(*gpbgendata, "lblsensitivity", {}), edsensitivity);

    gpbspecdata = named<QGroupBox>(*this, "gpbspecdata");
    auto *specific = new QGridLayout(gpbspecdata);
    cbcameras = choice(*gpbspecdata, "cbcameras");
    addrow(*specific, lblcamera = namedlabel(*gpbspecdata, "lblcamera", {}), cbcameras);
    cbprotocols = choice(*gpbspecdata, "cbprotocols");
    addrow(*specific, lblprotocol = namedlabel(*gpbspecdata, "lblprotocol", {}), cbprotocols);
    cbtesters = choice(*gpbspecdata, "cbtesters");
    addrow(*specific, lbltester = namedlabel(*gpbspecdata, "lbltester", {}), cbtesters);
    edtowner = named<QLineEdit>(*gpbspecdata, "edtowner");
    // The label keeps its name Label1, and its fixed caption is never replaced by changeinterface.
    addrow(*specific, Label1 = namedlabel(*gpbspecdata, "Label1", QStringLiteral("owner")), edtowner);
    edtserial = named<QLineEdit>(*gpbspecdata, "edtserial");
    addrow(*specific, lblserial = namedlabel(*gpbspecdata, "lblserial", QStringLiteral("serial number")),
           edtserial);

    // The results edit sits directly on the form, between the two data groups and the command
    // group. It has no caption row.
    edtestresults = named<QLineEdit>(*this, "edtestresults");

    gpbcommands = named<QGroupBox>(*this, "gpbcommands");
    auto *commands = new QHBoxLayout(gpbcommands);
    commands->addWidget(btnformresult = namedbutton(*gpbcommands, "btnformresult"));
    commands->addWidget(btnenregistrer = namedbutton(*gpbcommands, "btnenregistrer"));
    commands->addWidget(btnannuler = namedbutton(*gpbcommands, "btnannuler"));
    commands->addWidget(btnfermer = namedbutton(*gpbcommands, "btnfermer"));
    // edchecks is read-only and sits in the command row after the four buttons.
    edchecks = named<QLineEdit>(*gpbcommands, "edchecks");
    edchecks->setReadOnly(true);
    // The width is capped at five zeros in the form's font.
    edchecks->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    commands->addWidget(edchecks);

    // The groups are stacked top to bottom in the order they are added.
    auto *form = new QVBoxLayout(this);
    form->addWidget(gpbgendata);
    form->addWidget(gpbspecdata);
    form->addWidget(edtestresults);
    form->addWidget(gpbcommands);

    Timer1 = named<QTimer>(*this, "Timer1");
    // This only sets the tick period to one second. Nothing in this method starts the timer.
    Timer1->setInterval(1000);
}

// Every text edit except edcountry, all four combos, two of the buttons and the timer are routed
// to the form's handlers through bind.
void Tstdtestfrm::connectcontrols()
{
    bind(edplace, &QLineEdit::textChanged, &Tstdtestfrm::edplacechange);
    bind(eddate, &QLineEdit::textChanged, &Tstdtestfrm::eddateChange);
    bind(edtemperature, &QLineEdit::textChanged, &Tstdtestfrm::edtemperaturechange);
    bind(edhumidity, &QLineEdit::textChanged, &Tstdtestfrm::edhumiditychange);
    bind(edsensitivity, &QLineEdit::textChanged, &Tstdtestfrm::edsensitivityChange);
    bind(edtowner, &QLineEdit::textChanged, &Tstdtestfrm::edtownerChange);
    bind(edtserial, &QLineEdit::textChanged, &Tstdtestfrm::edtserialChange);
    // A choice of the user; selecting a row from the code runs no handler.
    bind(cbcameras, &QComboBox::activated, &Tstdtestfrm::cbcamerachange);
    bind(cbprotocols, &QComboBox::activated, &Tstdtestfrm::cbprotocolchange);
    bind(cbtesters, &QComboBox::activated, &Tstdtestfrm::cbtesterchange);
    bind(cbtestdevices, &QComboBox::activated, &Tstdtestfrm::cbtestdevicesChange);
    bind(btnformresult, &QPushButton::clicked, &Tstdtestfrm::btnformresultClick);
    bind(btnfermer, &QPushButton::clicked, &Tstdtestfrm::btnfermerClick);
    bind(Timer1, &QTimer::timeout, &Tstdtestfrm::Timer1Timer);
}

// Captions come from the message catalogue by number, in the given language. The date, owner and
// serial labels are not in these tables, so they keep the text given when they were built.
void Tstdtestfrm::changeinterface(const QString &language)
{
    setWindowTitle(msgtext(60, language));
    // Each pair links a control to the catalogue number of its caption. The same lookup is used
    // for labels, buttons and group titles, differing only in whether setText or setTitle is
    // called.
    const std::pair<QLabel *, int> labels[] = {
        {lblplace, 34},       {lbltestdevice, 63}, {lblcountry, 4}, {lbltemperature, 35},
        {lblhumidity, 36},    {lblsensitivity, 24}, {lblcamera, 37}, {lbltester, 38},
        {lblprotocol, 39},
    };
    for (const auto &[control, number] : labels)
        control->setText(msgtext(number, language));
    // These buttons are btnfermer, btnannuler, btnenregistrer and btnformresult.
    const std::pair<QPushButton *, int> buttons[] = {
        {btnfermer, 10}, {btnannuler, 11}, {btnenregistrer, 12}, {btnformresult, 42}};
    for (const auto &[control, number] : buttons)
        control->setText(msgtext(number, language));
    const std::pair<QGroupBox *, int> groups[] = {
        {gpbgendata, 40}, {gpbspecdata, 41}, {gpbcommands, 28}};
    // Group boxes take their caption as a title rather than as text.
    for (const auto &[control, number] : groups)
        control->setTitle(msgtext(number, language));
}
