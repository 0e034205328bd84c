#pragma once
// The program as its entry makes it, in a temporary run folder that is the current
// directory and holds the shipped empty local store, with the dialogs scripted: start() creates the main window and the data
// modules and shows the window; the destructor closes it (if still open), frees it and
// puts every program-wide value back to its start.

#include "sandbox.h"
#include "scratchdatabase.h"
#include "scripteddialogs.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TMainform;

class MainWindowFixture {
public:
    MainWindowFixture();
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;

    QString path(const QString &name) const;  // a file of the run folder
    void writefile(const QString &name, const QByteArray &content);
    QByteArray filecontent(const QString &name) const;  // "<no file>" when missing
    void removefile(const QString &name);
    // The shipped files tools/run places in a run folder: the settings, the catalogue
    // files and the report templates. False when one is not copied.
    bool placeshippedfiles();
    // An initialisation file for the account on the sandbox server, database chosen,
    // MySQL version mode "5.6" or "5.7", the password kept in the file, the Mysql menu
    // shown.
    void writesandboxini(const SandboxAccount &server, const QString &database, const QString &user,
                         const QString &password, const QString &version = QStringLiteral("5.7"));

    // Started on that initialisation file and connected to the server with its settings
    // in the version's mode; currentdatabase is the database.
    bool startconnected(const SandboxAccount &server, const QString &database, const QString &user,
                        const QString &password, const QString &version = QStringLiteral("5.7"));
    void create();   // the program's objects, not shown yet
    void start();    // created and shown
    void close();    // the window's close, then the window freed
    // The data module's server session ended by the scratch database's admin, and the
    // keep-alive run until it found the connection lost.
    bool losesession(const ScratchDatabase &scratch);
    TMainform &window() const;

    ScriptedDialogs dialogs;

private:
    QTemporaryDir runfolder;
    QString previousfolder;
};

// Every program-wide value of the main window's unit back to its start.
void resetmainwindowstate();
