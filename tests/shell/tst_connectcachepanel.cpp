// The connection window's host cache: each connect attempt adds a new host to
// "connect.buf", and the cache panel lists the file in the memo and saves the memo's
// lines back. No server is needed: a port that is no number ends the attempt after
// the host is cached.

#include "colourmemo.h"
#include "connect.h"
#include "connectcache.h"
#include "connectionformfixture.h"
#include "filestate.h"
#include "filledhostcache.h"
#include "msgcatalog.h"
#include "permissionoverride.h"
#include "placedfile.h"
#include "watchdog.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

const QString notaport = QStringLiteral("33a06");

void tryhost(ConnectionFormFixture &fixture, const QString &host, const QString &port = notaport)
{
    fixture.connectserver(host, port, "u", "p");
}

mv::ColourMemo &memo(const ConnectionFormFixture &fixture)
{
    return *fixture.control<mv::ColourMemo>("RichMemo1");
}

bool enabled(const ConnectionFormFixture &fixture, const QString &name)
{
    return fixture.control<QWidget>(name)->isEnabled();
}

const QString longhost = QString(256, QLatin1Char('h'));
const QString longesthost = QString(255, QLatin1Char('h'));

const QStringList listedhosts{"127.0.0.1", "localhost"};

// After a first attempt, which caches "db.example" beside "a" and "b", the cache
// listed in the memo.
void listcache(ConnectionFormFixture &fixture)
{
    fixture.main.writefile("connect.buf", "{a}{b}");
    fixture.open();
    tryhost(fixture, "db.example");
    fixture.button("btnclear")->click();
    fixture.button("btnlist")->click();
}

} // namespace

class TestConnectCachePanel : public QObject {
    Q_OBJECT
private slots:
    void hostlist()
    {
        ConnectionFormFixture fixture;
        fixture.main.writefile("connect.buf", "{db.example}{h\xc3\xb4te}");
        fixture.open();
        QCOMPARE(fixture.items("cbbhosts"), (QStringList{"127.0.0.1", "localhost", "db.example", "h\u00f4te"}));
        QCOMPARE(fixture.control<QComboBox>("cbbhosts")->currentText(), QString());
        QCOMPARE(bincache, (QStringList{"db.example", "h\u00f4te"}));
    }

