// The self-test routines of the protocol windows: the check of the speed tables and
// shown bands, the injection of made-up results, and the read-only test.

#include "clock.h"
#include "colorsgetters.h"
#include "errors.h"
#include "eventpause.h"
#include "mainsettings.h"
#include "msgcatalog.h"
#include "numbers.h"
#include "panelrecorder.h"
#include "protocolformfixture.h"
#include "testsformresult.h"
#include "utilities.h"
#include "widgetcolours.h"

#include <QtTest>

namespace {

// The panel texts are headed by msgtext(39), the protocol number and " : ", with three phase lines
// followed by an empty text.
QStringList phasetexts(int protocol)
{
    const QString head = msgtext(39) + ' ' + QString::number(protocol) + " : ";
    return {head + "phase 1", head + "phase 2", head + "phase 3", QString()};
}

// "name=text" sets the edit's text, "name+delta" adds to the number it shows.
void alteredit(TForminterface &form, const QString &alteration)
{
    const qsizetype set = alteration.indexOf('=');
    const qsizetype add = alteration.indexOf('+');
    QLineEdit *edit = editnamed(form, alteration.left(set >= 0 ? set : add));
    if (set >= 0)
        edit->setText(alteration.mid(set + 1));
    else
        edit->setText(QString::number(*mv::parsedecimal(edit->text()) + alteration.mid(add + 1).toDouble(), 'f', 3));
}

// checkprotocoleform fills the four counters by reference; they come back in that order, with its
// return value passed out through result.
QList<int> checkcounts(TForminterface &form, int &result)
{
    QList<int> counts(4);
    forwindow(form, [&](auto &window) {
        result = window.checkprotocoleform(counts[0], counts[1], counts[2], counts[3]);
    });
    return counts;
}

// The Base palette colour as a BGR value, which is the form problemcolor() is compared in.
quint32 fieldcolour(QLineEdit &edit) { return mv::bgrvalue(edit.palette().color(QPalette::Base)); }

QStringList resulttexts(TForminterface &form)
{
    QStringList texts;
    for (QLineEdit *edit : resultedits(form))
        texts << edit->text();
    return texts;
}

} // namespace

class TestProtocolformselftests : public QObject {
    Q_OBJECT
private slots:
    // Instant pauses are switched on before each test and off after it, and the fixed clock is
    // cleared, so no setting carries over into the next test.
    void init() { mv::setinstantpauses(true); }
    void cleanup()
    {
        mv::setinstantpauses(false);
        mv::clearfixedclock();
    }

