// The special log: its joined text, its header and the seal that tells an edited file.

#include "clock.h"
#include "errors.h"
#include "formats.h"
#include "scripteddialogs.h"
#include "speciallog.h"
#include "speciallogheader.h"
#include "speciallogseal.h"
#include "utilities.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include "filelines.h"

#include <QtTest>

namespace {

// Replaces the file's content with each line followed by a newline, as UTF-8. The tampered test
// uses it to put back an altered copy of a sealed log. A failed QVERIFY here only returns from
// this helper, although the test is still marked failed.
void writelines(const QString &path, const QStringList &lines)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString &line : lines)
        file.write((line + '\n').toUtf8());
}

} // namespace

class TestSpeciallog : public QObject {
    Q_OBJECT
private slots:
    // Each test runs with a fresh temporary folder as the current directory and with default
    // format settings, so the separator lines of the header come out the same in every run.
    void init()
    {
        folder.emplace();
        QVERIFY(QDir::setCurrent(folder->path()));
        formatsettings = TFormatSettings();
    }
    // Clearing speciallogtext matters because the joined text outlives a close, as joinedtext
    // shows. The folder is left before reset deletes it.
    void cleanup()
    {
        closespeciallog();
        speciallogpath.clear();
        speciallogtext.clear();
        mv::clearfixedclock();
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        folder.reset();
    }

    // With no log open, the log folder is the program's own folder, ending with a slash.
    void programfolder() { QCOMPARE(speciallogfolder(), QCoreApplication::applicationDirPath() + '/'); }

    void joinedtext()
    {
        // The file holds one line per write, while speciallogtext joins the same lines with ';'.
        // The call with a second argument joins "b" in the same way.
        QVERIFY(openspeciallog(logfolder()));
        QCOMPARE(speciallogpath, logfolder() + "special_log.txt");
        QVERIFY(speciallogopen);
        QVERIFY(writespeciallog("a"));
        QVERIFY(writespeciallog("b", 1));
        QCOMPARE(speciallogtext, QString("a;b"));
        QVERIFY(closespeciallog());
        QVERIFY(!speciallogopen);
        QCOMPARE(filelines(speciallogpath), QStringList({"a", "b"}));
        // A write after closing fails but the line still joins the sealed text.
        QVERIFY(!writespeciallog("c"));
        QCOMPARE(speciallogtext, QString("a;b;c"));
    }

    // A second open empties the joined text and truncates the file, so only the second run's line
    // is left.
    void reopenstartsanew()
    {
        openspeciallog(logfolder());
        writespeciallog("first run");
        closespeciallog();
        openspeciallog(logfolder());
        QCOMPARE(speciallogtext, QString());
        writespeciallog("second run");
        closespeciallog();
        QCOMPARE(filelines(speciallogpath), QStringList({"second run"}));
    }

    void failedopenraises()
    {
        // A folder that bears the log's file name makes the open fail. The open must raise
        // EInOutError and leave the log marked closed.
        QVERIFY(QDir(logfolder()).mkdir("special_log.txt"));
        QVERIFY_THROWS_EXCEPTION(EInOutError, openspeciallog(logfolder()));
        QVERIFY(!speciallogopen);
    }

