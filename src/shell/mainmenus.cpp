/*
 * Builds the main window's menu tree from one flat table and relabels it when the language
 * changes. The constructor walks the table once and keeps a stack of the current parent for each
 * level. An entry followed by a deeper one becomes a sub-menu, and its QMenu is pushed as the
 * parent of the entries that follow. Every action is stored under its object name, so item and
 * changecaptions can reach it later. Each caption is a catalogue text in the chosen language plus
 * an optional fixed suffix, or the fixed text alone, with ampersands doubled.
 */
#include "mainmenus.h"

#include "msgcatalog.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

using enum TMenuKind;

// Order and levels make the tree: an entry goes under the closest earlier entry one level up, and
// it is a sub-menu exactly when the next entry is deeper. For example, "mnumysql" (level 1) is
// followed by "mnubuildmysql" (level 2), so it becomes a sub-menu of "mnufile", and "mnualltables"
// (level 3) goes under "mnubuildmysql". A level may exceed the one before it by at most one.
const TMenuEntry entries[] = {
    {"mnufile", 0, 44, ""},
    {"mnuquit", 1, 45, ""},
    {"mnudirectxy", 1, 212, ""},
    {"mnucleansqlite", 1, 253, ""},
    {"mnureconstruct", 1, 200, ""},
    {"mnustructure", 2, 201, ""},
    {"mnudatarebuild", 2, 202, ""},
    {"mnumysql", 1, 0, "Mysql"},
    {"mnubuildmysql", 2, 242, ""},
    {"mnualltables", 3, 240, ""},
    {"mnutestertable", 3, 241, " testers"},
    {"mnuownertable", 3, 241, " owners"},
    {"mnucamerastable", 3, 241, " cameras"},
    {"mnuprotocolstable", 3, 241, " protocols"},
    {"mnutesttable", 3, 241, " tests"},
    {"mnupopulateprotocolstable", 3, 0, "populate protocoles table"},
    {"mnuuserprivileges", 2, 1311, ""},
    {"mnumysqluserpriv", 3, 0, "Mysql user"},
    {"mnumysqldbpriv", 3, 0, "Mysql DB"},
    {"mnumysqlhostpriv", 3, 0, "Mysql Host"},
    {"mnumysqltablepriv", 3, 0, "Mysql Tables"},
    {"mnudbuser", 2, 268, ""},
    {"mnugrantusermirevolantaprivs", 3, 269, ""},
    {"mnugrantadminmirevolantaprivs", 3, 270, ""},
    {"mnugrantmysqlprivs", 3, 271, ""},
    {"mnurevokemirevolantaprivs", 3, 272, ""},
    {"mnurenameuser", 3, 273, ""},
    {"mnuqueryusers", 3, 274, ""},
    {"mnumoteur", 2, 239, ""},
    {"mnuinnodb", 3, 0, "Innodb", radio},
    {"mnumyisam", 3, 0, "MyISAM", radio},
    {"mnudatabase", 0, 46, ""},
    {"mnuconnectionparams", 1, 146, ""},
    {"mnuconnection", 1, 56, ""},
    {"mnudeconnection", 1, 57, ""},
    {"mnutesters", 1, 54, ""},
    {"mnuowners", 1, 47, ""},
    {"mnuprotocoles", 1, 58, ""},
    {"mnucameras", 1, 53, ""},
    {"mnutests", 1, 59, ""},
    {"mnustdtests", 0, 55, ""},
    {"mnustdtestform", 1, 60, ""},
    {"mnuautotest", 1, 0, "Auto-tests"},
    {"mnuchkprotocols1", 2, 61, ""},
    {"mnuchkprotocols2", 2, 62, ""},
    {"mnutyp1", 3, 175, "1"},
    {"mnutyp2", 3, 175, "2"},
    {"mnutyp3", 3, 175, "3"},
    {"mnutestinterface", 2, 0, "Test Interface"},
    {"mnuhelp", 0, 48, ""},
    {"mnuaid", 1, 49, ""},
    {"mnusettings", 1, 52, ""},
    {"mnutolerance", 2, 89, ""},
    {"MnuMysqlSettings", 2, 0, "Mysql"},
    {"mnuMysqldatabase", 3, 0, "Creation Database"},
    {"mnuMysqlengine", 3, 0, "Creation engine"},
    {"mnuloging", 2, 176, "", check, true},
    {"mnucharting", 2, 257, "", check},
    {"mnuresetlog", 2, 0, "reset log file"},
    {"mnucolors", 2, 189, ""},
    {"mnucolinrange", 3, 186, ""},
    {"mnucolalert", 3, 184, ""},
    {"mnucolproblem", 3, 185, ""},
    {"mnulanguage", 1, 51, ""},
    {"mnuengland", 2, 90, ""},
    {"mnudeutschland", 2, 91, ""},
    {"mnufrance", 2, 92, ""},
    {"mnuxyfile", 1, 208, ""},
    {"mnuxywreport", 2, 209, "", check},
    {"mnudiagnostic", 1, 217, ""},
    {"mnuchecklog", 1, 0, "check log"},
    {"mnuabout", 1, 50, ""},
};

