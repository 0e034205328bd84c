// The ten protocol windows (and the default protocol) open with the controls of their
// design, their tables, the shown times and their captions.

#include "acceptableband.h"
#include "eventpause.h"
#include "mainsettings.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "panelrecorder.h"
#include "protocolformfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Object names every protocol window must contain whatever its table holds; objectnames checks
// each of them on all eleven protocols.
const QStringList basenames{
    "gpbdata", "lbltester", "lbldate", "lblmodelandidbody", "lblplace", "lblresultstr",
    "edtester", "eddate", "edcamera", "edplace", "edresultstring", "gpbsync", "edtoler",
    "lbltoler", "Edinter", "lblinter", "gpbcommands", "btnediter", "btnsqlite", "btnreport",
    "btnenregistrer", "btnfermer", "gpbunitcds", "lbltestunit", "cbtestunits", "btnnewtest",
    "ckbenable", "gpbgraph", "lbls1", "lbls2", "edts1", "edts2", "ckbdelnul"};
// Groups expected when the protocol table is not extended: a single set of times with one nominal,
// one band and one result group.
const QStringList standardgroups{"gpbvalues_results", "gpbTimes", "gpbnominalms",
                                 "gpbminacceptable", "gpbmaxacceptable", "gpbresults"};
// Groups expected for an extended table, which splits its rows into a supra part and an infra
// part, each with its own nominal and result groups, while the minimum and maximum bands stay
// shared.
const QStringList extendedgroups{"gpbvalues_results", "gpbsuprasec", "gpbnominalmssuprasec",
                                 "gpbresultssuprasec", "gpbinfra", "gpbTimes",
                                 "gpbnominalmsinfrasec", "gpbminacceptable", "gpbmaxacceptable",
                                 "gpbresultsinfrasec"};

// Collects the object names of the line edits that are direct children of the named group box, in
// the order Qt keeps them. The group must exist, since the result of findChild is used without a
// check.
QStringList directeditnames(QWidget &form, const QString &group)
{
    QStringList names;
    for (QLineEdit *edit : form.findChild<QGroupBox *>(group)->findChildren<QLineEdit *>(
             Qt::FindDirectChildrenOnly))
        names << edit->objectName();
    return names;
}

// Keeps the rows of one speed group in table order and reads one name member through the member
// pointer. Passing &TSpeedRow::nominaledit yields the nominal edit names, so comparing this list
// with directeditnames checks both membership and order.
QStringList tablenames(const TProtocolTable &table, TSpeedGroup group,
                       QStringView TSpeedRow::*name)
{
    QStringList names;
    for (const TSpeedRow &row : table.rows)
        if (row.group == group)
            names << (row.*name).toString();
    return names;
}

// Adds one data row for each protocol, 1 to 11. Protocol 11 is the default protocol.
void addprotocolrows()
{
    QTest::addColumn<int>("protocol");
    for (int protocol = 1; protocol <= 11; ++protocol)
        QTest::addRow("protocol %d", protocol) << protocol;
}

} // namespace

class TestProtocolwindows : public QObject {
    Q_OBJECT
private slots:
    void objectnames_data() { addprotocolrows(); }
    void objectnames()
    {
        QFETCH(int, protocol);
        ProtocolFormFixture fixture;
        auto form = fixture.open(protocol);
        const TProtocolTable &table = *protocoltable(protocol);
        // The extended flag picks which group list must be present on top of basenames.
        const QStringList groups = table.extended ? extendedgroups : standardgroups;
        for (const QString &name : basenames + groups)
            QVERIFY2(form->findChild<QWidget *>(name), qPrintable(name));
        // Only rows that name an edit for a slot are checked, so a row with an empty minimum,
        // maximum or result name needs no such edit.
        for (const TSpeedRow &row : table.rows)
            for (QStringView name : {row.nominaledit, row.minimumedit, row.maximumedit,
                                     row.resultedit})
                if (!name.isEmpty())
                    QVERIFY2(form->findChild<QLineEdit *>(name.toString()),
                             qPrintable(name.toString()));
        // protokind follows the table: 1 for an extended table, 0 for a standard one.
        QCOMPARE(form->protokind, table.extended ? 1 : 0);
    }

