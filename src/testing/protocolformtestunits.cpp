// Test units in a protocol window: the opening's search for the stored units of a
// loaded result string (or a new unit when none fits), the list of units filled at
// show, a chosen unit shown, a new unit started, the result edits recorded into the
// unit of the test being entered, and the closing.

#include "protocolform.h"

#include "clock.h"
#include "dataaccesscarriers.h"
#include "databaseerror.h"
#include "dialogs.h"
#include "fieldtext.h"
#include "errors.h"
#include "maincodes.h"
#include "mainlog.h"
#include "mainsettings.h"
#include "mainstates.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "numbers.h"
#include "sqliteaccess.h"
#include "utilities.h"
#include "widgetcolours.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The test-unit label after the search: none, one or several units found.
constexpr quint32 nounitcolour = 0x000000FF;
constexpr quint32 oneunitcolour = 0x00008000;
constexpr quint32 severalunitscolour = 0x0000FFFF;
constexpr quint32 white = 0x00FFFFFF;
constexpr quint32 black = 0x00000000;

const QString failedsave = QStringLiteral("Erreur de sauvegarde des données");

// A test date that is no date gives 1 January 1900.
QDateTime testdate(const QString &text)
{
    try {
        return texttodatetime(text);
    } catch (const EConvertError &) {
        return QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    }
}

QString updatedtext(qint32 updated, qint32 speeds)
{
    return QString::number(updated) + QLatin1Char('/') + QString::number(speeds);
}

} // namespace

// Opening

template <class Kind>
void TProtocolform<Kind>::searchstoredunits(const TTestUnitSearch &search)
{
    const qint32 matching = restorinfo->getmatchingmode();
    int unit = 0;
    const int found = matching == 1 || matching == 2
                          ? DataModule2->retrievetestunitwresults(search, unit)
                          : DataModule2->retrievetestunits(search, unit);
    if (found == 0) {
        mv::setareacolour(*this->lbltestunit, nounitcolour);
        createtestunit(search.camera);
        return;
    }
    restorinfo->settestunit(unit);
    if (found == 1) {
        mv::setareacolour(*this->lbltestunit, oneunitcolour);
        this->btnreport->setEnabled(true);
        testunitselected = true;
    } else {
        mv::setareacolour(*this->lbltestunit, severalunitscolour);
        this->cbtestunits->setEnabled(true);
    }
}

// The test record of the new unit: from the tests list its test data (the camera too:
// the camera filter may be "%" or a part of the name); the stand-alone test form gives
// none and keeps the date, tester and place it put into testinfo.
template <class Kind> void TProtocolform<Kind>::createtestunit(const QString &camerafilter)
{
    const bool fromtestslist = this->testsource == 0;
    testinfo->setidprotocol(traits.protocol);
    if (fromtestslist) {
        testinfo->setthedate(testdate(this->gettestdata(1)));
        testinfo->settesteur(this->gettestdata(2));
    }
    testinfo->setprotocole(logtag);
    if (fromtestslist)
        testinfo->setlocation(this->gettestdata(3));
    testinfo->setcamera(fromtestslist ? this->gettestdata(4) : camerafilter);
    DataModule2->newtestunit(windowspeeds());
    this->settestunitcreated(true);
    mv::showtext(*this->edplace, testinfo->getlocation());
    mv::showtext(*this->eddate, fromtestslist ? this->gettestdata(1) : datetimetext(testinfo->getthedate()));
    mv::showtext(*this->edtester, testinfo->gettesteur());
}

template <class Kind> QList<TUnitSpeed> TProtocolform<Kind>::windowspeeds() const
{
    QList<TUnitSpeed> speeds;
    for (qsizetype i = 0; i < nominaltimes.size(); ++i)
        speeds << TUnitSpeed{nominaltimes[i], minacc[i], maxacc[i], speedcaptions[i]};
    return speeds;
}

// The list at show

template <class Kind> void TProtocolform<Kind>::inittest()
{
    if (this->testsource == 0)
        listsearchedunits();
    else if (this->testsource == 1)
        liststoredunits();
    else
        return;
    if (this->resultstringloaded)
        selectrestoredunit();
}

// The units of the opening's search; "0" first, the test itself, unless a unit
// without differing values has the test's place, tester, date and camera.
template <class Kind> void TProtocolform<Kind>::listsearchedunits()
{
    bool unitisthetest = false;
    for (const QString &line : testunitlist) {
        if (intaftersemicolon(line) != 0)
            continue;
        if (const auto header = DataModule2->loadtestheader(traits.protocol, *restorinfo,
                                                            intbeforesemicolon(line)))
            showheader(*header);
        const int equal = int(restorinfo->getlocation() == this->gettestdata(3))
                          + int(restorinfo->gettesteur() == this->gettestdata(2))
                          + int(datetimetext(restorinfo->getthedate()) == this->gettestdata(1))
                          + int(restorinfo->getcamera() == this->gettestdata(4));
        if (equal == 4) {
            unitisthetest = true;
            break;
        }
    }
    if (!unitisthetest)
        this->cbtestunits->addItem(QStringLiteral("0"), QVariant::fromValue(TCBTestUnit(-1)));
    for (const QString &line : testunitlist)
        this->cbtestunits->addItem(QString::number(intbeforesemicolon(line)),
                                   QVariant::fromValue(TCBTestUnit(intaftersemicolon(line))));
}

