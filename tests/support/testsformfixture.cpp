/*
 * Builds the tests list window on a scratch database and takes it down again. The constructor
 * resets the globals of the list and of the protocol form, moves into a temporary folder and
 * writes the devices file there. It then sets the settings and colours, copies the shipped SQLite
 * store into place and opens it through a new data module. prepare() creates, fills and connects
 * the tables and records the scratch name as the current database, and open() makes the window.
 * The widget helpers find children of the window by object name, so they need open() first.
 */
#include "testsformfixture.h"

#include "mainresultcolors.h"
#include "mainsettings.h"
#include "maintestrecords.h"
#include "protocolformfixture.h"
#include "sqliteaccess.h"
#include "typedkeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QtTest>

void resettestsformstate()
{
    // Gives each unit global of the tests list a fixed starting value. Both the constructor and
    // the destructor call it, so no test inherits another test's values.
    testsform::editmode = 0;
    testsform::transactional = false;
    testsform::keepresult = false;
    testsform::onlinemode = false;
    testsform::testsformready = false;
    testsform::resultbefore.clear();
    testsform::devicefound = false;
    testsform::testerfound = false;
}

TestsFormFixture::TestsFormFixture(const SandboxAccount &account, int mysqlmode)
    : DataModuleFixture(account, mysqlmode, QStringLiteral("mvtl")), previousfolder(QDir::currentPath())
{
    resettestsformstate();
    resetprotocolformstate();
    QDir::setCurrent(runfolder.path());
    // A title line, a "--" line and three devices. The second device, "dev b", differs from
    // fixturedevice only in case.
    writedevices("** test devices **\n--\nDev A\ndev b\nDev C\n");
    settings.place = fixtureplace;
    settings.device = fixturedevice;
    settings.tester = fixturetester;
    settings.language = QStringLiteral("en");
    settings.tolerance = 2.5f;
    settings.interpretation = 1;
    currentlanguage = QStringLiteral("en");
    // Each colour is made for its index, then given its own default colour.
    colorinrange = new Tinterpretcolor(0);
    coloralert = new Tinterpretcolor(1);
    colorproblem = new Tinterpretcolor(2);
    for (Tinterpretcolor *colour : {colorinrange, coloralert, colorproblem})
        colour->setall(colour->defaultcolor());
    const QString shipped = QStringLiteral(MIREVOLANTA_BUILT_RESOURCES "/dbmirevolanta.sqlite");
    QFile::copy(shipped, TDataModule2::databasefilepath());
    // Makes the copy readable and writable by its owner, whatever mode the shipped file carried
    // into it.
    QFile::setPermissions(TDataModule2::databasefilepath(), QFile::ReadOwner | QFile::WriteOwner);
    DataModule2 = new TDataModule2;
    // sqliteinuse is set only when opensqlitedb returns 0.
    sqliteinuse = DataModule2->opensqlitedb() == 0;
    renewtestinfo();
}

TestsFormFixture::~TestsFormFixture()
{
    // The window is destroyed first, before testinfo, the protocol state and the colours are freed
    // and cleared.
    window.reset();
    freetestinfo();
    resetprotocolformstate();
    sqliteinuse = false;
    // Pointers to the globals, so each colour is deleted and its global set to null in place.
    for (Tinterpretcolor **colour : {&colorinrange, &coloralert, &colorproblem}) {
        delete *colour;
        *colour = nullptr;
    }
    currentdatabase.clear();
    currentlanguage = QStringLiteral("fr");
    resettestsformstate();
    QDir::setCurrent(previousfolder);
}

bool TestsFormFixture::prepare(TTableEngine engine)
{
    // Stops at the first failed step, so the binding and the table search never run on tables that
    // were not made or connected.
    if (!createtables(engine) || !filltables() || !connect())
        return false;
    // Queries are bound before findtables, which reads "show tables" on the connection just made.
    module->bindqueries();  // as the main window does after each connection
    findtables();
    currentdatabase = scratch.name();
    return true;
}

void TestsFormFixture::findtables()
{
    int count1 = 0;
    int count2 = 0;
    // tablespresent is reset to one empty entry per table name before checktables fills it. The
    // two counts are not used afterwards.
    tablespresent = QStringList(tablenames.size(), QString());
    module->checktables(showtables(), count1, count2);
}

