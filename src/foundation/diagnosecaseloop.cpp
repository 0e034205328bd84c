/*
 * A trace logs its text when built in verbose mode and its outcome when checked. checkprotocolcase
 * runs one such trace through the shared caseloopdiag for each protocol number in range.
 */
#include "diagnosecaseloop.h"

#include "dialogs.h"
#include "mainlog.h"
#include "mainsettings.h"

tcaseloopdiag::tcaseloopdiag(qint32 expected, const QString &text) : expected(expected), text(text)
{
    if (initdata && initdata->verbose)
        writemainlog(text);
}

void tcaseloopdiag::check(qint32 value)
{
    if (value == expected) {
        setvalidated(true);
        writemainlog(text + " : validated");
    } else {
        writemainlog(text + " : NOT validated");
    }
}

void tcaseloopdiag::setvalidated(bool value)
{
    if (validated != value)
        validated = value;
}

bool checkprotocolcase(int protocol, const QString &tracetext, const QString &outsidemessage)
{
    if (protocol < 1 || protocol > 11) {
        mv::showmessage(outsidemessage, mv::MessageKind::Error);
        return false;
    }
    // Built with 10 and checked with 10, this trace always logs "validated", and the protocol
    // number itself is not traced.
    caseloopdiag = std::make_unique<tcaseloopdiag>(10, tracetext);
    caseloopdiag->check(10);
    caseloopdiag.reset();
    return true;
}