    // The shipped tables pass: mode 1 says so, with the three phases in panel 1.
    void shippedtablespass_data()
    {
        QTest::addColumn<int>("protocol");
        for (int protocol = 1; protocol <= 10; ++protocol)
            QTest::addRow("protocol %d", protocol) << protocol;
    }
    void shippedtablespass()
    {
        QFETCH(int, protocol);
        ProtocolFormFixture fixture;
        PanelRecorder panel;
        auto form = fixture.create(protocol);
        // Mode 1 runs the table check as the window opens.
        forwindow(*form, [](auto &window) { window.initform(1, "", "", "", "", "", 3, 0); });
        // A passing check shows a single message, with the doubled spaces as they appear here.
        QCOMPARE(fixture.dialogs.messages(), QStringList{"Protocol  : " + QString::number(protocol) + " :  NTR"});
        QCOMPARE(panel.texts, phasetexts(protocol));
        int result = -1;
        QCOMPARE(checkcounts(*form, result), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(result, 0);
    }

    // A window opened in mode 1, then altered: the tables through nominaltimes, the
    // bands through the shown texts of the band rows only.
    void anomalies_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("speed");       // nominaltimes entry moved, -1 none
        QTest::addColumn<double>("offset");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<float>("tolerance");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("result");
        const QStringList none;
        // In these rows, a nonzero fourth counter gives result 4, only the second gives 2, and
        // only the first gives 1.
        QTest::newRow("EV of a standard speed") << 1 << 0 << 1.0 << none << 2.5f << QList<int>{1, 0, 0, 0} << 1;
        QTest::newRow("EV of a supra speed, exact") << 7 << 0 << 1.0 << none << 2.5f << QList<int>{1, 0, 0, 0} << 1;
        // The same 0.000004 shift of the 1/1024 row is flagged on a standard protocol but passes
        // on infra; infra needs 0.00002.
        QTest::newRow("standard 1/1024 off by 0.000004") << 3 << 10 << 0.000004 << none << 2.5f << QList<int>{1, 0, 0, 0} << 1;
        QTest::newRow("infra 1/1024 off by 0.000004") << 7 << 17 << 0.000004 << none << 2.5f << QList<int>{0, 0, 0, 0} << 0;
        QTest::newRow("infra 1/1024 off by 0.00002") << 7 << 17 << 0.00002 << none << 2.5f << QList<int>{1, 0, 0, 0} << 1;
        // Protocols 9 and 10 report nothing for a shifted nominal time.
        QTest::newRow("protocol 9 has no EV codes") << 9 << 0 << 1.0 << none << 2.5f << QList<int>{0, 0, 0, 0} << 0;
        QTest::newRow("protocol 10 has no EV codes") << 10 << 8 << 1.0 << none << 2.5f << QList<int>{0, 0, 0, 0} << 0;
        // A minimum above its nominal counts in the second, third and fourth counters. One equal
        // to its nominal counts only in the second.
        QTest::newRow("minimum above its nominal") << 1 << -1 << 0.0 << QStringList{"Edit12=1100"} << 2.5f
                                                   << QList<int>{0, 1, 1, 1} << 4;
        QTest::newRow("minimum on its nominal") << 3 << -1 << 0.0 << QStringList{"Edit21=0.980"} << 2.5f
                                                << QList<int>{0, 1, 0, 0} << 2;
        QTest::newRow("infra minimum above its nominal") << 7 << -1 << 0.0 << QStringList{"Edit11=1100"} << 2.5f
                                                         << QList<int>{0, 1, 0, 1} << 4;
        // The same 0.3 shift of a band is flagged at tolerance 0 and passes at 2.5.
        QTest::newRow("band moved by 0.3, tolerance 0") << 4 << -1 << 0.0 << QStringList{"Edit10+0.3", "Edit30+0.3"}
                                                        << 0.0f << QList<int>{0, 0, 0, 1} << 4;
        QTest::newRow("band moved by 0.3, tolerance 2.5") << 4 << -1 << 0.0 << QStringList{"Edit10+0.3", "Edit30+0.3"}
                                                          << 2.5f << QList<int>{0, 0, 0, 0} << 0;
        // Supra texts of protocol 7 are not band rows, so even absurd values pass.
        QTest::newRow("supra texts of protocol 7") << 7 << -1 << 0.0 << QStringList{"edtv30=1", "edtv20=40000"}
                                                   << 0.0f << QList<int>{0, 0, 0, 0} << 0;
        QTest::newRow("EV and a band") << 2 << 1 << -1.0 << QStringList{"Edit13+0.3", "Edit23+0.3"} << 0.0f
                                       << QList<int>{1, 0, 0, 1} << 4;
    }
    void anomalies()
    {
        QFETCH(int, protocol);
        QFETCH(int, speed);
        QFETCH(double, offset);
        QFETCH(QStringList, edits);
        QFETCH(float, tolerance);
        QFETCH(QList<int>, counts);
        QFETCH(int, result);
        ProtocolFormFixture fixture;
        auto form = fixture.create(protocol);
        forwindow(*form, [&](auto &window) {
            window.initform(1, "", "", "", "", "", 3, 0);
            // The table entry is shifted after initform, so mode 1's own check has already run and
            // only checkprotocoleform sees the change.
            if (speed >= 0)
                window.nominaltimes[speed] += float(offset);
        });
        for (const QString &alteration : edits)
            alteredit(*form, alteration);
        // initdata is shared state, so every row sets the tolerance before the check.
        initdata->tolerance = tolerance;
        int checked = -1;
        QCOMPARE(checkcounts(*form, checked), counts);
        QCOMPARE(checked, result);
    }

    // A shown text that is no number stops the check.
    void unreadableband()
    {
        ProtocolFormFixture fixture;
        auto form = fixture.create(5);
        forwindow(*form, [](auto &window) { window.initform(1, "", "", "", "", "", 3, 0); });
        // Edit24 of protocol 5 is a shown band text; "x" cannot be read as a number.
        editnamed(*form, "Edit24")->setText("x");
        int result = -1;
        QVERIFY_THROWS_EXCEPTION(EConvertError, checkcounts(*form, result));
    }

