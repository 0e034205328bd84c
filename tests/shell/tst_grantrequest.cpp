// The privilege window: what each request kind enables when it opens and when chosen
// in the list, the blocks its requests append on the sandbox, the account given as
// "'user'@'host'", the users of a database pattern with the program's rights left
// alone, and the help text of each kind.

#include "btnhelp.h"
#include "dataaccess.h"
#include "formtyping.h"
#include "grantedaccount.h"
#include "grantrequest.h"
#include "mainform.h"
#include "mainstate.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "scriptedmodal.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextEdit>
#include <QtTest>

namespace {

// %1 takes the request kind, and the parameters follow in host, db, user, table order, as block
// joins them.
const QString requesthead = QStringLiteral("Request on %1 with parameters (respect. host, db, user, table) : ");
// Shown after "requested by" in every result line; ConnectedWindow stores it in serveraccount so
// the memo matches.
const QString connectedaccount = QStringLiteral("mvadmin@localhost");

// The window opened for a request kind, freed at the end when it did not free itself.
class GrantWindow {
public:
    // grantmode is set before the form is built; the opening test shows the enabled inputs and
    // list row follow the mode.
    GrantWindow(const QString &mode, QWidget *owner = nullptr)
    {
        grantmode = mode;
        window = new Tgrantrequestfrm(owner);
        window->show();
    }
    // window is a QPointer, so if the form already freed itself (see closing) data() is null and
    // the delete does nothing.
    ~GrantWindow() { delete window.data(); }

    // Looks the child up by object name and type, and gives null if there is no such child.
    template <class Control> Control *control(const QString &name) const
    {
        return window->findChild<Control *>(name);
    }
    QLineEdit *edit(const QString &name) const { return control<QLineEdit>(name); }
    // Inputs and their labels as "u", "h", "d", "t" when enabled, "-" when not.
    QString enabledinputs() const
    {
        // Label and edit names in the same user, host, db, table order as the letters.
        const QStringList pairs[] = {{"userlbl", "useredt"}, {"hostlbl", "hostedt"}, {"dblbl", "dbedt"},
                                     {"tabllbl", "tabledt"}};
        const char letters[] = "uhdt";
        QString shown;
        for (int i = 0; i < 4; ++i) {
            const bool label = control<QLabel>(pairs[i][0])->isEnabled();
            const bool edit = control<QLineEdit>(pairs[i][1])->isEnabled();
            // '?' marks a label whose state differs from its edit's, so any such mismatch fails
            // the comparison; user and host enabled alone give "uh--".
            shown += label != edit ? QLatin1Char('?') : edit ? QLatin1Char(letters[i]) : QLatin1Char('-');
        }
        return shown;
    }
    // Setting the row runs the form's list handling, which updates grantmode, checkedfields,
    // grantlistindex and the send button.
    void choose(int position) { control<QListWidget>("ListBox1")->setCurrentRow(position); }
    void type(const QString &name, const QString &text) { typeinto(*window, name, text); }
    void send() { press(*window, "sendbtn"); }
    QString memo() const { return control<QTextEdit>("RichMemo1")->toPlainText(); }

