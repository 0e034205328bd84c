// Test units in the protocol windows on a real local store: a new unit, the recording
// of the result edits in one transaction, the stored units listed and shown again,
// what the recording refuses, and the opening's search for a loaded result string.

#include "clock.h"
#include "colorsgetters.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "numbers.h"
#include "protocolformfixture.h"
#include "sqliteaccess.h"
#include "utilities.h"
#include "widgetcolours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// The fixed clock is set to this moment in init. Stand-alone tests take it as their date, so log
// lines and stored dates can be compared with it exactly.
const QDateTime testmoment(QDate(2024, 3, 5), QTime(10, 20, 30));
// The default date of a stored unit differs from testmoment, so a check can tell whether a form
// shows the unit's date or the test's date.
const QDateTime storedmoment(QDate(2024, 1, 2), QTime(9, 0, 0));

// Reads the given columns of every newresults row of one unit, in idtest order, through the
// results connection. A failing query stops the whole run with qFatal, so an empty list always
// means the unit has no rows. The column list is pasted into the SQL, and each caller passes a
// literal.
QList<QVariantList> storedrows(int unit, const QString &columns)
{
    QSqlQuery query(QSqlDatabase::database(DataModule2->results.connectionname));
    query.prepare("SELECT " + columns + " FROM newresults WHERE testunit = ? ORDER BY idtest");
    query.addBindValue(unit);
    if (!query.exec())
        qFatal("%s", qPrintable(query.lastError().text()));
    QList<QVariantList> rows;
    while (query.next()) {
        rows.append(QVariantList());
        // Each row becomes one list of values in the order of the selected columns. The record's
        // field count sets how many values are taken.
        for (int i = 0; i < query.record().count(); ++i)
            rows.back() << query.value(i);
    }
    return rows;
}

// Turns the measured column of a unit into texts through mv::generaltext with 15 digits, one per
// row. Tests then compare strings such as "998" or "0" instead of doubles.
QStringList measuredof(int unit)
{
    QStringList measured;
    for (const QVariantList &row : storedrows(unit, "measured"))
        measured << mv::generaltext(row[0].toDouble(), 15);
    return measured;
}

// Runs one raw statement on the results connection and stops the run if it fails. The
// writesnothing test uses it to plant a trigger.
void runsql(const QString &statement)
{
    QSqlQuery query(QSqlDatabase::database(DataModule2->results.connectionname));
    if (!query.exec(statement))
        qFatal("%s", qPrintable(query.lastError().text()));
}

// The test record as the stand-alone test form leaves it for protocol 1 .. 10.
void standalonetest(int protocol)
{
    // A fresh test record comes first, so no unit number or data from an earlier step stays in it.
    renewtestinfo();
    testinfo->setidprotocol(protocol);
    testinfo->setprotocole(QStringLiteral("P%1").arg(protocol));
    testinfo->setthedate(testmoment);
    testinfo->settesteur("Anne Duval");
    testinfo->setlocation("Lyon");
    testinfo->setcamera("cam");
}

// The data of a stored unit that a test compares with its own.
struct Header {
    QDateTime date = storedmoment;
    QString tester = QStringLiteral("Ann Lee");
    QString place = QStringLiteral("Lyon");
    QString camera = QStringLiteral("Leica M3");
};

// A stored unit of the protocol measured with the given first values, the others 0.
int storedunit(const QStringList &values, const Header &header = {}, int protocol = 1)
{
    // Builds a test record from the header and lets newtestunit create the unit's rows. It then
    // writes one TMeasuredValue per speed row of the protocol table, all with the code "in". The
    // i-th row gets values[i] when present and "0" otherwise. For example, {"998"} on protocol 1's
    // 10 rows stores 998 and then nine zeros.
    renewtestinfo();
    testinfo->setidprotocol(protocol);
    testinfo->setthedate(header.date);
    testinfo->settesteur(header.tester);
    testinfo->setlocation(header.place);
    testinfo->setcamera(header.camera);
    const int unit = DataModule2->newtestunit();
    QList<TMeasuredValue> measured;
    // measured.size() is the index of the current row, because it grows by one on each pass.
    for (const TSpeedRow &row : protocoltable(protocol)->rows)
        measured << TMeasuredValue{"in", float(mv::parsedecimal(values.value(measured.size(), "0")).value()),
                                   row.nominal};
    if (!DataModule2->savemeasuredvalues(unit, measured).committed)
        qFatal("unit not stored");
    // The record is released, so the form opened afterwards does not take this unit as its own new
    // test.
    freetestinfo();
    return unit;
}

