// The case trace: its main-log lines and the check of a protocol number before a branch.

#include "diagnosecaseloop.h"
#include "mainlog.h"
#include "mainsettings.h"
#include "scripteddialogs.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Flushes the main log, then reads its file from the current folder and returns the lines written
// since the log was opened, without the closing empty line.
QStringList loglines()
{
    writemainlog(QString(), 1);  // flush; the empty line closes the list
    QFile file("mirevolanta_log.txt");
    // The marker differs from every expected list, so an unreadable log makes the comparison fail
    // with a visible value.
    if (!file.open(QIODevice::ReadOnly))
        return {"<missing>"};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // Content "x\n\n" splits into x, "", ""; the two removals drop the element after the final
    // newline and the empty line written above, leaving x. A log holding only "\n" gives two empty
    // elements and an empty result.
    lines.removeLast();
    lines.removeLast();
    return lines;
}

} // namespace

class TestDiagnoseCaseloop : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each test gets a new temporary folder as its current directory, so the relative log name
        // lands there and starts empty; the main log is opened before every test.
        rundir.emplace();
        QVERIFY(QDir::setCurrent(rundir->path()));
        openmainlog();
    }
    void cleanup()
    {
        // Logs are closed while the folder is still current, then initdata is deleted and set to
        // null, so a later row that sets no settings sees no settings.
        closealllogs();
        delete initdata;
        initdata = nullptr;
        // The current directory moves away before the temporary folder is destroyed, so the folder
        // is not in use while it is removed.
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        rundir.reset();
    }

    void check_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("validated");
        QTest::addColumn<QString>("line");
        QTest::newRow("expected value") << 10 << true << "case proto-2 : validated";
        QTest::newRow("other value") << 9 << false << "case proto-2 : NOT validated";
    }
    void check()
    {
        QFETCH(int, value);
        QFETCH(bool, validated);
        QFETCH(QString, line);
        // The expected number stays 10 in every row; only the checked value changes, so 9 gives
        // the "NOT validated" line.
        tcaseloopdiag trace(10, "case proto-2");
        QCOMPARE(trace.expected, 10);
        trace.check(value);
        QCOMPARE(trace.validated, validated);
        QCOMPARE(loglines(), QStringList{line});
    }

    void creationline_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::addColumn<bool>("verbose");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("logging on") << true << true << QStringList{"t", "t : validated"};
        QTest::newRow("logging off") << true << false << QStringList{"t : validated"};
        QTest::newRow("no settings") << false << false << QStringList{"t : validated"};
    }
    // The rows expect the trace's text alone as an extra first line only when initdata exists with
    // verbose set; with verbose off or initdata null only the result line appears.
    void creationline()
    {
        QFETCH(bool, settings);
        QFETCH(bool, verbose);
        QFETCH(QStringList, lines);
        if (settings) {
            initdata = new TInitData;
            initdata->verbose = verbose;
        }
        tcaseloopdiag trace(10, "t");
        trace.check(10);
        QCOMPARE(loglines(), lines);
    }

    void closedlog()
    {
        // With every log closed, the check still records the outcome; writing the line is not
        // needed for validated to be set.
        closealllogs();
        tcaseloopdiag trace(10, "t");
        trace.check(10);
        QVERIFY(trace.validated);
    }

    void protocolcase_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("inside");
        // The rows mark 1 to 11 as accepted and 0 and 12 as outside.
        QTest::newRow("none") << 0 << false;
        QTest::newRow("first") << 1 << true;
        QTest::newRow("default protocol") << 11 << true;
        QTest::newRow("past the default") << 12 << false;
    }
    void protocolcase()
    {
        QFETCH(int, protocol);
        QFETCH(bool, inside);
        ScriptedDialogs dialogs;
        const QString text = "case proto-3 : in btnformresultclick of stdtestfrm";
        QCOMPARE(checkprotocolcase(protocol, text, "programm error 1618 :  " + text), inside);
        // Outside the range, the third argument is shown as a message through the scripted
        // dialogs; inside, no message appears and one validated line is logged.
        QCOMPARE(dialogs.messages(),
                 inside ? QStringList() : QStringList{"programm error 1618 :  " + text});
        QCOMPARE(loglines(), inside ? QStringList{text + " : validated"} : QStringList());
        // In both cases no case-loop trace remains set after the call.
        QVERIFY(!caseloopdiag);
    }

private:
    // Optional, so init can make a new folder for each test and cleanup can remove it.
    std::optional<QTemporaryDir> rundir;
};

QTEST_GUILESS_MAIN(TestDiagnoseCaseloop)
#include "tst_diagnosecaseloop.moc"
