/*
 * Wraps exactly one of two fixtures, picked in the constructor by the table name, and hands each
 * call to it: `TestsFormFixture` for "tests", `ReferenceFormFixture` for the other tables.
 * `istests()` only checks which pointer is set. `open` must succeed before any call that reaches
 * the window, grid or data module, because those go through the wrapped fixture's window. The
 * stored rows are read and changed on the scratch database's own connection, apart from the
 * window's session, so a test can compare what the window did with what was committed.
 */
#include "recordwindowfixture.h"

#include "dataaccessrights.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "otherusersession.h"
#include "programtables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QtTest>

using mv::DialogButton;
using mv::NavigatorButton;

RecordWindowFixture::RecordWindowFixture(const SandboxAccount &account, int mode, QString tablename)
    : table(std::move(tablename))
{
    // The name must match exactly; any other name, including a misspelt one, gets the reference
    // fixture, whose `open` shows the protocols window for names it does not know.
    if (table == QLatin1String("tests"))
        tests = std::make_unique<TestsFormFixture>(account, mode);
    else
        reference = std::make_unique<ReferenceFormFixture>(account, mode);
}

bool RecordWindowFixture::open(TTableEngine engine)
{
    if (istests()) {
        if (!tests->prepare(engine))
            return false;
        // The rights are granted after the tables are ready and before the window opens, so the
        // window's opening already finds every flag set.
        TestsFormFixture::grant(rightsglobal);
        tests->open();
        return true;
    }
    if (!reference->prepare(engine))
        return false;
    ReferenceFormFixture::grant(rightsglobal);
    reference->open(table);
    return true;
}

QWidget &RecordWindowFixture::window() const
{
    if (istests())
        return *tests->window;
    return *reference->window;
}

QTableView *RecordWindowFixture::grid() const { return istests() ? tests->grid() : reference->grid(); }

mv::DbQuery &RecordWindowFixture::rows() const
{
    TDataModule1 &data = module();
    // The map is rebuilt on each call. `table` must be one of these five keys, because
    // `QMap::value` gives a null pointer for any other name and that pointer is dereferenced
    // below.
    const QMap<QString, mv::DbQuery *> queries{{"tests", data.ZQuerytests},
                                               {"owners", data.ZQueryowners},
                                               {"testers", data.ZQuerytesters},
                                               {"protocols", data.ZQueryprotocoles},
                                               {"cameras", data.ZQuerycameras}};
    return *queries.value(table);
}

QString RecordWindowFixture::disagreement(int count) const
{
    const int gridrows = grid()->model()->rowCount();
    const int datarows = rows().recordcount();
    const int gridcursor = grid()->currentIndex().row();
    // For example, with count 5, both models at 5 rows and both cursors on 2, this returns empty.
    // Any difference gives the text with all five numbers. A grid with no current index reports
    // -1.
    if (gridrows == count && datarows == count && gridcursor == rows().currentrow())
        return {};
    return QStringLiteral("%1 rows expected; the grid has %2, its cursor on %3; the data set %4, its cursor on %5")
        .arg(count)
        .arg(gridrows)
        .arg(gridcursor)
        .arg(datarows)
        .arg(rows().currentrow());
}

QStringList RecordWindowFixture::enabledbuttons() const
{
    return istests() ? tests->enabledbuttons() : reference->enabledbuttons();
}

QStringList RecordWindowFixture::withrecordandcancel(const QStringList &offered) const
{
    return ReferenceFormFixture::withrecordandcancel(*window().findChild<QWidget *>("gpbcommands"), offered);
}

void RecordWindowFixture::press(NavigatorButton button) const
{
    // Calls the navigator's own `press` instead of a mouse click, so the button acts even while it
    // is hidden.
    window().findChild<mv::DbNavigator *>("DBNavigator")->press(button);
}

void RecordWindowFixture::clickrow(int row) const
{
    if (istests())
        tests->clickrow(row);
    else
        reference->clickrow(row);
}

bool RecordWindowFixture::click(const char *name) const
{
    return istests() ? tests->click(name) : reference->click(name);
}

void RecordWindowFixture::key(Qt::Key pressed, Qt::KeyboardModifiers modifiers) const
{
    // The focus is set first, so the key arrives as a user's key would, with the grid focused.
    grid()->setFocus();
    QTest::keyClick(grid(), pressed, modifiers);
}

