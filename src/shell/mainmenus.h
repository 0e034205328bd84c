#pragma once
// The main window's menu tree: every item with its object name, its caption (a
// catalogue text, optionally followed by a fixed suffix, or a fixed text) and its kind.
// Items that hold others are sub-menus; every item, sub-menu or command, is a QAction
// named after the item, and a sub-menu's QMenu carries the same name.

#include <QHash>
#include <QList>
#include <QString>

#include <span>

class QAction;
class QMenuBar;
class QWidget;

enum class TMenuKind { plain, check, radio };

struct TMenuEntry {
    const char *name;
    int level;           // 0: on the menu bar
    int caption;         // catalogue number; 0 for a fixed caption
    const char *text;    // the fixed caption, or what follows the catalogue text
    TMenuKind kind = TMenuKind::plain;
    bool checked = false;  // ticked at design
};

// The tree in menu order, each item after its parent.
std::span<const TMenuEntry> mainmenuentries();

class TMainMenu {
public:
    // Builds the tree on the bar, the catalogue captions in English.
    explicit TMainMenu(QMenuBar &bar);

    // The item of that object name; nullptr for a name not in the tree.
    QAction *item(const QString &name) const;
    // Every catalogue caption in the language; fixed captions stay.
    void changecaptions(const QString &language);

private:
    QAction *addentry(const TMenuEntry &entry, QWidget &parent, bool holdsothers);

    QHash<QString, QAction *> actions;
};
