// Offline tests > Auto-tests as the user runs it: the protocol number asked, the
// protocol self-check, the auto-test of each type and the interface test, with their
// messages, status panel 1, the main log and the special log of the hidden form.

#include "clock.h"
#include "eventpause.h"
#include "filelines.h"
#include "mainform.h"
#include "mainlog.h"
#include "mainstates.h"
#include "maintestrecords.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "panelrecorder.h"
#include "panelstatusbar.h"
#include "protocolformfixture.h"
#include "queueduserinput.h"
#include "speciallog.h"
#include "stdtestform.h"
#include "utilities.h"

#include <QAction>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {

const QDateTime moment(QDate(2026, 3, 7), QTime(14, 5, 9, 250));

// The protocol windows reached by a run, from the panel texts "Protocol N : ...".
QList<int> protocolsreached(const QStringList &texts)
{
    static const QRegularExpression head(QStringLiteral("^Protocol (\\d+) : (phase 1|data injection)$"));
    QList<int> reached;
    for (const QString &text : texts)
        if (const QRegularExpressionMatch match = head.match(text); match.hasMatch())
            reached << match.captured(1).toInt();
    return reached;
}

QList<int> allprotocols() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }

// The main log's lines so far; the log stays open.
QStringList mainloglines()
{
    closemainlog();
    const QStringList lines = filelines(QStringLiteral("mirevolanta_log.txt"));
    openmainlog();
    return lines;
}

// The lines from first to last, both included; empty when they are not there.
QStringList block(const QStringList &lines, const QString &first, const QString &last)
{
    const qsizetype from = lines.indexOf(first);
    const qsizetype to = lines.indexOf(last, from);
    return from < 0 || to < 0 ? QStringList() : lines.mid(from, to - from + 1);
}

// Type 2 values lie on steps of 1 / scale, scale doubling the nominal time beyond 10.
float injectionscale(float nominal)
{
    float scale = 1;
    for (float x = nominal; x <= 10; x *= 2)
        scale *= 2;
    return scale;
}

QStringList interfacelines(int protocol, const QString &kind, const QStringList &editlines)
{
    const QString n = QString::number(protocol);
    const QString own = " in P" + n;
    const QString base = " in " + kind + "protocol";
    return QStringList{"début test interface : protocol : " + n,
                       "btn fermer" + base, "btn editer" + base, "btn report" + base,
                       "btn sqlite" + own, "btn sqlite" + base,
                       "btn result string" + own, "btn result string" + base,
                       "btn new test" + own, "btn S1" + base, "btn S2" + base,
                       "cb box test unit" + own, "ckb enable change" + own, "ckb enable" + base,
                       "BEGIN OF READONLY TEST PROTO " + n, "END OF READONLY TEST PROTO " + n}
           + editlines + QStringList{"fin test interface : protocol : " + n};
}

} // namespace

