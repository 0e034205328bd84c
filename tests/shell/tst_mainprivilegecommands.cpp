// File > Mysql > User privileges on Mirevolanta and List of mirevolanta users on the
// sandbox: each item opens the privilege window prepared for its kind; the host item
// on a server without mysql.host says so and opens nothing.

#include "dataaccess.h"
#include "grantrequest.h"
#include "mainform.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "scratchdatabase.h"
#include "scriptedmodal.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Runs a main-form command by its action's object name, the way every test here starts the
// program's commands.
void trigger(const QString &item) { Mainform->menuitem(item)->trigger(); }

// Reads the text of the form's line edit with that object name, so the test can capture what the
// window was prepared with before it closes.
QString text(QDialog &form, const QString &name) { return form.findChild<QLineEdit *>(name)->text(); }

// The program connected as the admin through Database > Connection.
class PrivilegeProgram {
public:
    // The scratch database is named first, so the ini written next points the program at it with
    // the admin's own user and password. The connection command then runs, and dialogs shown while
    // connecting are dropped so each test sees only its own messages. ready records whether
    // connecting left serverstate at "1".
    explicit PrivilegeProgram(const SandboxAccount &server) : scratch(server, QStringLiteral("mirevolantai21"))
    {
        program.writesandboxini(server, scratch.name(), server.user, server.password);
        program.start();
        trigger("mnuconnection");
        program.dialogs.clear();
        ready = serverstate == "1";
    }
    // Declared before program, so it is built first (the constructor body reads its name) and
    // destroyed after the program that uses it.
    ScratchDatabase scratch;
    MainWindowFixture program;
    bool ready = false;
};

} // namespace

class TestMainPrivilegeCommands : public QObject {
    Q_OBJECT
private slots:
    void opens_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("inputs");  // user, host, database as shown
        QTest::addColumn<QString>("table");
        // The user, db and tables items show the same user and host, and only the user item shows
        // the Mysql database. Only the tables item moves granttable, to "tests". The users list
        // leaves user and host empty.
        QTest::newRow("Mysql user") << "mnumysqluserpriv" << "user"
                                    << QStringList{"mirevolanta_user", "localhost", "Mysql"} << "before";
        QTest::newRow("Mysql DB") << "mnumysqldbpriv" << "db"
                                  << QStringList{"mirevolanta_user", "localhost", "mirevolanta"} << "before";
        QTest::newRow("Mysql Tables") << "mnumysqltablepriv" << "tables"
                                      << QStringList{"mirevolanta_user", "localhost", "mirevolanta"} << "tests";
        QTest::newRow("List of mirevolanta users") << "mnuqueryusers" << "revdbquery"
                                                   << QStringList{"", "", "mirevolanta"} << "before";
    }
    void opens()
    {
        QFETCH(QString, item);
        QFETCH(QString, mode);
        QFETCH(QStringList, inputs);
        QFETCH(QString, table);
        REQUIRE_SANDBOX(server);
        PrivilegeProgram program(server);
        QVERIFY(program.ready);
        QVERIFY(Mainform->menuitem(item)->isEnabled());
        // Preset so each row can tell whether the command set the table or left it alone.
        granttable = QStringLiteral("before");
        ScriptedModal modal;
        QStringList shown;
        QWidget *owner = nullptr;
        // Runs when the modal form opens. It records the form's parent and the three edits as the
        // command filled them, then clicks Close, which the leftopen count below relies on.
        modal.then([&](QDialog &form) {
            owner = form.parentWidget();
            shown = QStringList{text(form, "useredt"), text(form, "hostedt"), text(form, "dbedt")};
            QTest::mouseClick(form.findChild<QPushButton *>("closebtn"), Qt::LeftButton);
        });
        trigger(item);
        QCOMPARE(modal.shown, 1);
        QCOMPARE(modal.leftopen, 0);
        QCOMPARE(grantmode, mode);
        QCOMPARE(shown, inputs);
        QCOMPARE(granttable, table);
        QCOMPARE(owner, Mainform);
        QCOMPARE(program.program.dialogs.messages(), QStringList());
        // Once deferred deletions are delivered, the global form pointer must be null again, so
        // the closed form does not linger.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(grantrequestfrm, nullptr);
    }

    // MariaDB has no mysql.host.
    void hosttable()
    {
        REQUIRE_SANDBOX(server);
        PrivilegeProgram program(server);
        QVERIFY(program.ready);
        QVERIFY(Mainform->menuitem("mnumysqlhostpriv")->isEnabled());
        ScriptedModal modal;
        trigger("mnumysqlhostpriv");
        // No form opens at all; the only output is one catalog message.
        QCOMPARE(modal.shown, 0);
        QCOMPARE(program.program.dialogs.messages(), QStringList{msgtext(1318)});
    }
};

QTEST_MAIN(TestMainPrivilegeCommands)
#include "tst_mainprivilegecommands.moc"
