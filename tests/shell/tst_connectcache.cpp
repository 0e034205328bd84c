// The host cache file without a window: what a reading makes of the bytes found, the
// bytes a list of hosts gives, and a write that cannot replace the file.

#include "connectcache.h"
#include "errors.h"
#include "filelines.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestConnectCache : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QString cachepath() const { return folder.filePath(hostcachefile); }

private slots:
    void cleanup()
    {
        QFile::remove(cachepath());
        QDir(cachepath()).removeRecursively();
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("content");  // "<no file>": none, "<folder>": a folder
        QTest::addColumn<QStringList>("hosts");
        QTest::newRow("missing") << QByteArray("<no file>") << QStringList{};
        QTest::newRow("a folder in its place") << QByteArray("<folder>") << QStringList{};
        QTest::newRow("empty") << QByteArray() << QStringList{};
        QTest::newRow("two hosts") << QByteArray("{a}{b}") << QStringList{"a", "b"};
        QTest::newRow("stray byte between entries") << QByteArray("{a}x{b}") << QStringList{"a", "b"};
        QTest::newRow("unbalanced: ignored") << QByteArray("{a}{b") << QStringList{};
        QTest::newRow("empty entry") << QByteArray("{}") << QStringList{""};
        QTest::newRow("last entry runs to the end") << QByteArray("{a}}{b") << QStringList{"a", "b"};
        QTest::newRow("a { inside an entry") << QByteArray("{a{b}}") << QStringList{"a{b"};
        QTest::newRow("UTF-8 host") << QByteArray("{h\xc3\xb4te.example}{10.0.0.7}")
                                    << QStringList{"h\u00f4te.example", "10.0.0.7"};
        QTest::newRow("entries longer than a host skipped")
            << "{" + QByteArray(256, 'h') + "}{a}{" + QByteArray(255, 'h') + "}{" + QByteArray(300000, 'h') + "}"
            << QStringList{"a", QString(255, 'h')};
        QTest::newRow("255 characters of two bytes")
            << "{" + QString(255, QChar(0xf4)).toUtf8() + "}" << QStringList{QString(255, QChar(0xf4))};
        QTest::newRow("1 MiB: read") << QByteArray("{a}").repeated(1024 * 1024 / 3) + " "
                                     << QStringList(1024 * 1024 / 3, "a");
        QTest::newRow("just over 1 MiB: ignored") << "{a}" + QByteArray(1024 * 1024 - 2, ' ') << QStringList{};
    }
    void reading()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, hosts);
        if (content == "<folder>")
            QVERIFY(QDir().mkpath(cachepath()));
        else if (content != "<no file>")
            writefile(cachepath(), content);
        QCOMPARE(readhostcache(cachepath()), hosts);
    }

    void writing_data()
    {
        QTest::addColumn<QStringList>("hosts");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("none") << QStringList{} << QByteArray();
        QTest::newRow("middle one empty") << QStringList{"a", "", "c"} << QByteArray("{a}{}{c}");
        QTest::newRow("UTF-8 and a scheme") << QStringList{"http://h\u00f4te", "127.0.0.1"}
                                            << QByteArray("{http://h\xc3\xb4te}{127.0.0.1}");
    }
    // What is written reads back as it was.
    void writing()
    {
        QFETCH(QStringList, hosts);
        QFETCH(QByteArray, bytes);
        writefile(cachepath(), "{old}{hosts}{here}");
        writehostcache(cachepath(), hosts);
        QFile file(cachepath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        QCOMPARE(readhostcache(cachepath()), hosts);
    }

    void braces_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("cacheable");
        QTest::newRow("plain") << "db.example" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("closing brace") << "db}1" << false;
        QTest::newRow("opening brace") << "{db" << false;
        QTest::newRow("255 characters") << QString(255, 'h') << true;
        QTest::newRow("256 characters") << QString(256, 'h') << false;
    }
    void braces()
    {
        QFETCH(QString, host);
        QFETCH(bool, cacheable);
        QCOMPARE(cacheablehost(host), cacheable);
    }

    void writeerror()
    {
        QVERIFY(QDir().mkpath(cachepath()));
        QVERIFY_THROWS_EXCEPTION(EInOutError, writehostcache(cachepath(), {"a"}));
        QVERIFY(QFileInfo(cachepath()).isDir());
    }
};

QTEST_GUILESS_MAIN(TestConnectCache)
#include "tst_connectcache.moc"