// A static member: every entry of the scope's rights flags becomes true.
void TestsFormFixture::grant(TRightsScope scope) { rightsflags[scope].fill(true); }

Ttestform &TestsFormFixture::open()
{
    window = std::make_unique<Ttestform>();
    window->initform(1);
    window->show();
    window->activateWindow();
    // A window that never becomes active only gives a warning; the test goes on and fails, if at
    // all, in its own checks.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the window did not become active");
    return *window;
}

void TestsFormFixture::writedevices(const QByteArray &content)
{
    // A relative path, so the file lives in the current directory, which is the run folder after
    // construction.
    QFile::remove(QStringLiteral("test-devices.mvx"));
    if (content == "<no file>")
        return;
    QFile file(QStringLiteral("test-devices.mvx"));
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QLineEdit *TestsFormFixture::edit(const char *name) const { return window->findChild<QLineEdit *>(QLatin1String(name)); }

QComboBox *TestsFormFixture::combo(const char *name) const { return window->findChild<QComboBox *>(QLatin1String(name)); }

QCheckBox *TestsFormFixture::checkbox(const char *name) const
{
    return window->findChild<QCheckBox *>(QLatin1String(name));
}

QPushButton *TestsFormFixture::button(const char *name) const
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

QStringList TestsFormFixture::enabledbuttons() const
{
    QStringList names;
    // Only the buttons under the gpbcommands group box count, in the order findChildren returns
    // them.
    for (QPushButton *command : window->findChild<QGroupBox *>("gpbcommands")->findChildren<QPushButton *>())
        if (command->isEnabled())
            names << command->objectName();
    return names;
}

bool TestsFormFixture::navigatorshows(mv::NavigatorButton which) const
{
    return window->findChild<mv::DbNavigator *>("DBNavigator")->isbuttonvisible(which);
}

void TestsFormFixture::press(mv::NavigatorButton which) const
{
    QTest::mouseClick(window->findChild<mv::DbNavigator *>("DBNavigator")->button(which), Qt::LeftButton);
}

bool TestsFormFixture::editresult(const QString &result) const
{
    press(mv::NavigatorButton::Edit);
    type("dbetestresults", result);
    return click("btnediter");
}

bool TestsFormFixture::click(const char *name) const
{
    QPushButton *command = button(name);
    // A missing or disabled button gives false without a click, so a test can assert that the
    // button was usable.
    if (!command || !command->isEnabled())
        return false;
    QTest::mouseClick(command, Qt::LeftButton);
    return true;
}

QTableView *TestsFormFixture::grid() const { return window->findChild<QTableView *>("dbgtests"); }

void TestsFormFixture::clickrow(int row) const
{
    // Clicks the centre of the row's cell in column 1, in viewport coordinates.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                      grid()->visualRect(grid()->model()->index(row, 1)).center());
}

void TestsFormFixture::type(const char *name, const QString &text) const
{
    QLineEdit *target = edit(name);
    target->setFocus();
    // Selecting all and pressing Delete empties the edit through key events; then the text is
    // typed key by key.
    target->selectAll();
    QTest::keyClick(target, Qt::Key_Delete);
    typekeys(target, text);
}

void TestsFormFixture::choose(const char *name, int item) const
{
    QComboBox *box = combo(name);
    box->setCurrentIndex(item);
    // setCurrentIndex alone does not emit activated, the signal a user's choice emits. It is
    // emitted by hand so that the window's handler runs.
    emit box->activated(item);
}

QStringList TestsFormFixture::row(int id, const QStringList &columns) const
{
    QSqlQuery query(scratch.admin());
    QStringList values;
    // The column names go into the statement text as given. A failed query or a missing row gives
    // an empty list.
    if (!query.exec(QStringLiteral("SELECT %1 FROM tests WHERE Idtest = %2").arg(columns.join(',')).arg(id))
        || !query.next())
        return values;
    for (int column = 0; column < columns.size(); ++column)
        values << query.value(column).toString();
    return values;
}

int TestsFormFixture::lastid() const
{
    QSqlQuery query(scratch.admin());
    // -1 when the query fails. On an empty table max gives NULL, which toInt reads as 0.
    if (!query.exec(QStringLiteral("SELECT max(Idtest) FROM tests")) || !query.next())
        return -1;
    return query.value(0).toInt();
}
