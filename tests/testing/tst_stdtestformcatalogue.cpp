// The catalogue files: header, separator, entries, line ends, the entry rule and the
// protocol list.

#include "filelines.h"
#include "mainprotocols.h"
#include "placedfile.h"
#include "stdtestformcatalogue.h"
#include "watchdog.h"

#include <QtTest>

#include <memory>

namespace {

// Built from protocolnames by index rather than through protocollist, so the protocol tests
// compare against an independent list.
QStringList fixedprotocolnames()
{
    QStringList names;
    for (int protocol = Pk1; protocol <= Pk99; ++protocol)
        names << protocolnames[protocol].toString();
    return names;
}

QStringList tennames()
{
    QStringList names;
    for (int k = 1; k <= 10; ++k)
        names << QStringLiteral("protocol %1").arg(k);
    return names;
}

// A catalogue of one entry and then one long line, size bytes in all.
QByteArray oneentryandalongline(qsizetype size)
{
    // The header, separator and one entry take 26 bytes; the rest up to size is one line of 'x',
    // the second entry, and std::max keeps sizes below 26, such as the 0 of the FIFO rows, from
    // going negative.
    QByteArray content("** cameras\n--\nRangefinder\n");
    return content + QByteArray(std::max<qsizetype>(size - content.size(), 0), 'x');
}

} // namespace

