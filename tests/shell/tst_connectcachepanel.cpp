// The connection window's host cache: each connect attempt adds a new host to
// "connect.buf", and the cache panel lists the file in the memo and saves the memo's
// lines back. No server is needed: a port that is no number ends the attempt after
// the host is cached.

#include "colourmemo.h"
#include "connect.h"
#include "connectionformfixture.h"
#include "msgcatalog.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QtTest>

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

    void bracerefused()
    {
        ConnectionFormFixture fixture;
        fixture.main.writefile("connect.buf", "{a}{b}");
        fixture.open();
        tryhost(fixture, "db.example");
        fixture.button("btnclear")->click();
        fixture.button("btnlist")->click();
        memo(fixture).setPlainText("a\ndb}1\nc");
        fixture.button("btnsave")->click();
        QCOMPARE(fixture.main.filecontent("connect.buf"), QByteArray("{a}{b}{db.example}"));
        QCOMPARE(fixture.lines().last(), QString("red cache not saved : a host may not hold \"{\" or \"}\" : line 2"));
    }
};

QTEST_MAIN(TestConnectCachePanel)
#include "tst_connectcachepanel.moc"
