// The self-test drivers of the stand-alone test form: each protocol window is created
// hidden, runs one self-test routine and is freed. They catch nothing: an error ends
// the run and reaches the command that started it.

#include "stdtestform.h"

#include "diagnosecaseloop.h"
#include "dialogs.h"
#include "mainstates.h"
#include "msgcatalog.h"
#include "protocolformsopening.h"
#include "selftestpanel.h"

#include <QList>

namespace {

// 0 runs every protocol.
QList<int> protocolsrun(quint8 protocol)
{
    if (protocol != 0)
        return {protocol};
    QList<int> all;
    for (int p = 1; p <= 10; ++p)
        all << p;
    return all;
}

// The trace of the driver's step; false, with message 223, outside 1 .. 11.
bool tracestep(int protocol, const QString &trace)
{
    return checkprotocolcase(protocol, trace, msgtext(223) + ' ' + trace);
}

} // namespace

void Tstdtestfrm::checkallprotocoles(quint8 protocol)
{
    const QString trace = QStringLiteral("case proto-6 : in checkallprotocoles of stdtestfrm");
    continuechecking = true;
    for (int p : protocolsrun(protocol)) {
        if (tracestep(p, trace)) {
            withprotocolwindow(p, this, [p](auto &window) {
                protocolnumber = p;
                window.initform(1, QString(), QString(), QString(), QString(), QString(), 3, 0);
            });
        }
        if (!continuechecking)
            return;
    }
}

void Tstdtestfrm::checkallprotocoles2(quint8 protocol, quint8 type)
{
    const QString trace = QStringLiteral("case proto-4 : in checkallprotocoles2 of stdtestfrm");
    const quint8 mode = type + 2;
    continuechecking = true;
    for (int p : protocolsrun(protocol)) {
        if (!tracestep(p, trace))
            continue;
        withprotocolwindow(p, this, [p, mode](auto &window) {
            protocolnumber = p;
            // A test without database, as from the stand-alone form.
            window.settestsource(1);
            window.initform(mode, QString(), QString(), QString(), QString(), QString(), 3, 0);
        });
    }
    mv::showmessage(msgtext(166));
    writeselftestpanel(QString());
}

void Tstdtestfrm::testallinterfaces(Tstdtestfrm *owner)
{
    const QString trace = QStringLiteral("case proto-7 : in testallinterfaces of stdtestfrm");
    for (int p : protocolsrun(0)) {
        if (!tracestep(p, trace))
            continue;
        withprotocolwindow(p, owner, [](auto &window) {
            itestcountedits += window.getprototimes();
            window.testinterface();
        });
    }
}
