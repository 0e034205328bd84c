// Help > check log on a special log sealed in a temporary folder: sealed, edited,
// missing, and the path taken when none is set.

#include "filelines.h"
#include "mainform.h"
#include "mainwindowfixture.h"
#include "speciallog.h"
#include "speciallogseal.h"

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString sealmark = QStringLiteral("\\-/");

void writesealedlog(const QString &folder)
{
    openspeciallog(folder);
    writespeciallog("first line");
    writespeciallog("second line");
    sealspeciallog();
}

// What the command shows on the started program.
QStringList checklog(MainWindowFixture &fixture)
{
    fixture.dialogs.clear();
    Mainform->menuitem("mnuchecklog")->trigger();
    return fixture.dialogs.messages();
}

} // namespace

class TestMainCheckLog : public QObject {
    Q_OBJECT
private slots:
    void sealed()
    {
        MainWindowFixture fixture;
        fixture.start();
        QTemporaryDir folder;
        writesealedlog(folder.path() + '/');
        QCOMPARE(checklog(fixture), QStringList{"special log file is ok"});
    }

    // The seal of the edited lines would make the edit pass: it is never shown.
    void edited()
    {
        MainWindowFixture fixture;
        fixture.start();
        QTemporaryDir folder;
        writesealedlog(folder.path() + '/');
        QStringList lines = filelines(speciallogpath);
        lines[1] = "second line, edited";
        writefile(speciallogpath, (lines.join('\n') + '\n').toUtf8());
        const QStringList shown = checklog(fixture);
        QCOMPARE(shown, QStringList{"special log file is not correct"});
        const QString joined = lines.join(';');
        const QString editedseal = speciallogseal(joined.left(joined.indexOf(';' + sealmark)));
        for (const QString &text : shown)
            QVERIFY(!text.contains(editedseal));
    }

    void missing()
    {
        MainWindowFixture fixture;
        fixture.start();
        QTemporaryDir folder;
        speciallogpath = folder.filePath("special_log.txt");
        QCOMPARE(checklog(fixture), QStringList{"file special_log does not exist"});
    }

    // The program folder is shared by the runs of this program: only the path is
    // looked at.
    void pathwhennoneisset()
    {
        MainWindowFixture fixture;
        fixture.start();
        speciallogpath.clear();
        QCOMPARE(checklog(fixture).size(), 1);
        QCOMPARE(speciallogpath, speciallogfolder() + "special_log.txt");
    }
};

QTEST_MAIN(TestMainCheckLog)
#include "tst_mainchecklog.moc"