template <class Kind> void TProtocolform<Kind>::liststoredunits()
{
    const int count = DataModule2->loadtestunits(traits.protocol);
    const std::unique_ptr<TTestUnitinP> &units = testunitsinp(traits.protocol);
    for (int i = 0; i < count && units; ++i)
        this->cbtestunits->insertItem(i, QString::number(units->getitem(i)));
}

template <class Kind> void TProtocolform<Kind>::selectrestoredunit()
{
    const QString unit = QString::number(restorinfo->gettestunit());
    for (int i = 0; i < this->cbtestunits->count(); ++i) {
        if (this->cbtestunits->itemText(i) == unit) {
            this->cbtestunits->setCurrentIndex(i);
            cbtestunitschange();
        }
    }
}

// A chosen unit

template <class Kind> void TProtocolform<Kind>::cbtestunitschange()
{
    if (interfacetestmode) {
        logselftest(QStringLiteral("cb box test unit"));
        Kind::cbtestunitschange();
        return;
    }
    qint32 error = 0;
    const qint32 unit = strtointerr(this->cbtestunits->currentText(), error);
    if (error == -9 || unit < 0)
        return;
    testunitselected = true;
    setresultedits(white);
    razgpbresults();
    if (unit == 0)
        showtestitself();
    else
        showstoredunit(unit);
    this->setresultsedited(false);
    this->setnbmodified(0);
    if (unit > 0)
        this->setnbdisplayed(0);
    Kind::cbtestunitschange();
}

template <class Kind> void TProtocolform<Kind>::setresultedits(quint32 textcolour)
{
    for (const TResultgroup *group : this->resultgroups()) {
        for (QLineEdit *edit : group->results) {
            mv::settextcolour(*edit, textcolour);
            mv::setfieldcolour(*edit, white);
        }
    }
}

template <class Kind> void TProtocolform<Kind>::showheader(const TTestUnitHeader &header)
{
    mv::showtext(*this->edplace, header.location);
    mv::showtext(*this->edcamera, header.camera);
    mv::showtext(*this->edtester, header.testeur);
    mv::showtext(*this->eddate, header.datetext);
}

// The test as the opener gave it: its result string, its data and the settings.
template <class Kind> void TProtocolform<Kind>::showtestitself()
{
    displayrecords(this->gettestdata(5));
    mv::showtext(*this->eddate, this->gettestdata(1));
    mv::showtext(*this->edtester, this->gettestdata(2));
    mv::showtext(*this->edplace, this->gettestdata(3));
    mv::showtext(*this->edcamera, this->gettestdata(4));
    mv::showtext(*this->edtoler, mv::singletext(initdata->tolerance));
    QString rule = QString::number(TInitData::interpretationcode(initdata->interpretation));
    if (traits.protocol == 1)
        oldnewcode(initdata->interpretation, rule);
    mv::showtext(*this->Edinter, rule);
}

// A stored unit's values, placed by their nominal times (an extended window reads
// its supra rows first, then the others), its data and settings.
template <class Kind> void TProtocolform<Kind>::showstoredunit(qint32 unit)
{
    const QList<TResultgroup *> groups = this->resultgroups();
    const int suprarows = groups.size() > 1 ? int(groups.front()->results.size()) : 0;
    for (const TResultgroup *group : groups) {
        QStringList labels;
        for (const QLineEdit *nominal : group->nominals)
            labels << nominal->text();
        const bool first = group == groups.front();
        const int skip = first ? 0 : suprarows;
        const int limit = first ? suprarows : 0;
        for (const TMeasuredPlacement &placed :
             DataModule2->displaymeasured(labels, skip, limit, unit, traits.protocol))
            group->results[placed.index]->setText(placed.measured);
    }
    if (const auto header = DataModule2->loadtestheader(traits.protocol, *restorinfo, unit))
        showheader(*header);
    if (const auto stored = DataModule2->loadtestinterpretation(traits.protocol, *restorinfo, unit)) {
        mv::showtext(*this->Edinter, stored->interpretationname);
        mv::showtext(*this->edtoler, stored->tolerancetext);
    }
    restorinfo->settestunit(unit);
}

// A new unit

template <class Kind> void TProtocolform<Kind>::btnnewtestClick()
{
    if (interfacetestmode) {
        logselftest(QStringLiteral("btn new test"));
        Kind::btnnewtestClick();
        return;
    }
    Kind::btnnewtestClick();
    if (initdata->verbose)
        writemainlog(datetimetext(mv::now()) + " : new test initialised in protocole "
                     + QString::number(traits.protocol));
    testunitselected = false;
    if (sqliteinuse) {
        DataModule2->newtestunit(windowspeeds());
        this->settestunitcreated(true);
    }
    // Protocol 2 keeps the values of a loaded result string.
    if (traits.protocol != 2 || !this->resultstringloaded)
        razgpbresults();
    for (const TResultgroup *group : this->resultgroups())
        group->box->setEnabled(true);
    setresultedits(black);
    // The shown unit's values used up the first-change signal: the new unit's first
    // typed value signals its state as on a fresh window, so it can be recorded.
    classflags().firsteditdone.fill(false);
}