// The tests list offers Edit record and Add record once a result string is typed.
void RecordWindowFixture::arm(const QString &command, const QString &text, int row) const
{
    if (command == QLatin1String("add")) {
        // For the tests list, the first model and protocol entries are chosen so that the new
        // record has both.
        press(NavigatorButton::Insert);
        if (istests()) {
            tests->choose("cbmodelandidbody", 0);
            tests->choose("cbprotocol", 0);
        }
    } else {
        // Without a given row, the command's own record is used, for example row 2, the third
        // record, for "edit".
        clickrow(row < 0 ? rowof(command) : row);
    }
    if (command == QLatin1String("delete")) {
        // The Ok answer is queued before Delete is pressed, because the question appears during
        // the press.
        dialogs().answer(DialogButton::Ok);
        press(NavigatorButton::Delete);
        return;
    }
    if (command == QLatin1String("edit"))
        press(NavigatorButton::Edit);
    if (istests()) {
        // The tests list returns here, so it never gets the `editgesture` below.
        tests->type(typededit(), text);
        tests->type("dbetestresults", QStringLiteral("p1|7:7"));
        return;
    }
    // Owners and testers need all four checked fields typed; the other windows take only the typed
    // edit.
    if (table == QLatin1String("owners") || table == QLatin1String("testers"))
        reference->typecheckedfields(text);
    else
        reference->type(typededit(), text);
    editgesture();
}

bool RecordWindowFixture::carryout(const QString &command) const
{
    if (command == QLatin1String("delete"))
        dialogs().answer(DialogButton::Yes);
    return click(buttonof(command));
}

const char *RecordWindowFixture::buttonof(const QString &command)
{
    // Any command other than "edit" or "add" maps to the delete button.
    return command == QLatin1String("edit") ? "btnediter" : command == QLatin1String("add") ? "btninsertion" : "btnsupprimer";
}

int RecordWindowFixture::rowof(const QString &command) const
{
    if (command == QLatin1String("add")) {
        // Counts back over appended rows to the first one. For example, with 6 records of which
        // the last 2 are appended, this returns 4: the new record sits after the 4 stored rows.
        int stored = rows().recordcount();
        while (stored > 0 && rows().isappended(stored - 1))
            --stored;
        return stored;
    }
    // Delete uses row 1 (the second test) on the tests list and row 2 (the third record)
    // elsewhere, and so do "edit" and other commands.
    return command == QLatin1String("delete") && istests() ? 1 : 2;
}

int RecordWindowFixture::idof(const QString &command) const
{
    // Ids are taken as one more than the grid row, so row 2 gives id 3.
    return command == QLatin1String("add") ? -1 : rowof(command) + 1;
}

const char *RecordWindowFixture::typededit() const
{
    if (istests())
        return "dbeplace";
    if (table == QLatin1String("protocols"))
        return "dbedescription";
    return table == QLatin1String("cameras") ? "dbeother" : "dbefirstname";
}

QString RecordWindowFixture::shown(const char *name) const
{
    const QWidget *edit = window().findChild<QWidget *>(QLatin1String(name));
    // Tries a memo, then a combo; anything else is read as a line edit.
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(edit))
        return memo->toPlainText();
    if (const auto *combo = qobject_cast<const QComboBox *>(edit))
        return combo->currentText();
    return qobject_cast<const QLineEdit *>(edit)->text();
}

void RecordWindowFixture::type(const char *name, const QString &text) const
{
    if (istests())
        tests->type(name, text);
    else
        reference->type(name, text);
}

void RecordWindowFixture::editgesture() const
{
    if (istests()) {
        // The tests list takes a mouse click on the edit as the gesture; a reference window takes
        // only a mouse release.
        QTest::mouseClick(tests->edit(typededit()), Qt::LeftButton);
        return;
    }
    reference->mouseup(typededit());
}

int RecordWindowFixture::currentid() const
{
    return istests() ? tests->window->getidtest() : reference->window->currentid();
}

bool RecordWindowFixture::pending() const
{
    return istests() ? tests->window->getpending() : reference->window->getpending();
}

bool RecordWindowFixture::refusedbylock(const QString &command, TShownatbox *atbox) const
{
    if (atbox)
        dialogs().whenshown([this, atbox] {
            *atbox = {grid()->model()->rowCount(), grid()->currentIndex().row(), currentid(), shown()};
        });
    // The scratch connection takes the write lock as the other user. If it cannot, the check fails
    // before any command runs.
    HeldTable holder(scratch(), table, TableLock::write);
    if (!holder.held())
        return false;
    const bool waited = waitedoncefortable(scratch(), sessionid(), [&] { return carryout(command); });
    // The expected box is message 235, then "1205" and a newline, then message 1380 for delete or
    // 1372 otherwise. `value()` on an empty list gives an empty string, which never equals this
    // text.
    const QString told = msgtext(235) + "1205\n" + msgtext(command == QLatin1String("delete") ? 1380 : 1372);
    return waited && dialogs().messages().value(dialogs().messages().size() - 1) == told;
}

