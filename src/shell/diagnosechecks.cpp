// The diagnostic's checks, each on its own row: it ticks the box when it starts, writes
// the row's note where it has one and gives its outcome for the run to set.

#include "diagnose.h"

#include "dataaccess.h"
#include "diagnosedatabase.h"
#include "diagnosefiles.h"
#include "diagnoseserver.h"
#include "diagnosestructures.h"
#include "mainform.h"
#include "mainsettings.h"
#include "sqliteaccess.h"
#include "utilities.h"

#include <QCheckBox>
#include <QLabel>

bool TdiagnoseForm::inifilediag()
{
    tick(rowini);
    return inifilecurrent();
}

int TdiagnoseForm::lrffilediag() { return templatesfound(); }

int TdiagnoseForm::mvxfilediag() { return cataloguefilescode(); }

bool TdiagnoseForm::sqlitefilediag()
{
    tick(rowsqlitelibrary);
    return DataModule2->loadsqlitelibrary();
}

// The driver's library answers as SQLite 3.
bool TdiagnoseForm::sqlitefilewos()
{
    tick(rowsqliteversion);
    const QString version = DataModule2->sqlitelibraryversion();
    setnote(rowsqliteversion, version);
    return version.startsWith(QLatin1String("3."));
}

bool TdiagnoseForm::testmvxprotocols()
{
    tick(rowprotocolnames);
    return protocolnamescomplete();
}

bool TdiagnoseForm::mysqlserverstarted()
{
    tick(rowmysqlservice);
    return mysqlportanswers();
}

bool TdiagnoseForm::mysqlfilediag()
{
    tick(rowclientlibrary);
    if (!findmysqllib())
        return false;
    if (mysql56)
        setnote(rowclientlibrary, QStringLiteral("56"));
    else if (mysql57)
        setnote(rowclientlibrary, QStringLiteral("57"));
    return mysql56 || mysql57;
}

// A connection leaves the state of the connection command; the row passes only on the
// stored password, not on one typed at the prompt.
bool TdiagnoseForm::mysqlconnect()
{
    tick(rowconnection);
    if (initdata->password.isEmpty()) {
        setnote(rowconnection, QStringLiteral("PW"));
        return false;
    }
    if (!mysql56 && !mysql57)
        return false;
    if (!(mysql56 ? DataModule1->connect56() : DataModule1->connect57()))
        return false;
    Mainform->majconnectedmenus(1);
    Mainform->usesettingsdatabase();
    Mainform->majconnectedmenus(2);
    return passwordfromini;
}

bool TdiagnoseForm::mysqlversion()
{
    tick(rowversion);
    QString version;
    DataModule1->serverversion(version);
    setnote(rowversion, version);
    return versionserves(version, floattostrfsafe(QStringLiteral("diag943"), fffixed, 15, 1, initdata->mysqlversion));
}

bool TdiagnoseForm::databasecheck(int row, const std::function<bool()> &check)
{
    try {
        return check();
    } catch (...) {
        setnote(row, databaseerrornote());
        return false;
    }
}

bool TdiagnoseForm::newresultsstructure()
{
    tick(rowlocalstructure);
    return databasecheck(rowlocalstructure, [] { return newresultsmatches(*DataModule2); });
}

// Every table is checked; the note counts those that passed and names the first error.
bool TdiagnoseForm::mysqlstructure()
{
    tick(rowmysqlstructure);
    int passed = 0;
    QString error;
    for (auto table : {&TdiagnoseForm::testerstructure, &TdiagnoseForm::ownerstructure,
                       &TdiagnoseForm::teststructure, &TdiagnoseForm::camerastructure,
                       &TdiagnoseForm::protocolstructure}) {
        try {
            passed += (this->*table)() ? 1 : 0;
        } catch (...) {
            const QString note = databaseerrornote();
            if (error.isEmpty())
                error = QLatin1Char(' ') + note;
        }
    }
    setnote(rowmysqlstructure, QString::number(passed) + QStringLiteral("/5") + error);
    return passed == 5;
}

bool TdiagnoseForm::tablestructure(const ttablestructure &expected, const QString &table)
{
    return mysqltablematches(*DataModule1, expected, table, currentdatabase);
}

bool TdiagnoseForm::testerstructure()
{
    return tablestructure(ttestertable(int(testerfields.size())), QStringLiteral("testers"));
}

bool TdiagnoseForm::ownerstructure()
{
    return tablestructure(townertable(int(ownerfields.size())), QStringLiteral("owners"));
}

bool TdiagnoseForm::teststructure() { return tablestructure(ttesttable(int(testfields.size())), QStringLiteral("tests")); }

bool TdiagnoseForm::camerastructure()
{
    return tablestructure(tcameratable(int(camerafields.size())), QStringLiteral("cameras"));
}

bool TdiagnoseForm::protocolstructure()
{
    return tablestructure(tprotocoletable(int(protocolfields.size())), QStringLiteral("protocols"));
}

// Both passes must agree: the camera pass alone misses tests whose unit is not stored.
bool TdiagnoseForm::sqlitesqlcoherent()
{
    tick(rowagreement);
    return databasecheck(rowagreement, [this] {
        const TAgreement agreement = storeagreement(*DataModule1, *DataModule2);
        setnote(rowagreement, QString::number(agreement.units) + QStringLiteral("/10"));
        return agreement.units == 10 && agreement.cameras == 10;
    });
}

bool TdiagnoseForm::testtableprotocols()
{
    tick(rowprotocoltable);
    return databasecheck(rowprotocoltable, [] { return namedprotocolcount(*DataModule1) == 10; });
}
