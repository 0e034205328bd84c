// The self-tests of a protocol window, run on a window that is never shown: the check
// of its speed tables and shown bands, the injection of made-up results, and the
// interface test that runs every command while the handlers only log and count.

#include "protocolform.h"

#include "clock.h"
#include "errors.h"
#include "eventpause.h"
#include "mainlog.h"
#include "mainsettings.h"
#include "msgcatalog.h"
#include "numbers.h"
#include "selftestpanel.h"
#include "testsformresult.h"
#include "utilities.h"

#include <QCheckBox>
#include <QLineEdit>

#include <array>
#include <cmath>
#include <random>

namespace {

constexpr int checkpause = 100;
constexpr int injectionpause = 250;
// The midpoint of a band over its nominal time: (2^0.3333 + 2^-0.3333) / 2.
constexpr double bandmidpointratio = 1.0268054022228661;

double shownvalue(const QLineEdit &edit)
{
    const std::optional<double> value = mv::parsedecimal(edit.text());
    if (!value)
        throw EConvertError('"' + edit.text() + "\" is not a valid floating point value");
    return *value;
}

} // namespace

template <class Kind> void TProtocolform<Kind>::showselftestphase(const QString &phase)
{
    writeselftestpanel(msgtext(39) + ' ' + QString::number(traits.protocol) + " : " + phase);
    mv::processpending();
}

// Protocol self-check

template <class Kind>
qint32 TProtocolform<Kind>::checkprotocoleform(qint32 &evcount, qint32 &bandcount,
                                               qint32 &ordercount, qint32 &midpointcount)
{
    const float factor = initdata->tolerance * 1.1f / 100;
    evcount = bandcount = ordercount = midpointcount = 0;
    showselftestphase(QStringLiteral("phase 1"));
    evcount = countevanomalies();
    mv::pause(checkpause);
    showselftestphase(QStringLiteral("phase 2"));
    countbandanomalies(bandcount, ordercount);
    mv::pause(checkpause);
    showselftestphase(QStringLiteral("phase 3"));
    midpointcount = countmidpointanomalies(factor);
    mv::pause(checkpause);
    writeselftestpanel(QString());
    const std::array counts{evcount, bandcount, ordercount, midpointcount};
    for (qint32 check = 4; check >= 1; --check)
        if (counts[size_t(check - 1)] != 0)
            return check;
    return 0;
}

// The nominal times against 1000 x 2^EV: exact for the standard and supra rows,
// within rounding for the infra rows of an extended window.
template <class Kind> qint32 TProtocolform<Kind>::countevanomalies()
{
    const QList<TResultgroup *> groups = this->resultgroups();
    qint32 count = 0;
    for (const TResultgroup *group : groups) {
        const bool exact = !Kind::extendedkind || group != groups.back();
        for (qint32 row = 0; row < group->nominals.size(); ++row) {
            const qint32 index = group->offset + row;
            if (evcodes[index] == noevcode)
                continue;
            const double expected = 1000.0 * std::pow(2.0, evcodes[index]);
            const double nominal = nominaltimes[index];
            if (exact ? nominal != expected : std::abs(nominal - expected) > 0.00001)
                ++count;
        }
    }
    return count;
}

// On the shown texts of the band rows: each nominal strictly inside its band, and
// nominal, minimum and maximum strictly falling from row to row.
template <class Kind>
void TProtocolform<Kind>::countbandanomalies(qint32 &bandcount, qint32 &ordercount)
{
    const TResultgroup &rows = *this->resultgroups().back();
    std::array<double, 3> previous{};
    for (qint32 row = 0; row < rows.nominals.size(); ++row) {
        const std::array<double, 3> values{shownvalue(*rows.nominals[row]),
                                           shownvalue(*rows.minimums[row]),
                                           shownvalue(*rows.maximums[row])};
        const auto [nominal, minimum, maximum] = values;
        if (!(minimum < nominal && nominal < maximum))
            ++bandcount;
        for (size_t column = 0; row > 0 && column < values.size(); ++column)
            if (!(values[column] < previous[column]))
                ++ordercount;
        previous = values;
    }
}

