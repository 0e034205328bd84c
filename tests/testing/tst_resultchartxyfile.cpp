// Writing a unit's xy file into Documents/xyfiles: the folder made, the name from the
// clock, the messages, and every failure reported.

#include "clock.h"
#include "msgcatalog.h"
#include "resultchartxyfile.h"
#include "resultchartxylayout.h"
#include "scripteddialogs.h"
#include "temporaryhome.h"
#include "unitrows.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Runs xyfilecreate inside a throwaway home and checks what it leaves under Documents/xyfiles. The
// checks cover the path built from the camera, the test unit and the fixed clock, the bytes given
// by xyfilecontent, and the messages caught by ScriptedDialogs. They also cover the false result
// with one error message when the folder or the file cannot be made. init fixes the clock so every
// name ends in namestamp, and cleanup releases it. Each test builds its own Home and
// ScriptedDialogs before the call, and the checks expect the file under that Home and the messages
// in those dialogs.
Q_DECLARE_METATYPE(TXyRequest)

namespace {

const QDateTime moment(QDate(2019, 3, 7), QTime(14, 5, 9));
// Matches moment: the date as ddmmyyyy and the time as hhnnss, then the .xy extension.
const QString namestamp = "_07032019_140509.xy";

// A home of its own whose Documents receive the xy files.
class Home : public TemporaryHome {
public:
    explicit Home(const QString &pattern = QDir::tempPath() + "/xyhome-XXXXXX") : TemporaryHome(pattern) {}
    QString xyfiles() const { return documents() + "/xyfiles"; }
    // Lists every entry except . and .., files and folders alike, so a stray extra file or folder
    // makes the count checks fail.
    QStringList files() const { return QDir(xyfiles()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries); }
};

QByteArray content(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened yields a marker instead of an empty array, so a missing file
    // cannot pass for an empty expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

} // namespace

class TestResultchartxyfile : public QObject {
    Q_OBJECT
private slots:
    void init() { mv::setfixedclock(moment); }
    void cleanup() { mv::clearfixedclock(); }

    void writes_data()
    {
        QTest::addColumn<TXyRequest>("request");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("with the report") << TXyRequest::withreport << QStringList();
        // Only a direct request shows the record count; a request with the report shows nothing.
        QTest::newRow("direct") << TXyRequest::direct
                                << QStringList{"test unit : 12 ; nombre de records  : 10"};
    }
    void writes()
    {
        QFETCH(TXyRequest, request);
        QFETCH(QStringList, messages);
        Home home;
        ScriptedDialogs dialogs;
        // Protocol 1 gives ten rows, the count in the direct message and the reason for the
        // 3609-byte size (2409 + 120 × 10).
        TUnitResultRows rows = protocolunitrows(1, "Old name");
        // Only the last row's camera is changed, and the name carries it; the test unit in the
        // name comes from the argument.
        rows.last().camera = "Reflex 24 - A";
        QString path;
        QVERIFY(xyfilecreate(12, rows, request, path));
        QCOMPARE(path, home.xyfiles() + "/shutter_Reflex24A_TU12" + namestamp);
        QCOMPARE(content(path), xyfilecontent(rows));
        QCOMPARE(content(path).size(), 3609);
        QCOMPARE(home.files(), QStringList{QFileInfo(path).fileName()});
        QCOMPARE(dialogs.messages(), messages);
    }

    void norows()
    {
        Home home;
        ScriptedDialogs dialogs;
        QString path = "unchanged";
        // With no rows the call fails before any folder is made: path keeps its value, and message
        // 213 followed by the unit number is the only message.
        QVERIFY(!xyfilecreate(12, {}, TXyRequest::direct, path));
        QCOMPARE(path, QString("unchanged"));
        QCOMPARE(dialogs.messages(), QStringList{msgtext(213) + "12"});
        QVERIFY(!QFileInfo::exists(home.documents()));
    }

    void sameseconds()
    {
        Home home;
        ScriptedDialogs dialogs;
        QString first, second;
        QVERIFY(xyfilecreate(4, protocolunitrows(1, "Nikon F"), TXyRequest::withreport, first));
        const TUnitResultRows longer = protocolunitrows(8, "Nikon F");
        // Both calls fall in the same fixed second, so the second name equals the first and the
        // longer content replaces the earlier file.
        QVERIFY(xyfilecreate(4, longer, TXyRequest::withreport, second));
        QCOMPARE(second, first);
        QCOMPARE(content(second), xyfilecontent(longer));
        QCOMPARE(home.files().size(), 1);
    }

    void documentswithdash()
    {
        // The dashes in the home path must survive; only the camera loses its dash, so "Nikon F-2"
        // becomes "NikonF2".
        Home home(QDir::tempPath() + "/xy-home-with-dash-XXXXXX");
        ScriptedDialogs dialogs;
        QString path;
        QVERIFY(xyfilecreate(3, protocolunitrows(2, "Nikon F-2"), TXyRequest::withreport, path));
        QCOMPARE(path, home.xyfiles() + "/shutter_NikonF2_TU3" + namestamp);
        QVERIFY(QFileInfo(path).isFile());
    }

    void staysinfolder()
    {
        Home home;
        ScriptedDialogs dialogs;
        QString path;
        // Dots, slashes and backslashes in the camera are replaced, so the file lands directly in
        // xyfiles with no extra folder.
        QVERIFY(xyfilecreate(3, protocolunitrows(2, "../../x/..\\y"), TXyRequest::withreport, path));
        QCOMPARE(QFileInfo(path).absolutePath(), home.xyfiles());
        QCOMPARE(home.files(), QStringList{QFileInfo(path).fileName()});
    }

    void folderrefused()
    {
        Home home;
        ScriptedDialogs dialogs;
        // Documents exists, but a plain file stands where the xyfiles folder should be, so making
        // the folder fails.
        QVERIFY(QDir().mkpath(home.documents()));
        QFile blocker(home.xyfiles());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("a file where the folder goes");
        blocker.close();
        QString path;
        QVERIFY(!xyfilecreate(3, protocolunitrows(2, "Nikon F"), TXyRequest::withreport, path));
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].kind, mv::MessageKind::Error);
        // The error names the folder, then " : " and the reason; the blocking file's bytes must
        // stay untouched.
        QVERIFY(dialogs.shown[0].text.startsWith(home.xyfiles() + " : "));
        QCOMPARE(content(home.xyfiles()), QByteArray("a file where the folder goes"));
    }

    void filerefused()
    {
        Home home;
        ScriptedDialogs dialogs;
        // The target name is known in advance because init fixes the clock.
        const QString target = home.xyfiles() + "/shutter_NikonF_TU3" + namestamp;
        QVERIFY(QDir().mkpath(target));  // a folder where the file goes
        QString path;
        QVERIFY(!xyfilecreate(3, protocolunitrows(2, "Nikon F"), TXyRequest::withreport, path));
        // On failure, path is still set to the name that was tried.
        QCOMPARE(path, target);
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].kind, mv::MessageKind::Error);
        QVERIFY(dialogs.shown[0].text.startsWith(target + " : "));
        QVERIFY(dialogs.shown[0].text.size() > target.size() + 3);  // with the reason
        QVERIFY(QFileInfo(target).isDir());
        // The folder in the way is the only entry, so no file was written under another name.
        QCOMPARE(home.files().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestResultchartxyfile)
#include "tst_resultchartxyfile.moc"
