// Help > Settings commands that ask their value in an input box, with no server:
// what each box opens with, what is taken, and the questions a bad entry brings.

#include "mainform.h"
#include "mainwindowfixture.h"
#include "msgcatalog.h"
#include "sql.h"

#include <QAction>
#include <QtTest>

namespace {

const QString cancel = QStringLiteral("<cancel>");

// The inputs in order (cancel closes the box), then the answers "Y" and "N" to the
// questions.
void script(ScriptedDialogs &dialogs, const QStringList &inputs, const QString &answers)
{
    for (const QString &input : inputs)
        dialogs.answerinput(input == cancel ? std::nullopt : std::optional<QString>(input));
    for (QChar answer : answers)
        dialogs.answer(answer == u'Y' ? mv::DialogButton::Yes : mv::DialogButton::No);
}

} // namespace

class TestMainSettingsInputs : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture = std::make_unique<MainWindowFixture>();
        fixture->start();
        fixture->dialogs.clear();
    }
    void cleanup() { fixture.reset(); }

    void creationdatabase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<QString>("taken");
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
        builddatabase = "mvearlier";
        script(fixture->dialogs, {typed}, answers);
        Mainform->menuitem("mnuMysqldatabase")->trigger();
        QCOMPARE(fixture->dialogs.inputcaptions, QStringList{msgtext(264)});
        QCOMPARE(fixture->dialogs.prompts, QStringList{msgtext(265)});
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
        tableengine = *TEngineName::fromtext("INNODB");
        script(fixture->dialogs, inputs, answers);
        Mainform->menuitem("mnuMysqlengine")->trigger();
        QCOMPARE(fixture->dialogs.inputtexts, QStringList(inputs.size(), "MyIsam"));
        QCOMPARE(fixture->dialogs.prompts, QStringList(inputs.size(), msgtext(266)));
        QCOMPARE(fixture->dialogs.questions, QStringList(answers.size(), msgtext(71)));
        QCOMPARE(fixture->dialogs.unanswered, 0);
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
