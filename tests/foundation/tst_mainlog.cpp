// The main log: appended to, never emptied by a failed open, written without raising.

#include "errors.h"
#include "filelines.h"
#include "mainlog.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A relative name, so the log resolves inside the current temporary folder.
const QString logname = QStringLiteral("mirevolanta_log.txt");

// The marker differs from any real content, so a missing file shows in the comparison.
QByteArray filebytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestMainlog : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each test starts in a new empty folder with no log open.
        rundir.emplace();
        QVERIFY(QDir::setCurrent(rundir->path()));
    }
    void cleanup()
    {
        // Closing every log here means a test that left the log open does not carry it into the
        // next one.
        closealllogs();
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        rundir.reset();
    }

    void writebeforeopen()
    {
        // Before any open, a write returns false and creates no file, and closing returns false.
        QVERIFY(!writemainlog("line", 1));
        QVERIFY(!QFile::exists(logname));
        QVERIFY(!closemainlog());
    }

    void openappends_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("missing file is created") << QByteArray();
        QTest::newRow("existing lines kept") << QByteArray("old 1\nold 2\n");
    }
    void openappends()
    {
        QFETCH(QByteArray, before);
        // An empty before means no file exists before the open.
        if (!before.isEmpty())
            writefile(logname, before);
        QVERIFY(openmainlog());
        QVERIFY(mainlogopen);
        QVERIFY(writemainlog("arrêt", 1));
        // Earlier content stays ahead of the new line, which is written as UTF-8 with a trailing
        // newline; the non-ASCII letter checks the encoding.
        QCOMPARE(filebytes(logname), before + QString("arrêt\n").toUtf8());
        QVERIFY(closemainlog());
        QVERIFY(!mainlogopen);
        // After closing, writes return false again.
        QVERIFY(!writemainlog("after close"));
    }

    void failedopenraises()
    {
        // A folder stands where the log should be: nothing is emptied or replaced.
        QVERIFY(QDir().mkdir(logname));
        writefile(logname + "/kept.txt", "kept\n");
        // The failed open raises EInOutError, leaves the log closed and leaves the folder and its
        // file untouched; later writes are refused.
        QVERIFY_THROWS_EXCEPTION(EInOutError, openmainlog());
        QVERIFY(!mainlogopen);
        QVERIFY(QFileInfo(logname).isDir());
        QCOMPARE(filebytes(logname + "/kept.txt"), QByteArray("kept\n"));
        QVERIFY(!writemainlog("lost"));
    }

    void reset_data()
    {
        QTest::addColumn<bool>("openfirst");
        QTest::newRow("log closed") << false;
        QTest::newRow("log open") << true;
    }
    void reset()
    {
        QFETCH(bool, openfirst);
        writefile(logname, "old\n");
        if (openfirst) {
            // The pending line is written without the flush argument and must not reach the file
            // after the reset.
            openmainlog();
            writemainlog("pending");
        }
        // Whether the log was open or closed, reset empties the file and leaves the log open for
        // writing.
        resetmainlog();
        QVERIFY(mainlogopen);
        QCOMPARE(filebytes(logname), QByteArray());
        QVERIFY(writemainlog("after reset", 1));
        QCOMPARE(filebytes(logname), QByteArray("after reset\n"));
    }

    void resetraises()
    {
        QVERIFY(QDir().mkdir(logname));
        // With a folder in place of the file, reset raises and the log stays closed.
        QVERIFY_THROWS_EXCEPTION(EInOutError, resetmainlog());
        QVERIFY(!mainlogopen);
    }

private:
    std::optional<QTemporaryDir> rundir;
};

QTEST_GUILESS_MAIN(TestMainlog)
#include "tst_mainlog.moc"