class TestMainautotests : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        mv::setfixedclock(moment);
        mv::setinstantpauses(true);
        fixture.emplace();
        QVERIFY(fixture->placeshippedfiles());
        QByteArray ini = fixture->filecontent("mirevolanta.ini");
        ini.replace("verbose=0", "verbose=1").replace("autotests-command=0", "autotests-command=1");
        fixture->writefile("mirevolanta.ini", ini);
        fixture->start();
        QVERIFY(Mainform->menuitem("mnuautotest")->isVisible());
        resetmainlog();
    }
    void cleanup()
    {
        fixture.reset();
        mv::setinstantpauses(false);
        mv::clearfixedclock();
    }

    // The number is asked in the box of messages 80 and 81, opened with "0" each time;
    // a bad entry asks message 71 whether to try again. The auto-test asks the same.
    void protocolnumber_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<std::optional<QString>>>("entries");
        QTest::addColumn<QList<int>>("answers");  // to message 71, as DialogButton
        QTest::addColumn<QList<int>>("reached");
        const int yes = int(mv::DialogButton::Yes);
        const int no = int(mv::DialogButton::No);
        using Entries = QList<std::optional<QString>>;
        QTest::newRow("0 checks all") << "mnuchkprotocols1" << Entries{"0"} << QList<int>{} << allprotocols();
        QTest::newRow("3") << "mnuchkprotocols1" << Entries{"3"} << QList<int>{} << QList<int>{3};
        QTest::newRow("11, then No") << "mnuchkprotocols1" << Entries{"11"} << QList<int>{no} << QList<int>{};
        QTest::newRow("x, then No") << "mnuchkprotocols1" << Entries{"x"} << QList<int>{no} << QList<int>{};
        QTest::newRow("Cancel") << "mnuchkprotocols1" << Entries{std::nullopt} << QList<int>{} << QList<int>{};
        QTest::newRow("11, Yes, then 3") << "mnuchkprotocols1" << Entries{"11", "3"} << QList<int>{yes} << QList<int>{3};
        QTest::newRow("auto-test: x, Yes, then 5") << "mnutyp1" << Entries{"x", "5"} << QList<int>{yes} << QList<int>{5};
        QTest::newRow("auto-test: -1, then No") << "mnutyp1" << Entries{"-1"} << QList<int>{no} << QList<int>{};
    }
    void protocolnumber()
    {
        QFETCH(QString, item);
        QFETCH(QList<std::optional<QString>>, entries);
        QFETCH(QList<int>, answers);
        QFETCH(QList<int>, reached);
        for (const std::optional<QString> &entry : entries)
            fixture->dialogs.answerinput(entry);
        for (int answer : answers)
            fixture->dialogs.answer(mv::DialogButton(answer));
        PanelRecorder panel;
        Mainform->menuitem(item)->trigger();
        QCOMPARE(protocolsreached(panel.texts), reached);
        QCOMPARE(fixture->dialogs.inputtexts, QStringList(entries.size(), "0"));
        QCOMPARE(fixture->dialogs.inputcaptions, QStringList(entries.size(), msgtext(80)));
        QCOMPARE(fixture->dialogs.prompts, QStringList(entries.size(), msgtext(81)));
        QCOMPARE(fixture->dialogs.questions, QStringList(answers.size(), msgtext(71)));
        QCOMPARE(fixture->dialogs.unanswered, 0);
        QVERIFY(!stdtestfrm && !testinfo);
    }

    // All ten: message 68 + N + 69 for each in order, the three phases of each shown in
    // panel 1, empty at the end; the hidden form is freed unclosed, so its special log
    // has no seal line.
    void selfcheckall()
    {
        fixture->dialogs.answerinput("0");
        PanelRecorder panel;
        QStringList shown;
        panel.onwrite = [&](const QString &) { shown << Mainform->statuspanels().paneltext(1); };
        Mainform->menuitem("mnuchkprotocols1")->trigger();
        QStringList reports;
        QStringList phases;
        for (int p = 1; p <= 10; ++p) {
            reports << "Protocol  : " + QString::number(p) + " :  NTR";
            for (const char *phase : {"phase 1", "phase 2", "phase 3"})
                phases << "Protocol " + QString::number(p) + " : " + phase;
            phases << QString();
        }
        QCOMPARE(fixture->dialogs.messages(), reports);
        QCOMPARE(panel.texts, phases);
        QCOMPARE(shown, phases);
        QCOMPARE(Mainform->statuspanels().paneltext(1), QString());
        QVERIFY(!stdtestfrm && !testinfo);
        closespeciallog();
        const QStringList speciallines = filelines(speciallogpath);
        QVERIFY(!speciallines.isEmpty());
        QVERIFY(!speciallines.filter("\\-/").size());
        QString seal;
        QVERIFY(!checkspeciallog(seal));
    }

    // Type 2 over all ten protocols with logging on: values below twice the nominal
    // times on their steps, the same again under the same clock; message 166 once;
    // the begin and end lines around the injections; a sealed special log.
    void autotestrandom()
    {
        QList<QList<float>> runs;
        for (int run = 0; run < 2; ++run) {
            fixture->dialogs.answerinput("0");
            PanelRecorder panel;
            QList<float> values;
            QStringList faults;
            panel.onwrite = [&](const QString &text) {
                const QList<int> reached = protocolsreached({text});
                if (reached.isEmpty())
                    return;
                forwindow(*protocolwindowvariable(reached[0]), [&](auto &window) {
                    for (qsizetype k = 0; k < window.injected.size(); ++k) {
                        const float nominal = window.nominaltimes[k];
                        const float value = window.injected[k];
                        const float steps = value * injectionscale(nominal);
                        if (value < 0 || value >= 2 * nominal || steps != std::floor(steps))
                            faults << text + " speed " + QString::number(k);
                        values << value;
                    }
                });
            };
            Mainform->menuitem("mnutyp2")->trigger();
            QCOMPARE(faults, QStringList());
            QCOMPARE(protocolsreached(panel.texts), allprotocols());
            QCOMPARE(values.size(), 135);
            runs << values;
            QCOMPARE(fixture->dialogs.messages(), QStringList{msgtext(166)});
            fixture->dialogs.clear();
            const QStringList log = mainloglines();
            const QString now = datetimetext(mv::now());
            QCOMPARE(log.filter(" : data injection in protocole ").size(), 10);
            const QStringList between = block(log, "begin of test : " + now, "end of test : " + now);
            QCOMPARE(between.filter(" : data injection in protocole ").size(), 10);
            QString seal;
            QVERIFY(checkspeciallog(seal));
            QVERIFY(!stdtestfrm && !testinfo);
            resetmainlog();
        }
        QCOMPARE(runs[1], runs[0]);
    }

    // First run: every counter back to 0 and message 192, the log lines of each window
    // in the order of its commands; later runs write the long start line, leave out
    // the once-only lines and still end in 192.
    void interfacetest()
    {
        for (int run = 1; run <= 2; ++run) {
            Mainform->menuitem("mnutestinterface")->trigger();
            QCOMPARE(fixture->dialogs.messages(), QStringList{msgtext(192)});
            fixture->dialogs.clear();
            const QList<int> counters{itestcountstd, itestcountext, itestcountproto,
                                      itestcountedits, itestcounttotal};
            QCOMPARE(counters, (QList<int>{0, 0, 0, 0, 0}));
            QVERIFY(!interfacetestmode);
            const QStringList log = mainloglines();
            const QString start = run == 1 ? "DEBUT du test INTERFACE"
                                           : "DEBUT du test INTERFACE : (seul le 1° test dans une session comporte "
                                             "l'ensembe des écritures de log (edit, ckb enable ne sont pas repris))";
            QCOMPARE(log.first(), start);
            QCOMPARE(log.last(), QStringLiteral("FIN du test INTERFACE"));
            QStringList first = interfacelines(1, "std", {"edit change in P1"});
            QStringList seventh = interfacelines(7, "ext", {"suprasec edit change in P7", "infrasec edit change in P7"});
            if (run == 2) {
                for (QStringList *lines : {&first, &seventh})
                    lines->removeIf([](const QString &line) {
                        return line.startsWith("ckb enable change") || line.contains("edit change");
                    });
            }
            QCOMPARE(block(log, first.first(), first.last()), first);
            QCOMPARE(block(log, seventh.first(), seventh.last()), seventh);
            resetmainlog();
        }
    }

    // The anomalies are the sum of the counters' sizes: a surplus cannot hide.
    void interfaceanomalies()
    {
        itestcountedits = 2;
        Mainform->menuitem("mnutestinterface")->trigger();
        QCOMPARE(fixture->dialogs.messages(), QStringList{msgtext(193) + "2"});
        fixture->dialogs.clear();
        itestcountedits = -3;
        Mainform->menuitem("mnutestinterface")->trigger();
        QCOMPARE(fixture->dialogs.messages(), QStringList{msgtext(193) + "3"});
    }

    // The self-check frees its form and forgets it: the interface test then makes its
    // windows without an owner.
    void selfcheckthentinterfacetest()
    {
        fixture->dialogs.answerinput("4");
        Mainform->menuitem("mnuchkprotocols1")->trigger();
        QVERIFY(!stdtestfrm);
        fixture->dialogs.clear();
        Mainform->menuitem("mnutestinterface")->trigger();
        QCOMPARE(fixture->dialogs.messages(), QStringList{msgtext(192)});
    }

    // A key that starts the auto-test, pressed during its pauses, waits for the end of
    // the run: the command runs again after it, never inside it.
    void inputduringrun()
    {
        mv::setinstantpauses(false);
        QAction *item = Mainform->menuitem("mnutyp1");
        item->setShortcut(Qt::Key_F9);
        item->setShortcutContext(Qt::ApplicationShortcut);
        Mainform->addAction(item);
        fixture->dialogs.answerinput("1");
        PanelRecorder panel;
        panel.onwrite = [&](const QString &text) {
            if (!text.isEmpty())
                queuekeyclick(*Mainform->windowHandle(), Qt::Key_F9);
        };
        item->trigger();
        QCOMPARE(fixture->dialogs.prompts.size(), 1);
        const QStringList lines = mainloglines();
        QCOMPARE(lines.filter("begin of test").size(), 1);
        QCOMPARE(lines.filter("end of test").size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(fixture->dialogs.prompts.size(), 2);
        QCOMPARE(fixture->dialogs.messages(), QStringList{msgtext(166)});
    }

private:
    std::optional<MainWindowFixture> fixture;
};

QTEST_MAIN(TestMainautotests)
#include "tst_mainautotests.moc"