// The measured values of a unit as another connection to the store's file reads them.
QStringList measuredreadback(int unit)
{
    // Opens a second SQLite connection named "readback" on the same file. Only committed data is
    // visible to it, so its result shows what the recording really left in the file.
    const QString file = QSqlDatabase::database(DataModule2->results.connectionname).databaseName();
    QStringList measured;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "readback");
        other.setDatabaseName(file);
        if (!other.open())
            qFatal("%s", qPrintable(other.lastError().text()));
        QSqlQuery query(other);
        query.prepare("SELECT measured FROM newresults WHERE testunit = ? ORDER BY idtest");
        query.addBindValue(unit);
        if (!query.exec())
            qFatal("%s", qPrintable(query.lastError().text()));
        while (query.next())
            measured << mv::generaltext(query.value(0).toDouble(), 15);
    }
    QSqlDatabase::removeDatabase("readback");
    return measured;
}

// Texts of the form's result edits, in the same order as the rows of the protocol table.
QStringList editedtexts(TForminterface &form)
{
    QStringList texts;
    for (const QLineEdit *edit : resultedits(form))
        texts << edit->text();
    return texts;
}

// setCurrentIndex alone does not emit activated, which is the signal a user's pick sends. It is
// emitted by hand so the form reacts as it would to a click. An entry that is not found gives
// findText's -1.
void choose(QComboBox &combo, const QString &entry)
{
    combo.setCurrentIndex(combo.findText(entry));
    emit combo.activated(combo.currentIndex());
}

