// The stand-alone test form's part in the rebuild of the local store: one stored test
// passed through its protocol's window into the rebuild copy.

#include "stdtestform.h"

#include "diagnosecaseloop.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "protocolformsopening.h"
#include "sqliteaccess.h"
#include "testsformresult.h"

void Tstdtestfrm::cover_insert_testunit()
{
    const QString trace = QStringLiteral("case proto-5 : in cover_insert_testunit of stdtestfrm");
    checkprotocolcase(protocolno, trace, msgtext(223) + ' ' + trace);
    withkeptprotocolwindow(protocolno, this, rebuildwindows, [](auto &window) {
        const QString resultstring = currenttestresult ? currenttestresult->resultstring() : QString();
        window.initform(250, testinfo->getlocation(), testinfo->getcamera(), QString(), resultstring,
                        QString(), 3, 0);
        DataModule2->insert_testunit_rebuild(testinfo->gettestunit(), window.windowspeeds());
        window.initform(251, QString(), QString(), QString(), QString(), QString(), 3, 0);
    });
}