    void header()
    {
        // With the clock fixed, every line carries the same moment. The first two lines use a
        // day-month-year form, and the rest start with mstimestamp. Lines that depend on the
        // machine's locale are checked by prefix only.
        const QDateTime moment(QDate(2024, 3, 5), QTime(7, 8, 9, 10));
        mv::setfixedclock(moment);
        const QString stamp = mstimestamp(moment);
        openspeciallog(logfolder());
        writespeciallogheader("0123456789abcdef0123456789abcdef");
        closespeciallog();
        const QStringList lines = filelines(speciallogpath);
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines[0], QString("05-03-2024 07:08:09 : version MIREVOLANTA 1.636a"));
        QCOMPARE(lines[1], QString("05-03-2024 07:08:09 : ouverture du formulaire tests autonomes"));
        QVERIFY(lines[2].startsWith(stamp + " SystemDefaultLCID : "));
        QVERIFY(lines[3].startsWith(stamp + " UserDefaultLCID : "));
        QVERIFY(lines[4].startsWith(stamp + " LocaleInfo : "));
        QCOMPARE(lines[5], stamp + " 0123456789979899100101102" + "0123456789979899100101102");
        QCOMPARE(lines[6], stamp + " Qt version : " + qVersion());
        QVERIFY(lines[7].startsWith(stamp + " UserDefaultID : "));
        QCOMPARE(lines.mid(8), QStringList({stamp + " decimal sep. : .",
                                            stamp + " short date form. : dd/mm/yyyy",
                                            stamp + " date sep. : -",
                                            stamp + " thousand sep. : ,",
                                            stamp + " long time form. : hh:nn:ss"}));
        // The joined text is the file's thirteen lines joined with ';', so the header feeds the
        // seal like any other line.
        QCOMPARE(speciallogtext, lines.join(';'));
    }

    void sealroundtrip()
    {
        // Sealing appends a closing line and a seal line, then closes the log. The seal line is
        // the "\-/" marker followed by digits only. checkspeciallog recomputes the seal from the
        // file and must get the stored digits.
        writesealedlog();
        const QStringList lines = filelines(speciallogpath);
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[2].endsWith(" : cloture du formulaire tests autonomes"));
        QVERIFY(lines[3].startsWith("\\-/"));
        const QString stored = lines[3].mid(3);
        QVERIFY(!stored.isEmpty());
        QVERIFY(std::all_of(stored.begin(), stored.end(), [](QChar c) { return c.isDigit(); }));
        QCOMPARE(speciallogtext, lines.join(';'));
        QVERIFY(!speciallogopen);
        QString seal;
        QVERIFY(checkspeciallog(seal));
        QCOMPARE(seal, stored);
    }

    // Each row alters a sealed file in one way. "plain" replaces the whole file with two lines
    // that have no seal.
    void tampered_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a line edited") << "edit";
        QTest::newRow("seal line removed") << "unseal";
        QTest::newRow("a line after the seal") << "append";
        QTest::newRow("seal edited") << "reseal";
        QTest::newRow("no seal at all") << "plain";
    }
    void tampered()
    {
        QFETCH(QString, change);
        writesealedlog();
        QStringList lines = filelines(speciallogpath);
        if (change == "edit")
            lines[1].replace("camera", "objectif");
        else if (change == "unseal")
            lines.removeLast();
        else if (change == "append")
            lines << "1 : changement de place";
        else if (change == "reseal")
            lines.last().chop(1);
        else
            lines = QStringList{"one", "two"};
        writelines(speciallogpath, lines);
        // ScriptedDialogs records the messages that would be shown. The empty list shows that a
        // tampered file fails without any dialog, while the seal computed from the file is still
        // returned.
        ScriptedDialogs dialogs;
        QString seal;
        QVERIFY(!checkspeciallog(seal));
        QVERIFY(!seal.isEmpty());
        QCOMPARE(dialogs.messages(), QStringList());
    }

    void missingfile()
    {
        // The path is set but no file is created. The check must then report the missing file
        // through a dialog and leave the seal argument untouched.
        speciallogpath = logfolder() + "special_log.txt";
        ScriptedDialogs dialogs;
        QString seal = "unchanged";
        QVERIFY(!checkspeciallog(seal));
        QCOMPARE(dialogs.messages(), QStringList{"not existing file : " + speciallogpath});
        QCOMPARE(seal, QString("unchanged"));
    }

    void salt()
    {
        // The salt changes the digest, and the program file does not hold it as text.
        const QByteArray salt = sealsalt().toUtf8();
        // A salt shorter than eight bytes fails here.
        QVERIFY(salt.size() >= 8);
        const QString plain = QString::fromLatin1(
            QCryptographicHash::hash("a;b", QCryptographicHash::Md5).toHex());
        // The plain MD5 hex of the same text, passed through letterstocodes, must differ from the
        // seal.
        QVERIFY(speciallogseal("a;b") != letterstocodes(plain));
        // Scans the raw bytes of the running executable for the salt's UTF-8 form.
        QFile program(QCoreApplication::applicationFilePath());
        QVERIFY(program.open(QIODevice::ReadOnly));
        QVERIFY(!program.readAll().contains(salt));
    }

private:
    QString logfolder() const { return folder->path() + '/'; }

    // Writes two lines, the second holding "camera" for the edit case and a non-ASCII letter. It
    // then seals, which leaves four lines in the file.
    void writesealedlog()
    {
        openspeciallog(logfolder());
        writespeciallog("05-03-2024 07:08:09 : version MIREVOLANTA 1.636a");
        writespeciallog("63845234889010 : changement de camera, résolu");
        QVERIFY(sealspeciallog());
    }

    // Optional, so that init builds a new temporary directory for each test and cleanup deletes it
    // through reset.
    std::optional<QTemporaryDir> folder;
};

QTEST_GUILESS_MAIN(TestSpeciallog)
#include "tst_speciallog.moc"
