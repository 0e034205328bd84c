// The report events of the local store's data module: the variables of the shown
// unit and of the test result, the date text, the colour variables and the two markers
// of the templates (the chart caption and the chart picture, placed once).

#include "clock.h"
#include "colorsgetters.h"
#include "formats.h"
#include "mainsettings.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "protocolformfixture.h"
#include "resultchart.h"
#include "sqliteaccessreport.h"
#include "testsformresult.h"

#include <QLocale>
#include <QtTest>

// Checks TDataModule2Report's answers to the report. reportgetvalue answers a fixed set of exact
// names. It reads the entered test record or, when testunitselected is set, the stored unit
// record, and it also reads the current test result and initdata. beginreport adds the three
// colour variables, and frReport1EnterRect rewrites the chart caption memo and moves chartbitmap
// into a picture named mygraph. init builds the fixture, fixes the locale and fills the records
// the tests read, and cleanup releases them, the chart bitmap and the global settings again.
Q_DECLARE_METATYPE(mv::ReportView::Kind)

namespace {

// The two records get different years, months and times, so a date read from the wrong one shows.
const QDateTime testdate(QDate(2019, 3, 7), QTime(14, 5, 9));
const QDateTime storeddate(QDate(2018, 11, 2), QTime(9, 30, 0));

// Most fields differ between the entered test (testinfo) and the stored unit (restorinfo), so each
// variable shows which record it was read from; the stored unit gets no device.
void filltestrecords()
{
    renewtestinfo();
    testinfo->setthedate(testdate);
    testinfo->setlocation("Lyon");
    testinfo->settesteur("Anne Duval");
    testinfo->setowner("Paul Roux");
    testinfo->setcamera("Nikon F2");
    testinfo->setserial("F2-7301");
    testinfo->setprotocole("protocol 5");
    testinfo->setdevice("Shutter tester ST-2");
    testinfo->settestunit(4);
    renewrestorinfo();
    restorinfo->setthedate(storeddate);
    restorinfo->setlocation("Grenoble");
    restorinfo->settesteur("Luc Petit");
    restorinfo->setowner("Marie Blanc");
    restorinfo->setcamera("Leica M3");
    restorinfo->setserial("M3-889");
    restorinfo->setprotocole("P9");
    restorinfo->settestunit(17);
    restorinfo->setinterpretation(0);
    restorinfo->settolerance(3.5f);
}

// A result of `speeds` speeds of which the first `inrange` are in range.
void setresult(int inrange, int speeds)
{
    // The rows below expect score to equal inrange and matscore to be inrange out of speeds as a
    // percentage: 7 of 8 gives 87.5, reported as 88.
    replacecurrenttestresult(speeds);
    currenttestresult->setcount(speeds);
    for (int i = 0; i < inrange; ++i)
        currenttestresult->setvalue(i, 1.0f);
}

QImage filled(QColor colour)
{
    // Each test fills with its own colour, so the comparisons can tell the chart from any other
    // image.
    QImage image(1000, 400, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestSqliteaccessreport : public QObject {
    Q_OBJECT

    std::unique_ptr<ProtocolFormFixture> fixture;
    QLocale previouslocale;

private slots:
    void init()
    {
        fixture = std::make_unique<ProtocolFormFixture>();
        // The default locale is saved and set to English (UK) so the short month names come out as
        // "Mar"; cleanup puts the saved one back.
        previouslocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        filltestrecords();
        setresult(7, 8);
        // The settings' tolerance and interpretation differ from the stored unit's 3.5 and 0.
        initdata->tolerance = 2.5f;
        initdata->interpretation = 1;
    }
    void cleanup()
    {
        QLocale::setDefault(previouslocale);
        formatsettings = TFormatSettings();
        mv::clearfixedclock();
        // These globals are set by the tests and must not carry a chart bitmap or a stored unit
        // into the next test.
        releasechartbitmap();
        freerestorinfo();
        fixture.reset();
    }

    void variables_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QVariant>("expected");
        // Each name gives two rows, one reading the entered test and one with testunitselected
        // set.
        const auto both = [](const char *name, QVariant entered, QVariant stored) {
            QTest::addRow("%s of the test", name) << QString(name) << false << entered;
            QTest::addRow("%s of the stored unit", name) << QString(name) << true << stored;
        };
        both("location", "Lyon", "Grenoble");
        both("testeur", "Anne Duval", "Luc Petit");
        both("owner", "Paul Roux", "Marie Blanc");
        both("camera", "Nikon F2", "Leica M3");
        both("serial", "F2-7301", "M3-889");
        both("thedate", "07-Mar-2019 14:05:09", "02-Nov-2018 09:30:00");
        // protocole comes from the entered test either way; the stored unit's own "P9" is never
        // shown.
        both("protocole", "protocol 5", "protocol 5");
        // The stored unit was given no device, so its device reads empty.
        both("device", "Shutter tester ST-2", "");
        both("testunit", 4, 17);
        // score and times come from the current result for both records.
        both("score", 7.0, 7.0);
        both("times", 8, 8);
        // The stored interpretation 0 reads "old", and the settings' 1 reads "new".
        both("datainterpretation", "new", "old");
        // The floats 2.5 and 3.5 come back as double, which the type check below requires.
        both("datatolerance", 2.5, 3.5);
        both("matscore", qint64(88), qint64(88));
    }
    void variables()
    {
        QFETCH(QString, name);
        QFETCH(bool, selected);
        QFETCH(QVariant, expected);
        testunitselected = selected;
        TDataModule2Report module;
        QVariant value;
        QVERIFY(module.reportgetvalue(name, value));
        QCOMPARE(value, expected);
        // The type is compared too: testunit and times must be int, score and tolerance double,
        // matscore qint64.
        QCOMPARE(value.metaType(), expected.metaType());
        QVERIFY(fixture->dialogs.shown.isEmpty());
    }

    // Names are compared exactly; anything else is left to the report.
    void othernames_data()
    {
        QTest::addColumn<QString>("name");
        // "reportgreen" is handed out through beginreport, not here; "Camera" and "matscore " fail
        // because case and spaces count.
        for (const char *name : {"page", "Camera", "reportgreen", "newresults", "matscore "})
            QTest::newRow(name) << QString(name);
    }
    void othernames()
    {
        QFETCH(QString, name);
        TDataModule2Report module;
        QVariant value("as it was");
        // An unknown name returns false and leaves value unchanged.
        QVERIFY(!module.reportgetvalue(name, value));
        QCOMPARE(value, QVariant("as it was"));
    }

    // A half goes to the even neighbour.
    void matscorerounding_data()
    {
        QTest::addColumn<int>("inrange");
        QTest::addColumn<int>("speeds");
        QTest::addColumn<qint64>("expected");
        // 87.5 rounds to 88 and 62.5 to 62: halves go to the even integer rather than always up.
        QTest::newRow("7 of 8, 87.5") << 7 << 8 << qint64(88);
        QTest::newRow("5 of 8, 62.5") << 5 << 8 << qint64(62);
        QTest::newRow("1 of 8, 12.5") << 1 << 8 << qint64(12);
        QTest::newRow("3 of 8, 37.5") << 3 << 8 << qint64(38);
        // 66.67 and 33.33 are not halves and round to the nearest integer.
        QTest::newRow("2 of 3, 66.67") << 2 << 3 << qint64(67);
        QTest::newRow("1 of 3, 33.33") << 1 << 3 << qint64(33);
        QTest::newRow("all of 23") << 23 << 23 << qint64(100);
        QTest::newRow("none of 10") << 0 << 10 << qint64(0);
    }
    void matscorerounding()
    {
        QFETCH(int, inrange);
        QFETCH(int, speeds);
        QFETCH(qint64, expected);
        setresult(inrange, speeds);
        TDataModule2Report module;
        QVariant value;
        QVERIFY(module.reportgetvalue("matscore", value));
        QCOMPARE(value, QVariant(expected));
    }

    // An error in a value request: message 1357, the value as it was, no crash.
    void valueerrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        // Each row reaches one error: zero speeds for the percentage, no result, no stored unit
        // while it is selected, or no test record.
        QTest::newRow("matscore of no speed") << "matscore" << "times 0";
        QTest::newRow("score without result") << "score" << "no result";
        QTest::newRow("times without result") << "times" << "no result";
        QTest::newRow("camera without stored unit") << "camera" << "no stored unit";
        QTest::newRow("protocole without test") << "protocole" << "no test";
    }
    void valueerrors()
    {
        QFETCH(QString, name);
        QFETCH(QString, fault);
        if (fault == "times 0")
            setresult(0, 0);
        else if (fault == "no result")
            currenttestresult.reset();
        else if (fault == "no stored unit") {
            testunitselected = true;
            freerestorinfo();
        } else
            freetestinfo();
        TDataModule2Report module;
        QVariant value("as it was");
        // The call still returns true because the name is known; only its value could not be made.
        QVERIFY(module.reportgetvalue(name, value));
        QCOMPARE(value, QVariant("as it was"));
        QCOMPARE(fixture->dialogs.messages(), QStringList{msgtext(1357)});
    }

    void datainterpretation_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("expected");
        for (bool selected : {false, true}) {
            const char *whose = selected ? "stored unit" : "settings";
            QTest::addRow("%s 0", whose) << selected << 0 << "old";
            QTest::addRow("%s 1", whose) << selected << 1 << "new";
            QTest::addRow("%s 9", whose) << selected << 9 << "undef";
            // Any rule other than 0 or 1, negative ones included, reads "undef".
            QTest::addRow("%s -1", whose) << selected << -1 << "undef";
        }
    }
    void datainterpretation()
    {
        QFETCH(bool, selected);
        QFETCH(int, rule);
        QFETCH(QString, expected);
        testunitselected = selected;
        // The record that should not be read gets a value with a different answer, so reading it
        // would fail the row.
        restorinfo->setinterpretation(selected ? rule : 1);
        initdata->interpretation = selected ? 0 : rule;
        TDataModule2Report module;
        QVariant value;
        QVERIFY(module.reportgetvalue("datainterpretation", value));
        QCOMPARE(value.toString(), expected);
    }

