// The main window's menu states and status texts.

#include "mainform.h"

#include "mainsettings.h"
#include "mainstates.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"

#include <QAction>

// The three setters find the item by name and act on it directly, so the name must be one in the
// menu table.
void TMainform::setmenuchecked(const QString &item, bool checked) { menuitem(item)->setChecked(checked); }

void TMainform::setmenuenabled(const QString &item, bool enabled) { menuitem(item)->setEnabled(enabled); }

void TMainform::setmenuvisible(const QString &item, bool visible) { menuitem(item)->setVisible(visible); }

// The same state is applied to each listed name in turn.
void TMainform::enable(const QStringList &items, bool enabled)
{
    for (const QString &item : items)
        setmenuenabled(item, enabled);
}

// The menu captions change first, then the status panel, both in the given language.
void TMainform::changeinterface(const QString &language)
{
    MainMenu1->changecaptions(language);
    changestatusbar(language);
}

void TMainform::changestatusbar(const QString &language)
{
    StatusBar->setpaneltext(1, databasestate != QLatin1String("1")
                                   ? msgtext(199, language)
                                   : msgtext(145, language) + initdata->database);
}

// The status text and databasestate are reset together. The connect item is enabled only when
// connectioncode is 111 or more; otherwise its state is left unchanged.
void TMainform::majdisconnectedmenus()
{
    enable({"mnutesters", "mnucameras", "mnuowners", "mnuprotocoles", "mnudeconnection", "mnureconstruct",
            "mnustructure", "mnudatarebuild", "mnutests", "mnumysql"},
           false);
    StatusBar->setpaneltext(1, msgtext(199));
    databasestate = QStringLiteral("0");
    if (initdata->connectioncode >= 111)
        setmenuenabled(QStringLiteral("mnuconnection"), true);
}

// The first level equal to 1, tested as user, then db or host, then table, sets where enabling
// starts. User enables all four items, db or host the last three, and table only the last one.
// When no level is 1, every item keeps its state.
void TMainform::majprivilegemenus(int userlevel, int dblevel, int hostlevel, int tablelevel)
{
    const QStringList items{"mnumysqluserpriv", "mnumysqldbpriv", "mnumysqlhostpriv", "mnumysqltablepriv"};
    int firstenabled = 0;  // items before it are disabled, the others enabled
    if (userlevel == 1)
        firstenabled = 0;
    else if (dblevel == 1 || hostlevel == 1)
        firstenabled = 1;
    else if (tablelevel == 1)
        firstenabled = 3;
    else
        return;
    for (int i = 0; i < items.size(); ++i)
        setmenuenabled(items[i], i >= firstenabled);
}