// As the user clicks: only an enabled button.
bool pressed(QPushButton *button)
{
    // A disabled button returns false without a click. The test can then assert that the user
    // could really reach it.
    if (!button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Forces the button on before clicking, for steps where the test drives the form whatever state
// the button is in.
void click(QPushButton *button)
{
    button->setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The window-role background colour of a widget as a bgr value, so it can be compared with the
// constants in the data tables.
quint32 areacolour(const QWidget &area)
{
    return mv::bgrvalue(area.palette().color(QPalette::Window));
}

// Protocol 7: a supra row, two infra rows.
const QList<std::pair<int, QString>> typed7{{1, "31500"}, {7, "998.5"}, {10, "130"}};

} // namespace

class TestProtocolformtestunits : public QObject {
    Q_OBJECT
private slots:
    // Each test function and each data row gets its own fixture and store, and a clock frozen at
    // testmoment.
    void init()
    {
        fixture.emplace();
        fixture->openstore();
        mv::setfixedclock(testmoment);
    }
    // Undoes init in reverse order and frees any test record a test left behind.
    void cleanup()
    {
        mv::clearfixedclock();
        freetestinfo();
        fixture.reset();
    }

    // A test from the stand-alone form recorded in protocol 7, then found again.
    void recordedandshownagain()
    {
        standalonetest(7);
        auto form = standalonewindow(7);
        // The new test creates the unit at once: one row per speed, 23 for protocol 7, before
        // anything is typed.
        click(form->btnnewtest);
        const int unit = testinfo->gettestunit();
        QVERIFY(unit > 0);
        QVERIFY(form->testunitcreated);
        QCOMPARE(storedrows(unit, "measured").size(), 23);
        type(*form, typed7);
        // Earlier messages are read and discarded here, so the comparison after the recording sees
        // only its report.
        fixture->messages();
        click(form->btnsqlite);
        // The report gives the rows updated out of the rows of the unit.
        QCOMPARE(fixture->messages(), QStringList{"records updated  : 23/23"});
        // Supra rows first, each with its value and code.
        const QList<QVariantList> rows = storedrows(unit, "nominal, measured, inrange");
        const auto speeds = protocoltable(7)->rows;
        for (int row = 0; row < 23; ++row) {
            // Each stored nominal is the table's nominal rounded half-up to two decimals.
            QCOMPARE(rows[row][0].toDouble(), mv::roundhalfup(speeds[row].nominal, 2));
            // The first 7 rows of protocol 7's table are the supra group, and the rest are infra.
            QCOMPARE(speeds[row].group == TSpeedGroup::supra, row < 7);
        }
        // Every untyped row is stored as 0, and the typed rows carry their text.
        QStringList expected(23, "0");
        for (const auto &[row, value] : typed7)
            expected[row] = value;
        QCOMPARE(measuredof(unit), expected);
        // Row 7 holds 998.5 and is stored with the in-range code "in".
        QCOMPARE(rows[7][2].toString(), "in");
        // After a successful recording the counters return to zero, the unit is no longer new and
        // the record button is off.
        QCOMPARE(form->nbmodified, 0);
        QCOMPARE(form->nbdisplayed, 0);
        QVERIFY(!form->testunitcreated);
        QVERIFY(!form->btnsqlite->isEnabled());
        QTest::mouseClick(form->btnfermer, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        // With nothing left unsaved, closing asks no question.
        QVERIFY(fixture->dialogs.questions.isEmpty());

        // A second window on the same protocol must list the recorded unit and load it back.
        standalonetest(7);
        auto reopened = standalonewindow(7);
        QVERIFY(entries(*reopened->cbtestunits).contains(QString::number(unit)));
        // Picking the unit loads its stored values into the edits, along with its header data.
        choose(*reopened->cbtestunits, QString::number(unit));
        QCOMPARE(editedtexts(*reopened), expected);
        QVERIFY(testunitselected);
        // The date and tester shown are the unit's own, which standalonetest set when the unit was
        // created.
        QCOMPARE(reopened->eddate->text(), datetimetext(testmoment));
        QCOMPARE(reopened->edtester->text(), "Anne Duval");
        QCOMPARE(restorinfo->gettestunit(), unit);
        QCOMPARE(reopened->nbmodified, 0);
        // Whitened before the values were placed, in both groups.
        for (QLineEdit *edit : {resultedits(*reopened).first(), resultedits(*reopened).last()})
            QCOMPARE(mv::bgrvalue(edit->palette().color(QPalette::Text)), 0x00FFFFFFu);
        // A typed entry that is no unit number changes nothing.
        resultedits(*reopened).first()->setText("77");
        // Replacing the edit text and emitting textEdited imitate typing "x1" into the combo.
        // Because the first edit was set to 77 just before, any reload would show up as a changed
        // text.
        reopened->cbtestunits->setEditText("x1");
        emit reopened->cbtestunits->lineEdit()->textEdited("x1");
        QCOMPARE(resultedits(*reopened).first()->text(), "77");
    }

    // The report of a recording: protocol 1 writes it to the log when logging is on.
    void recordingreport_data()
    {
        // protocol and logging set the case. logged says whether the report must end up in the log
        // instead of a message.
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("logging");
        QTest::addColumn<bool>("logged");
        QTest::newRow("protocol 1, logging") << 1 << true << true;
        QTest::newRow("protocol 1, no logging") << 1 << false << false;
        // Only protocol 1 logs its report. Protocol 2 shows it as a message even with logging on.
        QTest::newRow("protocol 2, logging") << 2 << true << false;
    }
    void recordingreport()
    {
        QFETCH(int, protocol);
        QFETCH(bool, logging);
        QFETCH(bool, logged);
        standalonetest(protocol);
        auto form = standalonewindow(protocol);
        initdata->verbose = logging;
        // The form reads the verbose setting after this point, so it is set before the new test is
        // made.
        click(form->btnnewtest);
        type(*form, {{0, "998"}});
        fixture->messages();
        // The log is drained too, so the check below looks only at what the recording wrote.
        fixture->logged();
        click(form->btnsqlite);
        // Protocols 1 and 2 both have 10 speed rows, and all of them are written.
        const QString report = QStringLiteral("10/10");
        QCOMPARE(fixture->messages(),
                 logged ? QStringList() : QStringList{"records updated  : " + report});
        const QStringList lines = fixture->logged();
        // The log line is timestamped by the fixed clock and names protocol P1.
        QCOMPARE(!lines.isEmpty() && lines.last() == datetimetext(testmoment) + " : records updated for P1 : " + report,
                 logged);
        // Either way, the typed value reaches the store.
        QCOMPARE(measuredof(testinfo->gettestunit()).first(), "998");
    }

    // A new test empties the edits, but protocol 2 keeps a loaded result string's values.
    void newtest_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("resultstring");
        QTest::addColumn<QString>("kept");
        // Only protocol 2 keeps the 998 that the loaded string gave to the first edit. Protocol 1
        // clears it like any typed value.
        QTest::newRow("protocol 1, string loaded") << 1 << "p1-1000.00:998" << "";
        QTest::newRow("protocol 2, string loaded") << 2 << "p2-1000.00:998" << "998";
        QTest::newRow("protocol 2, no string") << 2 << "" << "";
    }
    void newtest()
    {
        QFETCH(int, protocol);
        QFETCH(QString, resultstring);
        QFETCH(QString, kept);
        standalonetest(protocol);
        // The window is built by hand instead of through standalonewindow, so each case can pass
        // its own result string to initform.
        auto form = fixture->create(protocol);
        form->settestsource(1);
        forwindow(*form, [&](auto &window) {
            window.initform(0, "Lyon", "cam", "Anne Duval", resultstring, "%", 3, 0);
        });
        form->show();
        QLineEdit *first = resultedits(*form).first();
        // Without a string the first edit gets a typed value, so there is something for the new
        // test to clear.
        if (resultstring.isEmpty())
            first->setText("998");
        // Set beforehand, so the test can show that a new test clears it.
        testunitselected = true;
        fixture->logged();
        click(form->btnnewtest);
        QCOMPARE(first->text(), kept);
        QVERIFY(!testunitselected);
        QVERIFY(form->testunitcreated);
        // The edits stay enabled, with the text colour and base colour checked below.
        QVERIFY(first->parentWidget()->isEnabled());
        QCOMPARE(mv::bgrvalue(first->palette().color(QPalette::Text)), 0x00000000u);
        QCOMPARE(mv::bgrvalue(first->palette().color(QPalette::Base)), 0x00FFFFFFu);
        // The log's first line after the new test names the protocol number and carries the fixed
        // timestamp.
        QCOMPARE(fixture->logged().first(), datetimetext(testmoment)
                                               + " : new test initialised in protocole "
                                               + QString::number(protocol));
    }

    void newtestclosedwithouttyping()
    {
        // Protocol 3 has 11 speed rows.
        standalonetest(3);
        auto form = standalonewindow(3);
        click(form->btnnewtest);
        const int unit = testinfo->gettestunit();
        QCOMPARE(storedrows(unit, "nominal").size(), 11);
        QTest::mouseClick(form->btnfermer, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QVERIFY(fixture->dialogs.questions.isEmpty());
        // Closing a new test that has nothing typed removes its rows from the store without asking
        // anything.
        QVERIFY(storedrows(unit, "nominal").isEmpty());
    }

    // What the recording refuses writes nothing, and the counters stay.
    void writesnothing_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("message");  // 0: the store's error with the count, -1 the guard's
        // An untyped new test is refused with message 160. A window without its own new test is
        // refused with 93, before anything is written.
        QTest::newRow("nothing modified") << "nothing typed" << 160;
        QTest::newRow("the test has no unit of its own") << "no new test" << 93;
        QTest::newRow("a row refused by the store") << "trigger" << 0;
        QTest::newRow("a row that is no number") << "not a number" << -1;
    }
    void writesnothing()
    {
        QFETCH(QString, cause);
        QFETCH(int, message);
        // Another unit is stored first, so the checks can show that a refused recording leaves
        // other units alone.
        const int other = storedunit({"998"});
        standalonetest(7);
        auto form = standalonewindow(7);
        // Without a new test, the record keeps the unit renewtestinfo gave it. When that is 0 it
        // has no rows, hence the empty list expected further down.
        if (cause != "no new test")
            click(form->btnnewtest);
        const int unit = testinfo->gettestunit();
        // The trigger aborts the update of the row whose nominal is 250, in the middle of the
        // transaction. The report of 0 out of 23 shows that no row was kept.
        if (cause == "trigger")
            runsql("CREATE TRIGGER refuse BEFORE UPDATE ON newresults WHEN OLD.nominal = 250"
                   " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        if (cause != "nothing typed")
            type(*form, typed7);
        // "12a" is typed after typed7's values, so the form holds valid entries as well as one
        // that cannot be read.
        if (cause == "not a number")
            type(*form, {{12, "12a"}});
        // The counters are taken before the recording, because each cause must leave them
        // unchanged.
        const qint32 modified = form->nbmodified;
        const qint32 displayed = form->nbdisplayed;
        const bool created = form->testunitcreated;
        fixture->messages();
        click(form->btnsqlite);
        const QStringList shown = fixture->messages();
        QCOMPARE(shown.size(), 1);
        if (message > 0) {
            QCOMPARE(shown.first(), msgtext(message));
        } else if (message < 0) {
            QCOMPARE(shown.first(), "EConvertError : \"12a\" is not a valid floating point value");
        } else {
            QVERIFY2(shown.first().startsWith("Erreur n° ") && shown.first().contains("refused"),
                     qPrintable(shown.first()));
            // The store's error is followed by the report, which counts no updated rows.
            QVERIFY(shown.first().endsWith("\nrecords updated  : 0/23"));
        }
        QCOMPARE(form->nbmodified, modified);
        QCOMPARE(form->nbdisplayed, displayed);
        QCOMPARE(form->testunitcreated, created);
        // A unit of its own still has all 23 rows at 0.
        QCOMPARE(measuredof(unit), unit > 0 ? QStringList(23, "0") : QStringList());
        // The other unit keeps its value.
        QCOMPARE(measuredof(other).first(), "998");
        // Only typed values mark the form as modified. Closing then asks message 64, and the
        // answer No keeps the window open.
        if (modified > 0) {
            // Typed values are not lost without asking.
            fixture->dialogs.answer(mv::DialogButton::No);
            QTest::mouseClick(form->btnfermer, Qt::LeftButton);
            QCOMPARE(fixture->dialogs.questions, QStringList{msgtext(64)});
            QVERIFY(form->isVisible());
        }
    }

    // A value single precision cannot hold is refused as it is typed, like a text that
    // is no number, and never reaches the store: the recording stops before writing.
    void singleprecision_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("stored");  // row 1's measured value after recording
        const QString white = "white", problem = "problem", inrange = "in range";
        // 3.5e38 and -1e39 lie beyond the range of a float. 1e-300 becomes 0 as a float. All of
        // them are refused and leave the edit white.
        QTest::newRow("1e300") << "1e300" << true << white << "0";
        QTest::newRow("3.5e38") << "3.5e38" << true << white << "0";
        QTest::newRow("-1e39") << "-1e39" << true << white << "0";
        QTest::newRow("1e-300, 0 as a float") << "1e-300" << true << white << "0";
        // "1E2" and "1E3" are read as 100 and 1000, and they get different range colours.
        QTest::newRow("1E2") << "1E2" << false << problem << "100";
        QTest::newRow("1E3") << "1E3" << false << inrange << "1000";
        // 0.001 is accepted but stored with two decimals, so it reads back as 0.
        QTest::newRow("0.001, stored with two decimals") << "0.001" << false << problem << "0";
    }
    void singleprecision()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(QString, colour);
        QFETCH(QString, stored);
        standalonetest(2);
        auto form = standalonewindow(2);
        click(form->btnnewtest);
        const int unit = testinfo->gettestunit();
        // Row 1 gets 500 first, so a recording that does go ahead has a second value to check.
        type(*form, {{1, "500"}});
        fixture->messages();
        QLineEdit *edit = resultedits(*form).first();
        edit->setText(typed);
        // A refused entry shows "#164" right away. An accepted one shows nothing.
        QCOMPARE(fixture->messages(), refused ? QStringList{"#164"} : QStringList());
        const QHash<QString, quint32> colours{
            {"white", 0x00FFFFFFu}, {"problem", quint32(problemcolor())}, {"in range", quint32(inrangecolor())}};
        QCOMPARE(mv::bgrvalue(edit->palette().color(QPalette::Base)), colours.value(colour));
        // A refused entry leaves the first in-range code empty.
        forwindow(*form, [&](auto &window) { QCOMPARE(window.inrangecodes.first().isEmpty(), refused); });
        click(form->btnsqlite);
        const QStringList shown = fixture->messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first(), refused ? "EConvertError : \"" + typed + "\" is not a valid floating point value"
                                        : QStringLiteral("records updated  : 10/10"));
        // The check reads back through a second connection, so it sees only what the recording
        // committed.
        const QStringList measured = measuredreadback(unit);
        QCOMPARE(measured.size(), 10);
        QCOMPARE(measured[0], stored);
        // A refused entry stops the whole recording, so even row 1's 500 is not written.
        QCOMPARE(measured[1], refused ? "0" : "500");
    }

    // The tolerance shows as its shortest text, from the settings and from a stored
    // unit alike; the sync group compares the values, which survive the store.
    void toleranceshown_data()
    {
        QTest::addColumn<float>("tolerance");
        QTest::addColumn<QString>("shown");
        // 2.3f as a float is slightly below 2.3, and 0.1f is slightly above 0.1. Both must still
        // show their short text.
        QTest::newRow("2.3") << 2.3f << "2.3";
        QTest::newRow("2.5") << 2.5f << "2.5";
        QTest::newRow("0.1") << 0.1f << "0.1";
    }
    void toleranceshown()
    {
        QFETCH(float, tolerance);
        QFETCH(QString, shown);
        // The tolerance in the settings when the unit is stored is the one saved with it.
        initdata->tolerance = tolerance;
        const int unit = storedunit({"998"});
        initdata->tolerance = 7.0f;
        standalonetest(1);
        auto form = standalonewindow(1);
        // A fresh window shows the tolerance from the settings.
        QCOMPARE(form->edtoler->text(), "7");
        choose(*form->cbtestunits, QString::number(unit));
        // Picking the unit shows its stored tolerance in place of the setting's.
        QCOMPARE(form->edtoler->text(), shown);
        // The sync group's colour here is the one for a unit whose tolerance differs from the
        // form's.
        QCOMPARE(areacolour(*form->gpbsync), 0x0050DDDDu);
        // The first window is destroyed before the second opening.
        form.reset();

        initdata->tolerance = tolerance;
        standalonetest(1);
        form = standalonewindow(1);
        QCOMPARE(form->edtoler->text(), shown);
        choose(*form->cbtestunits, QString::number(unit));
        QCOMPARE(form->edtoler->text(), shown);
        // With the settings at the unit's tolerance, the sync group shows its other colour.
        QCOMPARE(areacolour(*form->gpbsync), 0x0050DD50u);
    }

    // A long camera name shows its start, as the opener gives it and from a stored unit.
    void longcamerashowsitsstart()
    {
        // A name longer than the edit's visible width.
        const QString camera = "Folding 6x9 leaf shutter with coupled rangefinder - body 104";
        const int unit = storedunit({"998"}, Header{storedmoment, "Ann Lee", "Lyon", camera});
        standalonetest(1);
        auto form = fixture->create(1);
        form->settestsource(1);
        forwindow(*form, [&](auto &window) {
            window.initform(0, "Lyon", camera, "Anne Duval", "", datetimetext(testmoment), 3, 0);
        });
        form->show();
        QCOMPARE(form->edcamera->text(), camera);
        // A cursor at position 0 keeps the start of the name in view.
        QCOMPARE(form->edcamera->cursorPosition(), 0);
        // The edit is changed, so the test can show that picking the unit restores its stored
        // camera.
        form->edcamera->setText("Nikon F2");
        choose(*form->cbtestunits, QString::number(unit));
        QCOMPARE(form->edcamera->text(), camera);
        QCOMPARE(form->edcamera->cursorPosition(), 0);
    }

    // From the stand-alone form a new unit keeps the form's date, tester and place.
    void standalonenewunit()
    {
        standalonetest(7);
        auto form = fixture->create(7);
        form->settestsource(1);
        forwindow(*form, [](auto &window) {
            // From the stand-alone source, a result string given to initform creates the new unit
            // as part of the opening.
            window.initform(0, "Lyon", "cam", "Anne Duval", "p7-supra-16000.00:15900",
                            datetimetext(testmoment), 3, 0);
        });
        QVERIFY(form->testunitcreated);
        const QList<QVariantList> rows =
            storedrows(testinfo->gettestunit(), "date, testeur, location, camera, protocole");
        QCOMPARE(rows.size(), 23);
        // The unit's rows carry the form's date as stored text, its tester, place, camera and
        // protocol number.
        QCOMPARE(rows.first(), (QVariantList{"2024-03-05 10:20:30", "Anne Duval", "Lyon", "cam", 7}));
        QCOMPARE(form->eddate->text(), datetimetext(testmoment));
        QCOMPARE(form->edtester->text(), "Anne Duval");
        QCOMPARE(form->edplace->text(), "Lyon");
    }

    // The list from the tests list's search: "0", the test itself, comes first unless a
    // unit without differing values has all four of the test's data.
    void listed_data()
    {
        QTest::addColumn<QList<int>>("differences");  // of each unit's line, in order
        // Header 0 gives the last unit all four of the form's data. Header 1 gives it date and
        // camera, and the other units tester and place.
        QTest::addColumn<int>("header");  // 0 the test's own, 1 two fields of it, 2 the other two
        QTest::addColumn<bool>("zerofirst");
        QTest::newRow("the test itself") << QList<int>{0} << 0 << false;
        QTest::newRow("the test itself, values not compared") << QList<int>{-1} << 0 << true;
        QTest::newRow("the test itself, one value differs") << QList<int>{1} << 0 << true;
        QTest::newRow("the test itself after another unit") << QList<int>{0, 0} << 0 << false;
        QTest::newRow("two units with two fields each") << QList<int>{0, 0} << 1 << true;
    }
    void listed()
    {
        QFETCH(QList<int>, differences);
        QFETCH(int, header);
        QFETCH(bool, zerofirst);
        // This header shares only tester and place with the form's data.
        const Header tester{storedmoment.addDays(1), "Ann Lee", "Lyon", "Other"};
        // This header shares only date and camera with the form's data.
        const Header camera{storedmoment, "Bob", "Paris", "Leica M3"};
        QStringList listed;
        testunitlist.clear();
        for (int i = 0; i < differences.size(); ++i) {
            const bool last = i == differences.size() - 1;
            // The last unit gets the case's header under test, and the earlier units get the
            // tester header.
            const Header data = header == 0 ? (last ? Header{} : tester) : (last ? camera : tester);
            const int unit = storedunit({"998"}, data);
            // Each line of testunitlist holds a unit number and its difference count, separated by
            // a semicolon. A count of -1 marks values that were not compared.
            testunitlist << QString::number(unit) + ";" + QString::number(differences[i]);
            listed << QString::number(unit);
        }
        if (zerofirst)
            listed.prepend("0");
        renewtestinfo();
        auto form = fixture->create(1);
        // These are the four data that the listed units are measured against.
        form->settestdata(datetimetext(storedmoment), "Ann Lee", "Lyon", "Leica M3", "", "", "");
        forwindow(*form, [](auto &window) { window.initform(0, "%", "Leica", "%", "", "%", 1, 0); });
        form->show();
        QCOMPARE(entries(*form->cbtestunits), listed);
        // The data edits hold the header of the last unit looked at.
        QCOMPARE(form->edtester->text(),
                 differences.contains(0) ? (header == 1 ? "Bob" : "Ann Lee") : "%");
    }

    // The opening from the tests list with a result string: no unit, one or several.
    void searched_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("matchingmode");
        // The number of units holding the test's three values.
        QTest::addColumn<int>("stored");  // units with the test's values; one more differs once
        QTest::addColumn<quint32>("colour");
        // The label's colour tells no unit, one unit or several apart.
        QTest::newRow("no unit found") << 1 << 1 << 0 << 0x000000FFu;
        // Protocol 11 searches as protocol 1, and it finds protocol 1's units.
        QTest::newRow("default protocol, no unit found") << 11 << 1 << 0 << 0x000000FFu;
        QTest::newRow("one unit found") << 1 << 1 << 1 << 0x00008000u;
        QTest::newRow("default protocol finds protocol 1's unit") << 11 << 1 << 1 << 0x00008000u;
        // Mode 2 also admits the unit with one differing value. Mode 3 asks for all units.
        QTest::newRow("several units found") << 1 << 2 << 1 << 0x0000FFFFu;
        QTest::newRow("several units, all units asked") << 1 << 3 << 1 << 0x0000FFFFu;
    }
    void searched()
    {
        QFETCH(int, protocol);
        QFETCH(int, matchingmode);
        QFETCH(int, stored);
        QFETCH(quint32, colour);
        // The first three values of the result string below.
        const QStringList values{"998", "503", "251"};
        QList<int> units;
        for (int i = 0; i < stored; ++i)
            units << storedunit(values);
        // Differs in one value: found only when one difference is allowed, or all asked.
        const int differing = storedunit({"998", "503", "260"});
        if (matchingmode > 1)
            units << differing;
        renewtestinfo();
        const QString resultstring = "p1-1000.00:998|500.00:503|250.00:251|125.00:n/t";
        // The search takes its protocol from this global.
        matchprotocolid = protocol;
        auto form = fixture->create(protocol);
        form->settestdata(datetimetext(testmoment), "Ann Lee", "Lyon", "Leica M3", resultstring,
                          "M. Roche", "5530");
        forwindow(*form, [&](auto &window) {
            window.initform(0, "%", "Leica", "%", resultstring, "%", matchingmode, 1);
        });
        QCOMPARE(areacolour(*form->lbltestunit), colour);
        // With exactly one match the unit is taken at once and the report is enabled. The list can
        // only be used with more than one.
        QCOMPARE(testunitselected, units.size() == 1);
        QCOMPARE(form->btnreport->isEnabled(), units.size() == 1);
        QCOMPARE(form->cbtestunits->isEnabled(), units.size() > 1);
        // A search with no match creates a new unit instead.
        QCOMPARE(form->testunitcreated, units.isEmpty());
        QCOMPARE(restorinfo->getowner(), "M. Roche");
        QCOMPARE(restorinfo->getmatchingmode(), matchingmode);
        if (units.isEmpty()) {
            // A new unit of the window's speeds for the test's data (its camera, not the
            // camera filter), as protocol 1.
            const int unit = testinfo->gettestunit();
            const QList<QVariantList> rows =
                storedrows(unit, "protocole, date, testeur, location, camera, nominal, usernominal");
            QCOMPARE(rows.size(), 10);
            QCOMPARE(rows.first(), (QVariantList{1, "2024-03-05 10:20:30", "Ann Lee", "Lyon",
                                                 "Leica M3", 1000.0, "1 sec"}));
            QCOMPARE(testinfo->getprotocole(), "P1");
            QCOMPARE(form->edtester->text(), "Ann Lee");
            QCOMPARE(form->eddate->text(), datetimetext(testmoment));
            return;
        }
        // Mode 3 shows the last unit found, which is the differing one. The other modes show the
        // first.
        const int shown = matchingmode == 3 ? units.last() : units.first();
        QCOMPARE(restorinfo->gettestunit(), shown);
        form->show();
        // The list starts with "0", the test itself, before the units.
        QStringList listed{"0"};
        for (int unit : units)
            listed << QString::number(unit);
        QCOMPARE(entries(*form->cbtestunits), listed);
        QCOMPARE(form->cbtestunits->currentText(), QString::number(shown));
        const QStringList differingvalues{"998", "503", "260"};
        QCOMPARE(editedtexts(*form).mid(0, 3), shown == differing ? differingvalues : values);
        if (units.size() > 1) {
            // Picking the other unit loads its values in place of the shown ones.
            choose(*form->cbtestunits, QString::number(units.first() == shown ? units.last() : units.first()));
            QCOMPARE(editedtexts(*form).mid(0, 3), shown == differing ? values : differingvalues);
        }
        // The entry "0" shows the test itself again.
        choose(*form->cbtestunits, "0");
        // The string's fourth speed has "n/t", so its edit stays empty.
        QCOMPARE(editedtexts(*form).mid(0, 4), (QStringList{"998", "503", "251", ""}));
        // Showing the test itself marks the interval field as "new".
        QCOMPARE(form->Edinter->text(), "new");
        QCOMPARE(form->edtester->text(), "Ann Lee");
    }

    // "new test" after a window showed a stored unit (or the test itself) measures a
    // new unit as on a fresh window: the first typed value enables the recording,
    // which writes the typed values into the new unit and leaves the shown one as it was.
    void newtestaftershownunit_data()
    {
        // 0 is the tests list and 1 is the stand-alone test form.
        QTest::addColumn<int>("source");  // 0 the tests list, 1 the stand-alone test form
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("matchingmode");
        QTest::addColumn<QString>("resultstring");
        QTest::addColumn<int>("stored");  // units that fit the search
        QTest::addColumn<bool>("chosen");  // the first of them picked in the list after the show
        const QString string1 = "p1-1000.00:998|500.00:503|250.00:251|125.00:n/t";
        const QString string7 = "p7-supra-16000.00:15900";
        QTest::newRow("tests list, the unit found by its values") << 0 << 1 << 1 << string1 << 1 << false;
        QTest::newRow("tests list, the unit found, extended window") << 0 << 7 << 3 << string7 << 1 << false;
        QTest::newRow("tests list, none found, the test itself shown") << 0 << 1 << 1 << string1 << 0 << false;
        // Mode 3 finds both stored units, and the first one is picked by hand.
        QTest::newRow("tests list, several found, one chosen") << 0 << 1 << 3 << string1 << 2 << true;
        QTest::newRow("stand-alone form, a unit chosen") << 1 << 1 << 3 << "" << 1 << true;
        QTest::newRow("stand-alone form, a unit chosen, extended window") << 1 << 7 << 3 << "" << 1 << true;
        QTest::newRow("stand-alone form, the string's unit found") << 1 << 1 << 3 << "p1-1000.00:998" << 1 << false;
        QTest::newRow("stand-alone form, nothing shown") << 1 << 7 << 3 << "" << 0 << false;
    }
    void newtestaftershownunit()
    {
        QFETCH(int, source);
        QFETCH(int, protocol);
        QFETCH(int, matchingmode);
        QFETCH(QString, resultstring);
        QFETCH(int, stored);
        QFETCH(bool, chosen);
        const QStringList values{"998", "503", "251"};
        QList<int> units;
        for (int i = 0; i < stored; ++i)
            units << storedunit(values, Header{}, protocol);
        // The test record as the opener leaves it.
        standalonetest(protocol);
        // Without logging, the report is shown as a message and can be compared below.
        initdata->verbose = false;
        matchprotocolid = protocol;
        auto form = fixture->create(protocol);
        form->settestsource(source);
        // Only the tests list hands over test data, including the result string.
        if (source == 0)
            form->settestdata(datetimetext(testmoment), "Ann Lee", "Lyon", "Leica M3", resultstring, "M. Roche",
                              "5530");
        forwindow(*form, [&](auto &window) {
            window.initform(0, "%", "Leica", "%", resultstring, "%", matchingmode, 0);
        });
        form->show();
        if (chosen) {
            QVERIFY(form->cbtestunits->isEnabled());
            choose(*form->cbtestunits, QString::number(units.first()));
        }
        // A unit counts as selected when a stored unit was found or a result string was loaded.
        QCOMPARE(testunitselected, stored > 0 || !resultstring.isEmpty());
        QVERIFY2(pressed(form->btnnewtest), "new test");
        const int unit = testinfo->gettestunit();
        // The new unit is none of the units that were shown.
        QVERIFY(unit > 0 && !units.contains(unit));
        QVERIFY(!form->btnsqlite->isEnabled());  // nothing typed yet
        const QList<std::pair<int, QString>> typed =
            protocol == 7 ? typed7 : QList<std::pair<int, QString>>{{0, "1010"}, {3, "130"}};
        type(*form, typed);
        // Once values are typed, no second new test can be started.
        QVERIFY(!form->btnnewtest->isEnabled());
        // Only a window opened from the tests list offers btnenregistrer.
        QCOMPARE(form->btnenregistrer->isEnabled(), source == 0);
        fixture->messages();
        QVERIFY2(pressed(form->btnsqlite), "record");
        // The report counts the speed rows of the window's protocol.
        const QString speeds = QString::number(speedcounts[protocol]);
        QCOMPARE(fixture->messages(), QStringList{"records updated  : " + speeds + "/" + speeds});
        QStringList expected(speedcounts[protocol], "0");
        for (const auto &[row, value] : typed)
            expected[row] = value;
        QCOMPARE(measuredof(unit), expected);
        // Every unit shown before keeps its three values.
        for (int shown : units)
            QCOMPARE(measuredof(shown).mid(0, 3), values);
        QCOMPARE(form->nbmodified, 0);
        QTest::mouseClick(form->btnfermer, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        // After the recording nothing is unsaved, so the window closes without a question.
        QVERIFY(fixture->dialogs.questions.isEmpty());
    }

private:
    // Opens a window as the stand-alone form does. Its place, camera and tester match those that
    // standalonetest put in the test record.
    std::unique_ptr<TForminterface> standalonewindow(int protocol)
    {
        auto form = fixture->create(protocol);
        form->settestsource(1);
        forwindow(*form, [](auto &window) {
            window.initform(0, "Lyon", "cam", "Anne Duval", "", datetimetext(testmoment), 3, 0);
        });
        form->show();
        form->ckbenable->setChecked(true);
        return form;
    }
    // Each edit is addressed by its row index in the protocol table. Focus comes first, so the
    // keys arrive as a user moving into the edit would send them.
    static void type(TForminterface &form, const QList<std::pair<int, QString>> &values)
    {
        const QList<QLineEdit *> edits = resultedits(form);
        for (const auto &[row, value] : values) {
            edits[row]->setFocus();
            QTest::keyClicks(edits[row], value);
        }
    }

    // Kept in an optional so init can build a fresh fixture and cleanup can destroy it around
    // every test.
    std::optional<ProtocolFormFixture> fixture;
};

QTEST_MAIN(TestProtocolformtestunits)
#include "tst_protocolformtestunits.moc"
