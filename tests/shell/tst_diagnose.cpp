// The diagnostic window on the running program in a temporary run folder: the rows of
// the files and drivers, the MySQL rows against the sandbox in both version modes, the
// state a connection of its own leaves, the report and the window's life.

#include "closedport.h"
#include "colourmemo.h"
#include "dataaccess.h"
#include "datamodulefixture.h"
#include "diagnose.h"
#include "diagnoserows.h"
#include "mainform.h"
#include "mainstates.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"
#include "programtables.h"
#include "scratchdatabase.h"
#include "scriptedmodal.h"
#include "sqlitefile.h"
#include "sqliteaccess.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

// The table menu items that must be enabled once the diagnostic has connected.
const QStringList tableitems{"mnutesters", "mnuowners", "mnutests", "mnuprotocoles", "mnucameras"};

// The window as the Help menu makes it, shown without a modal loop; the main window
// owns it.
TdiagnoseForm &openform()
{
    // Parented to the main window, which deletes it; show rather than a modal loop lets the test
    // go on and press the buttons itself.
    auto *form = new TdiagnoseForm(Mainform);
    form->show();
    return *form;
}

// Starts a diagnostic run by clicking btndodiag, as a user would.
void run(TdiagnoseForm &form) { QTest::mouseClick(form.findChild<QPushButton *>("btndodiag"), Qt::LeftButton); }

TdiagnoseForm &openandrun()
{
    TdiagnoseForm &form = openform();
    run(form);
    return form;
}

// findChild returns null for an unknown name, and the callers dereference the result without a
// check.
QCheckBox *box(const TdiagnoseForm &form, const QString &name) { return form.findChild<QCheckBox *>(name); }

QString note(const TdiagnoseForm &form, const QString &name) { return form.findChild<QLabel *>(name)->text(); }

// A group's boxes in row order: x ticked, o unticked, - grayed; a disabled box in
// capitals, # when grayed.
QString boxes(const TdiagnoseForm &form, int group)
{
    QString pattern;
    for (int row = group * rowspergroup; row < (group + 1) * rowspergroup; ++row) {
        const QCheckBox *shown = box(form, diagrownames[row].box);
        const QChar state = shown->checkState() == Qt::Checked     ? 'x'
                            : shown->checkState() == Qt::Unchecked ? 'o'
                                                                   : '-';
        pattern += shown->isEnabled() ? state : state == '-' ? QChar('#') : state.toUpper();
    }
    return pattern;
}

const mv::ColourMemo &report(const TdiagnoseForm &form) { return *form.findChild<mv::ColourMemo *>("RichMemo1"); }

// Reads every line of the report memo, so a whole report can be compared before and after an
// action.
QStringList memolines(const TdiagnoseForm &form)
{
    QStringList lines;
    for (int line = 0; line < report(form).linecount(); ++line)
        lines << report(form).linetext(line);
    return lines;
}

// Text of one status bar panel of the main window.
QString panel(int number) { return Mainform->statuspanels().paneltext(number); }

bool enabled(const QString &item) { return Mainform->menuitem(item)->isEnabled(); }

QStringList enableditems(const QStringList &items)
{
    QStringList found;
    for (const QString &item : items)
        if (enabled(item))
            found << item;
    return found;
}

// Joins the lines with "\n" and ends the file with a newline.
QString protocolfile(const QStringList &lines) { return lines.join('\n') + '\n'; }

// The ten protocol names; the protocolnames rows add to, repeat or drop names from this list.
const QStringList tennames{"Standard limit 300", "Standard limit 500", "Standard limit 1000",
                           "Standard limit 1000 & supra 2 sec.", "pre-Apex limit 300", "pre-Apex limit 1250",
                           "Standard super-extended", "Standard extended", "pre-Apex type Fed-1, Leica II",
                           "pre-Apex super-extended"};
// The two header lines that come before the separator in a protocol file.
const QStringList header{"** the ten protocols", "** in protocol order"};
const QString separator = QStringLiteral("-----");

