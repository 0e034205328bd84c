#pragma once
// The program as its entry makes it, in a temporary run folder that is the current
// directory, with the dialogs scripted: start() creates the main window and the data
// modules and shows the window; the destructor closes it (if still open), frees it and
// puts every program-wide value back to its start.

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

    void create();   // the program's objects, not shown yet
    void start();    // created and shown
    void close();    // the window's close, then the window freed
    TMainform &window() const;

    ScriptedDialogs dialogs;

private:
    QTemporaryDir runfolder;
    QString previousfolder;
};

// Every program-wide value of the main window's unit back to its start.
void resetmainwindowstate();
