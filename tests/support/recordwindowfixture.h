#pragma once
// One record window on the sandbox, the tests list ("tests") or a reference window
// ("owners", "testers", "protocols", "cameras"), for the tests of what both kinds share:
// the command offered, the typing not written, the statements pending. The window is
// open with every right, on the fixtures' filled tables.
//
// The commands: "edit" types a text into the third record and offers Edit record, "add"
// types it into a new record and offers Add record, "delete" offers Delete on the
// record the window may delete (the second test, the third owner or tester, the third
// camera, which no other table names).

#include "dbnavigator.h"
#include "referenceformfixture.h"
#include "testsformfixture.h"

#include <QMap>
#include <QStringList>

#include <memory>

class QTableView;

class RecordWindowFixture {
public:
    RecordWindowFixture(const SandboxAccount &account, int mode, QString table);

    // Tables made and filled, connected, the window open; false on a failed step.
    bool open(TTableEngine engine = TTableEngine::innodb);

    QTableView *grid() const;
    // The data set the window shows.
    mv::DbQuery &rows() const;
    // The grid, the data set and the count agree, and the grid's cursor is the data
    // set's; a text saying where they differ, else empty.
    QString disagreement(int count) const;
    QStringList enabledbuttons() const;
    // Those buttons with record and cancel, in the window's order.
    QStringList withrecordandcancel(const QStringList &offered) const;
    // The navigator's button pressed, also while it is hidden (Refresh before the
    // first record or cancel).
    void press(mv::NavigatorButton button) const;
    void clickrow(int row) const;
    bool click(const char *name) const;
    // The key pressed in the grid, which has the focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;

    // The command armed with its text typed, as the user offers it; Edit record or
    // Delete on the grid's row when one is given.
    void arm(const QString &command, const QString &text, int row = -1) const;
    // Its button clicked, Delete's question answered Yes; false when it is disabled.
    bool carryout(const QString &command) const;
    static const char *buttonof(const QString &command);
    // The grid's row of the command's record (a new one after the others).
    int rowof(const QString &command) const;
    // The id of the command's record; -1 for a new one.
    int idof(const QString &command) const;
    // The edit the commands type into, and its text.
    const char *typededit() const;
    QString shown() const { return shown(typededit()); }
    // The text a control of the window shows (a line edit, a memo, a combo box).
    QString shown(const char *name) const;
    // The text typed into the window's edit, as the user types it.
    void type(const char *name, const QString &text) const;
    // A key pressed in the typed edit, the mouse released there: a gesture that marks
    // the record edited.
    void editgesture() const;
    // The id the window shows (idtest, or the reference window's current id).
    int currentid() const;
    bool pending() const;

    // What the window showed while a box stood open.
    struct TShownatbox {
        int gridrows = -1;
        int cursor = -1;
        int id = 0;
        QString shown;
    };
    // The command carried out while another user locks the table for writing: refused
    // after one wait, with one box (1372, 1380 for Delete); what the window showed then.
    bool refusedbylock(const QString &command, TShownatbox *atbox = nullptr) const;
    // The name of the table's id column.
    QString keycolumn() const;

    // Every row of the window's table as texts, by id.
    QMap<int, QStringList> everyrow() const;
    // Every column of the record (names in lower case) as texts, a date as the program
    // writes dates; empty when no row holds the id.
    QMap<QString, QString> storedrow(int id) const;
    // What arm types into the record for Edit record, by column.
    QMap<QString, QString> typedcolumns(const QString &text) const;
    // The columns the window writes itself at Edit record put into the row: the tests
    // list's opening moment and chosen device, the cameras' 0 for an empty make.
    void windowset(QMap<QString, QString> &row) const;
    // Another user's change to the record, committed; false when the server refused it.
    bool commitchange(const QString &column, const QString &value, int id) const;
    int count(const QString &condition) const;

    ScriptedDialogs &dialogs() const;
    const ScratchDatabase &scratch() const;
    qlonglong sessionid() const;
    TDataModule1 &module() const;

    const QString table;

private:
    bool istests() const { return tests != nullptr; }
    QWidget &window() const;

    std::unique_ptr<TestsFormFixture> tests;
    std::unique_ptr<ReferenceFormFixture> reference;
};

// Adds the columns "mode" and "table" and a row per mode and window.
void addwindowrows(const QStringList &tables);

// Another user's change to a field arm types nothing into.
struct TOtherchange {
    const char *table;
    const char *column;
    const char *value;
};
// One for each window, the first, and one to the camera's owner.
QList<TOtherchange> untypedchanges();
TOtherchange untypedchange(const QString &table);

#define RECORDWINDOW_FIXTURE(fixture)                                                     \
    QFETCH(int, mode);                                                                    \
    QFETCH(QString, table);                                                               \
    REQUIRE_SANDBOX(fixture##account);                                                    \
    RecordWindowFixture fixture(fixture##account, mode, table)
