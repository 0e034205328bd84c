#pragma once
// A reference-record window on a scratch database of the sandbox: the data module of
// the mode connected to its five filled tables (in the engine asked), the tables found
// by "show tables", currentdatabase set, the rights flags as the test sets them, the
// dialogs scripted. open() makes the window of a table ("owners", "testers",
// "protocols", "cameras") and shows it, which runs its opening. The second connection of the
// tests is the scratch database's admin one (count, row).

#include "datamodulefixture.h"
#include "dbnavigator.h"
#include "referenceform.h"

#include <QStringList>

#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

class ReferenceFormFixture : public DataModuleFixture {
public:
    ReferenceFormFixture(const SandboxAccount &account, int mode);
    ~ReferenceFormFixture();

    // Tables made and filled, connected, found; false on a failed step.
    bool prepare(TTableEngine engine = TTableEngine::innodb);
    // Every flag of the scope set.
    static void grant(TRightsScope scope);
    TReferenceform &open(const QString &table);

    // The line edit of that name, or the edit of the editable combo of that name.
    QLineEdit *edit(const char *name) const;
    QTableView *grid() const;
    void clickrow(int row) const;
    bool navigatorshows(mv::NavigatorButton button) const;
    QPushButton *button(const char *name) const;
    // The command buttons enabled, in the window's order.
    QStringList enabledbuttons() const;
    // Those buttons with record and cancel, in the window's order: what a statement
    // that failed offers.
    QStringList withrecordandcancel(const QStringList &offered) const;
    // The same of any record window's group of command buttons.
    static QStringList withrecordandcancel(const QWidget &commands, const QStringList &offered);
    bool groupenabled() const;
    QGroupBox *commandgroup() const;
    template <class Window> bool isa() const { return dynamic_cast<const Window *>(window.get()) != nullptr; }
    void press(mv::NavigatorButton button) const;
    // Clicks the command button; false when it is disabled.
    bool click(const char *name) const;
    // The control's text (an edit, an editable combo, a memo) replaced by typing it, key
    // by key.
    void type(const char *name, const QString &text) const;
    void mouseup(const char *name) const;
    // Owners and testers: the four checked fields typed long enough.
    void typecheckedfields(const QString &firstname = QStringLiteral("Ann")) const;
    // The record of the grid's row edited: navigator Edit, the checked fields typed
    // where the window has them, the edit typed with a mouse-up, Edit record clicked;
    // false when Edit record is disabled.
    bool editrecord(int row, const char *name, const QString &text) const;
    // The columns of the table's row with that id as texts, as the admin connection
    // reads them; empty without such a row.
    QStringList row(const QString &table, int id, const QStringList &columns) const;
    // The largest id of the table, as the admin connection reads it.
    int lastid(const QString &table) const;

    std::unique_ptr<TReferenceform> window;
};

// The unit-level state of the reference-record windows back to its start.
void resetreferenceformstate();

#define REFERENCEFORM_FIXTURE(fixture)                                                    \
    QFETCH(int, mode);                                                                    \
    REQUIRE_SANDBOX(fixture##account);                                                    \
    ReferenceFormFixture fixture(fixture##account, mode)
