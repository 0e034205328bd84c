// The base of the protocol windows: the form states, the sync colour, the caption
// suffix, the chart range, the close rules and the interface-test branches.

#include "clock.h"
#include "mainsettings.h"
#include "mainstates.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "protocolformfixture.h"
#include "sqliteaccess.h"
#include "widgetcolours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

namespace {

// The controls the form states set, in the order of the pattern strings below.
QList<QWidget *> statecontrols(TForminterface &form)
{
    // The order must match the seven columns of the state table, because states() pairs cells[i]
    // with controls[i].
    return {form.btnnewtest, form.cbtestunits,    form.btnsqlite,     form.btnreport,
            form.btnediter,  form.btnenregistrer, form.edresultstring};
}

// One cell of the state table: "S" enabled with the local store (else unchanged),
// "S=" enabled exactly with the store, "on"/"off", "on0"/"off0" only from the tests
// list (test source 0), "off1" disabled from the stand-alone form, "-" unchanged.
bool expectedenabled(const QString &cell, bool store, int source, bool before)
{
    // Example: "S" with no store and before true expects true because the control keeps its value;
    // with the store it expects true in any case.
    if (cell == "S")
        return store ? true : before;
    if (cell == "S=")
        return store;
    if (cell == "on")
        return true;
    if (cell == "off")
        return false;
    // on0 and off0 act only for source 0; from source 1 the control keeps its earlier value.
    if (cell == "on0" || cell == "off0")
        return source == 0 ? cell == "on0" : before;
    if (cell == "off1")
        return source == 1 ? false : before;
    // Any other cell, "-" included, expects the value the control had before the call.
    return before;
}

quint32 syncareacolour(TForminterface &form)
{
    // Read as a BGR number from the group box's Window palette colour, the form in which the data
    // rows give their colours.
    return mv::bgrvalue(form.gpbsync->palette().color(QPalette::Window));
}

} // namespace

