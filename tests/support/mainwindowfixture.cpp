/*
 * Runs the program's main window inside a temporary run folder, which becomes the current
 * directory and holds a copy of the built local store. The program's global state is reset both on
 * construction and on destruction, so no test sees another test's values. Helpers read, write and
 * remove files in the folder, copy the shipped resources, write an initialisation file for the
 * sandbox server, and create, start or connect the program. losesession kills the program's server
 * session and then drives the keep-alive timer by hand.
 */
#include "mainwindowfixture.h"

#include "connectstate.h"
#include "creasqluserchecks.h"
#include "dataaccess.h"
#include "diagnoserows.h"
#include "formats.h"
#include "grantrequestchecks.h"
#include "mainform.h"
#include "mainprogram.h"
#include "mainstate.h"
#include "mainstates.h"
#include "protocolform.h"
#include "referenceformfixture.h"
#include "serversessions.h"
#include "testsformfixture.h"
#include "settingsfixture.h"
#include "speciallog.h"
#include "sqliteaccess.h"

#include <QDir>
#include <QFile>

namespace {

// The connection window's values: its unit's, and those the main window's unit keeps
// for it.
void resetconnectionstate()
{
    lasthost.clear();
    lastuser.clear();
    lastpassword.clear();
    lastport.clear();
    serveraccount.clear();
    connmemotext.clear();
    connbtnstates = TConnButtonStates{};
    connectionform = nullptr;
    connectionformopen = false;
    connecteduser.clear();
    connectedhost.clear();
    connecteddatabase.clear();
    restoringfromini = false;
    bincache.clear();
    connstate56.fill(0);
    connstate57.fill(0);
}

// The requests of the privilege and create-user windows.
void resetaccountrequests()
{
    for (QString *text : {&grantuser, &granthost, &grantdb, &granttable, &grantmode, &creamode, &creaname,
                          &creahost, &creapassword, &crearole, &creadatabase})
        text->clear();
    grantlistindex = 0;
    checkedfields.fill(false);
    userhashost = false;
}

} // namespace

MainWindowFixture::MainWindowFixture() : previousfolder(QDir::currentPath())
{
    // State is reset here as well as in the destructor, so a test's starting values do not depend
    // on what ran before it.
    resetmainwindowstate();
    // Relative paths now resolve into the run folder, including the store file read back by
    // storedrows. The destructor switches back to previousfolder.
    QDir::setCurrent(runfolder.path());
    QFile::copy(QStringLiteral(MIREVOLANTA_BUILT_RESOURCES "/dbmirevolanta.sqlite"),
                path(QStringLiteral("dbmirevolanta.sqlite")));
}

MainWindowFixture::~MainWindowFixture()
{
    // The window is closed and its objects freed before the globals they use are reset.
    close();
    resetmainwindowstate();
    QDir::setCurrent(previousfolder);
}

QString MainWindowFixture::path(const QString &name) const { return runfolder.filePath(name); }

void MainWindowFixture::writefile(const QString &name, const QByteArray &content)
{
    QFile file(path(name));
    // Nothing is written when the file cannot be opened, and no failure is reported.
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QByteArray MainWindowFixture::filecontent(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

void MainWindowFixture::removefile(const QString &name) { QFile::remove(path(name)); }

bool MainWindowFixture::placeshippedfiles()
{
    const QDir shipped(QStringLiteral(MIREVOLANTA_SOURCE_RESOURCES));
    bool placed = true;
    for (const QString &name : shipped.entryList({"mirevolanta.ini", "*.mvx", "*.lrf"}, QDir::Files))
        placed = QFile::copy(shipped.filePath(name), path(name)) && placed;
    return placed;
}

void MainWindowFixture::writesandboxini(const SandboxAccount &server, const QString &database,
                                        const QString &user, const QString &password,
                                        const QString &version)
{
    writefile(QStringLiteral("mirevolanta.ini"),
              QStringLiteral("[Menus]\nmysql-command=1\n[Mysql]\nhost=%1\nport=%2\nuser=%3\ndatabase=%4\n"
                             "password=%5\nversion=%6\n")
                  .arg(server.host)
                  .arg(server.port)
                  .arg(user, database, password, version)
                  .toUtf8());
}

bool MainWindowFixture::startconnected(const SandboxAccount &server, const QString &database,
                                       const QString &user, const QString &password,
                                       const QString &version)
{
    writesandboxini(server, database, user, password, version);
    start();
    currentdatabase = database;
    // Any version text other than "5.6" connects through connect57.
    return version == QLatin1String("5.6") ? DataModule1->connect56() : DataModule1->connect57();
}

void MainWindowFixture::create() { createprogram(); }

void MainWindowFixture::start()
{
    create();
    Mainform->show();
}

void MainWindowFixture::close()
{
    // With no main window this returns at once, so the destructor may call it after a test has
    // already closed the window.
    if (!Mainform)
        return;
    Mainform->close();
    freeprogram();
}

TMainform &MainWindowFixture::window() const { return *Mainform; }

bool MainWindowFixture::losesession(const ScratchDatabase &scratch)
{
    if (!killsession(scratch.admin(), programsession()))
        return false;
    // The timer handler is called ten times directly, without waiting for real ticks. A
    // serverstate of "0" afterwards is the result reported as the lost connection.
    for (int tick = 0; tick < 10; ++tick)
        Mainform->Timer1Timer();
    return serverstate == QLatin1String("0");
}

void resetmainwindowstate()
{
    resetsettingsstate();
    formatsettings = TFormatSettings{};
    exemd5.clear();
    connformshown = false;
    resetconnectionstate();
    resetaccountrequests();
    iniloads = 0;
    timerticks = 0;
    databasestate.clear();
    resetsqliteaccessstate();
    rebuildrunning = false;
    serverstate.clear();
    currentdatabase.clear();
    // tablespresent gets one empty entry per known table name.
    tablespresent = QStringList(tablenames.size(), QString());
    rightsflags = {};
    resetreferenceformstate();
    resettestsformstate();
    interfacetestmode = false;
    itestcountstd = 0;
    itestcountext = 0;
    itestcountproto = 0;
    itestcountedits = 0;
    interfacetestruns = 0;
    resetwindowclassflags();
    builddatabase = QStringLiteral("testmirevolantab");
    tableengine = TTableEngine::myisam;
    directxyunit.clear();
    speciallogpath.clear();
    diagresults.fill(-1);
    mysqlserverup = false;
}
