/*
 * The stand-alone test form: the catalogue files fill the four combo boxes, and each field change
 * writes into testinfo, writes a line to the special log and re-runs the mandatory-field check,
 * which enables the results button only when nothing is missing. The timer stamps the test date at
 * each tick; before the first tick the date is null and counts as missing. The results button
 * opens the chosen protocol's window modally over a fresh current test result and copies its
 * result string back. FormClose is guarded, so a close that passes through both closeEvent and
 * done stops the timer and seals the log once.
 */
#include "stdtestform.h"

#include "clock.h"
#include "diagnosecaseloop.h"
#include "dialogs.h"
#include "fieldtext.h"
#include "mainlog.h"
#include "mainsettings.h"
#include "mainstates.h"
#include "maintestrecords.h"
#include "modal.h"
#include "msgcatalog.h"
#include "protocolformsopening.h"
#include "speciallog.h"
#include "speciallogheader.h"
#include "stdtestformcatalogue.h"
#include "storechanged.h"
#include "testsformresult.h"
#include "utilities.h"
#include "widgetcolours.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

namespace {

constexpr quint32 readycolor = 0x7FFF00;
constexpr quint32 notreadycolor = 0x0045FF;

// The name a missing field is logged with, by its check code.
QString fieldname(int code)
{
    // The codes are the ones checkfields uses; any other code logs an empty name.
    switch (code) {
    case 1:
        return QStringLiteral("place");
    case 3:
        return QStringLiteral("date");
    case 8:
        return QStringLiteral("camera");
    case 10:
        return QStringLiteral("tester");
    case 9:
        return QStringLiteral("protocole");
    }
    return {};
}

} // namespace

Tstdtestfrm::Tstdtestfrm(QWidget *owner, const QString &exemd5, const QString &logfolder)
    : QDialog(owner)
{
    // The log is opened before its header is written, and the timer starts last, so the first tick
    // writes into an open log.
    buildcontrols();
    connectcontrols();
    openspeciallog(logfolder);
    writespeciallogheader(exemd5);
    Timer1->start();
}

Tstdtestfrm::~Tstdtestfrm()
{
    // Clears the global only while it still points at this form.
    if (stdtestfrm == this)
        stdtestfrm = nullptr;
}

void Tstdtestfrm::initform()
{
    // The catalogues are read first, so that setfrominitfile can search the filled combo boxes.
    chargementtesterscb();
    chargementprotocolescb();
    chargementcamerascb();
    chargementtestdevicescb();
    edplace->setText(initdata->place);
    setfrominitfile();
    // A change from the starting number 0 to 1 writes the first protocol into the record.
    if (cbprotocols->count() > 0) {
        cbprotocols->setCurrentIndex(0);
        setprotocol(1);
    }
    if (cbcameras->count() > 0) {
        cbcameras->setCurrentIndex(0);
        setcameranumber(1);
    }
    if (cbtesters->count() > 0) {
        cbtesters->setCurrentIndex(0);
        settesternumber(1);
    }
}

// Catalogue files

QStringList Tstdtestfrm::loadcatalogue(QComboBox &combo, const QString &filename,
                                       int missingmessage, bool &reported)
{
    const TCatalogueFile file = readcataloguefile(filename);
    // A missing file logs nothing but shows its message, and only while reported is still false;
    // any other refusal is also written to the main log with the time.
    if (!file.found) {
        if (!file.refusal.isEmpty())
            writemainlog(datetimetext(mv::now()) + QStringLiteral(" : ") + file.refusal);
        if (!reported)
            mv::showmessage(msgtext(missingmessage) + file.path);
        reported = true;
        return {};
    }
    const TCatalogueNames read = cataloguenames(file.entries);
    // One message 220 per one-character entry, each naming the file.
    for (int line = 0; line < read.shortlines; ++line)
        mv::showmessage(msgtext(220) + file.path);
    combo.addItems(read.names);
    // Nothing is selected, so checkfields counts the field as missing until a choice is made.
    combo.setCurrentIndex(-1);
    return read.names;
}

void Tstdtestfrm::chargementtesterscb()
{
    loadcatalogue(*cbtesters, testersfile, 75, testersfilereported);
}

void Tstdtestfrm::chargementprotocolescb()
{
    const QStringList names = loadcatalogue(*cbprotocols, protocolsfile, 76, protocolsfilereported);
    // The names just loaded are replaced. Example: ten names give eleven items, the default
    // protocol name (message 1358) last; any other count gives the fixed protocol names.
    cbprotocols->clear();
    cbprotocols->addItems(protocollist(names, msgtext(1358)));
    cbprotocols->setCurrentIndex(-1);
}