    // Each group holds its edits as direct children in row order.
    void rowordering_data() { addprotocolrows(); }
    void rowordering()
    {
        QFETCH(int, protocol);
        ProtocolFormFixture fixture;
        auto form = fixture.open(protocol);
        const TProtocolTable &table = *protocoltable(protocol);
        // Extended tables keep their banded rows in the infra group and standard tables in the
        // column group. The same choice selects the group box names below.
        const TSpeedGroup rows = table.extended ? TSpeedGroup::infra : TSpeedGroup::column;
        const QString nominalgroup = table.extended ? "gpbnominalmsinfrasec" : "gpbnominalms";
        const QString resultgroup = table.extended ? "gpbresultsinfrasec" : "gpbresults";
        QCOMPARE(directeditnames(*form, nominalgroup), tablenames(table, rows, &TSpeedRow::nominaledit));
        QCOMPARE(directeditnames(*form, "gpbminacceptable"), tablenames(table, rows, &TSpeedRow::minimumedit));
        QCOMPARE(directeditnames(*form, "gpbmaxacceptable"), tablenames(table, rows, &TSpeedRow::maximumedit));
        QCOMPARE(directeditnames(*form, resultgroup), tablenames(table, rows, &TSpeedRow::resultedit));
        // Only extended windows have supra groups, and those hold nominal and result edits but no
        // band edits.
        if (table.extended) {
            QCOMPARE(directeditnames(*form, "gpbnominalmssuprasec"),
                     tablenames(table, TSpeedGroup::supra, &TSpeedRow::nominaledit));
            QCOMPARE(directeditnames(*form, "gpbresultssuprasec"),
                     tablenames(table, TSpeedGroup::supra, &TSpeedRow::resultedit));
        }
        // findChildren searches recursively here, so every label under gpbTimes counts. There must
        // be exactly one label per banded row, with supra rows excluded.
        QStringList labels;
        for (QLabel *label : form->findChild<QGroupBox *>("gpbTimes")->findChildren<QLabel *>())
            labels << label->text();
        QCOMPARE(labels, tablenames(table, rows, &TSpeedRow::label));
    }

    // Every row shows its nominal time and band; supra rows show no band and their
    // nominal edits stay hidden.
    void showntimes_data() { addprotocolrows(); }
    void showntimes()
    {
        QFETCH(int, protocol);
        ProtocolFormFixture fixture;
        // show is used rather than open because isVisible is only meaningful once the form is on
        // screen.
        auto form = fixture.show(protocol);
        for (const TSpeedRow &row : protocoltable(protocol)->rows) {
            QLineEdit *nominal = editnamed(*form, row.nominaledit.toString());
            QCOMPARE(nominal->text(), nominaltext(row.nominal));
            QVERIFY(nominal->isReadOnly());
            // Supra nominal edits exist and hold their text but stay hidden, while every other
            // nominal edit is visible.
            QCOMPARE(nominal->isVisible(), row.group != TSpeedGroup::supra);
            if (row.group == TSpeedGroup::supra)
                continue;
            QLineEdit *minimum = editnamed(*form, row.minimumedit.toString());
            QLineEdit *maximum = editnamed(*form, row.maximumedit.toString());
            // The band texts come from the row's nominal through minimumacceptable and
            // maximumacceptable, formatted by bandtext.
            QCOMPARE(minimum->text(), bandtext(minimumacceptable(row.nominal)));
            QCOMPARE(maximum->text(), bandtext(maximumacceptable(row.nominal)));
            QVERIFY(minimum->isReadOnly() && maximum->isReadOnly());
            // Result edits are the only ones the user types in, so they must stay writable.
            QVERIFY(!editnamed(*form, row.resultedit.toString())->isReadOnly());
        }
    }