    void inserted_data()
    {
        QTest::addColumn<QByteArray>("before");  // "<no file>": none
        QTest::addColumn<QString>("host");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("a new host") << QByteArray("<no file>") << "db.example" << QByteArray("{db.example}");
        QTest::newRow("after the cached ones") << QByteArray("{a}{b}") << "db.example"
                                               << QByteArray("{a}{b}{db.example}");
        QTest::newRow("listed: localhost") << QByteArray("<no file>") << "localhost" << QByteArray("<no file>");
        QTest::newRow("listed: a cached one") << QByteArray("{a}{b}") << "b" << QByteArray("{a}{b}");
        QTest::newRow("letter case counts") << QByteArray("<no file>") << "LocalHost" << QByteArray("{LocalHost}");
        QTest::newRow("empty") << QByteArray("<no file>") << "" << QByteArray("<no file>");
        QTest::newRow("a brace: never written") << QByteArray("{a}") << "db}1" << QByteArray("{a}");
    }
    void inserted()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, host);
        QFETCH(QByteArray, after);
        ConnectionFormFixture fixture;
        if (before != "<no file>")
            fixture.main.writefile("connect.buf", before);
        fixture.open();
        tryhost(fixture, host);
        QCOMPARE(fixture.main.filecontent("connect.buf"), after);
        QCOMPARE(fixture.main.dialogs.messages(), QStringList{msgtext(153)});
    }

    // The host list is not updated while the window is open: the cache is.
    void newhosttwice()
    {
        ConnectionFormFixture fixture;
        fixture.open();
        tryhost(fixture, "db.example");
        tryhost(fixture, "db.example");
        QCOMPARE(fixture.main.filecontent("connect.buf"), QByteArray("{db.example}"));
        QCOMPARE(fixture.items("cbbhosts"), (QStringList{"127.0.0.1", "localhost"}));
    }

    // A host the file cannot hold is still tried.
    void bracedhosttried()
    {
        ConnectionFormFixture fixture;
        fixture.open();
        tryhost(fixture, "db}1", "3306");
        QCOMPARE(fixture.lines().value(0), QString("Opening a connection to server: db}1"));
        QCOMPARE(fixture.main.filecontent("connect.buf"), QByteArray("<no file>"));
    }

    void writeerror()
    {
        ConnectionFormFixture fixture;
        QVERIFY(QDir().mkpath(fixture.main.path("connect.buf")));
        fixture.open();
        tryhost(fixture, "db.example", "3306");
        const QStringList messages = fixture.main.dialogs.messages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith("EInOutError : "), qPrintable(messages[0]));
        QCOMPARE(fixture.lines(), QStringList());
        QVERIFY(!enabled(fixture, "Panel4"));
    }

    // The cache written through a link would overwrite the file it names: the link is
    // replaced by a cache of the run folder's own.
    void linkreplaced()
    {
        QTemporaryDir outside;
        const QString target = outside.filePath("precious.txt");
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("precious data\n") > 0);
        file.close();
        ConnectionFormFixture fixture;
        QVERIFY(QFile::link(target, fixture.main.path("connect.buf")));
        fixture.open();
        tryhost(fixture, "db.example");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("precious data\n"));
        const QFileInfo cache(fixture.main.path("connect.buf"));
        QVERIFY(!cache.isSymLink());
        QVERIFY(cache.isFile());
        QCOMPARE(fixture.main.filecontent("connect.buf"), QByteArray("{db.example}"));
        QCOMPARE(QDir(fixture.main.path(".")).entryList({"connect.buf*"}, QDir::Files | QDir::System),
                 QStringList{"connect.buf"});
    }

    // Nothing in the cache's place that is no cache of ours is read, and none makes the
    // window wait: neither its opening nor the listing. A file too large is said so by
    // both.
    void oddfilesignored_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("a FIFO") << "fifo" << QStringList{};
        QTest::newRow("a folder") << "folder" << QStringList{};
        QTest::newRow("a file of 2 MiB") << "large" << QStringList{"blue " + msgtext(1398)};
    }
    void oddfilesignored()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, told);
        ConnectionFormFixture fixture;
        const QString path = fixture.main.path("connect.buf");
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else
            fixture.main.writefile("connect.buf", QByteArray("{db.example}").repeated(2 * 1024 * 1024 / 12));
        const Watchdog watchdog("the connection window on " + kind);
        fixture.open();
        QCOMPARE(fixture.items("cbbhosts"), (QStringList{"127.0.0.1", "localhost"}));
        QCOMPARE(fixture.lines(), told);
        tryhost(fixture, "localhost");
        fixture.button("btnclear")->click();
        fixture.button("btnlist")->click();
        QCOMPARE(fixture.lines(), told);
    }

    // A host is at most 255 characters: a longer one is never offered, cached, listed
    // or saved.
    void hostlengthlimited()
    {
        ConnectionFormFixture fixture;
        const QByteArray before = "{" + longhost.toUtf8() + "}{" + longesthost.toUtf8() + "}{a}";
        fixture.main.writefile("connect.buf", before);
        fixture.open();
        QCOMPARE(fixture.items("cbbhosts"), (QStringList{"127.0.0.1", "localhost", longesthost, "a"}));
        tryhost(fixture, longhost);
        QCOMPARE(fixture.main.filecontent("connect.buf"), before);
        fixture.button("btnclear")->click();
        fixture.button("btnlist")->click();
        QCOMPARE(fixture.lines(), (QStringList{longesthost, "a"}));
        memo(fixture).setPlainText("a\n" + longhost + "\nc");
        fixture.button("btnsave")->click();
        QCOMPARE(fixture.main.filecontent("connect.buf"), before);
        QCOMPARE(fixture.lines().last(), "red " + msgtext(1396) + "2");
    }

    // Usable after the first attempt: clear, list, edit the lines, save.
    void panelsequence()
    {
        ConnectionFormFixture fixture;
        fixture.main.writefile("connect.buf", "{a}{b}");
        fixture.open();
        QVERIFY(!enabled(fixture, "Panel4"));
        tryhost(fixture, "db.example");
        QVERIFY(enabled(fixture, "Panel4") && enabled(fixture, "btnclear"));
        QVERIFY(!enabled(fixture, "btnlist") && !enabled(fixture, "btnsave"));
        fixture.button("btnclear")->click();
        QCOMPARE(memo(fixture).linecount(), 0);
        QVERIFY(enabled(fixture, "btnlist") && !enabled(fixture, "btnsave"));
        fixture.button("btnlist")->click();
        QCOMPARE(fixture.lines(), (QStringList{"a", "b", "db.example"}));
        QVERIFY(enabled(fixture, "btnsave"));
        memo(fixture).setPlainText("b\n\nc");
        fixture.button("btnsave")->click();
        QCOMPARE(fixture.main.filecontent("connect.buf"), QByteArray("{b}{}{c}"));
        // The saved lines are kept when the next new host is added.
        tryhost(fixture, "db2.example");
        QCOMPARE(fixture.main.filecontent("connect.buf"), QByteArray("{b}{}{c}{db2.example}"));
    }

    // A new host that would take the file past what a reading takes is left out: the
    // file keeps every host it has, and the next opening offers them.
    void fullcache_data()
    {
        QTest::addColumn<qint64>("before");  // bytes of the file
        QTest::addColumn<bool>("cached");
        QTest::newRow("room for the host's 7 bytes") << hostcachelimit - 7 << true;
        QTest::newRow("a byte short") << hostcachelimit - 6 << false;
        QTest::newRow("full") << hostcachelimit << false;
    }
    void fullcache()
    {
        QFETCH(qint64, before);
        QFETCH(bool, cached);
        const QStringList hosts = hostsfilling(before);
        ConnectionFormFixture fixture;
        fixture.main.writefile("connect.buf", hostcachebytes(hosts));
        fixture.open();
        tryhost(fixture, "db.ex");
        const QStringList kept = cached ? hosts + QStringList{"db.ex"} : hosts;
        QCOMPARE(fixture.main.filecontent("connect.buf"), hostcachebytes(kept));
        QVERIFY(fixture.main.filecontent("connect.buf").size() <= hostcachelimit);
        QCOMPARE(fixture.lines(), cached ? QStringList() : QStringList{"blue " + msgtext(1397)});
        fixture.close();
        fixture.open();
        QCOMPARE(fixture.items("cbbhosts"), listedhosts + kept);
    }

    // A file too large to be read is no cache of ours: it stays as it is, which the
    // opening tells and the hosts tried after do not; each listing says why it lists
    // nothing, and no memo is saved over it.
    void toolargefileleft()
    {
        ConnectionFormFixture fixture;
        const QByteArray before = "{a}" + QByteArray(hostcachelimit - 2, ' ');
        const QString told = msgtext(1398);
        fixture.main.writefile("connect.buf", before);
        fixture.open();
        QCOMPARE(fixture.lines(), QStringList{"blue " + told});
        tryhost(fixture, "db.example");
        tryhost(fixture, "db2.example");
        QCOMPARE(fixture.main.filecontent("connect.buf"), before);
        QCOMPARE(fixture.lines(), QStringList{"blue " + told});
        fixture.button("btnclear")->click();
        for (int listing = 1; listing <= 2; ++listing) {
            fixture.button("btnlist")->click();
            QCOMPARE(fixture.lines(), QStringList(listing, "blue " + told));
        }
        memo(fixture).setPlainText("b");
        fixture.button("btnsave")->click();
        QCOMPARE(fixture.main.filecontent("connect.buf"), before);
        QCOMPARE(fixture.lines().last(), "red " + told);
    }

    // A file that cannot be read may hold hosts: it stays as it is, which the opening
    // tells and the hosts tried after do not; the attempts go on, each listing says why
    // it lists nothing, and no memo is saved over it. Root would read it: the window
    // runs without the override.
    void unreadablefileleft_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<int>("error");
        QTest::newRow("write only") << FileKind::WriteOnly << EACCES;
        QTest::newRow("a read that fails") << FileKind::LinkToFailingRead << EIO;
    }
    void unreadablefileleft()
    {
        QFETCH(FileKind, kind);
        QFETCH(int, error);
        ConnectionFormFixture fixture;
        const QString path = fixture.main.path("connect.buf");
        const PlacedFile placed(kind, path, "{a}{b}");
        const QString before = filestate(path);
        const QString told = msgtext(1400) + QString::fromLocal8Bit(std::strerror(error));
        {
            const WithoutPermissionOverride nooverride;
            REQUIRE_READ_REFUSED(path);
            fixture.open();
            QCOMPARE(fixture.items("cbbhosts"), listedhosts);
            QCOMPARE(fixture.lines(), QStringList{"blue " + told});
            for (const QString host : {"db.example", "db2.example", "db.example"})
                tryhost(fixture, host);
            QCOMPARE(fixture.lines(), QStringList{"blue " + told});
            QCOMPARE(fixture.main.dialogs.messages(), QStringList(3, msgtext(153)));
            fixture.button("btnclear")->click();
            for (int listing = 1; listing <= 2; ++listing) {
                fixture.button("btnlist")->click();
                QCOMPARE(fixture.lines(), QStringList(listing, "blue " + told));
            }
            memo(fixture).setPlainText("b");
            fixture.button("btnsave")->click();
            // The memo's own line "b" first, in whatever colour the memo gives it.
            QCOMPARE(fixture.lines().mid(1), QStringList{"red " + told});
            tryhost(fixture, "db3.example");
            QCOMPARE(fixture.lines().size(), 2);
            // A new opening puts back the memo's text without its colours, then tells
            // it again, and its hosts do not.
            fixture.close();
            fixture.open();
            tryhost(fixture, "db.example");
            QCOMPARE(fixture.lines(), (QStringList{"b", told, "blue " + told}));
        }
        QCOMPARE(filestate(path), before);
    }

    // A file the window opened on, that cannot be taken by the time a new host comes,
    // is told by that host and by none after it: it stays as it is and caches neither.
    // The window runs without the override, as a user who cannot read the file.
    void spoiledfileleft_data()
    {
        QTest::addColumn<bool>("unreadable");  // else grown past the limit
        QTest::addColumn<QString>("told");
        QTest::newRow("made unreadable") << true << msgtext(1400) + QString::fromLocal8Bit(std::strerror(EACCES));
        QTest::newRow("grown past the limit") << false << msgtext(1398);
    }
    void spoiledfileleft()
    {
        QFETCH(bool, unreadable);
        QFETCH(QString, told);
        const QByteArray old = "{old.a}{old.b}";
        ConnectionFormFixture fixture;
        const QString path = fixture.main.path("connect.buf");
        fixture.main.writefile("connect.buf", old);
        const WithoutPermissionOverride nooverride;
        fixture.open();
        QCOMPARE(fixture.lines(), QStringList());
        const QStringList offered = fixture.items("cbbhosts");
        QCOMPARE(offered, (listedhosts + QStringList{"old.a", "old.b"}));
        if (unreadable) {
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
            REQUIRE_READ_REFUSED(path);
        } else {
            fixture.main.writefile("connect.buf", old + QByteArray(hostcachelimit, ' '));
            QVERIFY(QFileInfo(path).size() > hostcachelimit);
        }
        const QString before = filestate(path);
        tryhost(fixture, "new.one");
        QCOMPARE(fixture.lines(), QStringList{"blue " + told});
        tryhost(fixture, "new.two");
        QCOMPARE(fixture.lines(), QStringList{"blue " + told});
        QCOMPARE(fixture.main.dialogs.messages(), QStringList(2, msgtext(153)));
        QCOMPARE(filestate(path), before);
        QVERIFY(!bincache.contains("new.one") && !bincache.contains("new.two"));
        QCOMPARE(fixture.items("cbbhosts"), offered);
    }

    // A new host is added to what the file holds when it is added, not to what the
    // opening read: the hosts of a file that could not be taken then, or that another
    // copy of the program wrote since, are kept, each once. The host list stays as the
    // opening made it, and a file that could not be taken is told once, as the window
    // opens. The window runs without the override, as a user who cannot read the file.
    void filekept_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<QByteArray>("opening");  // the file the window opens on
        QTest::addColumn<QStringList>("before");  // new hosts tried before the change
        QTest::addColumn<QStringList>("rewritten");  // the file rewritten so; none: made readable
        QTest::addColumn<QStringList>("after");  // the file's hosts once "new.two" is tried
        QTest::addColumn<QString>("told");  // at the opening
        const QByteArray old = "{old.a}{old.b}";
        const QStringList oldhosts{"old.a", "old.b"};
        const QStringList kept = oldhosts + QStringList{"new.two"};
        const QString unreadable = "blue " + msgtext(1400) + QString::fromLocal8Bit(std::strerror(EACCES));
        QTest::newRow("unreadable, a host, made readable")
            << FileKind::WriteOnly << old << QStringList{"new.one"} << QStringList{} << kept << unreadable;
        QTest::newRow("made readable before any host")
            << FileKind::WriteOnly << old << QStringList{} << QStringList{} << kept << unreadable;
        QTest::newRow("too large, a host, cut back")
            << FileKind::Regular << old + QByteArray(hostcachelimit, ' ') << QStringList{"new.one"} << oldhosts
            << kept << "blue " + msgtext(1398);
        QTest::newRow("another copy adds a host")
            << FileKind::Regular << old << QStringList{} << oldhosts + QStringList{"other.c"}
            << oldhosts + QStringList{"other.c", "new.two"} << QString();
        QTest::newRow("another copy saves a list with the host")
            << FileKind::Regular << old << QStringList{} << QStringList{"old.a", "new.two"}
            << QStringList{"old.a", "new.two"} << QString();
    }
    void filekept()
    {
        QFETCH(FileKind, kind);
        QFETCH(QByteArray, opening);
        QFETCH(QStringList, before);
        QFETCH(QStringList, rewritten);
        QFETCH(QStringList, after);
        QFETCH(QString, told);
        const QStringList logged = told.isEmpty() ? QStringList() : QStringList{told};
        ConnectionFormFixture fixture;
        const QString path = fixture.main.path("connect.buf");
        const PlacedFile placed(kind, path, opening);
        const WithoutPermissionOverride nooverride;
        if (kind == FileKind::WriteOnly) {
            REQUIRE_READ_REFUSED(path);
        }
        fixture.open();
        QCOMPARE(fixture.lines(), logged);
        const QStringList offered = fixture.items("cbbhosts");
        for (const QString &host : before)
            tryhost(fixture, host);
        if (rewritten.isEmpty())
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        else
            writehostcache(path, rewritten);
        tryhost(fixture, "new.two");
        QCOMPARE(fixture.main.filecontent("connect.buf"), hostcachebytes(after));
        QCOMPARE(bincache, after);
        QCOMPARE(fixture.items("cbbhosts"), offered);
        QCOMPARE(fixture.lines(), logged);
    }

    // The memo's lines are saved only when the file can hold them all.
    void fullmemo_data()
    {
        QTest::addColumn<qint64>("bytes");  // of the lines' entries
        QTest::addColumn<bool>("saved");
        QTest::newRow("1 MiB") << hostcachelimit << true;
        QTest::newRow("a byte more") << hostcachelimit + 1 << false;
    }
    void fullmemo()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, saved);
        ConnectionFormFixture fixture;
        listcache(fixture);
        const QStringList hosts = hostsfilling(bytes);
        memo(fixture).setPlainText(hosts.join(u'\n'));
        fixture.button("btnsave")->click();
        if (saved) {
            QCOMPARE(fixture.main.filecontent("connect.buf"), hostcachebytes(hosts));
            QCOMPARE(memo(fixture).linecount(), hosts.size());
        } else {
            QCOMPARE(fixture.main.filecontent("connect.buf"), QByteArray("{a}{b}{db.example}"));
            // The last line alone: reading every line of so long a memo takes long.
            const int last = memo(fixture).linecount() - 1;
            QCOMPARE(memo(fixture).linetext(last), ConnectionFormFixture::logtime() + msgtext(1399));
            QCOMPARE(memo(fixture).linecolour(last), linered);
        }
    }

    void bracerefused()
    {
        ConnectionFormFixture fixture;
        listcache(fixture);
        memo(fixture).setPlainText("a\ndb}1\nc");
        fixture.button("btnsave")->click();
        QCOMPARE(fixture.main.filecontent("connect.buf"), QByteArray("{a}{b}{db.example}"));
        QCOMPARE(fixture.lines().last(), QString("red cache not saved : a host may not hold \"{\" or \"}\" : line 2"));
    }
};

QTEST_MAIN(TestConnectCachePanel)
#include "tst_connectcachepanel.moc"