// A scratch database holding the program's tables and the ten protocols, and a main
// window started on settings for it in the version mode, not connected yet.
class SandboxProgram {
public:
    // The tables are created in the scratch database and the settings written before start, so the
    // program opens on a database that is already complete; made records whether the tables were
    // created.
    SandboxProgram(const SandboxAccount &server, const QString &version, const QString &password)
        : scratch(server, QStringLiteral("mirevolanta"))
    {
        made = createtables(scratch, programtables);
        program.writesandboxini(server, scratch.name(), server.user, password, version);
        program.start();
    }
    ScratchDatabase scratch;
    MainWindowFixture program;
    bool made = false;
};

} // namespace

class TestDiagnose : public QObject {
    Q_OBJECT
private slots:
    // Only date=151019 under [Revision] ticks the box; section and key names match in any case,
    // and a missing file or key leaves it unticked.
    void inirow_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<Qt::CheckState>("state");
        QTest::newRow("revision 151019") << QByteArray("[Revision]\ndate=151019\n") << Qt::Checked;
        QTest::newRow("another revision") << QByteArray("[Revision]\ndate=151018\n") << Qt::Unchecked;
        QTest::newRow("no date key") << QByteArray("[Revision]\nversion=151019\n") << Qt::Unchecked;
        QTest::newRow("keys in another case") << QByteArray("[revision]\nDATE=151019\n") << Qt::Checked;
        QTest::newRow("no file") << QByteArray() << Qt::Unchecked;
    }
    void inirow()
    {
        QFETCH(QByteArray, ini);
        QFETCH(Qt::CheckState, state);
        MainWindowFixture fixture;
        // An empty row writes no file, so the program starts without one.
        if (!ini.isEmpty())
            fixture.writefile("mirevolanta.ini", ini);
        fixture.start();
        const QByteArray before = fixture.filecontent("mirevolanta.ini");
        const TdiagnoseForm &form = openandrun();
        QCOMPARE(box(form, "Cbb0")->checkState(), state);
        // The diagnostic reads the ini but must leave its content exactly as it was.
        QCOMPARE(fixture.filecontent("mirevolanta.ini"), before);
    }

    // One template leaves the box grayed.
    void templaterow_data()
    {
        // One template of the two leaves the box partly checked, drawn as '-'; both tick it;
        // Label2n counts them as "n/2".
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("states");  // row 1.3
        QTest::addColumn<QString>("count");
        QTest::newRow("none") << QStringList{} << "o" << "0/2";
        QTest::newRow("the plain one") << QStringList{"mirevolanta_report.lrf"} << "-" << "1/2";
        QTest::newRow("the one with a chart") << QStringList{"mirevolanta_report_wgr.lrf"} << "-" << "1/2";
        QTest::newRow("both") << QStringList{"mirevolanta_report.lrf", "mirevolanta_report_wgr.lrf"} << "x"
                              << "2/2";
    }
    void templaterow()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, states);
        QFETCH(QString, count);
        MainWindowFixture fixture;
        fixture.start();
        for (const QString &file : files)
            fixture.writefile(file, "<template/>");
        const TdiagnoseForm &form = openandrun();
        QCOMPARE(boxes(form, 0).mid(rowtemplates, 1), states);
        QCOMPARE(note(form, "Label2n"), count);
    }

    // Row 1.5 is ticked only when all four files are there: the other three alone give 3/3 in
    // Label5n yet leave it unticked.
    void cataloguerows_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("states");  // rows 1.4 and 1.5
        QTest::addColumn<QString>("others");
        QTest::newRow("all four") << QStringList{"protocoles.mvx", "cameras.mvx", "testers.mvx", "test-devices.mvx"}
                                  << "xx" << "3/3";
        QTest::newRow("protocols and cameras") << QStringList{"protocoles.mvx", "cameras.mvx"} << "xo" << "1/3";
        QTest::newRow("the other three only") << QStringList{"cameras.mvx", "testers.mvx", "test-devices.mvx"}
                                              << "oo" << "3/3";
        QTest::newRow("none") << QStringList{} << "oo" << "0/3";
    }
    void cataloguerows()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, states);
        QFETCH(QString, others);
        MainWindowFixture fixture;
        fixture.start();
        // Every file gets the same small content, so only the presence of each file decides the
        // rows.
        for (const QString &file : files)
            fixture.writefile(file, "**\n--\nentry\n");
        const TdiagnoseForm &form = openandrun();
        QCOMPARE(boxes(form, 0).mid(rowprotocolfile, 2), states);
        QCOMPARE(note(form, "Label5n"), others);
    }

    // cbb8 is ticked only for exactly ten distinct names, compared in any case, with empty lines
    // skipped; nine names, a repeated name or an eleventh name leave it unticked.
    void protocolnames_data()
    {
        QTest::addColumn<QString>("content");  // "<no file>": none
        QTest::addColumn<Qt::CheckState>("state");
        QTest::newRow("two header lines, a separator, ten names")
            << protocolfile(header + QStringList{separator} + tennames) << Qt::Checked;
        QTest::newRow("no separator: nine names") << protocolfile(header + tennames) << Qt::Unchecked;
        QTest::newRow("a name again in another case counts once")
            << protocolfile(header + QStringList{separator} + tennames + QStringList{"STANDARD LIMIT 500"})
            << Qt::Checked;
        QTest::newRow("nine names and one twice")
            << protocolfile(header + QStringList{separator} + tennames.mid(0, 9) + QStringList{tennames[0]})
            << Qt::Unchecked;
        QTest::newRow("empty lines left out")
            << protocolfile(header + QStringList{separator, ""} + tennames.mid(0, 5) + QStringList{""}
                            + tennames.mid(5))
            << Qt::Checked;
        QTest::newRow("eleven names") << protocolfile(header + QStringList{separator} + tennames + QStringList{"x"})
                                      << Qt::Unchecked;
        QTest::newRow("no file") << "<no file>" << Qt::Unchecked;
    }
    void protocolnames()
    {
        QFETCH(QString, content);
        QFETCH(Qt::CheckState, state);
        MainWindowFixture fixture;
        fixture.start();
        // "<no file>" marks the row that writes no protocol file.
        if (content != "<no file>")
            fixture.writefile("protocoles.mvx", content.toUtf8());
        const TdiagnoseForm &form = openandrun();
        QCOMPARE(box(form, "cbb8")->checkState(), state);
    }

    // The files tools/run places, the real drivers and the shipped store: the whole first
    // group passes.
    void shippedfolder()
    {
        MainWindowFixture fixture;
        // Places the files of a run folder, so every row of the first group can pass.
        QVERIFY(fixture.placeshippedfiles());
        fixture.start();
        const TdiagnoseForm &form = openandrun();
        QCOMPARE(boxes(form, 0), QString("xxxxxxxx"));
        QCOMPARE(note(form, "Label2n"), QString("2/2"));
        QCOMPARE(note(form, "Label5n"), QString("3/3"));
        // Only the leading "3." of Label7n is checked, so the test does not depend on the exact
        // text the driver reports.
        QVERIFY2(note(form, "Label7n").startsWith("3."), qPrintable(note(form, "Label7n")));
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    // A store module on a driver that does not exist, as on a machine without it.
    void nosqlitedriver()
    {
        MainWindowFixture fixture;
        fixture.start();
        // Swaps the global store module for one on a driver name that does not exist and marks the
        // store as not in use.
        TDataModule2 *const real = DataModule2;
        DataModule2 = new TDataModule2("QSQLITE_NOT_THERE");
        sqliteinuse = false;
        const TdiagnoseForm &form = openandrun();
        // The real module is restored before any comparison, so a failing check cannot leave the
        // global pointing at the deleted one.
        delete DataModule2;
        DataModule2 = real;
        QCOMPARE(boxes(form, 0).mid(rowsqlitelibrary, 1), QString("o"));
        QCOMPARE(boxes(form, 0).mid(rowlocalstructure, 2), QString("-o"));
        QCOMPARE(note(form, "Label7n"), QString());
        QCOMPARE(report(form).linetext(5), QString("6 : "));
    }

    // The store's table is gone: its row fails with the error's code, and the report is
    // drawn with no error box.
    void localtablemissing()
    {
        MainWindowFixture fixture;
        fixture.start();
        // Drops the store's NEWRESULTS table through the file directly; an empty list of output
        // lines means the statement gave no output.
        QCOMPARE(sqlitelines(TDataModule2::databasefilepath(), "DROP TABLE NEWRESULTS"), QStringList());
        const TdiagnoseForm &form = openandrun();
        QCOMPARE(boxes(form, 0).mid(rowlocalstructure, 1), QString("o"));
        QCOMPARE(note(form, "Label6n"), QString("err 1"));
        QCOMPARE(report(form).linetext(5), "6 : " + msgtext(336));
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    // Each change is run on the scratch database before the diagnostic, in both version modes; row
    // 2.1 is always partly checked and disabled ('#').
    void mysqlfindings_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("states");  // rows 2.1 to 2.8
        QTest::addColumn<QString>("agreement");
        QTest::addColumn<QString>("structure");
        for (const char *version : {"5.6", "5.7"}) {
            const auto row = [version](const char *name) -> QTestData & {
                return QTest::addRow("%s %s", version, name) << QString(version);
            };
            row("as made") << "" << "#xxxxxxx" << "10/10" << "5/5";
            // A wider Street column fails row 2.7 alone and its count drops to 4/5; dropping the
            // table also adds the error code to the note.
            row("owners street of 100") << "ALTER TABLE owners MODIFY Street varchar(100)" << "#xxxxxox" << "10/10"
                                        << "4/5";
            row("owners dropped") << "DROP TABLE owners" << "#xxxxxox" << "10/10" << "4/5 err 1146";
            // Deleting one protocol leaves nine rows, which fails row 2.8.
            row("protocols of nine rows") << "DELETE FROM protocols WHERE idprotocol = 4" << "#xxxxxxo" << "10/10"
                                          << "5/5";
            // Five stored tests of protocol 3 fail row 2.6, whose count drops to 9/10.
            row("five tests of protocol 3, none stored")
                << "INSERT INTO tests (place, date, testdevice, testresult, Times, Passed, idcamera, idprotocol,"
                   " idtester) VALUES ('p', '2024-01-02 03:04:05', 'd', 'r', 9, 1, 1, 3, 1),"
                   " ('p', '2024-01-02 03:04:05', 'd', 'r', 9, 1, 1, 3, 1),"
                   " ('p', '2024-01-02 03:04:05', 'd', 'r', 9, 1, 1, 3, 1),"
                   " ('p', '2024-01-02 03:04:05', 'd', 'r', 9, 1, 1, 3, 1),"
                   " ('p', '2024-01-02 03:04:05', 'd', 'r', 9, 1, 1, 3, 1)"
                << "#xxxxoxx" << "9/10" << "5/5";
        }
    }
    void mysqlfindings()
    {
        QFETCH(QString, version);
        QFETCH(QString, change);
        QFETCH(QString, states);
        QFETCH(QString, agreement);
        QFETCH(QString, structure);
        REQUIRE_SANDBOX(server);
        SandboxProgram sandbox(server, version, server.password);
        QVERIFY(sandbox.made);
        // An empty change is skipped; any other must run without error.
        QVERIFY(change.isEmpty() || sandbox.scratch.exec(change));
        const TdiagnoseForm &form = openandrun();
        QCOMPARE(boxes(form, 1), states);
        // Label12n shows the version mode without its dot, so "5.6" reads "56".
        QCOMPARE(note(form, "Label12n"), QString(version).remove('.'));
        QVERIFY2(note(form, "Label13n").contains("MariaDB"), qPrintable(note(form, "Label13n")));
        QCOMPARE(note(form, "Label15n"), agreement);
        QCOMPARE(note(form, "Label16n"), structure);
        QCOMPARE(report(form).linetext(15), "16 : " + msgtext(structure == "5/5" ? 376 : 346));
        QCOMPARE(sandbox.program.dialogs.messages(), QStringList());
    }

    // The diagnostic's own connection leaves the state of the connection command.
    void connectionstate_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("5.6") << "5.6";
        QTest::newRow("5.7") << "5.7";
    }
    void connectionstate()
    {
        QFETCH(QString, version);
        REQUIRE_SANDBOX(server);
        SandboxProgram sandbox(server, version, server.password);
        QVERIFY(sandbox.made);
        // The program starts unconnected, so no database is current before the run.
        QCOMPARE(currentdatabase, QString());
        openandrun();
        // After the run the global state matches that of a normal connection: both states "1", the
        // scratch database current, every table present and the table menu items enabled.
        QCOMPARE(serverstate, QString("1"));
        QCOMPARE(databasestate, QString("1"));
        QCOMPARE(currentdatabase, sandbox.scratch.name());
        QCOMPARE(tablespresent, tablenames);
        QCOMPARE(enableditems(tableitems), tableitems);
        QCOMPARE(panel(1), msgtext(145) + sandbox.scratch.name());
        QVERIFY2(panel(2).startsWith(server.user + "@"), qPrintable(panel(2)));
        // The disconnect item is enabled and the connect item disabled, as after a successful
        // connection.
        QVERIFY(enabled("mnudeconnection") && !enabled("mnuconnection"));
    }

    // A closed port: the service fails, so do the version and the connection, and the
    // database rows are not tested; the report says so.
    void serverdown()
    {
        REQUIRE_SANDBOX(server);
        // A copy of the sandbox account that differs only in pointing at a closed port.
        SandboxAccount closed = server;
        closed.port = closedport();
        MainWindowFixture fixture;
        fixture.writesandboxini(closed, "mirevolanta", server.user, server.password);
        fixture.start();
        const TdiagnoseForm &form = openandrun();
        // Row 2.1 partly checked and disabled, 2.2 unticked, 2.3 ticked, 2.4 unticked and
        // disabled, 2.5 unticked, and 2.6 to 2.8 partly checked and disabled as not tested.
        QCOMPARE(boxes(form, 1), QString("#oxOo###"));
        QVERIFY(!mysqlserverup);
        QVERIFY(serverstate != "1");
        // A server that cannot be reached must not lead to a password prompt.
        QCOMPARE(fixture.dialogs.prompts, QStringList());
        QCOMPARE(report(form).linetext(10), "11 : " + msgtext(341));
        QCOMPARE(report(form).linecolour(10), std::optional<quint32>(0x0000FF));
        QCOMPARE(report(form).linetext(12), "13 : " + msgtext(343));
        QCOMPARE(report(form).linetext(14), "15 : " + msgtext(1354));
    }

    // A port that answered once is not probed again: row 2.2 stays ticked though the
    // settings now name a closed one.
    void noprobeafterasuccess()
    {
        REQUIRE_SANDBOX(server);
        SandboxProgram sandbox(server, "5.7", server.password);
        QVERIFY(sandbox.made);
        TdiagnoseForm &form = openandrun();
        QCOMPARE(boxes(form, 1), QString("#xxxxxxx"));
        // Disconnects and points the settings at a closed port, so a second run would fail if the
        // port were probed again.
        DataModule1->disconnectmysql();
        initdata->setport(QString::number(closedport()));
        // Scripts a prompt on the second run that gets no answer.
        sandbox.program.dialogs.answerinput(std::nullopt);
        run(form);
        // Row 2.2 stays ticked and 2.3 passes; 2.4 is not tested and the connection row 2.5 fails.
        QCOMPARE(boxes(form, 1), QString("#xx#o###"));
    }

    void connectionrow_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("typed");  // the prompt's answer; empty: none asked
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("note");   // of row 2.5
        QTest::addColumn<bool>("connected");
        // In mode 5.5 there is no library mode, so row 2.3 fails and the connection is not tried;
        // with no password, Label14n shows "PW" and no prompt is asked; a wrong stored password
        // followed by the right one typed connects.
        QTest::newRow("5.5: no library mode, no connection") << "5.5" << "sandbox" << "" << "#xo#o###" << "" << false;
        QTest::newRow("no password") << "5.7" << "" << "" << "#xx#o###" << "PW" << false;
        QTest::newRow("a wrong one stored, the right one typed") << "5.7" << "wrong" << "sandbox" << "#xxxoxxx" << ""
                                                                 << true;
    }
    void connectionrow()
    {
        QFETCH(QString, version);
        QFETCH(QString, password);
        QFETCH(QString, typed);
        QFETCH(QString, states);
        QFETCH(QString, note);
        QFETCH(bool, connected);
        REQUIRE_SANDBOX(server);
        // Rows write "sandbox" for the server's own password, and real swaps in the actual value
        // wherever it appears.
        const auto real = [&server](const QString &text) { return text == "sandbox" ? server.password : text; };
        SandboxProgram sandbox(server, version, real(password));
        QVERIFY(sandbox.made);
        if (!typed.isEmpty())
            sandbox.program.dialogs.answerinput(real(typed));
        const TdiagnoseForm &form = openandrun();
        QCOMPARE(boxes(form, 1), states);
        // The :: prefix reaches the namespace function note, which the local QString note hides.
        QCOMPARE(::note(form, "Label14n"), note);
        QCOMPARE(serverstate == "1", connected);
        QCOMPARE(sandbox.program.dialogs.prompts.size(), typed.isEmpty() ? 0 : 1);
        // Exactly one prompt is asked when an answer is scripted, and none of the scripted answers
        // is left unused.
        QCOMPARE(sandbox.program.dialogs.unanswered, 0);
    }

    void reportlines_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("text");  // 0: none
        QTest::addColumn<quint32>("colour");
        QTest::newRow("1.1 failed") << int(rowini) << 0 << 1 << 330 << quint32(0x0000FF);
        QTest::newRow("1.1 passed") << int(rowini) << 1 << 1 << 360 << quint32(0xFF0000);
        QTest::newRow("1.1 not tested") << int(rowini) << -1 << 1 << 0 << quint32(0);
        QTest::newRow("1.8 passed") << int(rowprotocolnames) << 1 << 8 << 368 << quint32(0xFF0000);
        QTest::newRow("2.1 not tested") << int(rowhttp) << -1 << 10 << 0 << quint32(0);
        QTest::newRow("2.4 failed") << int(rowversion) << 0 << 13 << 343 << quint32(0x0000FF);
        QTest::newRow("2.4 not tested: no version") << int(rowversion) << -1 << 13 << 1355 << quint32(0);
        QTest::newRow("2.5 not tested") << int(rowconnection) << -1 << 14 << 0 << quint32(0);
        QTest::newRow("2.6 not tested: no database") << int(rowagreement) << -1 << 15 << 1354 << quint32(0);
        QTest::newRow("2.7 not tested: no database") << int(rowmysqlstructure) << -1 << 16 << 1354 << quint32(0);
        QTest::newRow("2.8 passed") << int(rowprotocoltable) << 1 << 17 << 377 << quint32(0xFF0000);
        QTest::newRow("2.8 not tested: no database") << int(rowprotocoltable) << -1 << 17 << 1354 << quint32(0);
    }
    void reportlines()
    {
        QFETCH(int, row);
        QFETCH(int, result);
        QFETCH(int, line);
        QFETCH(int, text);
        QFETCH(quint32, colour);
        MainWindowFixture fixture;
        fixture.start();
        TdiagnoseForm &form = openform();
        // Every other row is set to passed, so only the row under test changes its own line.
        diagresults.fill(1);
        diagresults[row] = result;
        form.fillmemocolor();
        QCOMPARE(report(form).linecount(), 17);
        // linetext and linecolour count from zero, so report line n is read at index n - 1.
        QCOMPARE(report(form).linetext(line - 1), QString::number(line) + " : " + (text ? msgtext(text) : QString()));
        QCOMPARE(report(form).linecolour(line - 1), std::optional<quint32>(colour));
        QCOMPARE(report(form).linetext(8), "9 : " + msgtext(339));
        QCOMPARE(report(form).linecolour(8), std::optional<quint32>(0));
    }

    // Before a run the report holds the numbers only and cbbraz is off; a run leaves the
    // http row grayed and disabled; cbbraz unticks every box and leaves the report.
    void runandreinitialise()
    {
        MainWindowFixture fixture;
        QVERIFY(fixture.placeshippedfiles());
        fixture.start();
        TdiagnoseForm &form = openform();
        QCheckBox *cbbraz = form.findChild<QCheckBox *>("cbbraz");
        QStringList numbers;
        // Before any run each of the 17 lines holds only its number and " : ".
        for (int line = 1; line <= 17; ++line)
            numbers << QString::number(line) + " : ";
        QCOMPARE(memolines(form), numbers);
        QVERIFY(!cbbraz->isEnabled());
        QCOMPARE(box(form, "cbb4")->text(), QString("4"));
        // cbb4 and cbb13 are both captioned "4".
        QCOMPARE(box(form, "cbb13")->text(), QString("4"));
        run(form);
        QVERIFY(cbbraz->isEnabled());
        QCOMPARE(box(form, "cbb10")->checkState(), Qt::PartiallyChecked);
        QVERIFY(!box(form, "cbb10")->isEnabled());
        QCOMPARE(report(form).linetext(9), QString("10 : "));
        QCOMPARE(diagresults[rowini], 1);
        const QStringList drawn = memolines(form);
        QTest::mouseClick(cbbraz, Qt::LeftButton);
        // Every box is unticked; rows 2.1, 2.4, 2.6, 2.7 and 2.8 remain disabled and so show as
        // 'O'.
        QCOMPARE(boxes(form, 0) + boxes(form, 1), QString("ooooooooOooOoOOO"));
        for (int result : diagresults)
            QCOMPARE(result, 0);
        // Resetting clears the results but leaves the drawn report untouched.
        QCOMPARE(memolines(form), drawn);
        box(form, "cbb2")->setCheckState(Qt::Checked);
        // Ticking a box by hand writes its result back, so cbb2 sets the templates row to 1.
        QCOMPARE(diagresults[rowtemplates], 1);
    }

    // Help > Diagnostic of functions: shown modally with its captions, freed when closed;
    // a second opening shows the same labels.
    void openedfromthemenu()
    {
        MainWindowFixture fixture;
        fixture.start();
        ScriptedModal modal;
        QList<QStringList> shownlabels;
        QList<QPointer<QDialog>> shown;
        QString title;
        QString notes;
        // Queues one handler for each of the two openings; each records the dialog, its title, the
        // notes group title and the label of every row, then closes the dialog with btnclose.
        for (int opening = 0; opening < 2; ++opening)
            modal.then([&](QDialog &dialog) {
                shown << &dialog;
                title = dialog.windowTitle();
                notes = dialog.findChild<QGroupBox *>("gpbnotes0")->title();
                QStringList labels;
                for (const TDiagRowNames &row : diagrownames)
                    labels << dialog.findChild<QLabel *>(row.label)->text();
                shownlabels << labels;
                QTest::mouseClick(dialog.findChild<QPushButton *>("btnclose"), Qt::LeftButton);
            });
        Mainform->menuitem("mnudiagnostic")->trigger();
        Mainform->menuitem("mnudiagnostic")->trigger();
        // Runs pending deferred deletions, so a dialog freed through deleteLater is gone before
        // the QPointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(modal.shown, 2);
        QCOMPARE(modal.leftopen, 0);
        QCOMPARE(title, msgtext(228));
        QCOMPARE(notes, msgtext(230));
        // value returns an empty default for a missing index, so an opening that recorded nothing
        // fails the compare instead of crashing.
        QCOMPARE(shownlabels.value(0).value(rowsqliteversion), msgtext(307));
        QCOMPARE(shownlabels.value(0).value(rowprotocoltable), msgtext(317));
        // The second opening must show the same labels as the first.
        QCOMPARE(shownlabels.value(1), shownlabels.value(0));
        QVERIFY(shown.value(0).isNull() && shown.value(1).isNull());
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }
};

QTEST_MAIN(TestDiagnose)
#include "tst_diagnose.moc"
