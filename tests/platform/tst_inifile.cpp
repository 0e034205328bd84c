// The initialisation file: names without regard to case, lines kept as they are,
// one key written in place and the file written at once.

#include "inifile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// All tests share one temporary folder; init clears whatever stands at the file's path so each
// case starts with no file.
class TestIniFile : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    QString path() const { return folder.filePath("mirevolanta.ini"); }

    // Truncate makes the new content replace earlier content entirely; a failing QVERIFY here
    // returns only from this helper, marking the test failed.
    void writefile(const QByteArray &content)
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
    }

    // The "<no file>" marker lets writekey_data name a missing file, and writekey skips writefile
    // for it.
    QByteArray filecontent() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }

private slots:
    void init()
    {
        QVERIFY(folder.isValid());
        // Both a file and a folder are removed, since folderinplaceofthefile creates a folder at
        // this path.
        QFile::remove(path());
        QDir(path()).removeRecursively();
    }

    void readvalue_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("value");
        // The settings text mixes a comment, blanks around "=" and after the value, a comma in a
        // value, a "#" line and a second section; "Tolerance = 2.5 " must read as "2.5".
        const QByteArray settings = "; a comment\n[Settings]\nTolerance = 2.5 \nplace=Lyon, quai 3\n"
                                    "# place=hidden\n[Mysql]\nhost=db.local\n";
        QTest::newRow("names without regard to case") << settings << "SETTINGS" << "tolerance" << true << "2.5";
        QTest::newRow("a comma is plain text") << settings << "settings" << "PLACE" << true << "Lyon, quai 3";
        // "host" exists only under [Mysql], so a lookup is confined to the named section.
        QTest::newRow("key of another section") << settings << "Settings" << "host" << false << "";
        QTest::newRow("second section") << settings << "mysql" << "Host" << true << "db.local";
        QTest::newRow("missing section") << settings << "Menus" << "host" << false << "";
        QTest::newRow("key before any section") << QByteArray("host=x\n[Mysql]\n") << "Mysql" << "host" << false << "";
        // When keys or sections repeat (compared without regard to case), the first one wins.
        QTest::newRow("first of two keys") << QByteArray("[A]\nk=1\nK=2\n") << "a" << "k" << true << "1";
        QTest::newRow("first of two sections") << QByteArray("[A]\nk=1\n[a]\nk=2\n") << "A" << "k" << true << "1";
        QTest::newRow("empty value") << QByteArray("[A]\nk=\n") << "A" << "k" << true << "";
        QTest::newRow("value with =") << QByteArray("[A]\nk=a=b\n") << "A" << "k" << true << "a=b";
        QTest::newRow("crlf lines") << QByteArray("[A]\r\nk=v\r\n") << "A" << "k" << true << "v";
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[A]\nk=v\n") << "a" << "k" << true << "v";
        QTest::newRow("utf-8 value") << QByteArray("[A]\nk=d\xC3\xA9part\n") << "A" << "k" << true << "d\u00e9part";
        QTest::newRow("no final newline") << QByteArray("[A]\nk=v") << "A" << "k" << true << "v";
        QTest::newRow("empty file") << QByteArray() << "A" << "k" << false << "";
    }
    void readvalue()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(bool, found);
        QFETCH(QString, value);
        writefile(content);
        // value() is empty only when the key is absent; readstring falls back to its default only
        // then, so an empty value still reads as "".
        const mv::IniFile file(path());
        const std::optional<QString> read = file.value(section, key);
        QCOMPARE(read.has_value(), found);
        QCOMPARE(file.readstring(section, key, "default"), found ? value : QString("default"));
    }

    void readfloat_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");
        // Section "a" and key "K" differ in case from the file's "A" and "k"; a missing key gives
        // the default 7.0, while a comma, "nan" or an empty value give no result instead of the
        // default.
        QTest::newRow("point") << QByteArray("[A]\nk=5.6\n") << true << 5.6;
        QTest::newRow("missing key gives the default") << QByteArray("[A]\n") << true << 7.0;
        QTest::newRow("comma") << QByteArray("[A]\nk=2,5\n") << false << 0.0;
        QTest::newRow("nan") << QByteArray("[A]\nk=nan\n") << false << 0.0;
        QTest::newRow("empty") << QByteArray("[A]\nk=\n") << false << 0.0;
    }
    void readfloat()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, number);
        QFETCH(double, value);
        writefile(content);
        const std::optional<double> read = mv::IniFile(path()).readfloat("a", "K", 7.0);
        QCOMPARE(read.has_value(), number);
        if (number)
            QCOMPARE(*read, value);
    }

    void writekey_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        // Only the value after "= " changes, so the key's spelling and surrounding blanks stay as
        // written.
        QTest::newRow("in place, comments and unknown keys kept")
            << QByteArray("; mine\n[Settings]\nTolerance = 2\nunknown=x\n[Mysql]\nhost=h\n")
            << "settings" << "tolerance" << "3.5"
            << QByteArray("; mine\n[Settings]\nTolerance = 3.5\nunknown=x\n[Mysql]\nhost=h\n");
        // The new key goes after the section's last non-blank line, so the blank separator before
        // [Mysql] stays in place.
        QTest::newRow("new key after the section's last line")
            << QByteArray("[Settings]\na=1\n\n[Mysql]\nhost=h\n") << "settings" << "charts" << "1"
            << QByteArray("[Settings]\na=1\ncharts=1\n\n[Mysql]\nhost=h\n");
        // A missing section is appended after a blank line under the caller's spelling,
        // "settings".
        QTest::newRow("new section at the end")
            << QByteArray("[Mysql]\nhost=h\n") << "settings" << "charts" << "1"
            << QByteArray("[Mysql]\nhost=h\n\n[settings]\ncharts=1\n");
        QTest::newRow("no file") << QByteArray("<no file>") << "settings" << "charts" << "1"
                                 << QByteArray("[settings]\ncharts=1\n");
        QTest::newRow("empty file") << QByteArray() << "Mysql" << "host" << "h"
                                    << QByteArray("[Mysql]\nhost=h\n");
        QTest::newRow("crlf kept on a changed line")
            << QByteArray("[A]\r\nk=1\r\n") << "a" << "k" << "2" << QByteArray("[A]\r\nk=2\r\n");
        QTest::newRow("crlf on an added line")
            << QByteArray("[A]\r\nk=1\r\n") << "a" << "j" << "2" << QByteArray("[A]\r\nk=1\r\nj=2\r\n");
        QTest::newRow("no final newline kept")
            << QByteArray("[A]\nk=1") << "A" << "k" << "2" << QByteArray("[A]\nk=2");
        QTest::newRow("byte order mark kept")
            << QByteArray("\xEF\xBB\xBF[A]\nk=1\n") << "A" << "k" << "2" << QByteArray("\xEF\xBB\xBF[A]\nk=2\n");
        // Writing an empty value keeps "k = " rather than dropping the line.
        QTest::newRow("empty value") << QByteArray("[A]\nk = 1\n") << "A" << "k" << ""
                                     << QByteArray("[A]\nk = \n");
        // Each \n and \r becomes a blank, so "x\n[B]\r\ny=2" yields "x [B]  y=2" with two blanks,
        // and the value cannot start a new section line.
        QTest::newRow("line breaks become blanks")
            << QByteArray("[A]\nk=1\n") << "A" << "k" << "x\n[B]\r\ny=2" << QByteArray("[A]\nk=x [B]  y=2\n");
        QTest::newRow("first of two sections")
            << QByteArray("[A]\nk=1\n[a]\nk=1\n") << "A" << "k" << "2" << QByteArray("[A]\nk=2\n[a]\nk=1\n");
    }
    void writekey()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        if (before != "<no file>")
            writefile(before);
        mv::IniFile file(path());
        // On failure the message shows the file's own error text.
        QVERIFY2(file.writestring(section, key, value), qPrintable(file.errorstring()));
        QCOMPARE(filecontent(), after);
        // Reading trims, so the expected read-back is the value with line breaks turned into
        // blanks and then trimmed.
        QString written = value;
        written.replace('\n', ' ').replace('\r', ' ');
        QCOMPARE(mv::IniFile(path()).readstring(section, key, "default"), written.trimmed());
    }

    // One object writes three times; the third write finds [settings] without regard to case and
    // places b=2 after a=1, before the blank line.
    void secondwritekeepsthefirst()
    {
        mv::IniFile file(path());
        QVERIFY(file.writestring("settings", "a", "1"));
        QVERIFY(file.writestring("Mysql", "host", "h"));
        QVERIFY(file.writestring("SETTINGS", "b", "2"));
        QCOMPARE(filecontent(), QByteArray("[settings]\na=1\nb=2\n\n[Mysql]\nhost=h\n"));
    }

    // With a folder at the path, reading finds nothing, and writing fails with a reason and leaves
    // the folder as it was.
    void folderinplaceofthefile()
    {
        QVERIFY(QDir().mkpath(path()));
        mv::IniFile file(path());
        QCOMPARE(file.value("settings", "a").has_value(), false);
        QVERIFY(!file.writestring("settings", "a", "1"));
        QCOMPARE(file.errorstring(), QString("a folder stands where the file should be"));
        QVERIFY(QFileInfo(path()).isDir());
    }

    // The parent folder does not exist; the write fails with a reason and does not create that
    // folder.
    void unwritablefolder()
    {
        mv::IniFile file(folder.filePath("missing/mirevolanta.ini"));
        QVERIFY(!file.writestring("settings", "a", "1"));
        QVERIFY(!file.errorstring().isEmpty());
        QVERIFY(!QFileInfo::exists(folder.filePath("missing")));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
