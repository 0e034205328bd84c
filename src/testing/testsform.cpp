// The tests list's creation, opening, show and close, its lists and the test record
// kept in step with the row shown and the items chosen.

#include "testsform.h"

#include "clock.h"
#include "dataaccesscarriers.h"
#include "dialogs.h"
#include "fieldtext.h"
#include "mainsettings.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "numbers.h"
#include "sqliteaccess.h"
#include "stdtestformcatalogue.h"
#include "testsformresult.h"
#include "utilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace {

// An edit set from code only when its text changes, so that its change handler does
// not run again for the same text.
void settext(QLineEdit &edit, const QString &text)
{
    if (edit.text() != text)
        mv::showtext(edit, text);
}

} // namespace

Ttestform::Ttestform(QWidget *parent) : QDialog(parent)
{
    buildcontrols();
    bindcontrols();
    FormCreate();
}

Ttestform::~Ttestform() { FormClose(); }

void Ttestform::FormCreate()
{
    setdate(mv::now());
    currenttestresult = std::make_unique<TTestResult>(0);
    cbmatching->addItem(msgtext(249), 1);
    cbmatching->addItem(msgtext(251), 2);
    cbmatching->addItem(msgtext(250), 3);
    cbmatching->setCurrentIndex(0);
    edtaus->setText(QStringLiteral("0"));
    setmatchingmode(1);
    setnbexceptions(0);
    Timer1->start();
}

// Tables that cannot be read (dropped, or the connection lost, since they were found)
// are told once: the window still opens, with no test to add.
void Ttestform::initform(quint8 online)
{
    testsform::testsformready = false;
    if (online == 1) {
        testsform::onlinemode = true;
        bool usable = false;
        mv::guarded([&] { usable = testformawareness(); }, [this] { tablesunread = true; });
        if (!usable && !tablesunread)
            mv::showmessage(msgtext(1362));
        testsform::onlinemode = usable;
    }
    chargementtestdevicescb();
    setfrominitfile(0);
    testsform::keepresult = ckbfavoris->isChecked();
    testsform::testsformready = true;
}

// Each table is usable when "show tables" found it; the tests table last, as it is
// the one the grid and the edits show.
bool Ttestform::testformawareness()
{
    setstate(1);
    bool usable = true;
    const auto present = [&usable](const QString &table) {
        if (tablespresent.contains(table))
            return true;
        mv::showmessage(msgtext(241) + ' ' + table + QStringLiteral(" : ") + msgtext(263));
        usable = false;
        return false;
    };
    // The fillers open their table with its select-all statement.
    if (present(QStringLiteral("owners")))
        DataModule1->openowners(TMySQLSyntax::selectallowners());
    if (present(QStringLiteral("protocols")) && DataModule1->fillprotocolscb(*cbprotocol->model()) != 10) {
        mv::showmessage(msgtext(1361));
        usable = false;
    }
    if (present(QStringLiteral("testers")))
        DataModule1->filltesterscb(*cbtester->model());
    if (present(QStringLiteral("cameras")))
        DataModule1->fillcamerascb(*cbmodelandidbody->model());
    // No item chosen until the row shown chooses them.
    for (QComboBox *combo : {cbprotocol, cbtester, cbmodelandidbody})
        combo->setCurrentIndex(-1);
    if (present(QStringLiteral("tests")))
        reopentests();
    return usable;
}

void Ttestform::reopentests() { DataModule1->opentests(TMySQLSyntax::selectalltests()); }

void Ttestform::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        mv::guarded([this] { FormShow(); });
}

// The engine is read last, and not after tables that could not be read: its failure
// leaves the captions and the buttons set.
void Ttestform::FormShow()
{
    changeinterface(currentlanguage);
    dbeplace->setText(initdata->place);
    runchecks();
    setstate(0);
    for (QWidget *control : std::initializer_list<QWidget *>{edt_n1, Edt_n2, btntestcam})
        control->setEnabled(false);
    commands(0);
    majdbnavigator();
    if (!tablesunread)
        checkengine();
}

void Ttestform::btnfermerClick()
{
    testunitlist.clear();
    close();
}

// Esc and the title bar close as btnfermer does, which is disabled while a statement
// is pending; with the connection gone nothing is pending any more, and that is told.
void Ttestform::done(int result)
{
    if (pending && !pendinglost())
        return;
    FormClose();
    QDialog::done(result);
}