    void workedrows_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("texts");
        // Nominal times show two decimals and bands show three. The 1/64 s row scales the 1 s row:
        // 15.625 × 0.793719 ≈ 12.4019, shown as 12.402, and 15.625 × 1.259892 ≈ 19.6858, shown as
        // 19.686.
        QTest::newRow("1 s") << 1 << QStringList{"edtv1", "Edit11", "Edit21"}
                             << QStringList{"1000.00", "793.719", "1259.892"};
        QTest::newRow("1/64 s") << 1 << QStringList{"Edtv1s60", "Edit17", "Edit27"}
                                << QStringList{"15.63", "12.402", "19.686"};
        // Names are matched exactly, case included: this row uses edit28, while protocol 5 uses
        // Edit28.
        QTest::newRow("1/128 s, edit28") << 1 << QStringList{"Edtv1s125", "Edit18", "edit28"}
                                         << QStringList{"7.81", "6.201", "9.843"};
        QTest::newRow("default protocol") << 11 << QStringList{"Edtv1s175", "Edit19", "Edit29"}
                                          << QStringList{"5.71", "4.536", "7.199"};
        // This row and the next both show a nominal of 3.33, but their bands differ in the third
        // decimal because they come from the unrounded nominal. For example, 3.333 × 1.259892 ≈
        // 4.1992 gives 4.199, while 3.33333 gives 4.1996 and so 4.200.
        QTest::newRow("protocol 5 3.333") << 5 << QStringList{"Edtv1s300", "Edit18", "Edit28"}
                                          << QStringList{"3.33", "2.645", "4.199"};
        QTest::newRow("protocol 10 3.33333") << 10 << QStringList{"edtv1s1000", "Edit21", "Edit41"}
                                             << QStringList{"3.33", "2.646", "4.200"};
        QTest::newRow("protocol 7 1.95312") << 7 << QStringList{"edtv1s500", "Edit20", "Edit40"}
                                            << QStringList{"1.95", "1.550", "2.461"};
        // A long time whose nominal alone is checked: 32 s shown as 32000.00.
        QTest::newRow("protocol 7 32 s") << 7 << QStringList{"edtv30"} << QStringList{"32000.00"};
    }
    void workedrows()
    {
        QFETCH(int, protocol);
        QFETCH(QStringList, names);
        QFETCH(QStringList, texts);
        ProtocolFormFixture fixture;
        auto form = fixture.open(protocol);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(editnamed(*form, names[i])->text(), texts[i]);
    }

    // The window's tables and its count, chart range and kind.
    void tables_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("count");
        // Expected row counts, indexed by protocol − 1. For instance, protocol 7 has 23 rows and
        // the default protocol has 10.
        const int counts[] = {10, 10, 11, 12, 8, 13, 23, 17, 9, 22, 10};
        for (int protocol = 1; protocol <= 11; ++protocol)
            QTest::addRow("protocol %d", protocol) << protocol << counts[protocol - 1];
    }
    void tables()
    {
        QFETCH(int, protocol);
        QFETCH(int, count);
        ProtocolFormFixture fixture;
        auto form = fixture.open(protocol);
        forwindow(*form, [&](auto &window) {
            QCOMPARE(window.getprototimes(), count);
            QCOMPARE(window.nominaltimes.size(), count);
            // Before any measure, each row has an empty in-range code and no row is current.
            QCOMPARE(window.inrangecodes, QStringList(count, QString()));
            QCOMPARE(window.currentrow, -1);
            const auto rows = protocoltable(protocol)->rows;
            for (int i = 0; i < count; ++i) {
                QCOMPARE(window.nominaltimes[i], rows[size_t(i)].nominal);
                QCOMPARE(window.evcodes[i], rows[size_t(i)].evcode);
                QCOMPARE(window.speedcaptions[i], rows[size_t(i)].caption.toString());
                QCOMPARE(window.minacc[i], minimumacceptable(rows[size_t(i)].nominal));
                QCOMPARE(window.maxacc[i], maximumacceptable(rows[size_t(i)].nominal));
                QCOMPARE(window.injected[i], 0.0f);
            }
        });
        // The chart range starts at 1 to count, both in the edits and in the shared graphs1 and
        // graphs2 values.
        QCOMPARE(form->edts1->text(), QStringLiteral("1"));
        QCOMPARE(form->edts2->text(), QString::number(count));
        QCOMPARE(graphs1, 1);
        QCOMPARE(graphs2, count);
        // Deleting null measures is on by default, in the checkbox and in the shared flag alike.
        QVERIFY(form->ckbdelnul->isChecked());
        QVERIFY(delnullmeasures);
        // Opening any protocol window must post no message.
        QVERIFY(fixture.messages().isEmpty());
    }

    void captions_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("default protocol title") << 11 << "en" << "window"
                                                << "Protocol-1 : Standard limite 300 ; test with database";
        // The German title is catalogue message 116 followed by message 161.
        QTest::newRow("protocol 7 title, German") << 7 << "de" << "window"
                                                  << msgtext(116, "de") + msgtext(161, "de");
        QTest::newRow("times") << 3 << "fr" << "gpbTimes" << msgtext(94, "fr");
        QTest::newRow("results") << 4 << "en" << "gpbresults" << "Results (in ms)";
        QTest::newRow("infra results") << 8 << "en" << "gpbresultsinfrasec" << "Results (in ms)";
        QTest::newRow("supra results") << 10 << "de" << "gpbsuprasec" << msgtext(98, "de");
        QTest::newRow("values") << 9 << "en" << "gpbvalues_results" << "Values and Results";
        QTest::newRow("commands") << 2 << "de" << "gpbcommands" << msgtext(28, "de");
        QTest::newRow("result string button") << 5 << "en" << "btnenregistrer" << "result-str";
        QTest::newRow("record button") << 6 << "fr" << "btnsqlite" << msgtext(12, "fr");
        QTest::newRow("place label") << 1 << "de" << "lblplace" << msgtext(108, "de");
        QTest::newRow("chart") << 7 << "en" << "gpbgraph" << "Chart";
        QTest::newRow("del null") << 1 << "en" << "ckbdelnul" << "del. null";
        // Rows marked design keep the designer's text whatever the language. For example, the
        // German window still reads "test unit".
        QTest::newRow("design: test unit") << 1 << "de" << "lbltestunit" << "test unit";
        QTest::newRow("design: T") << 7 << "fr" << "lbltoler" << "T";
        QTest::newRow("design: infra") << 8 << "de" << "gpbinfra" << "infra-sec";
        QTest::newRow("design: data") << 2 << "fr" << "gpbdata" << "tests data";
    }
    void captions()
    {
        QFETCH(int, protocol);
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        ProtocolFormFixture fixture;
        // Both the settings language and the current language are set before show, so the captions
        // come out in that language.
        initdata->language = language;
        currentlanguage = language;
        auto form = fixture.show(protocol);
        QString shown;
        // The name "window" selects the title. Otherwise a group box, then any button (which
        // covers checkboxes such as ckbdelnul), then a label is tried.
        if (name == "window")
            shown = form->windowTitle();
        else if (auto *group = form->findChild<QGroupBox *>(name))
            shown = group->title();
        else if (auto *button = form->findChild<QAbstractButton *>(name))
            shown = button->text();
        else
            shown = form->findChild<QLabel *>(name)->text();
        QCOMPARE(shown, caption);
        // In every case the ckbenable tooltip is message 177 in the chosen language.
        QCOMPARE(form->ckbenable->toolTip(), msgtext(177, language));
    }

    // First show: results disabled until ckbenable, counters cleared, the settings'
    // tolerance and rule code shown.
    void firstshow()
    {
        ProtocolFormFixture fixture;
        // The settings are changed before open, so the window takes its tolerance and rule code
        // from them.
        initdata->tolerance = 3.5f;
        initdata->interpretation = 0;
        auto form = fixture.open(7);
        // The counters and a result are changed after open but before show, which proves that the
        // first show resets them.
        form->nbmodified = 4;
        form->nbdisplayed = 2;
        form->resultsedited = true;
        editnamed(*form, "Edit70")->setText("99");
        form->show();
        QVERIFY(!form->findChild<QGroupBox *>("gpbresultssuprasec")->isEnabled());
        QVERIFY(!form->findChild<QGroupBox *>("gpbresultsinfrasec")->isEnabled());
        QCOMPARE(form->nbmodified, 0);
        QCOMPARE(form->nbdisplayed, 0);
        QVERIFY(!form->resultsedited);
        QVERIFY(editnamed(*form, "Edit70")->text().isEmpty());
        // A tolerance of 3.5 is shown as plain "3.5".
        QCOMPARE(form->edtoler->text(), QStringLiteral("3.5"));
        QCOMPARE(form->Edinter->text(), QStringLiteral("0"));
        forwindow(*form, [](auto &window) { QVERIFY(window.formready); });
        // Checking ckbenable is what enables both result groups.
        form->ckbenable->setChecked(true);
        QVERIFY(form->findChild<QGroupBox *>("gpbresultssuprasec")->isEnabled());
        QVERIFY(form->findChild<QGroupBox *>("gpbresultsinfrasec")->isEnabled());
    }

    void selfcheckquestion_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("question");
        // The untranslated form fills the counts (1;0;2;0) and the protocol number into fixed
        // English text, ignoring the current language.
        QTest::newRow("English in protocol 7")
            << 7 << false << "Anomalies found : (1;0;2;0) in this protocol form : (7), proceed ?";
        QTest::newRow("catalogue in protocol 4")
            << 4 << true << msgtext(65, "de") + "(1;0;2;0)" + msgtext(66, "de") + "(4)" + msgtext(67, "de");
    }
    void selfcheckquestion()
    {
        QFETCH(int, protocol);
        QFETCH(bool, translated);
        QFETCH(QString, question);
        ProtocolFormFixture fixture;
        currentlanguage = "de";
        // The global qualifier calls the free function rather than the slot of the same name.
        QCOMPARE(::selfcheckquestion(protocol, {1, 0, 2, 0}, translated), question);
    }

    // Mode 1: nothing found gives message 68 + N + 69; anomalies ask whether to go on,
    // and No stops the run over the protocols. A minimum text moved before the bands
    // are checked makes the anomalies.
    void selfcheck_data()
    {
        QTest::addColumn<bool>("altered");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("goeson");
        // One moved minimum on protocol 3 produces the counts (0;1;1;1).
        const QString asked = msgtext(65, "en") + "(0;1;1;1)" + msgtext(66, "en") + "(3)" + msgtext(67, "en");
        // An answer of -1 queues no dialog answer, because no question is expected.
        QTest::newRow("nothing found") << false << -1 << "Protocol  : 3 :  NTR" << "" << true;
        QTest::newRow("anomalies, go on") << true << int(mv::DialogButton::Yes) << "" << asked << true;
        QTest::newRow("anomalies, stop") << true << int(mv::DialogButton::No) << "" << asked << false;
    }
    void selfcheck()
    {
        QFETCH(bool, altered);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QString, question);
        QFETCH(bool, goeson);
        ProtocolFormFixture fixture;
        // Pauses are made instant for the self check, and the scope guard restores real pauses
        // even when a comparison returns early.
        mv::setinstantpauses(true);
        const auto realpauses = qScopeGuard([] { mv::setinstantpauses(false); });
        if (answer >= 0)
            fixture.dialogs.answer(mv::DialogButton(answer));
        // The global protocol number is set before the protocol 3 window is built.
        protocolnumber = 3;
        TProtoForm3 window;
        PanelRecorder panel;
        // When the panel writes a line ending in "phase 2", the altered case changes Edit12. This
        // moves that minimum after it was filled and before the bands are compared.
        panel.onwrite = [&](const QString &text) {
            if (altered && text.endsWith("phase 2"))
                editnamed(window, "Edit12")->setText("1100");
        };
        // Mode 1 runs the self check while the form is initialised.
        window.initform(1, "", "", "", "", "", 3, 0);
        QCOMPARE(fixture.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(fixture.dialogs.questions, question.isEmpty() ? QStringList() : QStringList{question});
        if (!question.isEmpty())
            QCOMPARE(fixture.dialogs.questionkinds, QList<mv::MessageKind>{mv::MessageKind::Warning});
        // Only a No answer clears continuechecking, which stops the run over the remaining
        // protocols.
        QCOMPARE(continuechecking, goeson);
    }

    // Mode 0 makes restorinfo anew with the matching request; owner and serial come
    // from the test data from the tests list, from the test record otherwise.
    void opening_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("serial");
        QTest::newRow("tests list") << 0 << "Ada Owner" << "SN-7";
        QTest::newRow("stand-alone form") << 1 << "Record Owner" << "RS-1";
    }
    void opening()
    {
        QFETCH(int, source);
        QFETCH(QString, owner);
        QFETCH(QString, serial);
        ProtocolFormFixture fixture;
        // The test record holds RS-1 and "Record Owner". These values are what the stand-alone
        // source must copy.
        renewtestinfo();
        testinfo->setowner("Record Owner");
        testinfo->setserial("RS-1");
        renewrestorinfo();
        // A non-zero test unit shows that mode 0 rebuilds restorinfo, which reads 0 afterwards.
        restorinfo->settestunit(12);
        auto form = fixture.create(8);
        // Source 0 is the tests list and source 1 a stand-alone form. This choice decides where
        // the owner and serial are taken from.
        form->settestsource(source);
        form->settestdata("2024-01-02", "T. Ester", "Lyon", "cam", "", "Ada Owner", "SN-7");
        forwindow(*form, [](auto &window) {
            // In mode 0, the last two arguments become the matching mode (2) and the number of
            // exceptions (3).
            window.initform(0, "Lyon", "Nikon F", "%", "", "2024-01-02", 2, 3);
        });
        QCOMPARE(restorinfo->gettestunit(), 0);
        QCOMPARE(restorinfo->getmatchingmode(), 2);
        QCOMPARE(restorinfo->getnbexceptions(), 3);
        QCOMPARE(restorinfo->getowner(), owner);
        QCOMPARE(restorinfo->getserial(), serial);
        QCOMPARE(form->edplace->text(), QStringLiteral("Lyon"));
        QCOMPARE(form->edcamera->text(), QStringLiteral("Nikon F"));
        // The tester text "%" is shown as given.
        QCOMPARE(form->edtester->text(), QStringLiteral("%"));
        QCOMPARE(form->eddate->text(), QStringLiteral("2024-01-02"));
        // gettestdata counts from 1: index 5 is the empty fifth argument of settestdata, and index
        // 6 is the owner.
        QCOMPARE(form->gettestdata(5), QString());
        QCOMPARE(form->gettestdata(6), QStringLiteral("Ada Owner"));
    }

    void razgpbresults()
    {
        ProtocolFormFixture fixture;
        auto form = fixture.show(10);
        // These result edits sit in different result groups of protocol 10, so every group must be
        // cleared.
        const QStringList results{"Edit70", "Edit76", "Edit51", "Edit65"};
        for (const QString &name : results)
            editnamed(*form, name)->setText("5");
        forwindow(*form, [](auto &window) { window.razgpbresults(); });
        for (const QString &name : results)
            QVERIFY(editnamed(*form, name)->text().isEmpty());
        // Clearing the results leaves nominal edits such as edtv20 untouched.
        QCOMPARE(editnamed(*form, "edtv20")->text(), QStringLiteral("20000.00"));
    }

    // A window loaded from a result string keeps its values and counters at show.
    void firstshowafterloading()
    {
        ProtocolFormFixture fixture;
        auto form = fixture.open(2);
        // The loaded flag must be set before show, or the first show would reset the values and
        // counters as in firstshow.
        form->setresultstringloaded(true);
        form->nbdisplayed = 3;
        editnamed(*form, "Edit31")->setText("1000");
        form->show();
        QCOMPARE(editnamed(*form, "Edit31")->text(), QStringLiteral("1000"));
        QCOMPARE(form->nbdisplayed, 3);
        // A window loaded from a result string lacks the message 161 suffix that the protocol 7
        // title shows.
        QVERIFY(!form->windowTitle().endsWith(msgtext(161)));
    }
};

QTEST_MAIN(TestProtocolwindows)
#include "tst_protocolwindows.moc"