void Tstdtestfrm::chargementcamerascb()
{
    loadcatalogue(*cbcameras, camerasfile, 77, camerasfilereported);
}

void Tstdtestfrm::chargementtestdevicescb()
{
    loadcatalogue(*cbtestdevices, devicesfile, 221, devicesfilereported);
}

// Settings

void Tstdtestfrm::selectsetting(QComboBox &combo, const QString &setting, int missingmessage,
                                void (Tstdtestfrm::*setnumber)(int))
{
    for (int row = 0; row < combo.count(); ++row) {
        // The match ignores letter case; row r gives number r + 1.
        if (combo.itemText(row).compare(setting, Qt::CaseInsensitive) == 0) {
            combo.setCurrentIndex(row);
            (this->*setnumber)(row + 1);
            return;
        }
    }
    // No match: the message, no selection and number -1, which the setters treat like any n <= 0.
    mv::showmessage(msgtext(missingmessage));
    combo.setCurrentIndex(-1);
    (this->*setnumber)(-1);
}

void Tstdtestfrm::setfrominitfile()
{
    selectsetting(*cbtestdevices, initdata->device, 130, &Tstdtestfrm::setdevicenumber);
    selectsetting(*cbtesters, initdata->tester, 131, &Tstdtestfrm::settesternumber);
}

// Number setters: a changed number goes into the test record.

void Tstdtestfrm::setprotocol(int n)
{
    // The number is stored first; an unchanged number, or a rebuild in progress, leaves the record
    // as it is.
    if (!storechanged(protocolno, n) || rebuildrunning)
        return;
    // Example: n = 3 writes item 2's text with id 3; n = 0 writes message 1358 with id 1.
    const bool defaultprotocol = n == 99 || n <= 0;
    testinfo->setprotocole(defaultprotocol ? msgtext(1358) : cbprotocols->itemText(n - 1));
    testinfo->setidprotocol(defaultprotocol ? 1 : n);
}

void Tstdtestfrm::setcameranumber(int n)
{
    if (storechanged(camerano, n))
        testinfo->setcamera(n <= 0 ? msgtext(1359) : cbcameras->itemText(n - 1));
}

void Tstdtestfrm::settesternumber(int n)
{
    if (storechanged(testerno, n))
        testinfo->settesteur(n <= 0 ? msgtext(1360) : cbtesters->itemText(n - 1));
}

void Tstdtestfrm::setdevicenumber(int n)
{
    if (storechanged(deviceno, n))
        testinfo->setdevice(n <= 0 ? QString() : cbtestdevices->itemText(n - 1));
}

void Tstdtestfrm::setdate(const QDateTime &moment)
{
    // Runs at each tick; storechanged's result is not needed here.
    logevent(" : new date : " + datetimetext(moment));
    storechanged(testdate, moment);
}

// Field checks

void Tstdtestfrm::recheckfields(int code)
{
    logevent(" : init check test results : " + QString::number(code));
    // Ready means no mandatory field is missing; the results button follows that state.
    setreadyswitch(checkfields() == 0);
    btnformresult->setEnabled(readyswitch);
}

void Tstdtestfrm::setreadyswitch(bool value)
{
    readyswitch = value;
    logevent(" : set ready test switch : " + yesno(value));
    mv::setfieldcolour(*edchecks, value ? readycolor : notreadycolor);
}

int Tstdtestfrm::checkfields()
{
    // The count starts again at each check. Example: an empty place and no camera log "place" with
    // total 1, then "camera" with total 2, and edchecks shows 2.
    problemcount = 0;
    const std::pair<bool, int> checks[] = {
        {edplace->text().isEmpty(), 1},
        {testdate.isNull(), 3},
        {cbcameras->currentText().isEmpty(), 8},
        {cbtesters->currentText().isEmpty(), 10},
        {cbprotocols->currentText().isEmpty(), 9},
    };
    for (const auto &[missing, code] : checks) {
        if (missing) {
            ++problemcount;
            // Runs after the increment, so the logged total includes this field.
            logmissingfield(code);
        }
    }
    mv::showtext(*edchecks, QString::number(problemcount));
    return problemcount;
}

void Tstdtestfrm::logmissingfield(int code)
{
    logevent(" champ obligatoire non résolu :  : " + fieldname(code) + " ; cumul : "
             + QString::number(problemcount));
}

void Tstdtestfrm::logevent(const QString &text)
{
    writespeciallog(mstimestamp(mv::now()) + text, 0);
}

// Event handlers. Text fields: the record first, then the line, then the check;
// choices: the line first.

void Tstdtestfrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system; formshow runs only for shows made by
    // the program.
    if (!event->spontaneous())
        formshow();
}

