// The host cache file without a window: what a reading makes of the bytes found, the
// bytes a list of hosts gives, the room the file has (none in a file that cannot be
// read), a host added to the file as it is then, the permissions a write keeps, and a
// write that cannot replace the file.

#include "connectcache.h"
#include "errors.h"
#include "filelines.h"
#include "filestate.h"
#include "filledhostcache.h"
#include "permissionoverride.h"
#include "placedfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

Q_DECLARE_METATYPE(HostCacheRoom)

namespace {

mode_t permissions(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Sets the process's file mode mask for the life of the object.
class FileMask {
public:
    explicit FileMask(mode_t mask) : previous(::umask(mask)) {}
    ~FileMask() { ::umask(previous); }
    FileMask(const FileMask &) = delete;
    FileMask &operator=(const FileMask &) = delete;

private:
    const mode_t previous;
};

} // namespace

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
        QCOMPARE(readhostcache(cachepath()).hosts, hosts);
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
        QCOMPARE(readhostcache(cachepath()).hosts, hosts);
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

    // The file may hold as many bytes as a reading takes; one the reading ignores for
    // its size is not to be replaced.
    void room_data()
    {
        QTest::addColumn<qint64>("filebytes");  // -1: no file
        QTest::addColumn<qint64>("hostbytes");
        QTest::addColumn<HostCacheRoom>("room");
        QTest::newRow("no file, hosts of 1 MiB") << qint64(-1) << hostcachelimit << HostCacheRoom::Fits;
        QTest::newRow("no file, a byte more") << qint64(-1) << hostcachelimit + 1 << HostCacheRoom::Full;
        QTest::newRow("a file of 1 MiB") << hostcachelimit << qint64(3) << HostCacheRoom::Fits;
        QTest::newRow("a file a byte larger") << hostcachelimit + 1 << qint64(3) << HostCacheRoom::FileTooLarge;
        QTest::newRow("a file a byte larger, hosts past the limit")
            << hostcachelimit + 1 << hostcachelimit + 1 << HostCacheRoom::FileTooLarge;
    }
    void room()
    {
        QFETCH(qint64, filebytes);
        QFETCH(qint64, hostbytes);
        QFETCH(HostCacheRoom, room);
        if (filebytes >= 0)
            writefile(cachepath(), "{a}" + QByteArray(filebytes - 3, ' '));
        const QStringList hosts = hostsfilling(hostbytes);
        QCOMPARE(hostcachebytes(hosts).size(), hostbytes);
        const HostCacheCheck check = hostcacheroom(cachepath(), hosts);
        QCOMPARE(check.room, room);
        QCOMPARE(check.reason, QString());
    }

