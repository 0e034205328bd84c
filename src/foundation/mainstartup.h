#pragma once
// The settings' part of the main window's first show and close: the three result
// colours and initdata are created, "mirevolanta.ini" of the current directory is read
// once into them, and everything is freed at the close.

#include <QString>

// The main window's menu items the reading sets, by object name.
class TStartupMenus {
public:
    virtual ~TStartupMenus() = default;
    virtual void setmenuchecked(const QString &item, bool checked) = 0;
    virtual void setmenuenabled(const QString &item, bool enabled) = 0;
    virtual void setmenuvisible(const QString &item, bool visible) = 0;
};

// The colours of kinds 0, 1, 2 and initdata with the current moment, loading set.
void createsettings();
// The start-up reading: initdata, currentlanguage, the log's start line, reporttemplate,
// xywithreport, the colours and the menu states. A missing or unreadable file leaves
// the defaults. A tolerance outside 0 to 10 or not a number shows message 135 and
// gives 2.5; an interpretation that is no integer shows message 174 and gives 1.
void readinitfile(TStartupMenus &menus);
// Frees initdata, restorinfo and the three colours.
void freesettings();
