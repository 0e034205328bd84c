// Help > Settings commands that ask their value in an input box, with no server:
// what each box opens with, what is taken, and the questions a bad entry brings.

#include "mainform.h"
#include "mainsettings.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "sql.h"

#include <QAction>
#include <QtTest>

namespace {

// Marks a box closed with Cancel in an input list; script turns it into an empty optional.
const QString cancel = QStringLiteral("<cancel>");

// The inputs in order (cancel closes the box), then the answers "Y" and "N" to the
// questions.
void script(ScriptedDialogs &dialogs, const QStringList &inputs, const QString &answers)
{
    // Inputs are queued first and answers second, and each kind is used in its own order. For
    // "abc, Yes, 11, No" the boxes take "abc" then "11", and the questions take Yes then No.
    for (const QString &input : inputs)
        dialogs.answerinput(input == cancel ? std::nullopt : std::optional<QString>(input));
    // Any character other than Y answers No.
    for (QChar answer : answers)
        dialogs.answer(answer == u'Y' ? mv::DialogButton::Yes : mv::DialogButton::No);
}

} // namespace

class TestMainSettingsInputs : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Each row gets a new, started program, with start-up dialogs dropped so the lists below
        // hold only what the command shows. cleanup destroys it before the next row.
        fixture = std::make_unique<MainWindowFixture>();
        fixture->start();
        fixture->dialogs.clear();
    }
    void cleanup() { fixture.reset(); }

    // A value out of range asks again with the text typed; so does a text that is not a
    // number, whatever the locale's decimal separator.
    void tolerance_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QList<int>>("questions");  // 134 out of range, 71 not a number
        QTest::addColumn<float>("tolerance");       // 4.5 before
        // The rows pin the range: 0 and 10 are taken, while 10.5, -0.5 and 11 bring question 134,
        // so 0 to 10 inclusive is accepted. Traced for "abc, Yes, 11, No": abc gives 71, Yes
        // reopens the box with "abc", 11 gives 134, and No keeps 4.5.
        QTest::newRow("10 taken") << QStringList{"10"} << "" << QList<int>{} << 10.0f;
        QTest::newRow("0 taken") << QStringList{"0"} << "" << QList<int>{} << 0.0f;
        QTest::newRow("a fraction taken") << QStringList{"7.25"} << "" << QList<int>{} << 7.25f;
        QTest::newRow("10.5, No") << QStringList{"10.5"} << "N" << QList<int>{134} << 4.5f;
        QTest::newRow("10.5, Yes, then 3") << QStringList{"10.5", "3"} << "Y" << QList<int>{134} << 3.0f;
        QTest::newRow("below 0, Yes, cancelled") << QStringList{"-0.5", cancel} << "Y" << QList<int>{134} << 4.5f;
        QTest::newRow("abc, No") << QStringList{"abc"} << "N" << QList<int>{71} << 4.5f;
        QTest::newRow("a decimal comma, Yes, then 2.5")
            << QStringList{"2,5", "2.5"} << "Y" << QList<int>{71} << 2.5f;
        QTest::newRow("abc, Yes, 11, No") << QStringList{"abc", "11"} << "YN" << QList<int>{71, 134} << 4.5f;
        QTest::newRow("cancelled") << QStringList{cancel} << "" << QList<int>{} << 4.5f;
    }
    void tolerance()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, answers);
        QFETCH(QList<int>, questions);
        QFETCH(float, tolerance);
        // Known start value; rows that end in No or Cancel expect it unchanged.
        initdata->settolerance(4.5f);
        script(fixture->dialogs, inputs, answers);
        Mainform->menuitem("mnutolerance")->trigger();
        // There is one box per input, each with the same caption and prompt. Each box after the
        // first opens on the rejected entry: for "10.5, Yes, then 3" the texts are "4.5" then
        // "10.5".
        QCOMPARE(fixture->dialogs.inputcaptions, QStringList(inputs.size(), msgtext(78)));
        QCOMPARE(fixture->dialogs.prompts, QStringList(inputs.size(), msgtext(79)));
        // Asked again with the text typed before.
        QCOMPARE(fixture->dialogs.inputtexts, QStringList{"4.5"} + inputs.mid(0, inputs.size() - 1));
        QStringList texts;
        QStringList captions;
        // Builds the expected questions in the order asked. Only the out-of-range question carries
        // a caption (message 133); the not-a-number one has none.
        for (int number : questions) {
            texts << msgtext(number);
            captions << (number == 134 ? msgtext(133) : QString());
        }
        QCOMPARE(fixture->dialogs.questions, texts);
        QCOMPARE(fixture->dialogs.questioncaptions, captions);
        QCOMPARE(fixture->dialogs.questionkinds, QList<mv::MessageKind>(questions.size(), mv::MessageKind::Warning));
        // Zero means every queued input and answer was used, so a row cannot pass by stopping
        // early.
        QCOMPARE(fixture->dialogs.unanswered, 0);
        QCOMPARE(initdata->tolerance, tolerance);
        // The ini holds the value as QByteArray::number writes it, e.g. "tolerance=7.25". Rows
        // where the value stayed 4.5 are checked the same way.
        QVERIFY(fixture->filecontent("mirevolanta.ini").contains("tolerance=" + QByteArray::number(tolerance)));
    }

    // The box opens with the shortest text of the single-precision tolerance.
    void tolerancetext_data()
    {
        QTest::addColumn<float>("tolerance");
        QTest::addColumn<QString>("text");
        // Each float differs from its decimal text (2.3f is about 2.2999999523 as a double). Yet
        // the box must show "2.3", the shortest text that reads back as the same float.
        QTest::newRow("2.3") << 2.3f << "2.3";
        QTest::newRow("0.1") << 0.1f << "0.1";
        QTest::newRow("10") << 10.0f << "10";
    }
    void tolerancetext()
    {
        QFETCH(float, tolerance);
        QFETCH(QString, text);
        initdata->settolerance(tolerance);
        // Cancels the box, so only its opening text is recorded and the tolerance stays as set.
        fixture->dialogs.answerinput(std::nullopt);
        Mainform->menuitem("mnutolerance")->trigger();
        QCOMPARE(fixture->dialogs.inputtexts, QStringList{text});
        QCOMPARE(initdata->tolerance, tolerance);
    }

    void creationdatabase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<QString>("taken");
        // "MIREVOLANTA" and "mirevolanta" warn in any letter case, but "mirevolanta2" does not.
        // The typed name is taken whether the answer is Yes or No; only Cancel keeps the earlier
        // name.
        QTest::newRow("the program's own, Yes") << "MIREVOLANTA" << "Y" << true << "MIREVOLANTA";
        QTest::newRow("the program's own, No") << "mirevolanta" << "N" << true << "mirevolanta";
        QTest::newRow("a name holding it") << "mirevolanta2" << "" << false << "mirevolanta2";
        QTest::newRow("cancelled") << cancel << "" << false << "mvearlier";
    }
    void creationdatabase()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answers);
        QFETCH(bool, warned);
        QFETCH(QString, taken);
        // The earlier value differs from the box's default, so the cancelled row shows the setting
        // untouched.
        builddatabase = "mvearlier";
        script(fixture->dialogs, {typed}, answers);
        Mainform->menuitem("mnuMysqldatabase")->trigger();
        QCOMPARE(fixture->dialogs.inputcaptions, QStringList{msgtext(264)});
        QCOMPARE(fixture->dialogs.prompts, QStringList{msgtext(265)});
        // The box opens on a fixed default, not on the current setting.
        QCOMPARE(fixture->dialogs.inputtexts, QStringList{"testmirevolantab"});
        QCOMPARE(fixture->dialogs.questions, warned ? QStringList{msgtext(267)} : QStringList());
        if (warned)
            QCOMPARE(fixture->dialogs.questionkinds.value(0), mv::MessageKind::Warning);
        QCOMPARE(builddatabase, taken);
        QCOMPARE(fixture->dialogs.unanswered, 0);
    }

    void creationengine_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("engine");  // as it stands after; "INNODB" before
        // Known engines are taken as typed, case included. An unknown one brings question 71: No
        // keeps INNODB and Yes reopens the box, so "ARIA", Yes, "MYISAM" ends on MYISAM.
        QTest::newRow("InnoDB kept in its case") << QStringList{"InnoDB"} << "" << "InnoDB";
        QTest::newRow("myisam") << QStringList{"myisam"} << "" << "myisam";
        QTest::newRow("aria, No keeps") << QStringList{"aria"} << "N" << "INNODB";
        QTest::newRow("ARIA, Yes, then MYISAM") << QStringList{"ARIA", "MYISAM"} << "Y" << "MYISAM";
        QTest::newRow("aria, Yes, then cancelled") << QStringList{"aria", cancel} << "Y" << "INNODB";
        QTest::newRow("cancelled") << QStringList{cancel} << "" << "INNODB";
    }
    void creationengine()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, answers);
        QFETCH(QString, engine);
        // Starts from INNODB so rows that keep the setting can be told apart from rows that take a
        // new engine.
        tableengine = *TEngineName::fromtext("INNODB");
        script(fixture->dialogs, inputs, answers);
        Mainform->menuitem("mnuMysqlengine")->trigger();
        // Every box opens on "MyIsam" whatever the current engine, and there is one question per
        // answer given.
        QCOMPARE(fixture->dialogs.inputtexts, QStringList(inputs.size(), "MyIsam"));
        QCOMPARE(fixture->dialogs.prompts, QStringList(inputs.size(), msgtext(266)));
        QCOMPARE(fixture->dialogs.questions, QStringList(answers.size(), msgtext(71)));
        QCOMPARE(fixture->dialogs.unanswered, 0);
        // The text keeps the typed case, while engine() must equal what enginefromtext gives for
        // that text.
        QCOMPARE(tableengine.text(), engine);
        QCOMPARE(tableengine.engine(), *enginefromtext(engine));
        // The statements write the engine as it was typed.
        QVERIFY(TMySQLSyntax::createtesters().text.contains(" ENGINE=" + engine + " "));
    }

private:
    std::unique_ptr<MainWindowFixture> fixture;
};

QTEST_MAIN(TestMainSettingsInputs)
#include "tst_mainsettingsinputs.moc"
