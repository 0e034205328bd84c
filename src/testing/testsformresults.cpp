// The tests list's results button: the protocol window of the test opened with the
// test's data and the matching request, its result string and score taken back.

#include "testsform.h"

#include "dataaccesscarriers.h"
#include "dbgrid.h"
#include "diagnosecaseloop.h"
#include "dialogs.h"
#include "mainstates.h"
#include "modal.h"
#include "msgcatalog.h"
#include "protocolformsopening.h"
#include "sqliteaccess.h"
#include "testsformresult.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>

// Reads each filter as the text of its field when its check box is ticked and as "%" when it is
// not, opens the protocol window of the current protocol with those filters, then offers a command
// from the result it returns. The string shown before the window is kept in
// testsform::resultbefore for the comparison after it and cleared at the end.
void Ttestform::btnformresultClick()
{
    protocolnumber = idprotocol;
    testsform::resultbefore = dbetestresults->text();
    testunitlist.clear();
    const QString place = cbbplace->isChecked() ? dbeplace->text() : QStringLiteral("%");
    const QString date = cbbdate->isChecked() ? dbedate->text() : QStringLiteral("%");
    const QString tester = cbbtester->isChecked() ? cbtester->currentText() : QStringLiteral("%");
    const QString camera = camerafilter();
    const QString trace = QStringLiteral("case proto-2 : in btnformresultclick of testform");
    // The return value of the protocol check is not used here; the window is opened whatever it
    // says.
    checkprotocolcase(protocolnumber, trace, msgtext(223) + ' ' + trace);
    matchprotocolid = protocolnumber;
    // A protocol number of 0 shows a message but does not stop the opening that follows.
    if (protocolnumber == 0)
        mv::showmessage(msgtext(74));
    const QString result = openresultsform(place, camera, tester, date);
    dbgtests->setFocus();
    // In edit mode 1 any non-empty result offers command 1. In mode 4 the result must also differ:
    // with "A" shown before, a returned "A" offers nothing and "B" offers command 2. An empty
    // result never offers a command.
    if (testsform::editmode == 1 && !result.isEmpty())
        commandsinit(1);
    else if (testsform::editmode == 4 && !result.isEmpty() && result != testsform::resultbefore)
        commandsinit(2);
    testsform::resultbefore.clear();
}

// Without a camera item the owner and the serial are empty. An error in the window
// goes on to the caller once the window is freed.
QString Ttestform::openresultsform(const QString &place, const QString &camera, const QString &tester,
                                   const QString &date)
{
    const TCBCamera item = cbmodelandidbody->currentIndex() >= 0
                               ? cbmodelandidbody->currentData().value<TCBCamera>()
                               : TCBCamera();
    const int protocol = protocolnumber;
    // The protocol is copied first so the guard clears the values of the protocol the window was
    // opened on, on a normal return or when the window's error leaves this method.
    const auto freevalues = qScopeGuard([this, protocol] {
        if ((matchingmode == 1 || matchingmode == 2) && protocol >= 1 && protocol <= 11)
            resultvalues(protocol).clear();
    });
    QString result;
    withprotocolwindow(protocol, this, [&](auto &window) {
        window.settestsource(0);
        // The test data and the source are given before initform, so initform already sees them.
        window.settestdata(dbedate->text(), cbtester->currentText(), dbeplace->text(), cbmodelandidbody->currentText(),
                           dbetestresults->text(), item.ownername, item.snbody);
        // The current test result is replaced with the window's times before initform, and it is
        // read back once the modal window returns.
        replacecurrenttestresult(window.getprototimes());
        window.initform(0, place, camera, tester, dbetestresults->text(), date, matchingmode, nbexceptions);
        mv::showmodal(window);
        // After the window closes, the passed value is set from the sum of the result values, and
        // its result string is read. An empty string leaves the field as it was.
        currenttestresult->setpassed(currenttestresult->sumvalues());
        result = currenttestresult->resultstring();
        if (!result.isEmpty())
            dbetestresults->setText(result);
    });
    return result;
}