void Tstdtestfrm::formshow()
{
    changeinterface(currentlanguage);
    btnformresult->setEnabled(false);
    // The check decides the results button, overriding the line above.
    recheckfields(0);
    btnenregistrer->setEnabled(false);
    btnannuler->setEnabled(false);
    edtestresults->setEnabled(false);
    logevent(" : affichage du formulaire tests autonomes");
}

void Tstdtestfrm::Timer1Timer()
{
    // One moment is both stored as the test date and shown.
    const QDateTime moment = mv::now();
    setdate(moment);
    mv::showtext(*eddate, datetimetext(moment));
}

void Tstdtestfrm::edplacechange()
{
    testinfo->setlocation(edplace->text());
    logevent(" : changement de place");
    recheckfields(1);
}

void Tstdtestfrm::eddateChange()
{
    logevent(" : changement de date");
    recheckfields(3);
}

void Tstdtestfrm::edtemperaturechange()
{
    // Temperature, humidity, sensitivity, owner and serial are not mandatory, so they are not
    // checked.
    testinfo->settemperature(edtemperature->text());
    logevent(" : changement de temperature");
}

void Tstdtestfrm::edhumiditychange()
{
    testinfo->sethumidity(edhumidity->text());
    logevent(" : changement de humidity");
}

void Tstdtestfrm::edsensitivityChange()
{
    testinfo->setsensitivity(edsensitivity->text());
    logevent(" : changement de sensitivity");
}

void Tstdtestfrm::edtownerChange()
{
    testinfo->setowner(edtowner->text());
    logevent(" : changement de owner");
}

void Tstdtestfrm::edtserialChange()
{
    testinfo->setserial(edtserial->text());
    logevent(" : changement de serial number");
}

void Tstdtestfrm::cbtestdevicesChange()
{
    // The text goes straight into the record; deviceno keeps its value.
    testinfo->setdevice(cbtestdevices->currentText());
    logevent(" : changement de test device");
}

void Tstdtestfrm::cbcamerachange()
{
    logevent(" : changement de camera");
    // No selection (index -1) gives number 0, which writes message 1359 as the camera.
    setcameranumber(cbcameras->currentIndex() + 1);
    recheckfields(8);
}

void Tstdtestfrm::cbtesterchange()
{
    logevent(" : changement de testeur");
    settesternumber(cbtesters->currentIndex() + 1);
    recheckfields(10);
}

void Tstdtestfrm::cbprotocolchange()
{
    logevent(" : changement de protocole");
    // An empty selection (index -1) gives number 0 and so the default protocol.
    setprotocol(cbprotocols->currentIndex() + 1);
    // A record left with the default name switches to number 11; if protocolno is already 11 the
    // call changes nothing.
    if (testinfo->getprotocole() == msgtext(1358))
        setprotocol(11);
    recheckfields(9);
}

void Tstdtestfrm::btnformresultClick()
{
    protocolnumber = protocolno;
    const QString trace = QStringLiteral("case proto-3 : in btnformresultclick of stdtestfrm");
    checkprotocolcase(protocolno, trace, msgtext(223) + ' ' + trace);
    // The protocol window is still asked for with number 0 after the message.
    if (protocolno == 0)
        mv::showmessage(msgtext(74));
    // The result lives only while the window is open, whatever happens in it.
    const auto freeresult = qScopeGuard([] { currenttestresult.reset(); });
    // The window gets test source 1 and a new current result from its protocol times before
    // initform fills it; after the modal run its result string, or an empty text when the result
    // is gone, is copied back.
    withprotocolwindow(protocolno, this, [this](auto &window) {
        window.settestsource(1);
        replacecurrenttestresult(window.getprototimes());
        window.initform(0, edplace->text(), cbcameras->currentText(), cbtesters->currentText(),
                        edtestresults->text(), eddate->text(), 3, 0);
        mv::showmodal(window);
        edtestresults->setText(currenttestresult ? currenttestresult->resultstring() : QString());
    });
}

// Closing

void Tstdtestfrm::btnfermerClick() { close(); }

void Tstdtestfrm::closeEvent(QCloseEvent *event)
{
    // The form's closing runs before the base handling.
    FormClose();
    QDialog::closeEvent(event);
}

void Tstdtestfrm::done(int result)
{
    // accept and reject end here without a close event, so this path also needs FormClose.
    FormClose();
    QDialog::done(result);
}

void Tstdtestfrm::FormClose()
{
    // A close can pass through both closeEvent and done; the flag keeps the closing to one run.
    if (closed)
        return;
    closed = true;
    Timer1->stop();
    currenttestresult.reset();
    sealspeciallog();
}
