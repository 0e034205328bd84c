/*
 * Builds a scratch database through `DataModuleFixture`, opens one of four reference windows on
 * it, and drives the window with `QTest` mouse and key events. Results are read back over the
 * scratch admin connection. The program-wide edit mode and transactional flags of the four window
 * classes, and `currentdatabase`, are reset at both construction and destruction, so one test's
 * leftovers never reach the next. Calls go `prepare`, then `grant`, then `open`, because the
 * control helpers all look up children of `window`.
 */
#include "referenceformfixture.h"

#include "camerasform.h"
#include "owners.h"
#include "protocoles.h"
#include "testers.h"
#include "typedkeys.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

namespace {

// Any name other than the first three gets the protocols key; this is used by `row` and `lastid`.
QString keycolumn(const QString &table)
{
    return table == QLatin1String("owners")    ? QStringLiteral("Idowner")
           : table == QLatin1String("testers") ? QStringLiteral("Idtester")
           : table == QLatin1String("cameras") ? QStringLiteral("idcamera")
                                               : QStringLiteral("Idprotocol");
}

} // namespace

void resetreferenceformstate()
{
    // Both program-wide values are reset for all four window classes.
    owners::editmode = testers::editmode = protocoles::editmode = camerasform::editmode = 0;
    owners::transactional = testers::transactional = protocoles::transactional = camerasform::transactional = false;
}

ReferenceFormFixture::ReferenceFormFixture(const SandboxAccount &account, int mysqlmode)
    : DataModuleFixture(account, mysqlmode)
{
    resetreferenceformstate();
    settings.language = currentlanguage;
}

ReferenceFormFixture::~ReferenceFormFixture()
{
    // The window is destroyed in the body, before the `DataModuleFixture` base and its members are
    // destroyed, so it never outlives the module it was opened on.
    window.reset();
    currentdatabase.clear();
    resetreferenceformstate();
}

bool ReferenceFormFixture::prepare(TTableEngine engine)
{
    // Stops at the first failed step, so a failed fill never tries to connect.
    if (!createtables(engine) || !filltables() || !connect())
        return false;
    module->bindqueries();  // as the main window does after each connection
    int count1 = 0;
    int count2 = 0;
    // Only the tables found matter here; the two counts are discarded.
    module->checktables(showtables(), count1, count2);
    currentdatabase = scratch.name();
    return true;
}

void ReferenceFormFixture::grant(TRightsScope scope) { rightsflags[scope].fill(true); }

TReferenceform &ReferenceFormFixture::open(const QString &table)
{
    // Any unrecognised name gets the protocols window.
    if (table == QLatin1String("owners"))
        window = std::make_unique<Townerform>();
    else if (table == QLatin1String("testers"))
        window = std::make_unique<Ttesterform>();
    else if (table == QLatin1String("cameras"))
        window = std::make_unique<Tcameraform>();
    else
        window = std::make_unique<Tprotocoleform>();
    window->show();
    window->activateWindow();
    // A window that never becomes active only warns; the test goes on with it.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the window did not become active");
    return *window;
}

QLineEdit *ReferenceFormFixture::edit(const char *name) const
{
    // The combo is checked first; for a non-editable combo, `lineEdit()` gives null.
    if (auto *combo = window->findChild<QComboBox *>(QLatin1String(name)))
        return combo->lineEdit();
    return window->findChild<QLineEdit *>(QLatin1String(name));
}

QTableView *ReferenceFormFixture::grid() const { return window->findChild<QTableView *>(); }

void ReferenceFormFixture::clickrow(int row) const
{
    // Clicks the centre of the row's cell in column 1, on the viewport, which is where the view
    // takes mouse input.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                      grid()->visualRect(grid()->model()->index(row, 1)).center());
}

bool ReferenceFormFixture::navigatorshows(mv::NavigatorButton which) const
{
    return window->findChild<mv::DbNavigator *>("DBNavigator")->isbuttonvisible(which);
}

QPushButton *ReferenceFormFixture::button(const char *name) const
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

QStringList ReferenceFormFixture::enabledbuttons() const
{
    QStringList names;
    for (QPushButton *command : commandgroup()->findChildren<QPushButton *>())
        if (command->isEnabled())
            names << command->objectName();
    return names;
}

