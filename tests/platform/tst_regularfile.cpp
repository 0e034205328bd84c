// Reading a file of the run folder: only a regular file (or a link to one) of at most
// the limit is read; anything else is refused at once with its reason, never waited on.

#include "placedfile.h"
#include "regularfile.h"
#include "watchdog.h"

#include <QTemporaryDir>
#include <QtTest>

// The declaration lets FileRefusal serve as a test column and QFETCH type.
Q_DECLARE_METATYPE(mv::FileRefusal)

class TestRegularFile : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // The counter gives each row a fresh name (file1, file2, ...) so no row meets the file a
    // previous row placed.
    int placedfiles = 0;

private slots:
    void files_data()
    {
        using mv::FileRefusal;
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<FileRefusal>("refusal");
        QTest::addColumn<QString>("reason");
        // The limit passed to readregularfile is 10 bytes, so 10 is read and 11 is refused; the
        // refusal reason must end with this phrase.
        const QString over = "is larger than 10 bytes";
        const QString odd = "is not a regular file";
        QTest::newRow("at the limit") << FileKind::Regular << qsizetype(10) << FileRefusal::None << "";
        QTest::newRow("empty") << FileKind::Regular << qsizetype(0) << FileRefusal::None << "";
        QTest::newRow("one byte over the limit") << FileKind::Regular << qsizetype(11) << FileRefusal::TooLarge << over;
        QTest::newRow("link to a file") << FileKind::LinkToRegular << qsizetype(10) << FileRefusal::None << "";
        QTest::newRow("link to a file over the limit")
            << FileKind::LinkToRegular << qsizetype(11) << FileRefusal::TooLarge << over;
        QTest::newRow("FIFO") << FileKind::Fifo << qsizetype(0) << FileRefusal::NotRegular << odd;
        QTest::newRow("socket") << FileKind::Socket << qsizetype(0) << FileRefusal::NotRegular << odd;
        QTest::newRow("/dev/zero behind a link")
            << FileKind::LinkToDevZero << qsizetype(0) << FileRefusal::NotRegular << odd;
        QTest::newRow("folder") << FileKind::Folder << qsizetype(0) << FileRefusal::NotRegular << odd;
        QTest::newRow("missing") << FileKind::Missing << qsizetype(0) << FileRefusal::Missing << "does not exist";
    }
    void files()
    {
        QFETCH(FileKind, kind);
        QFETCH(qsizetype, size);
        QFETCH(mv::FileRefusal, refusal);
        QFETCH(QString, reason);
        const QByteArray content(size, 'x');
        const QString path = folder.filePath(QStringLiteral("file%1").arg(++placedfiles));
        const PlacedFile placed(kind, path, content);
        mv::RegularFileRead read;
        {
            // Only the read sits inside the Watchdog's scope, which ends at the closing brace
            // before the checks.
            const Watchdog watchdog(QStringLiteral("reading ") + path);
            read = mv::readregularfile(path, 10);
        }
        QCOMPARE(read.refusal, refusal);
        QCOMPARE(read.ok(), refusal == mv::FileRefusal::None);
        if (read.ok()) {
            QCOMPARE(read.content, content);
            QVERIFY(read.reason.isEmpty());
        } else {
            QVERIFY(read.content.isEmpty());
            // A refusal gives empty content and a reason that starts with the quoted path and ends
            // with the row's phrase.
            QVERIFY2(read.reason.startsWith('"' + path + '"'), qPrintable(read.reason));
            QVERIFY2(read.reason.endsWith(reason), qPrintable(read.reason));
        }
    }

    // Whole multiples of 1024 * 1024 are shown in MiB; 1048577 is one byte more and so falls back
    // to bytes.
    void limittexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole mebibytes") << qint64(32 * 1024 * 1024) << "32 MiB";
        QTest::newRow("one mebibyte") << qint64(1024 * 1024) << "1 MiB";
        QTest::newRow("not whole") << qint64(1024 * 1024 + 1) << "1048577 bytes";
        QTest::newRow("small") << qint64(10) << "10 bytes";
        QTest::newRow("none") << qint64(0) << "0 bytes";
    }
    void limittexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(mv::bytestext(bytes), text);
    }
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
