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

#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace {

const QString rebuildtrace = QStringLiteral("case proto-1 : in reconstruct_sqlite of main");

// The column of that name in a joined test row; a row without it cannot be rebuilt.
int testcolumn(const QSqlRecord &tests, const char *name)
{
    const int column = tests.indexOf(QLatin1String(name));
    if (column < 0)
        throw mv::DbError(QStringLiteral("ZQuerytests: field %1 not found").arg(QLatin1String(name)));
    return column;
}

// The columns of a joined test row that the rebuild reads (the join repeats others).
struct TTestcolumns {
    explicit TTestcolumns(const QSqlRecord &tests)
        : testresult(testcolumn(tests, "testresult")), model(testcolumn(tests, "model")),
          variation(testcolumn(tests, "variation")), firstname(testcolumn(tests, "first_name")),
          lastname(testcolumn(tests, "last_name")), testdevice(testcolumn(tests, "testdevice")),
          idprotocol(testcolumn(tests, "idprotocol")), temperature(testcolumn(tests, "temperature")),
          humidity(testcolumn(tests, "humidity")), sensitivity(testcolumn(tests, "sensitivity")),
          place(testcolumn(tests, "place")), date(testcolumn(tests, "date"))
    {
    }
    const int testresult, model, variation, firstname, lastname, testdevice, idprotocol,
        temperature, humidity, sensitivity, place, date;
};

// testinfo as the test of that row, rebuilt as the given unit.
void filltestinfo(const QSqlQuery &test, const TTestcolumns &columns, const QString &prefix, int unit)
{
    const auto text = [&](int column) { return test.value(column).toString(); };
    testinfo->setprotocole(prefix);
    testinfo->setcamera(text(columns.model) + QLatin1Char('_') + text(columns.variation));
    testinfo->settesteur(text(columns.firstname) + QLatin1Char(' ') + text(columns.lastname));
    testinfo->setdevice(text(columns.testdevice));
    testinfo->setlocation(text(columns.place));
    testinfo->sethumidity(text(columns.humidity));
    testinfo->settemperature(text(columns.temperature));
    testinfo->setsensitivity(text(columns.sensitivity));
    testinfo->settestunit(unit);
    testinfo->setthedate(test.value(columns.date).toDateTime());
}

void rebuildtest(Tstdtestfrm &form, const QSqlQuery &test, const TTestcolumns &columns, int unit)
{
    const QString resultstring = test.value(columns.testresult).toString();
    const TResultprefix read = resultprefix(resultstring, integervalue(test.value(columns.idprotocol)));
    if (read.mismatch)
        mv::showmessage(QStringLiteral("erreur de chaine résultat ; idprotocol privilégié"));
    filltestinfo(test, columns, read.prefix, unit);
    form.setprotocol(read.protocol);
    testinfo->setidprotocol(read.protocol);
    currenttestresult.reset();
    if (!checkprotocolcase(read.protocol, rebuildtrace, msgtext(223) + ' ' + rebuildtrace))
        return;
    replacecurrenttestresult(speedcounts[read.protocol == Pk99 ? Pk1 : read.protocol]);
    currenttestresult->setresultstring(resultstring);
    form.cover_insert_testunit();
}

// The tests read; every row counts, also one rebuilt as no unit. Each test is rebuilt
// as it is read: no copy of the tests is kept beside the client's.
int rebuildtests(QWidget *owner)
{
    // Never shown nor closed: its special log gets no closing or seal lines. Freed at
    // the end, so that its timer writes into no later log.
    Tstdtestfrm form(owner, exemd5);
    std::optional<TTestcolumns> columns;
    int read = 0;
    DataModule1->readtests(TMySQLSyntax::selecttestsjoined(), [&](const QSqlQuery &test) {
        if (!columns)
            columns.emplace(test.record());
        rebuildtest(form, test, *columns, ++read);
    });
    return read;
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