    // A host is added to what the file holds when it is added, once; a file that cannot
    // take it is left as it is.
    void adding_data()
    {
        QTest::addColumn<QByteArray>("before");  // "<no file>": none
        QTest::addColumn<QString>("host");
        QTest::addColumn<HostCacheRoom>("room");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("after");  // "<before>": left as it was
        const QByteArray nearlyfull = hostcachebytes(hostsfilling(hostcachelimit - 3));
        QTest::newRow("missing") << QByteArray("<no file>") << "a" << HostCacheRoom::Fits << true
                                 << QByteArray("{a}");
        QTest::newRow("after the other hosts") << QByteArray("{a}{b}") << "c" << HostCacheRoom::Fits << true
                                               << QByteArray("{a}{b}{c}");
        QTest::newRow("held: last") << QByteArray("{a}{b}") << "b" << HostCacheRoom::Fits << false
                                    << QByteArray("<before>");
        QTest::newRow("held: empty host") << QByteArray("{a}{}") << "" << HostCacheRoom::Fits << false
                                          << QByteArray("<before>");
        QTest::newRow("held in a file with stray bytes") << QByteArray("x{a}y") << "a" << HostCacheRoom::Fits
                                                         << false << QByteArray("<before>");
        QTest::newRow("unbalanced: the host alone") << QByteArray("{a}{b") << "a" << HostCacheRoom::Fits << true
                                                    << QByteArray("{a}");
        QTest::newRow("just fits") << nearlyfull << "c" << HostCacheRoom::Fits << true << nearlyfull + "{c}";
        QTest::newRow("full") << hostcachebytes(hostsfilling(hostcachelimit - 2)) << "c" << HostCacheRoom::Full
                              << false << QByteArray("<before>");
        QTest::newRow("too large") << "{a}" + QByteArray(hostcachelimit - 2, ' ') << "b"
                                   << HostCacheRoom::FileTooLarge << false << QByteArray("<before>");
    }
    // The hosts said are those the file holds then.
    void adding()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, host);
        QFETCH(HostCacheRoom, room);
        QFETCH(bool, written);
        QFETCH(QByteArray, after);
        if (before != "<no file>")
            writefile(cachepath(), before);
        const HostCacheAddition addition = addhostcache(cachepath(), host);
        QCOMPARE(addition.check.room, room);
        QCOMPARE(addition.check.reason, QString());
        QCOMPARE(addition.written, written);
        QFile file(cachepath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), after == "<before>" ? before : after);
        QCOMPARE(addition.hosts, readhostcache(cachepath()).hosts);
    }

    // A file the account may not read may hold hosts: it is not replaced, nor is a host
    // added to it, and the reason is the system's error. Root reads it anyway: the
    // override is dropped for the test.
    void unreadable_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<int>("error");  // 0: read
        QTest::newRow("write only") << FileKind::WriteOnly << EACCES;
        QTest::newRow("a read that fails") << FileKind::LinkToFailingRead << EIO;
        QTest::newRow("readable") << FileKind::Regular << 0;
    }
    void unreadable()
    {
        QFETCH(FileKind, kind);
        QFETCH(int, error);
        const PlacedFile placed(kind, cachepath(), "{a}{b}");
        const QString before = filestate(cachepath());
        const QString reason = error ? QString::fromLocal8Bit(std::strerror(error)) : QString();
        HostCacheAddition addition;
        {
            const WithoutPermissionOverride nooverride;
            if (error == EACCES) {
                REQUIRE_READ_REFUSED(cachepath());
            }
            const HostCacheCheck check = hostcacheroom(cachepath(), {"c"});
            QCOMPARE(check.room, error ? HostCacheRoom::FileUnreadable : HostCacheRoom::Fits);
            QCOMPARE(check.reason, reason);
            const HostCacheRead read = readhostcache(cachepath());
            QCOMPARE(read.check.room, check.room);
            QCOMPARE(read.check.reason, reason);
            QCOMPARE(read.hosts, (error ? QStringList{} : QStringList{"a", "b"}));
            addition = addhostcache(cachepath(), "c");
        }
        QCOMPARE(addition.check.room, error ? HostCacheRoom::FileUnreadable : HostCacheRoom::Fits);
        QCOMPARE(addition.check.reason, reason);
        QCOMPARE(addition.written, !error);
        if (error) {
            QCOMPARE(addition.hosts, QStringList{});
            QCOMPARE(filestate(cachepath()), before);
        } else {
            QCOMPARE(addition.hosts, (QStringList{"a", "b", "c"}));
            QCOMPARE(readhostcache(cachepath()).hosts, addition.hosts);
        }
    }

    // A rewritten file keeps the permissions of the one it replaces; one in place of a
    // link or of nothing gets those of any new file, not those of what a link names.
    void permissionskept_data()
    {
        QTest::addColumn<QString>("before");  // "<no file>", "<link>" to a 0600 file, or the octal mode
        QTest::addColumn<int>("after");
        const int usual = 0666 & ~0002;
        QTest::newRow("private") << "600" << 0600;
        QTest::newRow("group may read") << "640" << 0640;
        QTest::newRow("everyone may write") << "666" << 0666;
        QTest::newRow("no file") << "<no file>" << usual;
        QTest::newRow("a link to a private file") << "<link>" << usual;
    }
    void permissionskept()
    {
        QFETCH(QString, before);
        QFETCH(int, after);
        const FileMask mask(0002);
        const QTemporaryDir outside;
        const QString target = outside.filePath("target");
        if (before == "<link>") {
            writefile(target, "{old}");
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
            QVERIFY(QFile::link(target, cachepath()));
        } else if (before != "<no file>") {
            writefile(cachepath(), "{old}");
            QCOMPARE(::chmod(QFile::encodeName(cachepath()).constData(), mode_t(before.toInt(nullptr, 8))), 0);
        }
        writehostcache(cachepath(), {"a"});
        QCOMPARE(int(permissions(cachepath())), after);
        QCOMPARE(readhostcache(cachepath()).hosts, QStringList{"a"});
        if (before == "<link>")
            QCOMPARE(int(permissions(target)), 0600);
    }

    // A file its user may not write is not replaced, as it would not be written into.
    // Root overrides the permissions: the write then runs where that override is
    // dropped.
    void readonlyrefused()
    {
        writefile(cachepath(), "{old}{hosts}");
        QVERIFY(QFile::setPermissions(cachepath(), QFile::ReadOwner));
        QString refusal;
        const auto write = [&] {
            try {
                writehostcache(cachepath(), {"a"});
            } catch (const EInOutError &error) {
                refusal = error.message();
            }
        };
        if (!overridespermissions(cachepath()))
            write();
        else if (!runwithoutoverride(cachepath(), write))
            QSKIP("this account overrides file permissions and cannot drop the override");
        QVERIFY2(refusal.startsWith(cachepath() + " : "), qPrintable(refusal));
        QCOMPARE(readhostcache(cachepath()).hosts, (QStringList{"old", "hosts"}));
        QCOMPARE(int(permissions(cachepath())), 0400);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::System), QStringList{hostcachefile});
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