    // Each value typed as text with two decimals and judged as if typed, with a
    // result record only while the injection runs.
    void injection_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("codes");  // empty: not compared
        QStringList counting;
        // counting holds "1.00" to "23.00", enough for protocol 7's 23 rows.
        for (int k = 1; k <= 23; ++k)
            counting << QString::number(k) + ".00";
        const QStringList below(7, "P-");
        // On protocol 5, type 1 writes 1.00 to 8.00; the first seven are coded P- and the last P+.
        QTest::newRow("type 1 on protocol 5") << 5 << 1 << counting.mid(0, 8) << below + QStringList{"P+"};
        QTest::newRow("type 3 on protocol 5") << 5 << 3 << QStringList(8, "0.00") << QStringList(8, "P-");
        QTest::newRow("type 1 on protocol 7, supra first") << 7 << 1 << counting << QStringList();
        QTest::newRow("type 3 on protocol 10") << 10 << 3 << QStringList(22, "0.00") << QStringList(22, "P-");
    }
    void injection()
    {
        QFETCH(int, protocol);
        QFETCH(int, type);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, codes);
        ProtocolFormFixture fixture;
        // The fixed clock makes the time in the log line known in advance.
        mv::setfixedclock(QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9)));
        PanelRecorder panel;
        auto form = fixture.create(protocol);
        // With no record beforehand, the checks show that the injection creates the record and
        // removes it again.
        currenttestresult.reset();
        qsizetype recordsize = 0;
        bool readyduring = false;
        forwindow(*form, [&](auto &window) {
            // The hook runs when the panel is written, mid-injection, and records the record's
            // size and formready at that moment.
            panel.onwrite = [&](const QString &) {
                recordsize = currenttestresult ? currenttestresult->count() : -1;
                readyduring = window.formready;
            };
            fixture.logged();
            // The mode is the type plus 2: type 1 runs as 3, type 2 as 4 and type 3 as 5.
            window.initform(quint8(type + 2), "", "", "", "", "", 3, 0);
            // formready is true while the panel is written but false again once initform returns.
            QVERIFY(!window.formready);
            if (!codes.isEmpty())
                QCOMPARE(window.inrangecodes, codes);
        });
        QCOMPARE(resulttexts(*form), texts);
        if (!codes.isEmpty())
            for (QLineEdit *edit : resultedits(*form))
                QCOMPARE(fieldcolour(*edit), quint32(problemcolor()));
        // At the panel write, the record holds one entry per injected value.
        QCOMPARE(recordsize, qsizetype(texts.size()));
        QVERIFY(readyduring);
        QVERIFY(!currenttestresult);
        QCOMPARE(panel.texts, QStringList{msgtext(39) + ' ' + QString::number(protocol) + " : data injection"});
        QVERIFY(fixture.logged().contains(datetimetext(mv::now()) + " : data injection in protocole "
                                          + QString::number(protocol)));
    }

    // Type 2: under twice the nominal time, on steps of 1/scale; the same clock gives
    // the same values, another clock others.
    void randominjection()
    {
        ProtocolFormFixture fixture;
        // Each call fixes the clock first, then opens a fresh protocol 6 window in mode 4 (type 2)
        // and returns the injected values.
        auto injectedat = [&](const QDateTime &moment) {
            mv::setfixedclock(moment);
            auto form = fixture.create(6);
            QList<float> values;
            forwindow(*form, [&](auto &window) {
                window.initform(4, "", "", "", "", "", 3, 0);
                values = window.injected;
            });
            return values;
        };
        const QDateTime moment(QDate(2026, 3, 7), QTime(14, 5, 9));
        const QList<float> values = injectedat(moment);
        const TProtocolTable &table = *protocoltable(6);
        for (qsizetype k = 0; k < values.size(); ++k) {
            const float nominal = table.rows[k].nominal;
            // For example, a nominal of 3.91 gives scale 4, so every value must be a multiple of
            // 0.25 below 7.82.
            const float scale = nominal > 10 ? 1 : nominal > 5 ? 2 : nominal > 2.5f ? 4 : nominal > 1.25f ? 8 : 16;
            QVERIFY2(values[k] >= 0 && values[k] < 2 * nominal, qPrintable(QString::number(k)));
            QCOMPARE(values[k] * scale, std::floor(values[k] * scale));
        }
        QCOMPARE(injectedat(moment), values);
        // A clock only 1 ms later already gives other values.
        QVERIFY(injectedat(moment.addMSecs(1)) != values);
    }

    // Only the time edits of the band rows are looked at.
    void readonlytest_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("writable");
        QTest::addColumn<QString>("line");  // empty: none
        QTest::newRow("all read-only") << 1 << "" << "";
        // The line names the kind of time and the zero-based item: edtv1 is nominal item 0, and
        // Edit13 is minimum item 2.
        QTest::newRow("first nominal") << 1 << "edtv1" << "readonly not set - protocole 1 nominal times - item : 0";
        QTest::newRow("a minimum") << 3 << "Edit13" << "readonly not set - protocole 3 minimum times - item : 2";
        QTest::newRow("an infra maximum") << 7 << "Edit33" << "readonly not set - protocole 7 maximum times - item : 2";
        // A writable supra nominal on protocol 8 is not reported.
        QTest::newRow("a supra nominal") << 8 << "edtv15" << "";
    }
    void readonlytest()
    {
        QFETCH(int, protocol);
        QFETCH(QString, writable);
        QFETCH(QString, line);
        ProtocolFormFixture fixture;
        auto form = fixture.create(protocol);
        if (!writable.isEmpty())
            editnamed(*form, writable)->setReadOnly(false);
        // The log is read once before the test, so the comparison holds only the test's own lines.
        fixture.logged();
        forwindow(*form, [](auto &window) { window.testreadonly(); });
        const QString number = QString::number(protocol);
        // The log lines are always framed by the BEGIN and END lines, with at most one report
        // between them.
        QStringList expected{"BEGIN OF READONLY TEST PROTO " + number};
        if (!line.isEmpty())
            expected << line;
        expected << "END OF READONLY TEST PROTO " + number;
        QCOMPARE(fixture.logged(), expected);
    }
};

QTEST_MAIN(TestProtocolformselftests)
#include "tst_protocolformselftests.moc"