// Recording

template <class Kind> void TProtocolform<Kind>::btnsqliteClick()
{
    if (interfacetestmode) {
        logselftest(QStringLiteral("btn sqlite"));
        Kind::btnsqliteClick();
        return;
    }
    if (!sqliteinuse)
        return;
    if (this->nbmodified == 0) {
        mv::showmessage(msgtext(160));
        return;
    }
    const QList<TMeasuredValue> values = measuredvalues();
    if (!testunitstored()) {
        mv::showmessage(msgtext(93));
        return;
    }
    const TRecording recording = DataModule2->savemeasuredvalues(testinfo->gettestunit(), values);
    if (!recording.committed) {
        const QString failure = recording.error.isValid()
                                    ? databaseerrortext(recording.error, failedsave)
                                    : failedsave;
        mv::showmessage(failure + "\nrecords updated  : " + updatedtext(0, this->speedcount()),
                        mv::MessageKind::Error);
        return;
    }
    reportrecording(recording.updated, traits.protocol == 1 && initdata->verbose);
    this->setnbmodified(0);
    this->setnbdisplayed(0);
    this->settestunitcreated(false);
    Kind::btnsqliteClick();
}

// Into the rebuild copy every window reports as the recording of protocol 1 does.
template <class Kind> void TProtocolform<Kind>::updatesqliterebuild()
{
    if (this->nbmodified == 0) {
        mv::showmessage(msgtext(160));
        return;
    }
    qint32 updated = 0;
    for (const TMeasuredValue &value : measuredvalues())
        if (DataModule2->savemeasured_rebuild(value.inrange, testinfo->gettestunit(), value.measured,
                                              value.nominal))
            ++updated;
    reportrecording(updated, initdata->verbose);
    this->setnbmodified(0);
    this->settestunitcreated(false);
}

// Every result edit in row order with its code and nominal time; an empty edit is 0,
// any other text that is no single-precision number stops the recording.
template <class Kind> QList<TMeasuredValue> TProtocolform<Kind>::measuredvalues()
{
    QList<TMeasuredValue> values;
    for (const TResultgroup *group : this->resultgroups()) {
        for (qsizetype row = 0; row < group->results.size(); ++row) {
            const QString text = group->results[row]->text();
            const std::optional<float> measured = text.isEmpty() ? 0.0f : mv::parsesingle(text);
            if (!measured)
                throw EConvertError('"' + text + "\" is not a valid floating point value");
            const qsizetype index = group->offset + row;
            values << TMeasuredValue{inrangecodes[index], *measured, nominaltimes[index]};
        }
    }
    return values;
}

// Whether the test being entered has rows of its own in the store.
template <class Kind> bool TProtocolform<Kind>::testunitstored()
{
    const qint32 unit = testinfo->gettestunit();
    TTestInfo header(mv::now());
    return unit > 0 && DataModule2->loadtestheader(traits.protocol, header, unit).has_value();
}

template <class Kind> void TProtocolform<Kind>::reportrecording(qint32 updated, bool logged)
{
    const QString ratio = updatedtext(updated, this->speedcount());
    if (logged)
        writemainlog(datetimetext(mv::now()) + " : records updated for " + logtag + " : " + ratio);
    else
        mv::showmessage("records updated  : " + ratio);
}

// Closing

template <class Kind> void TProtocolform<Kind>::FormClose()
{
    Kind::FormClose();
    testunitsinp(traits.protocol).reset();
}

template void TProtocolform<TStdProtocolform>::searchstoredunits(const TTestUnitSearch &);
template void TProtocolform<TStdProtocolform>::inittest();
template void TProtocolform<TStdProtocolform>::cbtestunitschange();
template void TProtocolform<TStdProtocolform>::btnnewtestClick();
template void TProtocolform<TStdProtocolform>::btnsqliteClick();
template void TProtocolform<TStdProtocolform>::FormClose();
template QList<TUnitSpeed> TProtocolform<TStdProtocolform>::windowspeeds() const;
template void TProtocolform<TStdProtocolform>::updatesqliterebuild();
template void TProtocolform<TExtprotocolform>::searchstoredunits(const TTestUnitSearch &);
template void TProtocolform<TExtprotocolform>::inittest();
template void TProtocolform<TExtprotocolform>::cbtestunitschange();
template void TProtocolform<TExtprotocolform>::btnnewtestClick();
template void TProtocolform<TExtprotocolform>::btnsqliteClick();
template void TProtocolform<TExtprotocolform>::FormClose();
template QList<TUnitSpeed> TProtocolform<TExtprotocolform>::windowspeeds() const;
template void TProtocolform<TExtprotocolform>::updatesqliterebuild();