QString RecordWindowFixture::keycolumn() const
{
    // "id" plus the table name without its last letter, for example "owners" gives "idowner" and
    // "cameras" gives "idcamera".
    return istests() ? QStringLiteral("Idtest") : QStringLiteral("id") + table.chopped(1);
}

QMap<int, QStringList> RecordWindowFixture::everyrow() const { return ::everyrow(scratch(), table); }

QMap<QString, QString> RecordWindowFixture::storedrow(int id) const
{
    QMap<QString, QString> row;
    QSqlQuery query(scratch().admin());
    // On a failed query or a missing row, the empty map is returned.
    if (!query.exec(QStringLiteral("SELECT * FROM %1 WHERE %2 = %3").arg(table, keycolumn()).arg(id)) || !query.next())
        return row;
    for (int column = 0; column < query.record().count(); ++column) {
        const QVariant value = query.value(column);
        // Lower-cased names let lookups such as "first_name" work whatever case the server
        // reports. Date-times are formatted the way `windowset` formats the tests list's date.
        row.insert(query.record().fieldName(column).toLower(),
                   value.metaType().id() == QMetaType::QDateTime
                       ? value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                       : value.toString());
    }
    return row;
}

QMap<QString, QString> RecordWindowFixture::typedcolumns(const QString &text) const
{
    // Mirrors `arm`: the same texts the same edits receive, so the result can be compared with
    // `storedrow`.
    if (istests())
        return {{"place", text}, {"testresult", "p1|7:7"}};
    if (table == QLatin1String("owners") || table == QLatin1String("testers"))
        return {{"first_name", text}, {"last_name", "Lee"}, {"town", "Rome"}, {"email", "ann@lee.org"}};
    return {{table == QLatin1String("protocols") ? "description" : "other", text}};
}

void RecordWindowFixture::windowset(QMap<QString, QString> &row) const
{
    if (istests()) {
        // The date is the moment the tests list holds, and the device is whatever its combo shows
        // at that time.
        row["date"] = testinfo->getthedate().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        row["testdevice"] = shown("cbtestdevice");
    } else if (table == QLatin1String("cameras") && row.value("make").isEmpty()) {
        row["make"] = QStringLiteral("0");
    }
}

bool RecordWindowFixture::commitchange(const QString &column, const QString &value, int id) const
{
    // Runs on the scratch connection, outside the window's session. The value is always quoted and
    // the id is always a number.
    return scratch().exec(
        QStringLiteral("UPDATE %1 SET %2 = '%3' WHERE %4 = %5").arg(table, column, value, keycolumn()).arg(id));
}

int RecordWindowFixture::count(const QString &condition) const
{
    return istests() ? tests->count(table, condition) : reference->count(table, condition);
}

ScriptedDialogs &RecordWindowFixture::dialogs() const { return istests() ? tests->dialogs : reference->dialogs; }

const ScratchDatabase &RecordWindowFixture::scratch() const { return istests() ? tests->scratch : reference->scratch; }

qlonglong RecordWindowFixture::sessionid() const { return istests() ? tests->sessionid() : reference->sessionid(); }

TDataModule1 &RecordWindowFixture::module() const { return istests() ? *tests->module : *reference->module; }

void addwindowrows(const QStringList &tables)
{
    // The mode is the outer loop, so tables {"owners","cameras"} with modes {0,1} give rows
    // "owners 0", "cameras 0", "owners 1", "cameras 1".
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("table");
    for (int mode : modes)
        for (const QString &table : tables)
            QTest::addRow("%s %d", qPrintable(table), mode) << mode << table;
}

QList<TOtherchange> untypedchanges()
{
    // Cameras appear twice; `untypedchange` returns the first match, lens_model.
    return {{"tests", "country", "Bretagne"},      {"owners", "telephone", "0299"},
            {"testers", "telephone", "0298"},      {"protocols", "name", "Renamed"},
            {"cameras", "lens_model", "Other lens"}, {"cameras", "idowner", "2"}};
}

TOtherchange untypedchange(const QString &table)
{
    for (const TOtherchange &change : untypedchanges())
        if (table == QLatin1String(change.table))
            return change;
    // For a table with no entry, the result is value-initialised, with all three pointers null.
    return {};
}