    QPointer<Tgrantrequestfrm> window;
};

// Reads the global checkedfields, four flags in user, host, db, table order, as letters or "-".
QString fieldsshown()
{
    QString shown;
    const char letters[] = "uhdt";
    for (int field = 0; field < 4; ++field)
        shown += checkedfields[field] ? QLatin1Char(letters[field]) : QLatin1Char('-');
    return shown;
}

// One block as the memo shows it.
QString block(const QString &mode, const QStringList &parameters, const QString &extra, const QString &answer)
{
    // For block("user", {"%", "", user, ""}, "", answer) this gives "Request on user with
    // parameters (respect. host, db, user, table) : %, , user, " then an empty extra line, the
    // "Result (requested by : mvadmin@localhost)" line and the answer.
    return requesthead.arg(mode) + parameters.join(", ") + "\n" + extra + "\nResult (requested by : "
           + connectedaccount + ")\n" + answer;
}

// Answer for an account granted SELECT on *.*: usage and select yes, the other privileges no.
const QString selectonly = QStringLiteral("usage : yes\nselect :yes\nupdate :no\ninsert :no\ncreate :no\ndelete :no");

// Accounts the privilege window can name: no "_" in them.
// The program connected as the admin to a scratch database of its own; the reader
// account may select everything.
class ConnectedWindow {
public:
    // scratch must be declared before reader because reader is built from it. connected is true
    // only when the program starts as the admin on the scratch database and the SELECT grant on
    // *.* succeeds.
    explicit ConnectedWindow(const SandboxAccount &server)
        : scratch(server, QStringLiteral("mirevolantai21")),
          reader(scratch, QStringLiteral("pw-i21-reader"), ScratchDatabase::plainname("mvi"))
    {
        connected = program.startconnected(server, scratch.name(), server.user, server.password)
                    && reader.grant(QStringLiteral("SELECT"), QStringLiteral("*.*"));
        serveraccount = connectedaccount;
    }
    MainWindowFixture program;
    ScratchDatabase scratch;
    ScratchAccount reader;
    bool connected = false;
};

// Inside a test function: the connected program (skipped, or failing under CI, without
// the sandbox).
#define CONNECTED_WINDOW(connected)          \
    REQUIRE_SANDBOX(connected##server);      \
    ConnectedWindow connected(connected##server); \
    QVERIFY(connected.connected)

} // namespace

class TestGrantRequest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, resetting the globals the window reads and writes so one
    // row's choices do not carry into the next.
    void init()
    {
        grantuser = QStringLiteral("mirevolanta_user");
        granthost = QStringLiteral("localhost");
        grantdb = QStringLiteral("mirevolanta");
        granttable = QStringLiteral("tests");
        grantlistindex = 0;
        userhashost = false;
    }

    // In user mode the db input shows "Mysql". revdbquery enables only db, but it selects the same
    // row 2 as db and checks the same user, host, db fields.
    void opening_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("dbtext");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("fields");
        QTest::newRow("user") << "user" << "uh--" << "Mysql" << 0 << "uh--";
        QTest::newRow("host") << "host" << "-hd-" << "mirevolanta" << 1 << "-hd-";
        QTest::newRow("db") << "db" << "uhd-" << "mirevolanta" << 2 << "uhd-";
        QTest::newRow("tables") << "tables" << "uhdt" << "mirevolanta" << 3 << "uhdt";
        QTest::newRow("revdbquery") << "revdbquery" << "--d-" << "mirevolanta" << 2 << "uhd-";
    }
    void opening()
    {
        QFETCH(QString, mode);
        QFETCH(QString, inputs);
        QFETCH(QString, dbtext);
        QFETCH(int, position);
        QFETCH(QString, fields);
        const GrantWindow window(mode);
        QCOMPARE(window.window->windowTitle(), msgtext(1316));
        QCOMPARE(window.enabledinputs(), inputs);
        QCOMPARE(window.edit("useredt")->text(), grantuser);
        QCOMPARE(window.edit("hostedt")->text(), granthost);
        QCOMPARE(window.edit("dbedt")->text(), dbtext);
        QCOMPARE(window.edit("tabledt")->text(), QString());
        QCOMPARE(window.control<QListWidget>("ListBox1")->currentRow(), position);
        QCOMPARE(grantlistindex, position);
        QCOMPARE(fieldsshown(), fields);
        QCOMPARE(grantmode, mode);
        QVERIFY(window.control<QPushButton>("sendbtn")->isEnabled());
    }

