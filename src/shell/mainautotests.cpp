// The Auto-tests commands of the main window: the protocol self-check, the auto-test
// that injects results, and the interface test of the ten protocol windows. The first
// two run on a hidden stand-alone test form, which they free however the run ends.

#include "mainform.h"

#include "clock.h"
#include "dialogs.h"
#include "mainaskinput.h"
#include "mainlog.h"
#include "mainstate.h"
#include "mainstates.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "stdtestform.h"
#include "utilities.h"

#include <QAction>
#include <QScopeGuard>

#include <cstdlib>
#include <memory>

namespace {

const QString interfacestart = QStringLiteral("DEBUT du test INTERFACE");
const QString interfacerestart = QStringLiteral(
    "DEBUT du test INTERFACE : (seul le 1° test dans une session comporte l'ensembe des "
    "écritures de log (edit, ckb enable ne sont pas repris))");

// The protocol to run, 0 (all) to 10; false when the user gives up.
bool askprotocolnumber(quint8 &protocol)
{
    QString text = QStringLiteral("0");
    return askuntiltaken(msgtext(80), msgtext(81), text, TReopen::withfirst,
                         [&protocol](const QString &typed) -> std::optional<TResumeQuestion> {
                             qint32 error = 0;
                             const qint32 number = strtointerr(typed, error);
                             if (error == -9 || number < 0 || number > 10)
                                 return badinput();
                             protocol = quint8(number);
                             return std::nullopt;
                         });
}

int eventcountersum()
{
    return itestcountevent1 + itestcountevent2 + itestcountevent3 + itestcountevent4
           + itestcountevent5 + itestcountevent6 + itestcountevent7;
}

// The counts a sound run brings back to 0.
void setinterfacecounters()
{
    itestcountstd = 35;
    itestcountext = 15;
    itestcountproto = 63;
    itestcountevent1 = 10;
    itestcountevent2 = 10;
    itestcountevent3 = 0;
    itestcountevent4 = 13;
    itestcountevent5 = 10;
    itestcountevent6 = 10;
    itestcountevent7 = 10;
    itestcounttotal = eventcountersum();
}

// A surplus and a shortfall must not cancel out.
int interfaceanomalies()
{
    return std::abs(itestcountstd) + std::abs(itestcountext) + std::abs(itestcountproto)
           + std::abs(itestcountedits) + std::abs(itestcounttotal);
}

} // namespace

void TMainform::mnuchkprotocols1Click()
{
    quint8 protocol = 0;
    if (!askprotocolnumber(protocol))
        return;
    renewtestinfo();
    const auto freerecord = qScopeGuard([] { freetestinfo(); });
    // Freed unclosed: its special log gets no closing and seal lines. Its destructor
    // clears stdtestfrm.
    const auto form = std::make_unique<Tstdtestfrm>(this, exemd5);
    stdtestfrm = form.get();
    form->initform();
    form->checkallprotocoles(protocol);
}

void TMainform::mnutypClick(QAction *item)
{
    const quint8 type = item == menuitem(QStringLiteral("mnutyp3"))   ? 3
                        : item == menuitem(QStringLiteral("mnutyp2")) ? 2
                                                                      : 1;
    quint8 protocol = 0;
    if (!askprotocolnumber(protocol))
        return;
    writemainlog("begin of test : " + datetimetext(mv::now()), 1);
    {
        renewtestinfo();
        const auto freerecord = qScopeGuard([] { freetestinfo(); });
        const auto form = std::make_unique<Tstdtestfrm>(this, exemd5);
        stdtestfrm = form.get();
        // Closed however the run ends, so that its special log is sealed.
        const auto closeform = qScopeGuard([&form] { form->close(); });
        form->checkallprotocoles2(protocol, type);
    }
    writemainlog("end of test : " + datetimetext(mv::now()), 1);
}

void TMainform::mnutestinterfaceClick()
{
    interfacetestmode = true;
    // The windows' handlers work again also when the run fails.
    const auto endmode = qScopeGuard([] { interfacetestmode = false; });
    ++interfacetestruns;
    writemainlog(interfacetestruns == 1 ? interfacestart : interfacerestart);
    setinterfacecounters();
    Tstdtestfrm::testallinterfaces(stdtestfrm);
    // The once-only lines of a window class are not written again.
    if (interfacetestruns > 1) {
        itestcountevent4 -= 13;
        itestcountproto -= 23;
    }
    itestcounttotal = eventcountersum();
    interfacetestmode = false;
    writemainlog(QStringLiteral("FIN du test INTERFACE"), 1);
    const int anomalies = interfaceanomalies();
    mv::showmessage(anomalies == 0 ? msgtext(192) : msgtext(193) + QString::number(anomalies));
}
