// The main window's commands on the local store: a rebuild copy made, refilled from
// the MySQL tests, and the main store cleaned of its empty test units.

#include "mainform.h"

#include "busycursor.h"
#include "dialogs.h"
#include "mainstates.h"
#include "mainstoreclean.h"
#include "mainstorerebuild.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "sqliteaccess.h"
#include "testsformresult.h"

#include <QScopeGuard>

void TMainform::mnustructureClick()
{
    // createrebuilddb's result both enables and disables the rebuild command, so it can be reached
    // only after a copy was made in this run; a failed creation turns it off again.
    setmenuenabled(QStringLiteral("mnudatarebuild"), DataModule2->createrebuilddb());
}

void TMainform::mnudatarebuildClick()
{
    int units = 0;
    int records = 0;
    {
        // The busy cursor lives only in this block, so it is gone before the message below waits
        // for the user.
        const mv::BusyCursor busy;
        // testinfo is renewed only when absent, so one already in place is reused; either way the
        // guard below frees it.
        if (!testinfo)
            renewtestinfo();
        rebuildrunning = true;
        // However the rebuild ends, even by an exception, testinfo is freed, the current result is
        // dropped and rebuildrunning is cleared.
        const auto reset = qScopeGuard([] {
            freetestinfo();
            currenttestresult.reset();
            rebuildrunning = false;
        });
        reconstruct_sqlite(this, units, records);
    }
    mv::showmessage(QStringLiteral("Tests added to sqlite database : ") + rebuilddbname
                    + QStringLiteral("\n\rnumber of test units :  ") + QString::number(units)
                    + QStringLiteral("\n\rnumber of records :  ") + QString::number(records));
}

void TMainform::mnucleansqliteClick()
{
    QStringList empty;
    int total = 0;
    int count = 0;
    {
        const mv::BusyCursor busy;
        // The counting and the deletion below both work on the special connection, which is opened
        // before either.
        DataModule2->connectspecial();
        QStringList units;
        total = counttestunits(*DataModule2, units);
        empty = emptytestunits(*DataModule2, units, count);
    }
    // For example, 3 empty units out of 40 read gives message 255 followed by 3/40.
    const QString text = msgtext(255) + QString::number(count) + QLatin1Char('/') + QString::number(total);
    using mv::DialogButton;
    // Only Yes deletes; No, Cancel or closing the box leaves the store as it is.
    if (mv::dialogs().question(text, {DialogButton::Yes, DialogButton::No, DialogButton::Cancel},
                               msgtext(254), mv::MessageKind::Confirmation)
        != DialogButton::Yes)
        return;
    int deleted = 0;
    {
        const mv::BusyCursor busy;
        deleted = deletetestunits(*DataModule2, empty);
    }
    mv::showmessage(QStringLiteral("records deleted in sqlite table newresults : ") + QString::number(deleted));
}