    // Opened for the users of a pattern (list at DB), then a kind chosen.
    void choosing_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<bool>("send");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("fields");
        QTest::newRow("USER") << 0 << "uh--" << true << "user" << "uh--";
        QTest::newRow("HOST") << 1 << "uh--" << false << "host" << "-hd-";
        QTest::newRow("DB again: nothing changes") << 2 << "--d-" << true << "revdbquery" << "uhd-";
        QTest::newRow("TABLES_PRIV") << 3 << "uhdt" << true << "tables" << "uhdt";
    }
    void choosing()
    {
        QFETCH(int, position);
        QFETCH(QString, inputs);
        QFETCH(bool, send);
        QFETCH(QString, mode);
        QFETCH(QString, fields);
        GrantWindow window("revdbquery");
        window.choose(position);
        QCOMPARE(window.enabledinputs(), inputs);
        QCOMPARE(window.control<QPushButton>("sendbtn")->isEnabled(), send);
        QCOMPARE(grantmode, mode);
        QCOMPARE(fieldsshown(), fields);
        QCOMPARE(grantlistindex, position);
    }

    // Choosing host disables send, and going back to user enables it again and restores the user
    // mode.
    void hostthenuser()
    {
        GrantWindow window("user");
        window.choose(1);
        QVERIFY(!window.control<QPushButton>("sendbtn")->isEnabled());
        window.choose(0);
        QVERIFY(window.control<QPushButton>("sendbtn")->isEnabled());
        QCOMPARE(grantmode, QString("user"));
    }

    // Two requests on an account of its own: the second block below the first.
    void userrequests()
    {
        // Both requests go to the same memo, the second block following the first after a newline;
        // the "x" account does not exist and answers "usage : no" only.
        CONNECTED_WINDOW(connected);
        const ScratchAccount &account = connected.reader;
        ScriptedDialogs &dialogs = connected.program.dialogs;
        GrantWindow window("user", Mainform);
        window.type("useredt", account.user);
        window.type("hostedt", "%");
        window.send();
        // Host "%" and the user typed, with db and table empty.
        const QString first = block("user", {"%", "", account.user, ""}, "", selectonly);
        QCOMPARE(window.memo(), first);
        window.type("useredt", account.user + "x");
        window.send();
        QCOMPARE(window.memo(), first + "\n" + block("user", {"%", "", account.user + "x", ""}, "", "usage : no\n"));
        QCOMPARE(dialogs.messages(), QStringList());
    }

    // A refused user name: the request runs with nothing and shows it.
    void faileduser()
    {
        CONNECTED_WINDOW(connected);
        GrantWindow window("user", Mainform);
        // "b%b" is refused with message 1319, and the request still runs with all four parameters
        // empty.
        window.type("useredt", "b%b");
        window.send();
        QCOMPARE(connected.program.dialogs.messages(), QStringList{msgtext(1319)});
        QCOMPARE(window.memo(), block("user", {"", "", "", ""}, "", "usage : no\n"));
    }

    // "'user'@'host'" with the host input empty looks the account up by its parts.
    void quoteduser()
    {
        CONNECTED_WINDOW(connected);
        const ScratchAccount &account = connected.reader;
        GrantWindow window("user", Mainform);
        // With the host input empty, the quoted form is split into user and host "%", giving the
        // same block as typing them apart.
        window.type("useredt", "'" + account.user + "'@'%'");
        window.type("hostedt", "");
        window.send();
        QCOMPARE(window.memo(), block("user", {"%", "", account.user, ""}, "", selectonly));
        QCOMPARE(connected.program.dialogs.messages(), QStringList());
    }

    // This server has no mysql.host: the answer is empty, the extra line is there.
    void hostrequest()
    {
        CONNECTED_WINDOW(connected);
        GrantWindow window("host", Mainform);
        window.type("hostedt", "%");
        window.type("dbedt", "mirevolanta");
        window.send();
        // The extra line holds message 1326, and the result line is followed by an empty answer.
        QCOMPARE(window.memo(), block("host", {"%", "mirevolanta", "", ""}, msgtext(1326), ""));
    }

    // A database of its own without "_", whose tests table the account may read and empty.
    void tablerequest()
    {
        CONNECTED_WINDOW(connected);
        const QString db = ScratchDatabase::plainname("mirevolantai21");
        // The guard is set before the database is created so that it is dropped on any exit,
        // including a failed QVERIFY.
        const auto drop = qScopeGuard([&] { connected.scratch.exec("DROP DATABASE IF EXISTS `" + db + "`"); });
        QVERIFY(connected.scratch.exec("CREATE DATABASE `" + db + "`"));
        QVERIFY(connected.scratch.exec("CREATE TABLE `" + db + "`.tests (id INT)"));
        ScratchAccount account(connected.scratch, "pw-i21-table", ScratchDatabase::plainname("mvi"));
        // The granted privileges come back as one "TABLE PRIV" answer listing select and delete as
        // yes.
        QVERIFY(account.grant("SELECT, DELETE", "`" + db + "`.tests"));
        GrantWindow window("tables", Mainform);
        window.type("useredt", account.user);
        window.type("hostedt", "%");
        window.type("dbedt", db);
        window.type("tabledt", "tests");
        window.send();
        QCOMPARE(connected.program.dialogs.messages(), QStringList());
        QCOMPARE(window.memo(), block("tables", {"%", db, account.user, "tests"}, "",
                                      "TABLE PRIV : select :yes\ndelete :yes"));
    }

    // The users holding rights on databases like the pattern; the program's own rights
    // flags stay those of its connection.
    void usersofapattern()
    {
        CONNECTED_WINDOW(connected);
        ScratchAccount first(connected.scratch, "pw-i21-users-1", ScratchDatabase::plainname("mvi"));
        ScratchAccount second(connected.scratch, "pw-i21-users-2", ScratchDatabase::plainname("mvi"));
        QVERIFY(grantobjects(first, connected.scratch, {"SELECT|`db`.*"}));
        QVERIFY(grantobjects(second, connected.scratch, {"UPDATE|`db`.*"}));
        // Known flags are set and saved, so the comparison after sending shows the revdbquery
        // request left the program's own rights untouched.
        rightsflags = {};
        rightsflags[rightsglobal] = {true, false, true, false};
        rightsflags[rightsowners][rightdelete] = true;
        const auto before = rightsflags;
        // The scratch name, with no wildcards, is the pattern, so exactly the two accounts granted
        // on it are listed.
        grantdb = connected.scratch.name();
        GrantWindow window("revdbquery", Mainform);
        window.send();
        QVERIFY(rightsflags == before);
        // The first three lines are the head with only db filled, the empty extra line and the
        // result line; each later line is "user ; host", sorted because the row order is not
        // fixed.
        QStringList lines = window.memo().split('\n');
        QCOMPARE(lines.mid(0, 3), (QStringList{requesthead.arg("revdbquery") + ", " + grantdb + ", , ", "",
                                               "Result (requested by : " + connectedaccount + ")"}));
        QStringList users = lines.mid(3);
        users.sort();
        QStringList expected{first.user + " ; %", second.user + " ; %"};
        expected.sort();
        QCOMPARE(users, expected);
    }

    void help_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");
        QTest::newRow("user") << "user"
                              << "The only fields used as where clause are user and host (user table) : only exact "
                                 "matches can be listed (equal operator)";
        QTest::newRow("db") << "db"
                            << "The only fields used as where clause are user and host and db (db table) : only exact "
                               "matches can be listed (equal operator)";
        QTest::newRow("host") << "host"
                              << "The only fields used as where clause are db and host (host table) : only exact "
                                 "matches can be listed (equal operator)";
        QTest::newRow("tables") << "tables"
                                << "The only fields used as where clause are user and host and db and table_name "
                                   "(table_priv table) : only exact matches can be listed (equal operator)";
        QTest::newRow("revdbquery")
            << "revdbquery"
            << "The only field used as where clause is db (db table) : use wildcards \"%\" and \"_\" in order to "
               "list more results or no wildcards for exact matches (like operator)";
    }
    void help()
    {
        QFETCH(QString, mode);
        QFETCH(QString, text);
        GrantWindow window(mode);
        ScriptedModal modal;
        QString shown;
        QPointer<QDialog> helpwindow;
        // Runs when the help dialog opens modally: it keeps a guarded pointer, reads the text and
        // presses close, so the click below returns.
        modal.then([&](QDialog &dialog) {
            helpwindow = &dialog;
            shown = dialog.findChild<QTextEdit *>("RichMemo1")->toPlainText();
            QTest::mouseClick(dialog.findChild<QPushButton *>("btnclose"), Qt::LeftButton);
        });
        QTest::mouseClick(window.control<QPushButton>("btnhelp"), Qt::LeftButton);
        // One dialog was shown and none is still open after the click.
        QCOMPARE(modal.shown, 1);
        QCOMPARE(modal.leftopen, 0);
        QCOMPARE(shown, text);
        // Processing deferred deletions must null helpwindow, which shows the help dialog freed
        // itself on close.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(helpwindow.isNull());
    }

    // Closing frees the window.
    void closing()
    {
        // While it is open, the global grantrequestfrm points at this window.
        GrantWindow window("db");
        QCOMPARE(grantrequestfrm, window.window.data());
        QTest::mouseClick(window.control<QPushButton>("closebtn"), Qt::LeftButton);
        // The close button hides the window at once. Deleting it waits for the deferred deletion,
        // which also clears the global, so the GrantWindow destructor then deletes nothing.
        QVERIFY(!window.window->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.window.isNull());
        QCOMPARE(grantrequestfrm, nullptr);
    }
};

QTEST_MAIN(TestGrantRequest)
#include "tst_grantrequest.moc"
