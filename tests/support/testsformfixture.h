#pragma once
// The tests list on a scratch database of the sandbox: a temporary run folder as the
// current directory (with "test-devices.mvx" and the local store in use), the result
// colours, the settings' place, device and tester, testinfo made as the Tests command
// makes it, the data module of the mode connected to the five filled tables (in the
// engine asked), the tables found by "show tables", the rights flags as the test sets
// them, the dialogs scripted. open() makes the window, runs initform(1) and shows it.

#include "datamodulefixture.h"
#include "dbnavigator.h"
#include "testsform.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

// The settings the fixture gives: the second device of the file, the second tester.
inline const QString fixtureplace = QStringLiteral("Lab");
inline const QString fixturedevice = QStringLiteral("Dev B");
inline const QString fixturetester = QStringLiteral("Una User");

class TestsFormFixture : public DataModuleFixture {
public:
    TestsFormFixture(const SandboxAccount &account, int mode);
    ~TestsFormFixture();

    // Tables made and filled, connected, found; false on a failed step.
    bool prepare(TTableEngine engine = TTableEngine::innodb);
    // The programs' tables found as "show tables" finds them now.
    void findtables();
    // Every flag of the scope set.
    static void grant(TRightsScope scope);
    Ttestform &open();
    void writedevices(const QByteArray &content);  // "<no file>" removes the file

    QLineEdit *edit(const char *name) const;
    QComboBox *combo(const char *name) const;
    QCheckBox *checkbox(const char *name) const;
    QPushButton *button(const char *name) const;
    // The command buttons enabled, in the window's order.
    QStringList enabledbuttons() const;
    bool navigatorshows(mv::NavigatorButton button) const;
    void press(mv::NavigatorButton button) const;
    // Clicks the command button; false when it is disabled.
    bool click(const char *name) const;
    QTableView *grid() const;
    void clickrow(int row) const;
    // The row shown edited: Edit pressed, the result string typed, the edit button
    // clicked; false when that button is disabled.
    bool editresult(const QString &result) const;
    // The edit's text replaced by typing it, key by key.
    void type(const char *name, const QString &text) const;
    // The item of the combo chosen as the user chooses it.
    void choose(const char *name, int item) const;
    // The columns of the test with that id as texts, read by the admin connection;
    // empty without such a row.
    QStringList row(int id, const QStringList &columns) const;
    int lastid() const;

    std::unique_ptr<Ttestform> window;

private:
    QTemporaryDir runfolder;
    QString previousfolder;
};

// The unit globals of the tests list back to their start.
void resettestsformstate();

#define TESTSFORM_FIXTURE(fixture)                                                        \
    QFETCH(int, mode);                                                                    \
    REQUIRE_SANDBOX(fixture##account);                                                    \
    TestsFormFixture fixture(fixture##account, mode)
