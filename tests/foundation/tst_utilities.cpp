// The shared small routines: guarded conversions, text helpers, time stamps, placement
// arithmetic and folder look-ups.

#include "errors.h"
#include "formats.h"
#include "scripteddialogs.h"
#include "utilities.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>

// Qt Test runs each private slot as a test function, and a slot named x_data fills the rows that x
// then reads one at a time with QFETCH. Several slots share the name of the free function they
// test, so those calls use :: to reach the global function instead of the slot.
class TestUtilities : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function. datetimetext changes formatsettings.shortdateformat, and
    // resetting to a default TFormatSettings keeps that change from reaching later tests such as
    // texttodatetime.
    void init() { formatsettings = TFormatSettings(); }

    void strtointerr_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("err");
        // err starts at 5: success leaves it, failure sets -9.
        QTest::newRow("decimal") << "12" << 12 << 5;
        // Hex is accepted with a $ prefix or with 0x or 0X, and its letters may be in either case:
        // 1F is 1*16+15 = 31.
        QTest::newRow("dollar hex") << "$1F" << 31 << 5;
        QTest::newRow("0x hex") << "0x1f" << 31 << 5;
        QTest::newRow("0X hex") << "0X1F" << 31 << 5;
        QTest::newRow("negative") << "-7" << -7 << 5;
        QTest::newRow("largest") << "2147483647" << 2147483647 << 5;
        QTest::newRow("smallest") << "-2147483648" << int(std::numeric_limits<qint32>::min()) << 5;
        // One past the largest 32-bit value fails instead of wrapping. Every failing row expects 0
        // back with err -9.
        QTest::newRow("past 32 bits") << "2147483648" << 0 << -9;
        QTest::newRow("x1") << "x1" << 0 << -9;
        QTest::newRow("empty") << "" << 0 << -9;
        QTest::newRow("dollar alone") << "$" << 0 << -9;
        QTest::newRow("hex letter in decimal") << "12a" << 0 << -9;
        // No trimming is done: a leading blank, a trailing hex letter or a decimal point makes the
        // whole text fail.
        QTest::newRow("blank") << " 12" << 0 << -9;
        QTest::newRow("decimal point") << "1.5" << 0 << -9;
    }
    void strtointerr()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(int, err);
        // Starting from 5 rather than 0 lets the check tell a status left alone on success from
        // one that was overwritten.
        qint32 status = 5;
        QCOMPARE(::strtointerr(text, status), value);
        QCOMPARE(status, err);
        // The raising reading refuses the same texts.
        if (err == -9)
            QVERIFY_THROWS_EXCEPTION(EConvertError, ::strtoint(text));
        else
            QCOMPARE(::strtoint(text), value);
    }

    void semicolon_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // Both halves are split at the first semicolon and converted as strtointerr would. -9 is
        // what either side gives when its part is missing or does not convert.
        QTest::newRow("17;-1") << "17;-1" << 17 << -1;
        QTest::newRow("no semicolon") << "17" << -9 << -9;
        QTest::newRow("nothing before") << ";5" << -9 << 5;
        QTest::newRow("nothing after") << "17;" << 17 << -9;
        // After the first semicolon the remainder is "4;5", which does not convert, so the
        // after-part is -9 rather than 4.
        QTest::newRow("first semicolon counts") << "3;4;5" << 3 << -9;
        // Each half accepts the hex prefixes: $10 is 16 and 0x20 is 32.
        QTest::newRow("hex parts") << "$10;0x20" << 16 << 32;
    }
    void semicolon()
    {
        QFETCH(QString, text);
        QFETCH(int, before);
        QFETCH(int, after);
        QCOMPARE(intbeforesemicolon(text), before);
        QCOMPARE(intaftersemicolon(text), after);
    }

    void flags()
    {
        QCOMPARE(booltoint(true), 1);
        QCOMPARE(booltoint(false), 0);
        QCOMPARE(yesno(true), QString("yes"));
        QCOMPARE(yesno(false), QString("no"));
    }

    void floattostrfsafe_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        // 15.625 is exact in float, so the trailing 5 rounds up to 15.63. 33.3333f is not exact,
        // but it still shows two digits.
        QTest::newRow("half up") << fffixed << 15.625f << 2 << "15.63";
        QTest::newRow("nominal rounded") << fffixed << 33.3333f << 2 << "33.33";
        // Fixed format adds no thousands separator, even at 32000.
        QTest::newRow("no thousands separator") << fffixed << 32000.0f << 2 << "32000.00";
        // NaN, infinity and any format other than fffixed all give an empty text and exactly one
        // message naming the tag.
        QTest::newRow("not a number") << fffixed << std::nanf("") << 2 << "";
        QTest::newRow("infinite") << fffixed << std::numeric_limits<float>::infinity() << 2 << "";
        QTest::newRow("other format") << 0 << 1.5f << 2 << "";
    }
    void floattostrfsafe()
    {
        QFETCH(int, format);
        QFETCH(float, value);
        QFETCH(int, digits);
        QFETCH(QString, text);
        // Collects the messages shown while it lives; they are read back below with messages().
        ScriptedDialogs dialogs;
        QCOMPARE(::floattostrfsafe("sql685", format, 7, digits, value), text);
        // The message embeds the tag passed as the first argument, here sql685. A valid result
        // must show no message at all.
        const QStringList expected =
            text.isEmpty() ? QStringList{"a value in : sql685, is not a valid float number"}
                           : QStringList{};
        QCOMPARE(dialogs.messages(), expected);
    }

    void int64tostrfsafe_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        // 63839750400123 needs more than 32 bits (2^31 is about 2.1e9), so the expected text shows
        // the value is not narrowed on the way.
        QTest::newRow("beyond 32 bits") << fffixed << Q_INT64_C(63839750400123) << 0
                                        << "63839750400123";
        // With 2 digits an integer still gets decimals: -12 becomes -12.00.
        QTest::newRow("decimals") << fffixed << Q_INT64_C(-12) << 2 << "-12.00";
        QTest::newRow("other format") << 1 << Q_INT64_C(5) << 0 << "";
    }
    void int64tostrfsafe()
    {
        QFETCH(int, format);
        QFETCH(qint64, value);
        QFETCH(int, digits);
        QFETCH(QString, text);
        ScriptedDialogs dialogs;
        QCOMPARE(::int64tostrfsafe("util1341", format, 64, digits, value), text);
        // Only the number of messages is checked here: one when the text is empty, none otherwise.
        QCOMPARE(dialogs.messages().size(), text.isEmpty() ? 1 : 0);
    }

    void countnonnumeric_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("numeric");
        QTest::addColumn<int>("other");
        QTest::newRow("IPv4 address") << "192.168.1.10" << 12 << 0;
        QTest::newRow("host name") << "localhost" << 0 << 9;
        // In db1.lan the 1 and the dot are the 2 numeric characters, and d, b, l, a and n are the
        // 5 others.
        QTest::newRow("mixed") << "db1.lan" << 2 << 5;
        QTest::newRow("empty") << "" << 0 << 0;
    }
    void countnonnumeric()
    {
        QFETCH(QString, text);
        QFETCH(int, numeric);
        QFETCH(int, other);
        // Both outputs start at -1 so the checks prove that they are written. The return value
        // must equal the count of others.
        int counted = -1, others = -1;
        QCOMPARE(::countnonnumeric(text, counted, others), other);
        QCOMPARE(counted, numeric);
        QCOMPARE(others, other);
    }

    void minlength()
    {
        // True when the text has at least the given length; an empty text meets a minimum of 0.
        QVERIFY(::minlength("ab", 2));
        QVERIFY(!::minlength("a", 2));
        QVERIFY(::minlength("", 0));
    }

    void countsubstr_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sub");
        QTest::addColumn<int>("count");
        QTest::newRow("dots of an address") << "192.168.1.10" << "." << 3;
        // Matches may overlap. aa is found at positions 0 and 1 of aaa, so the search moves on by
        // one character after a match.
        QTest::newRow("overlapping") << "aaa" << "aa" << 2;
        QTest::newRow("absent") << "abc" << "x" << 0;
        // An empty substring counts as 0 matches, not as one per position.
        QTest::newRow("empty sub") << "abc" << "" << 0;
    }
    void countsubstr()
    {
        QFETCH(QString, text);
        QFETCH(QString, sub);
        QFETCH(int, count);
        QCOMPARE(::countsubstr(text, sub), count);
    }

    void findfield_data()
    {
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        // The result is the 1-based position of a match preceded by - or |. In zab-ab the match at
        // index 1 follows z and is skipped; the one at index 4 follows - and gives 5.
        QTest::newRow("after -") << "ab" << "zab-ab" << 5;
        // A match at the very start has no preceding character and is not taken. With no accepted
        // match the result is 0.
        QTest::newRow("at the start skipped") << "ab" << "ab|x" << 0;
        QTest::newRow("two rejected then accepted") << "a" << "zaza|a" << 6;
        // In P1|1000.00:998 the match starts at index 3, after |, so 4 is returned. What follows
        // the match is not checked.
        QTest::newRow("after |") << "1000.00" << "P1|1000.00:998" << 4;
        QTest::newRow("absent") << "x" << "a|b" << 0;
        QTest::newRow("empty sub") << "" << "a|b" << 0;
    }
    void findfield()
    {
        QFETCH(QString, sub);
        QFETCH(QString, text);
        QFETCH(int, position);
        QCOMPARE(::findfield(sub, text), position);
    }

    void setdelimited_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        // Splitting at _ treats blanks and quotes as ordinary characters, and a trailing _ adds a
        // final empty item.
        QTest::newRow("blanks and quotes are ordinary")
            << "a b_\"c\"_" << QStringList{"a b", "\"c\"", ""};
        // An empty text gives no items at all, not one empty item.
        QTest::newRow("empty text") << "" << QStringList{};
        QTest::newRow("no delimiter") << "abc" << QStringList{"abc"};
    }
    void setdelimited()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        // The list starts with an item so that the check shows it is replaced, not appended to.
        QStringList list{"old"};
        ::setdelimited(list, '_', text);
        QCOMPARE(list, items);
    }

    void delimitedpart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("part");
        // last is exclusive: items 0 and 1 of a_b_c, joined again with _, give a_b. first 0 with
        // last 3 gives all three items.
        QTest::newRow("items 0 to 1") << "a_b_c" << 0 << 2 << "a_b";
        // When last is not past first, the single item at first is returned: 2,2 gives c and 1,0
        // gives b.
        QTest::newRow("single item") << "a_b_c" << 2 << 2 << "c";
        QTest::newRow("last before first") << "a_b_c" << 1 << 0 << "b";
        QTest::newRow("all") << "a_b_c" << 0 << 3 << "a_b_c";
        // first must name an existing item, and last may reach the item count but not go beyond
        // it. A first of 3 or a last of 4 with three items raises EListError, as does -1. An empty
        // text has no items, so even 0,0 raises.
        QTest::newRow("first past the end") << "a_b_c" << 3 << 3 << "!";
        QTest::newRow("last past the end") << "a_b_c" << 2 << 4 << "!";
        QTest::newRow("negative") << "a_b_c" << -1 << 0 << "!";
        QTest::newRow("empty text") << "" << 0 << 0 << "!";
    }
    void delimitedpart()
    {
        QFETCH(QString, text);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, part);
        // Preset so that, when the call raises, the check below shows result was not touched.
        QString result = "unchanged";
        if (part == "!") {
            QVERIFY_THROWS_EXCEPTION(EListError, ::delimitedpart(text, first, last, result, '_'));
            QCOMPARE(result, QString("unchanged"));
        } else {
            ::delimitedpart(text, first, last, result, '_');
            QCOMPARE(result, part);
        }
    }

    void letterstocodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("codes");
        // Each ASCII letter becomes its decimal character code and other characters stay: in 3f
        // the f becomes 102, in A1 the A becomes 65.
        QTest::newRow("3f") << "3f" << "3102";
        QTest::newRow("A1") << "A1" << "651";
        QTest::newRow("abc") << "abc" << "979899";
        // z becomes 122, while the dash, the digit, the blank and the accented letter are kept as
        // they are.
        QTest::newRow("other characters stay") << "z-9 é" << "122-9 é";
        QTest::newRow("empty") << "" << "";
    }
    void letterstocodes()
    {
        QFETCH(QString, text);
        QFETCH(QString, codes);
        QCOMPARE(::letterstocodes(text), codes);
    }

    void mstimestamp_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("stamp");
        // The stamp counts milliseconds with the first day already counted once. 0001-01-01 at
        // midnight gives 86400000, one full day, and 23:59:59.999 of that day gives 86400000 +
        // 86399999 = 172799999.
        QTest::newRow("day 1") << QDateTime(QDate(1, 1, 1), QTime(0, 0)) << "86400000";
        QTest::newRow("end of day 1")
            << QDateTime(QDate(1, 1, 1), QTime(23, 59, 59, 999)) << "172799999";
        // Day 2 plus 1 ms is 2 * 86400000 + 1 = 172800001.
        QTest::newRow("day 2 and a millisecond")
            << QDateTime(QDate(1, 1, 2), QTime(0, 0, 0, 1)) << "172800001";
        // 1899-12-30 is day 693594 of this count.
        QTest::newRow("day 693594") << QDateTime(QDate(1899, 12, 30), QTime(0, 0))
                                    << "59926521600000";
        // Noon adds 43200000 to 738886 whole days: 738886 * 86400000 + 43200000 = 63839793600000.
        // The value is far beyond 32 bits, which is why it comes back as text.
        QTest::newRow("2024-01-01 noon") << QDateTime(QDate(2024, 1, 1), QTime(12, 0))
                                         << "63839793600000";
    }
    void mstimestamp()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QString, stamp);
        QCOMPARE(::mstimestamp(moment), stamp);
    }

    void datetimetext_data()
    {
        QTest::addColumn<QString>("shortdateformat");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");
        // The order of day and month follows shortdateformat, but the text always puts - between
        // the date parts, then a blank, then hh:mm:ss with two digits each.
        QTest::newRow("day first")
            << "dd/mm/yyyy" << QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)) << "05-03-2024 07:08:09";
        QTest::newRow("year first")
            << "yyyy/mm/dd" << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))
            << "2024-12-31 23:59:59";
        // Midnight still prints 00:00:00 rather than dropping the time.
        QTest::newRow("midnight keeps its time")
            << "dd/mm/yyyy" << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << "01-01-2000 00:00:00";
    }
    void datetimetext()
    {
        QFETCH(QString, shortdateformat);
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        // formatsettings is shared state, and init resets it before the next test.
        formatsettings.shortdateformat = shortdateformat;
        QCOMPARE(::datetimetext(moment), text);
        // Reading the text back under the same setting must give the exact moment, so for these
        // rows the two functions undo each other.
        QCOMPARE(::texttodatetime(text), moment);
    }

    void texttodatetime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("moment");
        // These rows run with the default settings that init restores, and they read day first:
        // 05-03-2024 is 5 March. A missing time means midnight, and missing seconds mean 0.
        QTest::newRow("date alone is midnight") << "05-03-2024" << QDateTime(QDate(2024, 3, 5), QTime(0, 0));
        QTest::newRow("without seconds") << "05-03-2024 07:08" << QDateTime(QDate(2024, 3, 5), QTime(7, 8));
        // A fraction after the seconds is taken as milliseconds: .045 gives 45 ms.
        QTest::newRow("milliseconds")
            << "05-03-2024 07:08:09.045" << QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9, 45));
        // A single-digit day, month or hour is accepted.
        QTest::newRow("one-digit parts") << "5-3-2024 7:08:09" << QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9));
        QTest::newRow("empty") << "" << QDateTime();
        // An impossible date or time, a / between date parts, an hour without minutes, words and
        // the empty text all raise EConvertError.
        QTest::newRow("no such day") << "31-02-2024 10:00:00" << QDateTime();
        QTest::newRow("no such hour") << "05-03-2024 25:00:00" << QDateTime();
        QTest::newRow("other date separator") << "05/03/2024 10:00:00" << QDateTime();
        QTest::newRow("hour alone") << "05-03-2024 10" << QDateTime();
        QTest::newRow("words") << "today" << QDateTime();
    }
    void texttodatetime()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, moment);
        // An invalid QDateTime in a row marks a text that must raise rather than return.
        if (moment.isValid())
            QCOMPARE(::texttodatetime(text), moment);
        else
            QVERIFY_THROWS_EXCEPTION(EConvertError, ::texttodatetime(text));
    }

    void centerform_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("form");
        QTest::addColumn<QPoint>("position");
        // x is half the spare width, truncated: (800-200)/2 = 300, and (801-200)/2 = 300 too. The
        // rows fit y as half the spare height minus 25 when the screen is more than 50 pixels
        // higher than the form, and minus 10 otherwise: (600-100)/2-25 = 225, (600-550)/2-10 = 15,
        // and 51/2 = 25, then -25 = 0.
        QTest::newRow("much smaller form") << QSize(800, 600) << QSize(200, 100) << QPoint(300, 225);
        QTest::newRow("50 pixels higher") << QSize(800, 600) << QSize(200, 550) << QPoint(300, 15);
        QTest::newRow("51 pixels higher") << QSize(800, 600) << QSize(200, 549) << QPoint(300, 0);
        QTest::newRow("odd width truncates") << QSize(801, 600) << QSize(200, 100) << QPoint(300, 225);
        // A form larger than the screen gives negative values, truncated toward zero: -201/2 =
        // -100, and -101/2 = -50, minus 10, gives -60.
        QTest::newRow("larger form truncates toward zero")
            << QSize(800, 600) << QSize(1001, 701) << QPoint(-100, -60);
    }
    void centerform()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, form);
        QFETCH(QPoint, position);
        QCOMPARE(centerformposition(screen, form), position);
    }

    void centerform2_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("form");
        QTest::addColumn<QPoint>("position");
        // Here y is an eighth of the spare height: (600-80)/8 = 65.
        QTest::newRow("an eighth above") << QSize(800, 600) << QSize(200, 80) << QPoint(300, 65);
        // Halves round to even, so 500/8 = 62.5 becomes 62 and 12/8 = 1.5 becomes 2, while 9/8 =
        // 1.125 becomes 1.
        QTest::newRow("half rounds to even, down") << QSize(800, 600) << QSize(200, 100) << QPoint(300, 62);
        QTest::newRow("half rounds to even, up") << QSize(800, 600) << QSize(200, 588) << QPoint(300, 2);
        QTest::newRow("below half") << QSize(800, 600) << QSize(200, 591) << QPoint(300, 1);
        // With no spare height, or with a form higher than the screen, y is 10. x is still half
        // the spare width, so (800-1000)/2 = -100.
        QTest::newRow("as high as the screen") << QSize(800, 600) << QSize(200, 600) << QPoint(300, 10);
        QTest::newRow("higher than the screen") << QSize(800, 600) << QSize(1000, 700) << QPoint(-100, 10);
    }
    void centerform2()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, form);
        QFETCH(QPoint, position);
        QCOMPARE(centerform2position(screen, form), position);
    }

    void specialfolder()
    {
        // HOME and XDG_CONFIG_HOME are pointed into a temporary folder so that the folder for
        // CSIDL_PERSONAL can be predicted: Documents under HOME.
        QTemporaryDir home;
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
        QString path = "unchanged";
        ::specialfolder(CSIDL_PERSONAL, path);
        QCOMPARE(path, home.path() + "/Documents");
        ::specialfolder(0x1a, path);
        // The id 0x1a leaves path empty, overwriting the earlier Documents value.
        QCOMPARE(path, QString());
    }

    void findinpath_data()
    {
        QTest::addColumn<QString>("path");  // "<tmp>" stands for the temporary folder
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("dir");
        // The first PATH entry that holds a file of that name wins, and its directory comes back
        // as written in PATH.
        QTest::newRow("second entry") << "<tmp>/a:<tmp>/b" << true << "<tmp>/b";
        // The entry is returned exactly as written, trailing slash included. c also holds the
        // file, but it comes later.
        QTest::newRow("first of two holding it") << "<tmp>/b/:<tmp>/c" << true << "<tmp>/b/";
        // Empty entries, whether leading, doubled or trailing, are skipped.
        QTest::newRow("empty entries skipped") << "::<tmp>/c:" << true << "<tmp>/c";
        // When nothing is found, the result is false and where keeps its old value.
        QTest::newRow("a folder of that name is no file") << "<tmp>/d" << false << "unchanged";
        QTest::newRow("none") << "<tmp>/a" << false << "unchanged";
        QTest::newRow("empty PATH") << "" << false << "unchanged";
    }
    void findinpath()
    {
        QFETCH(QString, path);
        QFETCH(bool, found);
        QFETCH(QString, dir);
        QTemporaryDir tmp;
        // d/sqlite3.dll is created as a folder, which the row for <tmp>/d expects findinpath to
        // ignore.
        for (const char *folder : {"a", "b", "c", "d/sqlite3.dll"})
            QVERIFY(QDir(tmp.path()).mkpath(folder));
        for (const char *file : {"b/sqlite3.dll", "c/sqlite3.dll"}) {
            // Opening for writing creates an empty file, and QFile closes it when it goes out of
            // scope.
            QFile f(tmp.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QByteArray savedpath = qgetenv("PATH");
        qputenv("PATH", QString(path).replace("<tmp>", tmp.path()).toUtf8());
        QString where = "unchanged";
        const bool result = ::findinpath("sqlite3.dll", where);
        // PATH is restored before the comparisons, because a failing QCOMPARE returns from the
        // slot and would leave the altered PATH for later tests.
        qputenv("PATH", savedpath);
        QCOMPARE(result, found);
        QCOMPARE(where, QString(dir).replace("<tmp>", tmp.path()));
    }
};

QTEST_GUILESS_MAIN(TestUtilities)
#include "tst_utilities.moc"