bool Ttestform::pendinglost()
{
    if (DataModule1->connectionanswers())
        return false;
    mv::showmessage(msgtext(1369), mv::MessageKind::Error);
    setpending(false);
    return true;
}

// What was not recorded is undone with the edit transaction.
void Ttestform::FormClose()
{
    if (closed)
        return;
    closed = true;
    Timer1->stop();
    edits.reset();
    currenttestresult.reset();
    freetestinfo();
}

// Every line of the file is a device; a missing file is told each time.
void Ttestform::chargementtestdevicescb()
{
    const TCatalogueFile file = readcataloguefile(devicesfile);
    if (!file.found) {
        mv::showmessage(msgtext(221) + devicesfile);
        return;
    }
    cbtestdevice->addItems(file.entries);
    cbtestdevice->setCurrentIndex(-1);
}

namespace {

int findsetting(const QComboBox &combo, const QString &setting)
{
    for (int row = 0; row < combo.count(); ++row)
        if (combo.itemText(row).compare(setting, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

} // namespace

void Ttestform::setfrominitfile(int mode)
{
    if (mode == 0) {
        const int device = findsetting(*cbtestdevice, initdata->device);
        testsform::devicefound = device >= 0;
        cbtestdevice->setCurrentIndex(device);
        setdeviceindex(device);
        if (!testsform::devicefound)
            mv::showmessage(msgtext(130));
        // Testers that could not be read do not lack the settings' one.
        const int tester = findsetting(*cbtester, initdata->tester);
        testsform::testerfound = tester >= 0;
        if (testsform::testerfound) {
            cbtester->setCurrentIndex(tester);
            initialtesterindex = tester;
        } else if (!tablesunread) {
            mv::showmessage(msgtext(197));
        }
        return;
    }
    if (testsform::devicefound) {
        cbtestdevice->setCurrentIndex(deviceindex);
        cbtestdeviceChange();
    }
    if (testsform::testerfound) {
        cbtester->setCurrentIndex(initialtesterindex);
        cbtesterChange();
    }
    dbeplace->setText(initdata->place);
    runchecks();
}

void Ttestform::restoreinidefaults() { setfrominitfile(1); }

void Ttestform::setdeviceindex(int row)
{
    if (deviceindex == row)
        return;
    deviceindex = row;
    if (testinfo)
        testinfo->setdevice(row < 0 ? QString() : cbtestdevice->itemText(row));
}

void Ttestform::Timer1Timer()
{
    if (!dbeidprotocol->text().isEmpty())
        return;
    const QDateTime moment = mv::now();
    setdate(moment);
    settext(*dbedate, datetimetext(moment));
}

// Setters

void Ttestform::setstate(int value) { storechanged(state, value); }
void Ttestform::setpending(bool value) { storechanged(pending, value); }
void Ttestform::setidcamera(int value) { storechanged(idcamera, value); }
void Ttestform::setidprotocol(int value) { storechanged(idprotocol, value); }
void Ttestform::setidtester(int value) { storechanged(idtester, value); }
void Ttestform::setidtest(int value) { storechanged(idtest, value); }
void Ttestform::setmatchingmode(int value) { storechanged(matchingmode, value); }
void Ttestform::setnbexceptions(int value) { storechanged(nbexceptions, value); }
void Ttestform::setdate(const QDateTime &value) { storechanged(testdate, value); }

// The row's ids and the lists

template <class Carrier> bool Ttestform::selectitems(QComboBox &combo, int id, const std::function<void()> &after)
{
    bool found = false;
    for (int row = 0; row < combo.count(); ++row) {
        if (combo.itemData(row).value<Carrier>().id != id)
            continue;
        combo.setCurrentIndex(row);
        found = true;
        if (after)
            after();
    }
    return found;
}

// The test record follows the row's camera and protocol too: a unit made in the
// protocol window takes them from it.
void Ttestform::synccamera(int id)
{
    if (selectitems<TCBCamera>(*cbmodelandidbody, id) && testinfo)
        testinfo->setcamera(cbmodelandidbody->currentText());
    setidcamera(id);
}

void Ttestform::syncprotocol(int id)
{
    if (selectitems<TCBProtocol>(*cbprotocol, id) && testinfo) {
        testinfo->setprotocole(cbprotocol->currentText());
        testinfo->setidprotocol(id);
    }
    setidprotocol(id);
}

void Ttestform::synctester(int id)
{
    selectitems<TCBTester>(*cbtester, id, [this] { cbtesterChange(); });
    setidtester(id);
}

namespace {

// The integer of an id edit; nothing for an empty text or one that is no integer.
std::optional<int> idof(const QLineEdit &edit)
{
    bool number = false;
    const int id = edit.text().toInt(&number);
    return number ? std::optional<int>(id) : std::nullopt;
}

} // namespace

void Ttestform::dbeidcameraChange()
{
    if (const std::optional<int> id = idof(*dbeidcamera))
        synccamera(*id);
    runchecks();
}

void Ttestform::dbeidprotocolChange()
{
    if (const std::optional<int> id = idof(*dbeidprotocol))
        syncprotocol(*id);
    runchecks();
}

void Ttestform::dbeidtesterChange()
{
    if (const std::optional<int> id = idof(*dbeidtester))
        synctester(*id);
    runchecks();
}

void Ttestform::cbmodelandidbodyChange()
{
    if (cbmodelandidbody->count() == 0)
        return;
    if (cbmodelandidbody->currentIndex() >= 0)
        setidcamera(cbmodelandidbody->currentData().value<TCBCamera>().id);
    if (testinfo)
        testinfo->setcamera(cbmodelandidbody->currentText());
    settext(*dbeidcamera, cbmodelandidbody->currentIndex() < 0 ? QStringLiteral("-1") : QString::number(idcamera));
}

void Ttestform::cbtesterChange()
{
    if (cbtester->count() == 0)
        return;
    if (cbtester->currentIndex() >= 0)
        setidtester(cbtester->currentData().value<TCBTester>().id);
    if (testinfo)
        testinfo->settesteur(cbtester->currentText());
    settext(*dbeidtester, cbtester->currentIndex() < 0 ? QStringLiteral("-1") : QString::number(idtester));
}

void Ttestform::cbprotocolChange()
{
    if (cbprotocol->count() == 0)
        return;
    if (cbprotocol->currentIndex() < 0) {
        if (testinfo)
            testinfo->setidprotocol(-1);
        settext(*dbeidprotocol, QStringLiteral("-1"));
        offerresults(false);
        return;
    }
    setidprotocol(cbprotocol->currentData().value<TCBProtocol>().id);
    if (testinfo) {
        testinfo->setprotocole(cbprotocol->currentText());
        testinfo->setidprotocol(idprotocol);
    }
    settext(*dbeidprotocol, QString::number(idprotocol));
    offerresults(true);
}

void Ttestform::cbtestdeviceChange()
{
    if (testinfo)
        testinfo->setdevice(cbtestdevice->currentText());
}

// The row's fields

void Ttestform::dbeidtestChange()
{
    if (dbeidseltest->text().isEmpty())
        setidtest(-1);
    else if (const std::optional<int> id = idof(*dbeidseltest))
        setidtest(*id);
}

void Ttestform::dbeplaceChange()
{
    if (testinfo)
        testinfo->setlocation(dbeplace->text());
    runchecks();
}

void Ttestform::dbetemperatureChange()
{
    if (testinfo)
        testinfo->settemperature(dbetemperature->text());
}

void Ttestform::dbehumidityChange()
{
    if (testinfo)
        testinfo->sethumidity(dbehumidity->text());
}

void Ttestform::dbesensitivityChange()
{
    if (testinfo)
        testinfo->setsensitivity(dbesensitivity->text());
}

void Ttestform::dbedateChange() { runchecks(); }

void Ttestform::DBEpassedChange()
{
    if (currenttestresult)
        currenttestresult->setpassed(float(mv::parsedecimal(DBEpassed->text()).value_or(0.0)));
}

void Ttestform::DBEtimesChange()
{
    if (currenttestresult)
        currenttestresult->settimes(idof(*DBEtimes).value_or(0));
}

void Ttestform::dbetestresultsChange()
{
    if (testsform::testsformready)
        ckbfavoris->setChecked(dbetestresults->text().size() > 5 && testsform::keepresult);
}