class TestForminterface : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the state passed to majinterface and one cell per control of statecontrols,
    // read by expectedenabled.
    void states_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("cells");
        //                             newtest cb    sqlite report editer enregistrer edresult
        QTest::newRow("1 unit chosen") << 1 << QStringList{"S", "-", "off", "S", "on", "off0", "-"};
        QTest::newRow("2 new test") << 2 << QStringList{"off", "off", "off", "S", "off", "off0", "-"};
        QTest::newRow("3 shown") << 3 << QStringList{"S", "S=", "off", "off", "off", "off", "off1"};
        QTest::newRow("4 first change") << 4 << QStringList{"off", "off", "S", "off", "S", "on0", "-"};
        QTest::newRow("5 record") << 5 << QStringList{"-", "-", "off", "S", "-", "-", "-"};
        QTest::newRow("6 edit") << 6 << QStringList{"-", "-", "S", "-", "-", "on0", "-"};
        QTest::newRow("7 result string") << 7 << QStringList{"-", "-", "-", "-", "-", "off0", "-"};
        QTest::newRow("0 none") << 0 << QStringList{"-", "-", "-", "-", "-", "-", "-"};
        QTest::newRow("8 none") << 8 << QStringList{"-", "-", "-", "-", "-", "-", "-"};
    }
    void states()
    {
        QFETCH(int, state);
        QFETCH(QStringList, cells);
        // Eight combinations per state, each on a fresh fixture: without and with the store,
        // sources 0 and 1, and all controls disabled or enabled beforehand.
        for (bool store : {false, true})
            for (int source : {0, 1})
                for (bool before : {false, true}) {
                    ProtocolFormFixture fixture;
                    sqliteinuse = store;
                    // Odd states open the form with protocol 1, even states with protocol 8.
                    auto form = fixture.open(state % 2 ? 1 : 8);
                    form->settestsource(source);
                    const QList<QWidget *> controls = statecontrols(*form);
                    for (QWidget *control : controls)
                        control->setEnabled(before);
                    form->majinterface(form.get(), quint8(state));
                    // Each failure names the control and the combination in which it differed.
                    for (int i = 0; i < controls.size(); ++i)
                        QVERIFY2(controls[i]->isEnabled()
                                     == expectedenabled(cells[i], store, source, before),
                                 qPrintable(QStringLiteral("%1 store %2 source %3 before %4")
                                                .arg(controls[i]->objectName())
                                                .arg(store).arg(source).arg(before)));
                }
    }

    void synccolour_data()
    {
        QTest::addColumn<float>("tolerance");
        QTest::addColumn<int>("interpretation");
        QTest::addColumn<quint32>("colour");
        // Rows where both values match the settings, where one differs and where neither does. A
        // tolerance of 0 gives the same colour as the matching values.
        QTest::newRow("both equal") << 2.5f << 1 << 0x0050DD50u;
        QTest::newRow("rule differs") << 2.5f << 0 << 0x0050DDDDu;
        QTest::newRow("tolerance differs") << 3.0f << 1 << 0x0050DDDDu;
        QTest::newRow("neither") << 3.0f << 0 << 0x005050DDu;
        QTest::newRow("tolerance 0 takes the settings") << 0.0f << 0 << 0x0050DD50u;
    }
    void synccolour()
    {
        QFETCH(float, tolerance);
        QFETCH(int, interpretation);
        QFETCH(quint32, colour);
        ProtocolFormFixture fixture;
        auto form = fixture.show(3);
        restorinfo->settolerance(tolerance);
        restorinfo->setinterpretation(interpretation);
        form->majinterface(form->cbtestunits, 1);
        QCOMPARE(syncareacolour(*form), colour);
        // A tolerance of 0 is replaced by the settings' values, read back afterwards as 2.5 and 1.
        if (tolerance == 0.0f) {
            QCOMPARE(restorinfo->gettolerance(), 2.5f);
            QCOMPARE(restorinfo->getinterpretation(), 1);
        }
        // A new test, a new show: the default colour again.
        form->majinterface(form->btnnewtest, 2);
        // State 2 from the new test button turns autoFillBackground off, so the group box no
        // longer paints the sync colour.
        QVERIFY(!form->gpbsync->autoFillBackground());
    }

    void newtestdate()
    {
        ProtocolFormFixture fixture;
        // testinfo is made anew, so the date read below is the one state 2 writes.
        renewtestinfo();
        const QDateTime moment(QDate(2024, 3, 9), QTime(14, 5, 6));
        mv::setfixedclock(moment);
        auto form = fixture.show(1);
        form->majinterface(form->btnnewtest, 2);
        // Cleared right after state 2 and before QCOMPARE can return early, so a failure leaves no
        // fixed clock behind.
        mv::clearfixedclock();
        QCOMPARE(testinfo->getthedate(), moment);
    }

    // Source 0 expects message 161 and source 1 message 162, each appended to the text of message
    // 116.
    void captionsuffix_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("suffix");
        QTest::newRow("tests list") << 0 << 161;
        QTest::newRow("stand-alone form") << 1 << 162;
    }
    void captionsuffix()
    {
        QFETCH(int, source);
        QFETCH(int, suffix);
        ProtocolFormFixture fixture;
        auto form = fixture.create(7);
        form->settestsource(source);
        forwindow(*form, [](auto &window) {
            window.initform(0, "%", "cam", "%", QString(), "%", 3, 0);
        });
        form->show();
        form->majinterface(form->cbtestunits, 3);
        QCOMPARE(form->windowTitle(), msgtext(116) + msgtext(suffix));
        // The result string edit is enabled only when the form is opened from the tests list.
        QCOMPARE(form->edresultstring->isEnabled(), source == 0);
        // A second show translates the caption anew: still one suffix.
        form->hide();
        // Hiding and showing again must not add the suffix a second time.
        form->show();
        QCOMPARE(form->windowTitle(), msgtext(116) + msgtext(suffix));
    }

    // Interface-test mode: states other than 3 only count themselves.
    void statesinselftest()
    {
        ProtocolFormFixture fixture;
        auto form = fixture.show(2);
        // Set after show, so the form's set-up ran outside self-test mode.
        interfacetestmode = true;
        for (QWidget *control : statecontrols(*form))
            control->setEnabled(true);
        // States 1 to 7 in order. The counters below show that state 3 acted and the others only
        // counted themselves.
        for (quint8 state = 1; state <= 7; ++state)
            form->majinterface(form.get(), state);
        for (qint32 counter : {itestcountevent1, itestcountevent2, itestcountevent4,
                               itestcountevent5, itestcountevent6, itestcountevent7})
            QCOMPARE(counter, -1);
        QCOMPARE(itestcountevent3, 0);
        // state 3 acted: the buttons it turns off are off, the others untouched
        QVERIFY(!form->btnsqlite->isEnabled() && !form->btnenregistrer->isEnabled());
        QVERIFY(form->edresultstring->isEnabled());
    }

    // which picks the edit being checked (1 the first, 2 the last). remembered goes into
    // lasts2text before the call.
    void checksolval_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<int>("outcome");  // 0 valid, 1 invalid, 2 no verdict
        QTest::addColumn<QString>("message");
        QTest::newRow("first 5 after last 3") << "5" << "3" << 1 << 1 << "" << 1 << "";
        QTest::newRow("first 10 above 9") << "10" << "" << 1 << 1 << "" << 1 << "";
        // With protocol 1 the first edit accepts 9 but neither 0 nor 10.
        QTest::newRow("first 9") << "9" << "10" << 1 << 1 << "" << 0 << "";
        QTest::newRow("first 0") << "0" << "10" << 1 << 1 << "" << 1 << "";
        QTest::newRow("last 10 after first 3") << "3" << "10" << 2 << 1 << "" << 0 << "";
        // The last edit takes 10 but not 11 with protocols 1 and 11. Protocol 3 takes 11, and
        // protocol 7 takes 23.
        QTest::newRow("last 11") << "3" << "11" << 2 << 1 << "" << 1 << "";
        QTest::newRow("last 11 of protocol 3") << "3" << "11" << 2 << 3 << "" << 0 << "";
        QTest::newRow("last 10 of default protocol") << "1" << "10" << 2 << 11 << "" << 0 << "";
        QTest::newRow("last 11 of default protocol") << "1" << "11" << 2 << 11 << "" << 1 << "";
        QTest::newRow("last 23 of protocol 7") << "22" << "23" << 2 << 7 << "" << 0 << "";
        QTest::newRow("last 0") << "" << "0" << 2 << 1 << "" << 1 << "";
        QTest::newRow("first not a number") << "X" << "10" << 1 << 7 << "" << 1 << "";
        QTest::newRow("last not a number") << "1" << "X" << 2 << 7 << "" << 1 << "";
        // With a two-digit text remembered, "1" counts as its second digit deleted and gives no
        // verdict. With "5" remembered, the same "1" is checked and found valid.
        QTest::newRow("second digit deleted") << "1" << "1" << 2 << 1 << "10" << 2 << "";
        QTest::newRow("one digit remembered") << "1" << "1" << 2 << 1 << "5" << 0 << "";
        // Protocols 12 and 0 match no case and end in error 1618, naming the edit that was
        // checked.
        QTest::newRow("protocol 12") << "1" << "10" << 1 << 12 << "" << 1
                                     << "programm error 1618 :  case proto-8: in checksolval cas 1 of unitinterface";
        QTest::newRow("protocol 0") << "1" << "10" << 2 << 0 << "" << 1
                                    << "programm error 1618 :  case proto-9 : in checksolval cas 2 of unitinterface";
    }
    void checksolval()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, which);
        QFETCH(int, protocol);
        QFETCH(QString, remembered);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        ProtocolFormFixture fixture;
        auto form = fixture.open(1);
        // messages() is read here so that, when read again below, it holds only what checksolval
        // showed.
        fixture.messages();
        lasts2text = remembered;
        const TRangecheck result =
            form->checksolval(first, last, quint8(which), quint8(protocol), 0);
        QCOMPARE(int(result), outcome);
        // lasts2text takes the last value only on a valid result; otherwise it keeps the
        // remembered text.
        QCOMPARE(lasts2text, result == TRangecheck::valid ? last : remembered);
        QCOMPARE(fixture.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        // The call with 1 as its last argument empties lasts2text, whatever the other arguments
        // are.
        form->checksolval(QString(), QString(), 0, 0, 1);
        QVERIFY(lasts2text.isEmpty());
    }

    void rangetraces()
    {
        ProtocolFormFixture fixture;
        auto form = fixture.open(1);
        fixture.logged();
        // Each valid check logs its case line, then the same line followed by " : validated".
        form->checksolval("2", "9", 1, 1, 0);
        form->checksolval("2", "9", 2, 1, 0);
        QCOMPARE(fixture.logged(),
                 (QStringList{"case proto-8: in checksolval cas 1 of unitinterface",
                              "case proto-8: in checksolval cas 1 of unitinterface : validated",
                              "case proto-9 : in checksolval cas 2 of unitinterface",
                              "case proto-9 : in checksolval cas 2 of unitinterface : validated"}));
    }

    // Changes of the range edits, one after the other: the rows taken, the messages,
    // and the first row never after the last.
    void chartrange_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QStringList>("steps"); // "1:text" for edts1, "2:text" for edts2
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("refusals");
        // first and last are graphs1 and graphs2 after the last step; refusals is the number of
        // "#164" messages shown.
        QTest::newRow("first 5 while last 3") << 1 << QStringList{"2:3", "1:5"} << 1 << 3 << 1;
        QTest::newRow("first 10") << 1 << QStringList{"1:10"} << 1 << 10 << 1;
        QTest::newRow("last 10 after first 3") << 1 << QStringList{"1:3", "2:", "2:10"} << 3 << 10 << 0;
        QTest::newRow("last 11") << 1 << QStringList{"2:11"} << 1 << 10 << 1;
        QTest::newRow("last emptied, default protocol") << 11 << QStringList{"2:4", "2:"} << 1 << 10 << 0;
        QTest::newRow("first emptied") << 1 << QStringList{"1:4", "1:"} << 1 << 10 << 0;
        QTest::newRow("second digit deleted") << 7 << QStringList{"2:15", "2:1"} << 1 << 15 << 0;
        // First 5 is taken; 50 and 0 are refused; last 3 is refused because it would fall below 5.
        // The result is first 5, last 10 and three refusals.
        QTest::newRow("first kept above a refused last")
            << 1 << QStringList{"1:5", "1:50", "1:0", "2:3"} << 5 << 10 << 3;
        // Last 3 is taken and 30 refused; first 5 is then refused because it lies above the last 3
        // that was kept.
        QTest::newRow("refused last does not free the first")
            << 1 << QStringList{"2:3", "2:30", "1:5"} << 1 << 3 << 2;
        // X is refused in both edits of protocol 8, and the range stays 1 to 17.
        QTest::newRow("not a number in an extended window") << 8 << QStringList{"1:X", "2:X"} << 1 << 17 << 2;
    }
    void chartrange()
    {
        QFETCH(int, protocol);
        QFETCH(QStringList, steps);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, refusals);
        ProtocolFormFixture fixture;
        auto form = fixture.open(protocol);
        fixture.messages();
        for (const QString &step : steps) {
            QLineEdit *edit = step.startsWith('1') ? form->edts1 : form->edts2;
            // setText emits textChanged, so the range rule is checked after every step and not
            // only at the end.
            edit->setText(step.mid(2));
            QVERIFY2(graphs1 <= graphs2, qPrintable(step));
        }
        QCOMPARE(graphs1, first);
        QCOMPARE(graphs2, last);
        // QStringList(n, "#164") holds n copies, one for each refusal.
        QCOMPARE(fixture.messages(), QStringList(refusals, "#164"));
    }

    void digitsonly_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("shown");
        // The edit of protocol 4 keeps only the digit; the edit of protocol 10 also keeps the
        // letter.
        QTest::newRow("standard") << 4 << "5";
        QTest::newRow("extended") << 10 << "a5";
    }
    void digitsonly()
    {
        QFETCH(int, protocol);
        QFETCH(QString, shown);
        ProtocolFormFixture fixture;
        auto form = fixture.show(protocol);
        form->edts1->clear();
        QTest::keyClicks(form->edts1, "a5");
        QCOMPARE(form->edts1->text(), shown);
    }

    // The close rules in their order, by the close button, Esc and the title bar.
    void closerules_data()
    {
        QTest::addColumn<bool>("store");
        QTest::addColumn<QString>("database");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("created");
        QTest::addColumn<int>("modified");
        QTest::addColumn<int>("displayed");
        QTest::addColumn<int>("answer");  // -1 none scripted, else a DialogButton
        QTest::addColumn<int>("question"); // message asked, 0 none
        QTest::addColumn<bool>("closes");
        // The buttons as ints, to fit the int column "answer".
        const int yes = int(mv::DialogButton::Yes), no = int(mv::DialogButton::No),
                  cancel = int(mv::DialogButton::Cancel);
        // Rows are named by the rule they reach. With no store and database state "0", rule 1
        // closes without a question. With state "1" the close goes on to a rule that asks message
        // 64.
        QTest::newRow("1 no store, no database") << false << "0" << true << false << 3 << 2 << -1 << 0 << true;
        QTest::newRow("1 not reached with a database") << false << "1" << true << false << 3 << 0 << yes << 64 << true;
        QTest::newRow("3 edited and recorded") << true << "0" << true << false << 0 << 0 << -1 << 0 << true;
        // When results were modified, message 64 is asked: yes closes, while no and cancel keep
        // the window open.
        QTest::newRow("4 modified, yes") << true << "0" << true << false << 2 << 1 << yes << 64 << true;
        QTest::newRow("4 modified, no") << true << "0" << true << false << 2 << 0 << no << 64 << false;
        QTest::newRow("4 modified, cancel") << true << "0" << false << false << 1 << 0 << cancel << 64 << false;
        // When results are displayed, message 248 is asked: yes closes, no keeps the window open.
        QTest::newRow("5 displayed, yes") << true << "0" << false << false << 0 << 4 << yes << 248 << true;
        QTest::newRow("5 displayed, no") << true << "0" << true << false << 0 << 4 << no << 248 << false;
        QTest::newRow("6 nothing done") << true << "0" << false << false << 0 << 0 << -1 << 0 << true;
        // A created unit with modified at -1 reaches rule 7 and closes without asking.
        QTest::newRow("7 otherwise") << true << "0" << true << true << -1 << 0 << -1 << 0 << true;
    }
    void closerules()
    {
        QFETCH(bool, store);
        QFETCH(QString, database);
        QFETCH(bool, edited);
        QFETCH(bool, created);
        QFETCH(int, modified);
        QFETCH(int, displayed);
        QFETCH(int, answer);
        QFETCH(int, question);
        QFETCH(bool, closes);
        // Every row runs three times, once for each way of closing, each on a fresh fixture with
        // the same state.
        for (const QString how : {"button", "esc", "title bar"}) {
            ProtocolFormFixture fixture;
            sqliteinuse = store;
            databasestate = database;
            auto form = fixture.show(6);
            form->setresultsedited(edited);
            form->settestunitcreated(created);
            form->setnbmodified(modified);
            form->setnbdisplayed(displayed);
            // A text that closing must clear, and that only closing clears.
            lasts2text = "13";
            if (answer >= 0)
                fixture.dialogs.answer(mv::DialogButton(answer));
            if (how == QLatin1String("button"))
                QTest::mouseClick(form->btnfermer, Qt::LeftButton);
            else if (how == QLatin1String("esc"))
                QTest::keyClick(form.get(), Qt::Key_Escape);
            else
                form->close();
            QCOMPARE(fixture.dialogs.questions,
                     question ? QStringList{msgtext(question)} : QStringList());
            QVERIFY2(form->isVisible() != closes, qPrintable(how));
            // restorinfo is freed exactly when the window closes.
            QCOMPARE(restorinfo == nullptr, closes);
            QCOMPARE(lasts2text.isEmpty(), closes);
            // databasestate is a global, cleared so that the next pass starts without it.
            databasestate.clear();
        }
    }

    // Rule 2: a new unit closed without a typed value is deleted from the store.
    void closedeletesnewunit()
    {
        ProtocolFormFixture fixture;
        fixture.openstore();
        renewtestinfo();
        testinfo->setidprotocol(4);
        // A unit made in the store for protocol 4, which closing must delete.
        const int unit = DataModule2->newtestunit();
        QVERIFY(unit > 0);
        auto form = fixture.show(4);
        form->settestunitcreated(true);
        // A created unit with one modification and no typed value: the close asks nothing and
        // deletes the unit.
        form->setnbmodified(1);
        QTest::mouseClick(form->btnfermer, Qt::LeftButton);
        QVERIFY(!form->isVisible());
        QVERIFY(fixture.dialogs.questions.isEmpty());
        QSqlQuery query(QSqlDatabase::database(DataModule2->results.connectionname));
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM newresults WHERE testunit = %1").arg(unit)));
        QVERIFY(query.next());
        // No newresults row is left for the unit.
        QCOMPARE(query.value(0).toInt(), 0);
    }

    // An error of the store while closing is shown; the window stays open.
    void closewithstoreerror()
    {
        ProtocolFormFixture fixture;
        fixture.openstore();
        renewtestinfo();
        testinfo->setidprotocol(2);
        QVERIFY(DataModule2->newtestunit() > 0);
        QSqlQuery query(QSqlDatabase::database(DataModule2->results.connectionname));
        // The trigger aborts any delete on newresults, so the deletion done while closing fails.
        QVERIFY(query.exec("CREATE TRIGGER keep BEFORE DELETE ON newresults BEGIN SELECT RAISE(ABORT, 'kept'); END"));
        auto form = fixture.show(2);
        form->settestunitcreated(true);
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(form->isVisible());
        // Exactly one error box, starting with "EDatabaseError : ". restorinfo is still there
        // because the window stayed open.
        QCOMPARE(fixture.dialogs.shown.size(), 1);
        QVERIFY(fixture.dialogs.shown.first().text.startsWith("EDatabaseError : "));
        QVERIFY(restorinfo);
    }

    // The handlers in the interface self-test: the window's own log lines before those
    // of the base handlers they call, and their counts; the window stays open and no
    // state acts.
    void selftestbranches_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("kind");
        QTest::newRow("standard") << 9 << "std";
        QTest::newRow("extended") << 10 << "ext";
    }
    void selftestbranches()
    {
        QFETCH(int, protocol);
        QFETCH(QString, kind);
        ProtocolFormFixture fixture;
        auto form = fixture.create(protocol);
        form->show();
        fixture.logged();
        interfacetestmode = true;
        form->btnediter->setEnabled(true);
        // Each button is enabled just before its click, so every click reaches its handler.
        for (QPushButton *button : {form->btnfermer, form->btnediter, form->btnreport, form->btnsqlite,
                                    form->btnenregistrer, form->btnnewtest}) {
            button->setEnabled(true);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // X in both range edits, then the units box and the check box, so that each reaches its
        // handler in self-test mode.
        form->edts1->setText("X");
        form->edts2->setText("X");
        emit form->cbtestunits->activated(0);
        form->ckbenable->setChecked(true);
        // "std" or "ext" plus "protocol" names the window in the log; P plus the protocol number
        // tags the base handlers.
        const QString window = kind + "protocol";
        const QString tag = QStringLiteral("P%1").arg(protocol);
        // For sqlite, result string and the enable box, the P-tagged line comes before the
        // window's line. Fermer, editer, report and the two range edits log only the window's
        // line; new test and the units box log only the tagged line.
        QCOMPARE(fixture.logged(),
                 (QStringList{"btn fermer in " + window, "btn editer in " + window,
                              "btn report in " + window, "btn sqlite in " + tag,
                              "btn sqlite in " + window, "btn result string in " + tag,
                              "btn result string in " + window, "btn new test in " + tag,
                              "btn S1 in " + window, "btn S2 in " + window,
                              "cb box test unit in " + tag, "ckb enable change in " + tag,
                              "ckb enable in " + window}));
        // This kind's counter reads -5 and the other kind's stays at 0.
        QCOMPARE(kind == "std" ? itestcountstd : itestcountext, -5);
        QCOMPARE(kind == "std" ? itestcountext : itestcountstd, 0);
        for (qint32 counter : {itestcountevent1, itestcountevent2, itestcountevent5,
                               itestcountevent6, itestcountevent7})
            QCOMPARE(counter, -1);
        // sqlite, result string, new test, test unit and the enable check box.
        QCOMPARE(itestcountproto, -5);
        QVERIFY(form->isVisible());
        QVERIFY(fixture.messages().isEmpty());
        // The results group of this kind stays disabled.
        QVERIFY(!form->findChild<QGroupBox *>(kind == "std" ? "gpbresults" : "gpbresultsinfrasec")->isEnabled());
    }
};

QTEST_MAIN(TestForminterface)
#include "tst_forminterface.moc"