// A menu caption shows "&" only when doubled.
QString menutext(const QString &text)
{
    // Each "&" is doubled, so Qt shows it as written instead of underlining the next letter: "R&D"
    // becomes "R&&D".
    QString shown = text;
    return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The fixed text is appended to the catalogue text in the given language, or stands alone when
// caption is 0. For example, "mnutestertable" gives message 241 followed by " testers".
QString caption(const TMenuEntry &entry, const QString &language)
{
    const QString fixed = QString::fromUtf8(entry.text);
    return menutext(entry.caption ? msgtext(entry.caption, language) + fixed : fixed);
}

} // namespace

// A view over the static table, valid for the whole run.
std::span<const TMenuEntry> mainmenuentries() { return entries; }

TMainMenu::TMainMenu(QMenuBar &bar)
{
    // parents[k] receives the items of level k. It starts with the bar, which receives level 0.
    QList<QWidget *> parents{&bar};
    // One group, owned by the bar, holds every radio item. ExclusiveOptional allows at most one
    // tick and also allows none.
    auto *radios = new QActionGroup(&bar);
    radios->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const std::span<const TMenuEntry> tree = mainmenuentries();
    for (size_t i = 0; i < tree.size(); ++i) {
        const TMenuEntry &entry = tree[i];
        // The last entry can never hold others.
        const bool holdsothers = i + 1 < tree.size() && tree[i + 1].level > entry.level;
        // Shrinking to level+1 drops the sub-menus of finished, deeper branches, so back() is this
        // entry's parent. Growing works only by one step, onto a sub-menu pushed just before.
        parents.resize(entry.level + 1);
        QAction *action = addentry(entry, *parents.back(), holdsothers);
        if (holdsothers)
            parents << action->menu();
        if (entry.kind == radio) {
            // Each trigger unticks the item again, so a click leaves no tick, and the optional
            // exclusion allows that empty state.
            radios->addAction(action);
            // The commands leave the radio ticks as designed.
            QObject::connect(action, &QAction::triggered, action, [action] { action->setChecked(false); });
        }
    }
}

// A parent entry gets a QMenu, and the item is its menuAction, so the menu and the action both
// carry the name. A leaf gets a plain QAction. Check and radio kinds are checkable, and checked
// gives the tick set at design. A name used twice would replace the earlier action in the hash.
QAction *TMainMenu::addentry(const TMenuEntry &entry, QWidget &parent, bool holdsothers)
{
    const QString name = QString::fromLatin1(entry.name);
    QAction *action = nullptr;
    if (holdsothers) {
        auto *menu = new QMenu(&parent);
        menu->setObjectName(name);
        action = menu->menuAction();
    } else {
        action = new QAction(&parent);
    }
    action->setObjectName(name);
    action->setText(caption(entry, QStringLiteral("en")));
    action->setCheckable(entry.kind != TMenuKind::plain);
    action->setChecked(entry.checked);
    parent.addAction(action);
    actions.insert(name, action);
    return action;
}

// The lookup uses the exact object name from the table, so "mnuMysqldatabase" and
// "mnumysqldatabase" are different keys.
QAction *TMainMenu::item(const QString &name) const { return actions.value(name); }

// The walk goes over the same table the constructor used, so every entry with a catalogue number
// finds its action. The fixed suffix, such as "1" for "mnutyp1", is appended again after the new
// text.
void TMainMenu::changecaptions(const QString &language)
{
    for (const TMenuEntry &entry : mainmenuentries())
        if (entry.caption)
            actions.value(QString::fromLatin1(entry.name))->setText(caption(entry, language));
}
