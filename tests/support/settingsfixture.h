#pragma once
// The settings as the main window's first show makes them: a temporary run folder as
// the current directory, the colours and initdata created (loading set), the dialogs
// scripted, and the menu states the start-up reading reports recorded. The destructor
// puts every program-wide value of the settings back to its start.

#include "mainstartup.h"
#include "scripteddialogs.h"

#include <QStringList>
#include <QTemporaryDir>

// Each report as "checked mnuloging 1", "enabled mnuconnection 0", "visible mnumysql 1".
class RecordedMenus final : public TStartupMenus {
public:
    QStringList reports;
    void setmenuchecked(const QString &item, bool checked) override;
    void setmenuenabled(const QString &item, bool enabled) override;
    void setmenuvisible(const QString &item, bool visible) override;
};

class SettingsFixture {
public:
    SettingsFixture();
    ~SettingsFixture();
    SettingsFixture(const SettingsFixture &) = delete;
    SettingsFixture &operator=(const SettingsFixture &) = delete;

    QString inipath() const;
    void writeini(const QByteArray &content);  // "<no file>" removes it
    QByteArray inicontent() const;             // "<no file>" when there is none
    void readini();                            // the start-up reading into menus
    // The messages shown so far: the numbers of catalogue messages 82, 135 and 174,
    // any other text as it is.
    QStringList messages() const;

    ScriptedDialogs dialogs;
    RecordedMenus menus;

private:
    QTemporaryDir runfolder;
    QString previousfolder;
};

// Every program-wide value of the settings, the records and the colours back to its
// start (objects freed, main log closed).
void resetsettingsstate();
