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

} // namespace

class TestMainCheckLog : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture = std::make_unique<MainWindowFixture>();
        fixture->start();
        fixture->dialogs.clear();
    }
    void cleanup() { fixture.reset(); }

    void sealed()
    {
        QTemporaryDir folder;
        writesealedlog(folder.path() + '/');
        Mainform->menuitem("mnuchecklog")->trigger();
        QCOMPARE(fixture->dialogs.messages(), QStringList{"special log file is ok"});
    }

    // The seal of the edited lines would make the edit pass: it is never shown.
    void edited()
    {
        QTemporaryDir folder;
        writesealedlog(folder.path() + '/');
        QStringList lines = filelines(speciallogpath);
        lines[1] = "second line, edited";
        writefile(speciallogpath, (lines.join('\n') + '\n').toUtf8());
        Mainform->menuitem("mnuchecklog")->trigger();
        QCOMPARE(fixture->dialogs.messages(), QStringList{"special log file is not correct"});
        const QString joined = lines.join(';');
        const QString editedseal = speciallogseal(joined.left(joined.indexOf(';' + sealmark)));
        for (const QString &text : fixture->dialogs.messages())
            QVERIFY(!text.contains(editedseal));
    }

    void missing()
    {
        QTemporaryDir folder;
        speciallogpath = folder.filePath("special_log.txt");
        Mainform->menuitem("mnuchecklog")->trigger();
        QCOMPARE(fixture->dialogs.messages(), QStringList{"file special_log does not exist"});
    }

    // The program folder is shared by the runs of this program: only the path is
    // looked at.
    void pathwhennoneisset()
    {
        speciallogpath.clear();
        Mainform->menuitem("mnuchecklog")->trigger();
        QCOMPARE(speciallogpath, speciallogfolder() + "special_log.txt");
        QCOMPARE(fixture->dialogs.messages().size(), 1);
    }

private:
    std::unique_ptr<MainWindowFixture> fixture;
};

QTEST_MAIN(TestMainCheckLog)
#include "tst_mainchecklog.moc"
