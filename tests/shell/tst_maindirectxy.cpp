// File > XY file from tu. on the local store of a temporary run folder, the xy files
// going to a Documents folder of the test's own.

#include "mainform.h"
#include "maintestrecords.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "sqliteaccess.h"
#include "temporaryhome.h"

#include <QAction>
#include <QFileInfo>
#include <QtTest>

namespace {

// Marks an input that is answered as cancelled, which is turned into std::nullopt when the answers
// are queued.
const QString cancel = QStringLiteral("<cancel>");
// Replaced in directxy by the number of the unit created in init.
const QString storedunit = QStringLiteral("<unit>");

} // namespace

// Each test runs in a fresh temporary home, with a started window whose ini switches the xy file
// command on.
class TestMainDirectXy : public QObject {
    Q_OBJECT
private slots:
    // The unit is made with protocol 1 through testinfo, which is renewed before and freed after.
    // Clearing dialogs keeps start-up messages out of the checks.
    void init()
    {
        home = std::make_unique<TemporaryHome>();
        fixture = std::make_unique<MainWindowFixture>();
        fixture->writefile("mirevolanta.ini", "[Menus]\nxyfile-command=1\n");
        fixture->start();
        renewtestinfo();
        testinfo->setidprotocol(1);
        unit = DataModule2->newtestunit();
        freetestinfo();
        QVERIFY(unit > 0);
        fixture->dialogs.clear();
    }
    void cleanup()
    {
        // The window is destroyed while the temporary home still exists.
        fixture.reset();
        home.reset();
    }

    void directxy_data()
    {
        QTest::addColumn<QStringList>("inputs");
        // Each character answers one question, in the order the questions are asked.
        QTest::addColumn<QString>("answers");  // to the questions, "Y" or "N"
        QTest::addColumn<bool>("written");
        QTest::addColumn<QStringList>("messages");  // without the written file's lines
        QTest::newRow("a stored unit") << QStringList{storedunit} << "" << true << QStringList{};
        QTest::newRow("a unit without rows")
            << QStringList{"99999"} << "" << false << QStringList{msgtext(213) + "99999", msgtext(215)};
        QTest::newRow("not an integer, No") << QStringList{"12a"} << "N" << false << QStringList{};
        // "Y" opens the box again, and the stored unit typed there is written.
        QTest::newRow("not an integer, Yes, a stored unit")
            << QStringList{"12a", storedunit} << "Y" << true << QStringList{};
        QTest::newRow("cancelled") << QStringList{cancel} << "" << false << QStringList{};
    }
    void directxy()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, answers);
        QFETCH(bool, written);
        QFETCH(QStringList, messages);
        inputs.replaceInStrings(storedunit, QString::number(unit));
        for (const QString &input : inputs)
            fixture->dialogs.answerinput(input == cancel ? std::nullopt : std::optional<QString>(input));
        for (QChar answer : answers)
            fixture->dialogs.answer(answer == u'Y' ? mv::DialogButton::Yes : mv::DialogButton::No);
        Mainform->menuitem("mnudirectxy")->trigger();

        QCOMPARE(fixture->dialogs.inputcaptions, QStringList(inputs.size(), msgtext(210)));
        QCOMPARE(fixture->dialogs.prompts, QStringList(inputs.size(), msgtext(211)));
        // The box opens again with the text typed.
        QCOMPARE(fixture->dialogs.inputtexts.value(0), QString());
        // Each reopened box shows the text typed before it. For example, inputs {"12a", unit} give
        // the texts {"", "12a"}.
        QCOMPARE(fixture->dialogs.inputtexts.mid(1), inputs.mid(0, inputs.size() - 1));
        QCOMPARE(fixture->dialogs.questions, QStringList(answers.size(), msgtext(71)));
        QCOMPARE(fixture->dialogs.questionkinds, QList<mv::MessageKind>(answers.size(), mv::MessageKind::Confirmation));
        QCOMPARE(fixture->dialogs.unanswered, 0);
        if (!written) {
            QCOMPARE(fixture->dialogs.messages(), messages);
            // A refused or cancelled run must not create the xyfiles folder.
            QVERIFY(!QFileInfo::exists(home->documents() + "/xyfiles"));
            return;
        }
        const QStringList shown = fixture->dialogs.messages();
        QCOMPARE(shown.size(), 2);
        // The unit made in init is expected to hold 10 records.
        QCOMPARE(shown[0], "test unit : " + QString::number(unit) + " ; nombre de records  : 10");
        QVERIFY2(shown[1].startsWith(msgtext(214) + home->documents() + "/xyfiles/"), qPrintable(shown[1]));
        // The written file's path is the second message with the msgtext(214) prefix removed.
        const QFileInfo file(shown[1].mid(msgtext(214).size()));
        QVERIFY(file.isFile() && file.size() > 0);
    }

    // The text typed last in this run opens the next box.
    void lasttextcomesback()
    {
        // The first run types "99999" and the second is cancelled, so the second box must open
        // showing "99999".
        fixture->dialogs.answerinput("99999");
        Mainform->menuitem("mnudirectxy")->trigger();
        fixture->dialogs.answerinput(std::nullopt);
        Mainform->menuitem("mnudirectxy")->trigger();
        QCOMPARE(fixture->dialogs.inputtexts, (QStringList{"", "99999"}));
    }

    void withoutthelocalstore()
    {
        // With the local store off, even the stored unit is told msgtext(215) and nothing is
        // written.
        sqliteinuse = false;
        fixture->dialogs.answerinput(QString::number(unit));
        Mainform->menuitem("mnudirectxy")->trigger();
        QCOMPARE(fixture->dialogs.messages(), QStringList{msgtext(215)});
        QVERIFY(!QFileInfo::exists(home->documents() + "/xyfiles"));
    }

private:
    std::unique_ptr<TemporaryHome> home;
    std::unique_ptr<MainWindowFixture> fixture;
    // The number of the unit created in init, and 0 until init runs.
    int unit = 0;
};

QTEST_MAIN(TestMainDirectXy)
#include "tst_maindirectxy.moc"
