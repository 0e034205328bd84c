// Value entry in the protocol windows: comma correction, interpretation by both rules,
// colours, inrange codes, per-speed values, log lines and the results-enable box.

#include "colorsgetters.h"
#include "mainsettings.h"
#include "msgcatalog.h"
#include "protocolformfixture.h"
#include "testsformresult.h"
#include "widgetcolours.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

namespace {

// Reads the Base colour from the edit's own palette in the given group and converts it with
// mv::bgrvalue, so that it compares directly with the integers from the colour getters. The
// Disabled group is passed once the results are switched off.
quint32 fieldcolour(QLineEdit &edit, QPalette::ColorGroup group = QPalette::Active)
{
    return mv::bgrvalue(edit.palette().color(group, QPalette::Base));
}

// Takes the application palette for this widget as the reference for an uncoloured field, so
// equality with fieldcolour means no verdict colour was applied.
quint32 plaincolour(QLineEdit &edit)
{
    return mv::bgrvalue(QApplication::palette(&edit).color(QPalette::Active, QPalette::Base));
}

// forwindow runs the callback on the form's concrete window type and the codes list is copied out.
// The list stays empty if the callback never runs. Indexes count speeds from zero, so index 2 is
// the row logged as "3 (1/4 sec)".
QStringList codesof(TForminterface &form)
{
    QStringList codes;
    forwindow(form, [&](auto &window) { codes = window.inrangecodes; });
    return codes;
}

// Follows the same pattern as codesof. It returns 0 when the callback does not run, which is
// indistinguishable from a real row 0.
qint32 currentrowof(TForminterface &form)
{
    qint32 row = 0;
    forwindow(form, [&](auto &window) { row = window.currentrow; });
    return row;
}

} // namespace