// The band's midpoint against its nominal time, beyond 0.1 ms and beyond factor
// times the nominal time.
template <class Kind> qint32 TProtocolform<Kind>::countmidpointanomalies(float factor)
{
    const TResultgroup &rows = *this->resultgroups().back();
    qint32 count = 0;
    for (qint32 row = 0; row < rows.nominals.size(); ++row) {
        const double nominal = shownvalue(*rows.nominals[row]);
        const double midpoint = (shownvalue(*rows.minimums[row]) + shownvalue(*rows.maximums[row])) / 2;
        const double deviation = std::abs(midpoint / bandmidpointratio - nominal);
        if (deviation > 0.1 && deviation > factor * nominal)
            ++count;
    }
    return count;
}

// Data injection

template <class Kind> void TProtocolform<Kind>::injectdata(quint8 type)
{
    prepareinjected(type);
    replacecurrenttestresult(this->speedcount());
    formready = true;
    const QString number = QString::number(traits.protocol);
    showselftestphase(QStringLiteral("data injection"));
    if (initdata->verbose)
        writemainlog(datetimetext(mv::now()) + " : data injection in protocole " + number);
    for (const TResultgroup *group : this->resultgroups())
        for (qint32 row = 0; row < group->results.size(); ++row)
            group->results[row]->setText(mv::fixedtext(injected[group->offset + row], 2));
    currenttestresult.reset();
    formready = false;
    if (initdata->verbose)
        writemainlog(QString(), 1);
    mv::pause(injectionpause);
}

// Type 2: on steps of 1/scale, where scale doubles the nominal time beyond 10 ms, from
// 0 up to below twice the nominal time; a fixed clock repeats the values.
template <class Kind> void TProtocolform<Kind>::prepareinjected(quint8 type)
{
    if (type == 1) {
        for (qsizetype k = 0; k < injected.size(); ++k)
            injected[k] = float(k + 1);
    } else if (type == 2) {
        std::mt19937 generator(quint32(mv::now().toMSecsSinceEpoch()));
        for (qsizetype k = 0; k < injected.size(); ++k) {
            float x = nominaltimes[k];
            float scale = 1;
            while (x <= 10) {
                x *= 2;
                scale *= 2;
            }
            std::uniform_int_distribution<int> step(0, int(std::lround(2 * x)) - 1);
            injected[k] = float(step(generator)) / scale;
        }
    }
}

// Interface test

template <class Kind> void TProtocolform<Kind>::testinterface()
{
    const QString number = QString::number(traits.protocol);
    writemainlog("début test interface : protocol : " + number);
    // Called, not clicked: a click does nothing on a disabled button.
    this->btnfermerClick();
    this->btnediterClick();
    this->btnreportclick();
    this->btnsqliteClick();
    this->btnenregistrerClick();
    this->btnnewtestClick();
    this->edts1->setText(QStringLiteral("X"));
    this->edts2->setText(QStringLiteral("X"));
    this->cbtestunitschange();
    this->ckbenable->setChecked(true);
    testreadonly();
    for (const TResultgroup *group : this->resultgroups())
        for (QLineEdit *edit : group->results)
            edit->setText(QStringLiteral("X"));
    writemainlog("fin test interface : protocol : " + number);
}

template <class Kind> void TProtocolform<Kind>::testreadonly()
{
    const QString number = QString::number(traits.protocol);
    writemainlog("BEGIN OF READONLY TEST PROTO " + number);
    const TResultgroup &rows = *this->resultgroups().back();
    const std::pair<const QList<QLineEdit *> *, QString> columns[] = {
        {&rows.nominals, QStringLiteral("nominal times")},
        {&rows.minimums, QStringLiteral("minimum times")},
        {&rows.maximums, QStringLiteral("maximum times")}};
    for (const auto &[edits, name] : columns)
        for (qsizetype item = 0; item < edits->size(); ++item)
            if (!edits->at(item)->isReadOnly())
                writemainlog("readonly not set - protocole " + number + ' ' + name
                             + " - item : " + QString::number(item));
    writemainlog("END OF READONLY TEST PROTO " + number);
}

template qint32 TProtocolform<TStdProtocolform>::checkprotocoleform(qint32 &, qint32 &, qint32 &, qint32 &);
template void TProtocolform<TStdProtocolform>::injectdata(quint8);
template void TProtocolform<TStdProtocolform>::testinterface();
template void TProtocolform<TStdProtocolform>::testreadonly();
template qint32 TProtocolform<TExtprotocolform>::checkprotocoleform(qint32 &, qint32 &, qint32 &, qint32 &);
template void TProtocolform<TExtprotocolform>::injectdata(quint8);
template void TProtocolform<TExtprotocolform>::testinterface();
template void TProtocolform<TExtprotocolform>::testreadonly();
