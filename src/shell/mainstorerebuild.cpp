#include "mainstorerebuild.h"

#include "dataaccess.h"
#include "diagnosecaseloop.h"
#include "dialogs.h"
#include "eventguard.h"
#include "mainprotocols.h"
#include "mainstate.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "resultstringprefix.h"
#include "sqliteaccess.h"
#include "stdtestform.h"
#include "testsformresult.h"

#include <QScopeGuard>

namespace {

const QString rebuildtrace = QStringLiteral("case proto-1 : in reconstruct_sqlite of main");

// The columns of a joined test row that the rebuild reads (the join repeats others).
struct TTestcolumns {
    explicit TTestcolumns(const mv::DbQuery &tests)
        : testresult(tests.fieldindex(QStringLiteral("testresult"))),
          model(tests.fieldindex(QStringLiteral("model"))),
          variation(tests.fieldindex(QStringLiteral("variation"))),
          firstname(tests.fieldindex(QStringLiteral("first_name"))),
          lastname(tests.fieldindex(QStringLiteral("last_name"))),
          testdevice(tests.fieldindex(QStringLiteral("testdevice"))),
          idprotocol(tests.fieldindex(QStringLiteral("idprotocol"))),
          temperature(tests.fieldindex(QStringLiteral("temperature"))),
          humidity(tests.fieldindex(QStringLiteral("humidity"))),
          sensitivity(tests.fieldindex(QStringLiteral("sensitivity"))),
          place(tests.fieldindex(QStringLiteral("place"))),
          date(tests.fieldindex(QStringLiteral("date")))
    {
    }
    const int testresult, model, variation, firstname, lastname, testdevice, idprotocol,
        temperature, humidity, sensitivity, place, date;
};

// testinfo as the test of that row, rebuilt as the given unit.
void filltestinfo(const mv::DbQuery &tests, const TTestcolumns &columns, int row,
                  const QString &prefix, int unit)
{
    const auto text = [&](int column) { return tests.value(row, column).toString(); };
    testinfo->setprotocole(prefix);
    testinfo->setcamera(text(columns.model) + QLatin1Char('_') + text(columns.variation));
    testinfo->settesteur(text(columns.firstname) + QLatin1Char(' ') + text(columns.lastname));
    testinfo->setdevice(text(columns.testdevice));
    testinfo->setlocation(text(columns.place));
    testinfo->sethumidity(text(columns.humidity));
    testinfo->settemperature(text(columns.temperature));
    testinfo->setsensitivity(text(columns.sensitivity));
    testinfo->settestunit(unit);
    testinfo->setthedate(tests.value(row, columns.date).toDateTime());
}

void rebuildtest(Tstdtestfrm &form, const mv::DbQuery &tests, const TTestcolumns &columns, int row,
                 int unit)
{
    const QString resultstring = tests.value(row, columns.testresult).toString();
    const TResultprefix read = resultprefix(resultstring, integervalue(tests.value(row, columns.idprotocol)));
    if (read.mismatch)
        mv::showmessage(QStringLiteral("erreur de chaine résultat ; idprotocol privilégié"));
    filltestinfo(tests, columns, row, read.prefix, unit);
    form.setprotocol(read.protocol);
    testinfo->setidprotocol(read.protocol);
    currenttestresult.reset();
    if (!checkprotocolcase(read.protocol, rebuildtrace, msgtext(223) + ' ' + rebuildtrace))
        return;
    replacecurrenttestresult(speedcounts[read.protocol == Pk99 ? Pk1 : read.protocol]);
    currenttestresult->setresultstring(resultstring);
    form.cover_insert_testunit();
}

// The tests read; every row counts, also one rebuilt as no unit.
int rebuildtests(QWidget *owner)
{
    // Never shown nor closed: its special log gets no closing or seal lines. Freed at
    // the end, so that its timer writes into no later log.
    Tstdtestfrm form(owner, exemd5);
    DataModule1->opentests(TMySQLSyntax::selecttestsjoined());
    mv::DbQuery &tests = *DataModule1->ZQuerytests;
    const auto closetests = qScopeGuard([&] { tests.close(); });
    const TTestcolumns columns(tests);
    for (int row = 0; row < tests.recordcount(); ++row)
        rebuildtest(form, tests, columns, row, row + 1);
    return tests.recordcount();
}

// A copy already filled would get every unit a second time.
bool copyready()
{
    if (rebuilddbname.isEmpty()) {
        mv::showmessage(QStringLiteral("No rebuild copy in this run : run \"") + msgtext(201)
                        + QStringLiteral("\" first"));
        return false;
    }
    if (DataModule2->countrebuildresults() > 0) {
        mv::showmessage(QStringLiteral("The rebuild copy already holds tests, nothing is added : ")
                        + rebuilddbname);
        return false;
    }
    return true;
}

} // namespace

void reconstruct_sqlite(QWidget *owner, int &units, int &records)
{
    units = 0;
    records = 0;
    mv::guarded(
        [&] {
            if (!copyready())
                return;
            const int read = rebuildtests(owner);
            const bool written = !DataModule2->rebuild.transactionactive() || DataModule2->commitrebuild();
            currenttestresult.reset();
            if (written)
                units = read;
            records = DataModule2->countrebuildresults();
        },
        [] {
            DataModule2->rebuild.rollback();
            currenttestresult.reset();
        });
}