// Checks the catalogue reader and the entry rule on files placed in a fresh current folder, the
// protocol list for each count of names, and the sample files the build provides.
class TestStdtestformcatalogue : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // readcataloguefile takes names relative to the current folder, so each test makes a fresh
        // folder current.
        runfolder = std::make_unique<QTemporaryDir>();
        QVERIFY(runfolder->isValid());
        previousfolder = QDir::currentPath();
        QDir::setCurrent(runfolder->path());
    }
    void cleanup()
    {
        // The previous folder is made current again before the temporary one is deleted.
        QDir::setCurrent(previousfolder);
        runfolder.reset();
    }

    void lines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        // A final line end adds no empty line after it.
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("no last line end") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("mixed") << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
        // CR directly followed by LF is one line end, so "\r\n\n" gives one empty line.
        QTest::newRow("CR then LF is one end") << QByteArray("a\r\n\nb")
                                               << QStringList{"a", "", "b"};
        // LF followed by CR is two ends, so the line between them is empty.
        QTest::newRow("LF then CR is two") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("empty lines kept") << QByteArray("\n\n") << QStringList{"", ""};
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("UTF-8") << QByteArray("K\xc3\xb6hler\n") << QStringList{u"Köhler"_qs};
    }
    void lines()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        // cataloguelines works on the raw bytes and decodes UTF-8, so "K\xc3\xb6hler" gives
        // "Köhler".
        QCOMPARE(cataloguelines(content), lines);
    }

    // The file's content through the reader and the form's entry rule.
    void names_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("shortlines");
        QTest::newRow("two headers, separator, names")
            << QByteArray("** testers\n** of the workshop\n----\nAnne\nBernd\n")
            << QStringList{"Anne", "Bernd"} << 0;
        // With "**" on the first line, "Anne" becomes the separator and is skipped whatever its
        // text.
        QTest::newRow("separator of any text is passed")
            << QByteArray("**\nAnne\nBernd\nCarla\n") << QStringList{"Bernd", "Carla"} << 0;
        // The header mark counts anywhere in a leading line, not only at its start.
        QTest::newRow("header mark anywhere in the line")
            << QByteArray("catalogue ** of cameras\nsep\nRangefinder\n")
            << QStringList{"Rangefinder"} << 0;
        QTest::newRow("no header: the first line is the separator")
            << QByteArray("Anne\nBernd\n") << QStringList{"Bernd"} << 0;
        QTest::newRow("header lines only") << QByteArray("** a\n** b\n") << QStringList() << 0;
        QTest::newRow("separator only") << QByteArray("** a\n--\n") << QStringList() << 0;
        // After the separator, a line with "**" is an ordinary entry.
        QTest::newRow("a later ** line is an entry")
            << QByteArray("** a\n--\n** not a header\n") << QStringList{"** not a header"} << 0;
        // One-character lines are dropped and counted in shortlines; two characters are enough to
        // be taken.
        QTest::newRow("one character reported, two taken")
            << QByteArray("**\n--\nA\nBe\nC\n") << QStringList{"Be"} << 2;
        QTest::newRow("empty lines skipped silently")
            << QByteArray("**\n--\n\nAnne\n\n\nBernd\n") << QStringList{"Anne", "Bernd"} << 0;
        QTest::newRow("entries unchanged: blanks and case")
            << QByteArray("**\n--\n  anne DUVAL \n") << QStringList{"  anne DUVAL "} << 0;
        // Entries are not trimmed: "  " has two characters and is taken, " " has one and is
        // reported.
        QTest::newRow("blanks only: two taken, one reported")
            << QByteArray("**\n--\n  \n \n") << QStringList{"  "} << 1;
        QTest::newRow("CR LF") << QByteArray("** a\r\n--\r\nAnne\r\nBe\r\n")
                               << QStringList{"Anne", "Be"} << 0;
        QTest::newRow("CR") << QByteArray("** a\r--\rAnne\rB\r") << QStringList{"Anne"} << 1;
        // Lengths are counted in characters after decoding, so "é" is one character although it
        // takes two bytes.
        QTest::newRow("one accented letter is one character")
            << QByteArray("**\n--\n\xc3\xa9\n\xc3\xa9t\xc3\xa9\n") << QStringList{u"été"_qs} << 1;
    }
    void names()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, names);
        QFETCH(int, shortlines);
        writefile(QDir::current().filePath(camerasfile), content);
        const TCatalogueFile file = readcataloguefile(camerasfile);
        // The returned path is absolute even though a relative name was read.
        QVERIFY(file.found);
        QCOMPARE(file.path, QDir::currentPath() + "/cameras.mvx");
        const TCatalogueNames read = cataloguenames(file.entries);
        QCOMPARE(read.names, names);
        QCOMPARE(read.shortlines, shortlines);
    }

    void missingfile()
    {
        // No file was written, so this one is absent; refusal stays empty, which tells an absent
        // file apart from a refused one.
        const TCatalogueFile file = readcataloguefile(testersfile);
        QVERIFY(!file.found);
        QCOMPARE(file.path, QDir::currentPath() + "/testers.mvx");
        QVERIFY(file.entries.isEmpty());
        QVERIFY(file.refusal.isEmpty());
    }

    // Only a regular file of at most the limit is read; anything else counts as not
    // found, at once, with the reason.
    void runfolderfiles_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("at the limit") << FileKind::Regular << qsizetype(cataloguefilelimit) << "";
        // A link to a regular file is followed and accepted when its target is at the limit.
        QTest::newRow("link to a file at the limit") << FileKind::LinkToRegular << qsizetype(cataloguefilelimit) << "";
        QTest::newRow("one byte over the limit")
            << FileKind::Regular << qsizetype(cataloguefilelimit + 1) << "is larger than 1 MiB";
        QTest::newRow("FIFO") << FileKind::Fifo << qsizetype(0) << "is not a regular file";
        QTest::newRow("socket") << FileKind::Socket << qsizetype(0) << "is not a regular file";
        // The link is followed and its target judged, so /dev/zero behind a link is refused as not
        // regular.
        QTest::newRow("/dev/zero behind a link") << FileKind::LinkToDevZero << qsizetype(0) << "is not a regular file";
        QTest::newRow("folder") << FileKind::Folder << qsizetype(0) << "is not a regular file";
    }
    void runfolderfiles()
    {
        QFETCH(FileKind, kind);
        QFETCH(qsizetype, size);
        QFETCH(QString, refusal);
        const PlacedFile placed(kind, QDir::current().filePath(camerasfile), oneentryandalongline(size));
        TCatalogueFile file;
        {
            // A FIFO or device could block the read, so it runs under a Watchdog.
            const Watchdog watchdog(QStringLiteral("reading a catalogue file"));
            file = readcataloguefile(camerasfile);
        }
        QCOMPARE(file.found, refusal.isEmpty());
        if (file.found) {
            // An accepted file gives two entries: "Rangefinder" and the long line of 'x'.
            QCOMPARE(file.entries.size(), 2);
            QCOMPARE(file.entries[0], "Rangefinder");
            QVERIFY(file.refusal.isEmpty());
        } else {
            QVERIFY(file.entries.isEmpty());
            // The refusal is the quoted path, a blank and the reason.
            QCOMPARE(file.refusal, '"' + file.path + "\" " + refusal);
        }
    }

    void protocols_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("ten names and the default")
            << tennames() << tennames() + QStringList{"default protocol"};
        QTest::newRow("nine names: fixed") << tennames().mid(0, 9) << fixedprotocolnames();
        QTest::newRow("eleven names: fixed")
            << tennames() + QStringList{"protocol 11"} << fixedprotocolnames();
        QTest::newRow("none: fixed") << QStringList() << fixedprotocolnames();
    }
    void protocols()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, list);
        // Exactly ten names give those names plus the default name; any other count gives the
        // fixed names and ignores the default name.
        QCOMPARE(protocollist(names, "default protocol"), list);
    }

    void fixednames()
    {
        // The fixed list carries its own last name, so the default name argument does not show in
        // it.
        const QStringList fixed = protocollist({}, "unused");
        QCOMPARE(fixed.size(), 11);
        QCOMPARE(fixed.first(), "Standard limit 300");
        QCOMPARE(fixed.last(), "default protocole");
    }

    // The files the program ships: a header each, and entries the form takes.
    void samples_data()
    {
        QTest::addColumn<QString>("filename");
        QTest::addColumn<int>("minimum");
        QTest::newRow("testers") << testersfile << 2;
        QTest::newRow("protocols") << protocolsfile << 10;
        QTest::newRow("cameras") << camerasfile << 2;
        QTest::newRow("test devices") << devicesfile << 2;
    }
    void samples()
    {
        QFETCH(QString, filename);
        QFETCH(int, minimum);
        // MIREVOLANTA_BUILT_RESOURCES is a folder macro from the build; each sample is copied into
        // the run folder before reading.
        const QString sample = QStringLiteral(MIREVOLANTA_BUILT_RESOURCES "/") + filename;
        QVERIFY(QFile::copy(sample, QDir::current().filePath(filename)));
        const TCatalogueFile file = readcataloguefile(filename);
        QVERIFY(file.found);
        const TCatalogueNames read = cataloguenames(file.entries);
        // No short lines, and as many names as entries, so each shipped entry is taken.
        QCOMPARE(read.shortlines, 0);
        QVERIFY(read.names.size() >= minimum);
        QCOMPARE(read.names.size(), file.entries.size());
    }

    void sampleprotocolnames()
    {
        const QString sample = QStringLiteral(MIREVOLANTA_BUILT_RESOURCES "/") + protocolsfile;
        QVERIFY(QFile::copy(sample, QDir::current().filePath(protocolsfile)));
        const QStringList names = cataloguenames(readcataloguefile(protocolsfile).entries).names;
        // The shipped protocols file holds ten names equal to the first ten fixed ones, so its
        // list is those names plus the default.
        QCOMPARE(protocollist(names, "default protocol"),
                 fixedprotocolnames().mid(0, 10) + QStringList{"default protocol"});
    }

private:
    std::unique_ptr<QTemporaryDir> runfolder;  // a fresh run folder per test
    // The current folder before init, restored in cleanup.
    QString previousfolder;
};

QTEST_GUILESS_MAIN(TestStdtestformcatalogue)
#include "tst_stdtestformcatalogue.moc"
