// The validators of user, host, database and table names: which message each refuses
// with, and what checkinputs passes on when one of them fails.

#include "grantrequestchecks.h"
#include "msgcatalog.h"
#include "scripteddialogs.h"

#include <QtTest>

namespace {

// Every number the rows below expect (1319 to 1325 and 1343) is in this list, which shownnumbers
// passes to messagenumber for each text shown.
const std::initializer_list<int> checkmessages{1319, 1320, 1321, 1322, 1323, 1324, 1325, 1343};

// The numbers of the messages shown, in order.
QList<int> shownnumbers(const ScriptedDialogs &dialogs)
{
    // One entry per text, in the order the texts were shown, so a check that showed two messages
    // would fail a comparison with a single expected number.
    QList<int> numbers;
    for (const QString &text : dialogs.messages())
        numbers << messagenumber(text, checkmessages);
    return numbers;
}

} // namespace

class TestGrantRequestChecks : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before each data row. Clearing userhashost, grantmode and checkedfields
    // here keeps one row's result from leaking into the next; otherwise a row with a host part
    // could leave userhashost true for the row after it.
    void init()
    {
        userhashost = false;
        grantmode.clear();
        checkedfields.fill(false);
    }

    void username_data()
    {
        QTest::addColumn<QString>("name");
        // A row expects either acceptance with no message or refusal with exactly this one
        // message; username compares both the return value and the list of shown numbers.
        QTest::addColumn<int>("message");  // 0: accepted
        QTest::addColumn<bool>("hashost");
        QTest::newRow("plain name") << "bob" << 0 << false;
        QTest::newRow("empty name") << "" << 0 << false;
        QTest::newRow("quoted parts") << "'bob'@'localhost'" << 0 << true;
        QTest::newRow("no quotes") << "bob@localhost" << 1320 << false;
        QTest::newRow("quotes on the user only") << "'bob'@localhost" << 1320 << false;
        // A wildcard is refused only in the user part: rows 48 and 49 show that % and _ inside the
        // quoted host pass. Row 50 shows that a bare name is treated as a user part.
        QTest::newRow("% in the quoted user") << "'b%b'@'localhost'" << 1319 << false;
        QTest::newRow("_ in the quoted user") << "'b_b'@'localhost'" << 1319 << false;
        QTest::newRow("% in the quoted host") << "'bob'@'%'" << 0 << true;
        QTest::newRow("_ in the quoted host") << "'bob'@'my_host'" << 0 << true;
        QTest::newRow("% without a host part") << "b%b" << 1319 << false;
        QTest::newRow("_ without a host part") << "mirevolanta_user" << 1319 << false;
    }
    void username()
    {
        QFETCH(QString, name);
        QFETCH(int, message);
        QFETCH(bool, hashost);
        // The test reads the texts shown during the check from this object after the check, so it
        // must exist before checkusername is called.
        ScriptedDialogs dialogs;
        QCOMPARE(checkusername(name), message == 0);
        QCOMPARE(shownnumbers(dialogs), message ? QList<int>{message} : QList<int>{});
        // checkusername sets userhashost as a side effect. The flag is true only for accepted
        // names whose user and host parts are both quoted.
        QCOMPARE(userhashost, hashost);
    }

    // The host input is refused only after a user name that held a host part.
    void hostafteruser_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("message");
        QTest::newRow("quoted user, host typed") << "'bob'@'localhost'" << "localhost" << 1321;
        QTest::newRow("quoted user, host empty") << "'bob'@'localhost'" << "" << 0;
        QTest::newRow("plain user, host typed") << "bob" << "localhost" << 0;
    }
    // The order matters: checkusername must run first so that userhashost holds its result.
    // checkhost then refuses a typed host (1321) only when the user name already carried one; an
    // empty host always passes.
    void hostafteruser()
    {
        QFETCH(QString, user);
        QFETCH(QString, host);
        QFETCH(int, message);
        ScriptedDialogs dialogs;
        QVERIFY(checkusername(user));
        QCOMPARE(checkhost(host), message == 0);
        QCOMPARE(shownnumbers(dialogs), message ? QList<int>{message} : QList<int>{});
    }

    void dbname_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tablesflag");
        QTest::addColumn<int>("message");
        QTest::newRow("plain name") << "mirevolanta" << false << 0;
        QTest::newRow("prefix and suffix") << "testmirevolantab" << true << 0;
        QTest::newRow("wildcards outside a table request") << "%mirevolanta%" << false << 0;
        // In C++ source "\\_" is a backslash followed by _, so the name holds an escaped
        // underscore, which a table request accepts.
        QTest::newRow("escaped _ in a table request") << "mirevolanta\\_x" << true << 0;
        QTest::newRow("escaped % in a table request") << "mirevolanta\\%" << true << 0;
        QTest::newRow("_ in a table request") << "mirevolanta_x" << true << 1323;
        QTest::newRow("% in a table request") << "%mirevolanta" << true << 1323;
        // Only the first _ is examined. Here it is escaped, so the unescaped _ that follows is
        // never checked and the name passes.
        QTest::newRow("only the first _ is looked at") << "mirevolanta\\_x_y" << true << 0;
        // An empty name gets a different message depending on tablesflag: 1322 inside a table
        // request and 1343 outside one.
        QTest::newRow("empty in a table request") << "" << true << 1322;
        QTest::newRow("empty elsewhere") << "" << false << 1343;
        QTest::newRow("without the product word") << "shutters" << false << 1343;
        QTest::newRow("product word in capitals") << "MIREVOLANTA" << true << 1343;
    }
    void dbname()
    {
        QFETCH(QString, name);
        QFETCH(bool, tablesflag);
        QFETCH(int, message);
        ScriptedDialogs dialogs;
        QCOMPARE(checkdbname(name, tablesflag), message == 0);
        QCOMPARE(shownnumbers(dialogs), message ? QList<int>{message} : QList<int>{});
    }

    // The privilege window's last request does not change what the create-user window
    // accepts: after a table request the administrators' pattern still passes.
    void dbnameafteratablerequest()
    {
        ScriptedDialogs dialogs;
        // grantmode is a global left over from the privilege window. Setting it to "tables" must
        // not make the checks below act as if tablesflag were true.
        grantmode = QStringLiteral("tables");
        QVERIFY(checkdbname(QStringLiteral("%mirevolanta%"), false));
        QVERIFY(checktablename(QStringLiteral("%"), false));
        QCOMPARE(dialogs.messages(), QStringList());
    }

    void tablename_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tablesflag");
        QTest::addColumn<int>("message");
        QTest::newRow("anything outside a table request") << "" << false << 0;
        QTest::newRow("wildcards outside a table request") << "t%_" << false << 0;
        QTest::newRow("a table") << "tests" << true << 0;
        QTest::newRow("every table") << "*" << true << 0;
        QTest::newRow("empty") << "" << true << 1324;
        QTest::newRow("%") << "te%" << true << 1325;
        QTest::newRow("_") << "te_sts" << true << 1325;
        QTest::newRow("escaped _") << "te\\_sts" << true << 0;
    }
    void tablename()
    {
        QFETCH(QString, name);
        QFETCH(bool, tablesflag);
        QFETCH(int, message);
        ScriptedDialogs dialogs;
        QCOMPARE(checktablename(name, tablesflag), message == 0);
        QCOMPARE(shownnumbers(dialogs), message ? QList<int>{message} : QList<int>{});
    }

    void fields_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("flags");  // user, host, database, table
        QTest::newRow("0") << 0 << "----";
        QTest::newRow("1") << 1 << "uh--";
        QTest::newRow("2") << 2 << "-hd-";
        QTest::newRow("3") << 3 << "uhd-";
        QTest::newRow("4") << 4 << "uhdt";
        // Kind 5, like kind 0, clears all four flags.
        QTest::newRow("5") << 5 << "----";
    }
    void fields()
    {
        QFETCH(int, kind);
        QFETCH(QString, flags);
        // Setting every flag to true first means any flag that setcheckedfields fails to clear
        // shows up as a letter in the comparison.
        checkedfields.fill(true);
        setcheckedfields(kind);
        QString shown;
        const char letters[] = "uhdt";
        for (int field = 0; field < 4; ++field)
            shown += checkedfields[field] ? QLatin1Char(letters[field]) : QLatin1Char('-');
        QCOMPARE(shown, flags);
    }

    // Inputs "user", "host", "database", "table"; outputs joined by "|" (position 0
    // first, always empty).
    void inputs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("tablesflag");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("outputs");
        QTest::addColumn<QList<int>>("messages");
        const QStringList sound{"bob", "localhost", "mirevolanta", "tests"};
        QTest::newRow("all four pass") << 4 << true << sound << "|bob|localhost|mirevolanta|tests" << QList<int>{};
        QTest::newRow("unflagged stay empty") << 1 << false << sound << "|bob|localhost||" << QList<int>{};
        QTest::newRow("host and database") << 2 << false << sound << "||localhost|mirevolanta|" << QList<int>{};
        // The host "localhost" is valid, yet it comes out empty. Once a check fails, the fields
        // checked after it are not passed on.
        QTest::newRow("failing database: host and table empty")
            << 4 << true << QStringList{"bob", "localhost", "shutters", "tests"} << "|bob|||" << QList<int>{1343};
        QTest::newRow("failing user: nothing passed")
            << 4 << true << QStringList{"b%b", "localhost", "mirevolanta", "tests"} << "||||" << QList<int>{1319};
        // The database is passed on while the refused host (1321) stays empty. This shows the
        // checking order is user, database, host, table.
        QTest::newRow("database checked before host")
            << 3 << false << QStringList{"'bob'@'localhost'", "localhost", "mirevolanta", ""}
            << "|'bob'@'localhost'||mirevolanta|" << QList<int>{1321};
        QTest::newRow("failing table")
            << 4 << true << QStringList{"bob", "localhost", "mirevolanta", ""} << "|bob|localhost|mirevolanta|"
            << QList<int>{1324};
    }
    void inputs()
    {
        QFETCH(int, kind);
        QFETCH(bool, tablesflag);
        QFETCH(QStringList, inputs);
        QFETCH(QString, outputs);
        QFETCH(QList<int>, messages);
        ScriptedDialogs dialogs;
        setcheckedfields(kind);
        // Element 0 of the given inputs is never used, and checkinputs writes element 0 of the
        // output as empty.
        const TGrantInputs given{"ignored", inputs[0], inputs[1], inputs[2], inputs[3]};
        // Starting every output slot at "before" means any slot that checkinputs does not
        // overwrite would appear in the joined result.
        TGrantInputs checked{"before", "before", "before", "before", "before"};
        checkinputs(checkedfields, given, tablesflag, checked);
        // Joining the five slots with "|" puts the empty slot 0 first, which gives each expected
        // string its leading "|".
        QCOMPARE(QStringList(checked.begin(), checked.end()).join('|'), outputs);
        QCOMPARE(shownnumbers(dialogs), messages);
    }

    void quoteduser_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("host");
        QTest::newRow("both parts") << "'bob'@'localhost'" << "bob" << "localhost";
        QTest::newRow("host pattern") << "'bob'@'%'" << "bob" << "%";
        // Empty quoted parts on both sides of @ give two empty strings rather than a refusal.
        QTest::newRow("empty parts") << "''@''" << "" << "";
    }
    void quoteduser()
    {
        QFETCH(QString, account);
        QFETCH(QString, user);
        QFETCH(QString, host);
        QString gotuser;
        QString gothost;
        splitquoteduser(account, gotuser, gothost);
        QCOMPARE(gotuser, user);
        QCOMPARE(gothost, host);
    }
};

// This builds a QCoreApplication, so these checks run without any widgets.
QTEST_GUILESS_MAIN(TestGrantRequestChecks)
#include "tst_grantrequestchecks.moc"