QStringList ReferenceFormFixture::withrecordandcancel(const QStringList &offered) const
{
    return withrecordandcancel(*commandgroup(), offered);
}

QStringList ReferenceFormFixture::withrecordandcancel(const QWidget &commands, const QStringList &offered)
{
    // For example, `offered` {"btnediter"} keeps only btnediter, btnenregistrer and btnannuler
    // among the children, in the children's order rather than the list's.
    const QStringList more = offered + QStringList{"btnenregistrer", "btnannuler"};
    QStringList names;
    for (const QPushButton *command : commands.findChildren<QPushButton *>())
        if (more.contains(command->objectName()))
            names << command->objectName();
    return names;
}

bool ReferenceFormFixture::groupenabled() const
{
    // The cameras window names its groups differently from the other three.
    return window->findChild<QGroupBox *>(isa<Tcameraform>() ? "gpball" : "gpbidentity")->isEnabled();
}

QGroupBox *ReferenceFormFixture::commandgroup() const
{
    return window->findChild<QGroupBox *>(isa<Tcameraform>() ? "gpbactions" : "gpbcommands");
}

void ReferenceFormFixture::press(mv::NavigatorButton which) const
{
    QTest::mouseClick(window->findChild<mv::DbNavigator *>("DBNavigator")->button(which), Qt::LeftButton);
}

bool ReferenceFormFixture::click(const char *name) const
{
    QPushButton *command = button(name);
    // A missing or disabled button gives false without any click.
    if (!command || !command->isEnabled())
        return false;
    QTest::mouseClick(command, Qt::LeftButton);
    return true;
}

// Keys go to the control itself: an editable combo passes them to its edit.
void ReferenceFormFixture::type(const char *name, const QString &text) const
{
    auto *target = window->findChild<QWidget *>(QLatin1String(name));
    target->setFocus();
    // After select all, Delete clears the old text. Typing "Bob" over "Ann" then leaves exactly
    // "Bob".
    if (auto *memo = qobject_cast<QPlainTextEdit *>(target))
        memo->selectAll();
    else
        edit(name)->selectAll();
    QTest::keyClick(target, Qt::Key_Delete);
    typekeys(target, text);
}

void ReferenceFormFixture::typecheckedfields(const QString &firstname) const
{
    type("dbefirstname", firstname);
    type("dbelastname", QStringLiteral("Lee"));
    type("dbetown", QStringLiteral("Rome"));
    type("dbeemail", QStringLiteral("ann@lee.org"));
}

bool ReferenceFormFixture::editrecord(int row, const char *name, const QString &text) const
{
    clickrow(row);
    press(mv::NavigatorButton::Edit);
    if (isa<Townerform>() || isa<Ttesterform>())
        typecheckedfields();
    type(name, text);
    mouseup(name);
    return click("btnediter");
}

void ReferenceFormFixture::mouseup(const char *name) const
{
    auto *target = window->findChild<QWidget *>(QLatin1String(name));
    // A memo takes mouse input on its viewport; a line edit, or a combo's line edit, takes it on
    // itself; any other control gets it directly.
    if (auto *memo = qobject_cast<QPlainTextEdit *>(target))
        target = memo->viewport();
    else if (QLineEdit *line = edit(name))
        target = line;
    QTest::mouseRelease(target, Qt::LeftButton);
}

QStringList ReferenceFormFixture::row(const QString &table, int id, const QStringList &columns) const
{
    QSqlQuery query(scratch.admin());
    QStringList values;
    // Columns are joined with commas, so the values come back in the order asked.
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4").arg(columns.join(','), table, keycolumn(table)).arg(id))
        || !query.next())
        return values;
    for (int column = 0; column < columns.size(); ++column)
        values << query.value(column).toString();
    return values;
}

int ReferenceFormFixture::lastid(const QString &table) const
{
    QSqlQuery query(scratch.admin());
    if (!query.exec(QStringLiteral("SELECT max(%1) FROM %2").arg(keycolumn(table), table)) || !query.next())
        return -1;
    // On an empty table, `max` is NULL, and a null value converts to 0; a failed query gives -1.
    return query.value(0).toInt();
}