    // Day and year in digits, the locale's short month name, the process-wide separators.
    void datetext_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QChar>("dateseparator");
        QTest::addColumn<QString>("expected");
        // Day and year as digits, the month from the locale set in init, and the time in 24 hours
        // with colons whatever the date separator is.
        QTest::newRow("march") << testdate << QChar('-') << "07-Mar-2019 14:05:09";
        QTest::newRow("new year's eve") << QDateTime(QDate(2020, 12, 31), QTime(23, 59, 59)) << QChar('-')
                                        << "31-Dec-2020 23:59:59";
        QTest::newRow("midnight") << QDateTime(QDate(2021, 1, 1), QTime(0, 0)) << QChar('-')
                                  << "01-Jan-2021 00:00:00";
        QTest::newRow("other separator") << testdate << QChar('.') << "07.Mar.2019 14:05:09";
    }
    void datetext()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QChar, dateseparator);
        QFETCH(QString, expected);
        formatsettings.dateseparator = dateseparator;
        // The separator comes from the global formatsettings, which cleanup resets.
        QCOMPARE(reportdatetext(moment), expected);
    }

    void colourvariables()
    {
        TDataModule2Report module;
        QVariantHash variables;
        module.beginreport(variables);
        QCOMPARE(variables.value("reportred"), QVariant(problemlightcolor()));
        QCOMPARE(variables.value("reportgreen"), QVariant(inrangelightcolor()));
        QCOMPARE(variables.value("reportyellow"), QVariant(alertlightcolor()));
        // The three colours must differ, or a swapped pair would still pass the checks above.
        QCOMPARE(QSet<qint32>({problemlightcolor(), inrangelightcolor(), alertlightcolor()}).size(), 3);
    }

    void markers_data()
    {
        QTest::addColumn<mv::ReportView::Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("takesbitmap");
        // The replaced caption carries the fixed clock's moment with a numeric month: 07-03-2019.
        const QString caption = "Chart of the test's results(\r\n on  : 07-03-2019 14:05:09)";
        const auto memo = mv::ReportView::Kind::Memo;
        const auto picture = mv::ReportView::Kind::Picture;
        QTest::newRow("caption") << memo << "chart of results" << caption << false;
        QTest::newRow("caption in capitals, second line kept")
            << memo << "CHART of Results\nsecond line" << caption + "\nsecond line" << false;
        // Any extra text on the first line, even a single colon, leaves the memo untouched.
        QTest::newRow("caption with more") << memo << "chart of results:" << "chart of results:" << false;
        QTest::newRow("empty memo") << memo << "" << "" << false;
        QTest::newRow("memo mygraph") << memo << "mygraph" << "mygraph" << false;
        QTest::newRow("picture mygraph") << picture << "mygraph" << "mygraph" << true;
        // The picture name is compared with case, so MyGraph takes no chart.
        QTest::newRow("picture MyGraph") << picture << "MyGraph" << "MyGraph" << false;
    }
    void markers()
    {
        QFETCH(mv::ReportView::Kind, kind);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(bool, takesbitmap);
        mv::setfixedclock(testdate);
        const QImage chart = filled(Qt::blue);
        // chartbitmap is global; cleanup releases it.
        chartbitmap = chart;
        mv::ReportView view{kind, "view", text, true, QImage(), mv::BandKind::Title, -1};
        TDataModule2Report module;
        module.frReport1EnterRect(view);
        QCOMPARE(view.text, expected);
        QCOMPARE(view.image, takesbitmap ? chart : QImage());
        // Taking the chart empties chartbitmap, so a later picture cannot receive it.
        QCOMPARE(chartbitmap.isNull(), takesbitmap);
    }

    // Prepared from a template: the first "mygraph" picture holds the chart, a second
    // one is empty; without a chart both are.
    void chartplacedonce_data()
    {
        QTest::addColumn<bool>("withchart");
        QTest::newRow("chart") << true;
        QTest::newRow("no chart") << false;
    }
    void chartplacedonce()
    {
        QFETCH(bool, withchart);
        const QByteArray xml = R"(<mvreport version="1">
  <band kind="masterdata" height="20">
    <picture name="mygraph" x="0" y="0" width="50" height="20"/>
  </band>
</mvreport>)";
        const QImage chart = filled(Qt::red);
        if (withchart)
            chartbitmap = chart;
        TDataModule2Report module;
        module.frReport1.settemplate(*mv::parsereporttemplate(xml, QString()).reporttemplate);
        // Three rows make the masterdata band print three times, giving three pictures named
        // mygraph.
        module.setunitrows({{{"usernominal", "1/2"}}, {{"usernominal", "1/4"}}, {{"usernominal", "1/8"}}});
        QVERIFY(module.frReport1.prepare());
        QList<QImage> placed;
        for (const mv::PreparedItem &item : module.frReport1.prepared().pages.first().items)
            placed << item.image;
        // Only the first picture takes the chart; the others get an empty image because the first
        // one emptied chartbitmap.
        QCOMPARE(placed, (QList<QImage>{withchart ? chart : QImage(), QImage(), QImage()}));
        QVERIFY(chartbitmap.isNull());
    }
};

QTEST_MAIN(TestSqliteaccessreport)
#include "tst_sqliteaccessreport.moc"