// Each slot builds its own ProtocolFormFixture and opens protocol windows by number. That number
// appears as the P prefix of the log lines.
class TestValueentry : public QObject {
    Q_OBJECT
private slots:
    // The two log lines of one value typed, word for word.
    void examplelines()
    {
        ProtocolFormFixture fixture;
        auto form = fixture.show(1);
        // Called first so that the lines read afterwards belong to the typed value alone.
        fixture.logged();
        QTest::keyClicks(editnamed(*form, "Edit33"), "251.3");
        const QStringList lines = fixture.logged();
        // Only the last two lines are compared. 251.3 lies inside [198.430, 314.973] under both
        // rules, giving SIMILAR, code "in", value 1 and the in-range colour at index 2.
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{"P1 : result interpretation for : 3 (1/4 sec) is SIMILAR : old/new algorithm : ok",
                              "P1 : result interpretation for : 3 (1/4 sec) ; ok : 251.3 ;  should be between : [198.430 and 314.973]"}));
        QCOMPARE(codesof(*form)[2], QStringLiteral("in"));
        QCOMPARE(currenttestresult->getvalue(2), 1.0f);
        QCOMPARE(fieldcolour(*editnamed(*form, "Edit33")), quint32(inrangecolor()));
    }

    // A pasted "12,5": one message, the corrected text, interpreted by the nested run
    // and again by the outer one.
    void decimalcomma()
    {
        ProtocolFormFixture fixture;
        auto form = fixture.show(1);
        fixture.logged();
        QLineEdit *edit = editnamed(*form, "Edit36");
        // setText puts the whole text in at once, as a paste does, unlike keyClicks in the next
        // test.
        edit->setText("12,5");
        QCOMPARE(edit->text(), QStringLiteral("12.5"));
        QCOMPARE(fixture.messages(), QStringList{"#163"});
        const QStringList lines = fixture.logged();
        // Four lines form two identical pairs, one from each run on the corrected text. 12.5 falls
        // below 24.804, so the code is "P-".
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], lines[2]);
        QCOMPARE(lines[1], lines[3]);
        QVERIFY(lines[1].contains(" : 12.5 ;  should be between : [24.804 and 39.372]"));
        QCOMPARE(codesof(*form)[5], QStringLiteral("P-"));
    }

    void typedcomma()
    {
        ProtocolFormFixture fixture;
        auto form = fixture.show(1);
        QLineEdit *edit = editnamed(*form, "Edit36");
        // Typed key by key, the comma arrives as its own character and is still corrected, with
        // the same single #163.
        QTest::keyClicks(edit, "12,5");
        QCOMPARE(edit->text(), QStringLiteral("12.5"));
        QCOMPARE(fixture.messages(), QStringList{"#163"});
    }

    // A text that is no number: message 164, white, the previous verdict kept.
    void notanumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("12a") << "12a" << "12a" << QStringList{"#164"};
        QTest::newRow("1,2,3") << "1,2,3" << "1.2.3" << QStringList{"#163", "#163", "#164", "#164", "#164"};
    }
    void notanumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QStringList, messages);
        ProtocolFormFixture fixture;
        auto form = fixture.show(1);
        QLineEdit *edit = editnamed(*form, "Edit31");
        // 1000 sits within [793.719, 1259.892] for this row, so a verdict of "in" exists before
        // the bad text. Draining the messages keeps only those of the second entry.
        edit->setText("1000");
        fixture.messages();
        edit->setText(typed);
        QCOMPARE(edit->text(), shown);
        // In "1,2,3" each of the two commas gives one #163, and the resulting "1.2.3" draws #164
        // three times.
        QCOMPARE(fixture.messages(), messages);
        QCOMPARE(fieldcolour(*edit), 0x00FFFFFFu);
        QCOMPARE(codesof(*form)[0], QStringLiteral("in"));
        QCOMPARE(currenttestresult->getvalue(0), 1.0f);
    }

    // The verdict drives code, value and colour; 0 is a problem under both rules.
    void verdicts_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("firstline");
        QTest::addColumn<QString>("verdictname");
        const QString row = "P1 : result interpretation for : 1 (1 sec)";
        // The level column indexes the colours array below: 0 in range, 1 alert, 2 problem.
        QTest::newRow("0, new rule") << 1 << "0" << "P-" << 0.0f << 2
                                     << row + " is SIMILAR : old/new algorithm : problemxem" << "problemxem";
        QTest::newRow("0, old rule") << 0 << "0" << "P" << 0.0f << 2
                                     << row + " is SIMILAR : old/new algorithm : problemxem" << "problemxem";
        // 1270 lies above the maximum of 1259.892. The old rule still calls it "in" with value 1,
        // while the new rule gives "A+" and value 0, so the first line reports DIFFERENT.
        QTest::newRow("1270, new rule") << 1 << "1270" << "A+" << 0.0f << 1
                                        << row + " is DIFFERENT : old algorithm = ok ; new algorithm : alertxep" << "alertxep";
        QTest::newRow("1270, old rule") << 0 << "1270" << "in" << 1.0f << 0
                                        << row + " is DIFFERENT : old algorithm = ok ; new algorithm : alertxep" << "alertxep";
        // Typing exactly the shown minimum of 793.719 still gives "A-" under the new rule.
        QTest::newRow("on the shown minimum") << 1 << "793.719" << "A-" << 0.0f << 1
                                              << row + " is SIMILAR : old/new algorithm : alertxem" << "alertxem";
    }
    void verdicts()
    {
        QFETCH(int, rule);
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(float, value);
        QFETCH(int, level);
        QFETCH(QString, firstline);
        QFETCH(QString, verdictname);
        ProtocolFormFixture fixture;
        // Set before show so that the window opens under the chosen rule.
        initdata->interpretation = rule;
        auto form = fixture.show(1);
        fixture.logged();
        QLineEdit *edit = editnamed(*form, "Edit31");
        edit->setText(typed);
        QCOMPARE(codesof(*form)[0], code);
        QCOMPARE(currenttestresult->getvalue(0), value);
        const qint32 colours[] = {inrangecolor(), alertcolor(), problemcolor()};
        QCOMPARE(fieldcolour(*edit), quint32(colours[level]));
        // The second line names the new-rule verdict even when the old rule set the code, as the
        // 1270 old-rule row shows.
        QCOMPARE(fixture.logged(),
                 (QStringList{firstline, "P1 : result interpretation for : 1 (1 sec) ; " + verdictname
                                             + " : " + typed + " ;  should be between : [793.719 and 1259.892]"}));
    }

    void nologwithoutverbose()
    {
        ProtocolFormFixture fixture;
        // With verbose off, 201 is still judged "in"; only the log stays empty.
        initdata->verbose = false;
        auto form = fixture.show(5);
        fixture.logged();
        editnamed(*form, "Edit33")->setText("201");
        QVERIFY(fixture.logged().isEmpty());
        QCOMPARE(codesof(*form)[2], QStringLiteral("in"));
    }

    // Unticking the box disables the results and paints them pale; ticking restores
    // the strong colours. The disabled palette carries the colour shown.
    void enablebox()
    {
        ProtocolFormFixture fixture;
        auto form = fixture.show(7);
        QLineEdit *supra = editnamed(*form, "Edit70");
        QLineEdit *infra = editnamed(*form, "Edit52");
        QLineEdit *invalid = editnamed(*form, "Edit53");
        // Each value lands in a different state: 32000 in supra row 0 is "in", 700 in the infra
        // edit is "P+" at index 8, and "12a" is not a number and stays white.
        supra->setText("32000");
        infra->setText("700");
        invalid->setText("12a");
        // Drained so that the check after unticking sees only messages raised by toggling the box.
        fixture.messages();
        form->ckbenable->setChecked(false);
        QVERIFY(!supra->isEnabled() && !infra->isEnabled());
        // The pale colours are read from the Disabled group because the edits are now disabled.
        QCOMPARE(fieldcolour(*supra, QPalette::Disabled), quint32(inrangelightcolor()));
        QCOMPARE(fieldcolour(*infra, QPalette::Disabled), quint32(problemlightcolor()));
        QCOMPARE(fieldcolour(*invalid, QPalette::Disabled), 0x00FFFFFFu);
        QVERIFY(fixture.messages().isEmpty());
        form->ckbenable->setChecked(true);
        QVERIFY(supra->isEnabled() && infra->isEnabled());
        QCOMPARE(fieldcolour(*supra), quint32(inrangecolor()));
        QCOMPARE(fieldcolour(*infra), quint32(problemcolor()));
        // The codes set before unticking are still there after the box is ticked again.
        QCOMPARE(codesof(*form)[0], QStringLiteral("in"));
        QCOMPARE(codesof(*form)[8], QStringLiteral("P+"));
    }

    // Infra row 0 of protocol 8 is speed 6 of the window.
    void infraindex()
    {
        ProtocolFormFixture fixture;
        auto form = fixture.show(8);
        fixture.logged();
        // Edit51 is infra row 0, which maps to index 5 and is logged as speed 6.
        editnamed(*form, "Edit51")->setText("1000");
        QCOMPARE(currentrowof(*form), 5);
        QCOMPARE(codesof(*form)[5], QStringLiteral("in"));
        QCOMPARE(currenttestresult->getvalue(5), 1.0f);
        QCOMPARE(fixture.logged().first(),
                 QStringLiteral("P8 : result interpretation for : 6 (1 sec) is SIMILAR : old/new algorithm : ok"));
    }

    // A supra row is judged against the stored band, logged with two decimals.
    void supraband()
    {
        ProtocolFormFixture fixture;
        auto form = fixture.show(8);
        fixture.logged();
        // 16500 lies inside [12699.50, 20158.27]. The row sits at index 1 and is logged as "2 (16
        // sec)".
        editnamed(*form, "Edit71")->setText("16500");
        QCOMPARE(fixture.logged().last(),
                 QStringLiteral("P8 : result interpretation for : 2 (16 sec) ; ok : 16500 ;  should be between : [12699.50 and 20158.27]"));
        QCOMPARE(currentrowof(*form), 1);
    }

    // Emptying an edit forgets its verdict (mended: it kept the code and score).
    void emptied()
    {
        ProtocolFormFixture fixture;
        auto form = fixture.show(3);
        QLineEdit *edit = editnamed(*form, "Edit52");
        // 500 sets code "in" at index 1 first, so clearing has a verdict to remove.
        edit->setText("500");
        QCOMPARE(codesof(*form)[1], QStringLiteral("in"));
        edit->clear();
        QCOMPARE(codesof(*form)[1], QString());
        QCOMPARE(currenttestresult->getvalue(1), 0.0f);
        QCOMPARE(fieldcolour(*edit), plaincolour(*edit));
        // A sum of 0 confirms that no score from the emptied row is still counted.
        QCOMPARE(currenttestresult->sumvalues(), 0.0f);
    }

    // The first processed change signals state 4 (or 3 with a stored unit shown),
    // later ones nothing; each move to another row counts one modification.
    void firstchange_data()
    {
        QTest::addColumn<bool>("unitshown");
        QTest::newRow("no unit shown") << false;
        QTest::newRow("stored unit shown") << true;
    }
    void firstchange()
    {
        QFETCH(bool, unitshown);
        ProtocolFormFixture fixture;
        auto form = fixture.show(9);
        // Set after show but before any entry, so only the change handling sees it.
        testunitselected = unitshown;
        // The save button starts disabled; the first change enables it unless a stored unit is
        // shown.
        QVERIFY(!form->btnenregistrer->isEnabled());
        editnamed(*form, "Edit31")->setText("50");
        QCOMPARE(form->btnenregistrer->isEnabled(), !unitshown);
        QVERIFY(form->resultsedited);
        // The button is set to the opposite of what the first change left, so any later change
        // that touched it would show up in the check below.
        form->btnenregistrer->setEnabled(unitshown);
        editnamed(*form, "Edit31")->setText("51");
        // The rows visited are 0, 0, 1, 0; the edit "51" stays on row 0, while the next two switch
        // rows.
        editnamed(*form, "Edit32")->setText("40");
        editnamed(*form, "Edit31")->setText("52");
        QCOMPARE(form->btnenregistrer->isEnabled(), unitshown);
        QCOMPARE(form->nbmodified, 3);
        QCOMPARE(currentrowof(*form), 0);
        // The text of message 161 appears once in the title despite four edits.
        QCOMPARE(form->windowTitle().count(msgtext(161)), 1);
    }

    // A window of the same class opened later signals its first change again.
    void secondwindow()
    {
        ProtocolFormFixture fixture;
        // Each pass opens a P1 window, makes one edit, expects the save button enabled and hides
        // the window. The pass number labels a failure.
        for (int window = 0; window < 2; ++window) {
            auto form = fixture.show(1);
            QVERIFY(!form->btnenregistrer->isEnabled());
            editnamed(*form, "Edit35")->setText("62");
            QVERIFY2(form->btnenregistrer->isEnabled(), qPrintable(QString::number(window)));
            form->hide();
        }
    }

    // Before the window is ready only a loaded result string is interpreted.
    void beforeready()
    {
        ProtocolFormFixture fixture;
        // The window from open is not yet ready, so the first entry gives no code and marks
        // nothing edited.
        auto form = fixture.open(2);
        editnamed(*form, "Edit31")->setText("1000");
        QCOMPARE(codesof(*form)[0], QString());
        QVERIFY(!form->resultsedited);
        // Once a loaded result string is flagged, entries are interpreted: 500 gives "in" at index
        // 1, and the row follows to 2 with no modification counted.
        form->setresultstringloaded(true);
        editnamed(*form, "Edit32")->setText("500");
        editnamed(*form, "Edit33")->setText("250");
        QCOMPARE(codesof(*form)[1], QStringLiteral("in"));
        QCOMPARE(form->nbmodified, 0);
        QVERIFY(form->resultsedited);
        QCOMPARE(currentrowof(*form), 2);
    }

    // In the interface self-test the edits only count; the first change of each
    // group per window class logs and signals state 4 once in the program's run.
    void selftest()
    {
        ProtocolFormFixture fixture;
        // Windows are made with create rather than show: two of class P7 and one of P10.
        auto first = fixture.create(7);
        auto second = fixture.create(7);
        auto other = fixture.create(10);
        fixture.logged();
        // Set after the windows exist and before any edit.
        interfacetestmode = true;
        for (auto *form : {first.get(), second.get(), other.get()}) {
            // "X" is no number, yet no message follows in this mode.
            editnamed(*form, "Edit70")->setText("X");
            editnamed(*form, "Edit71")->setText("X");
            editnamed(*form, "Edit51")->setText("X");
        }
        // Only the first supra and the first infra edit per class are logged; the second P7 window
        // and each Edit71 add nothing.
        QCOMPARE(fixture.logged(),
                 (QStringList{"suprasec edit change in P7", "infrasec edit change in P7",
                              "suprasec edit change in P10", "infrasec edit change in P10"}));
        // The counters go down: nine edits over three windows give -9, and the four logged firsts
        // give -4 on both other counters.
        QCOMPARE(itestcountedits, -9);
        QCOMPARE(itestcountproto, -4);
        QCOMPARE(itestcountevent4, -4);
        QVERIFY(fixture.messages().isEmpty());
        QLineEdit *typed = editnamed(*first, "Edit70");
        // The edit is left uncoloured, since values are only counted here.
        QCOMPARE(fieldcolour(*typed), plaincolour(*typed));
    }
};

// QTEST_MAIN creates the application object that QApplication::palette in plaincolour relies on.
QTEST_MAIN(TestValueentry)
#include "tst_valueentry.moc"
