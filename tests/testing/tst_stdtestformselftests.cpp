// The self-test drivers of the stand-alone test form: the protocol self-check over the
// windows, stopped by the user; the auto-test with its closing message; the interface
// test with what each window's handlers count.

#include "eventpause.h"
#include "mainsettings.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "panelrecorder.h"
#include "protocolformfixture.h"
#include "stdtestform.h"

#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

const QString exemd5 = QStringLiteral("0123456789abcdef0123456789abcdef");

QString phase(int protocol, const QString &language, const QString &text)
{
    return msgtext(39, language) + ' ' + QString::number(protocol) + " : " + text;
}

} // namespace

class TestStdtestformselftests : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture.emplace();
        QVERIFY(logfolder.emplace().isValid());
        mv::setinstantpauses(true);
        renewtestinfo();
        form = std::make_unique<Tstdtestfrm>(nullptr, exemd5, logfolder->path() + '/');
        form->findChild<QTimer *>("Timer1")->stop();
    }
    void cleanup()
    {
        form.reset();
        freetestinfo();
        mv::setinstantpauses(false);
        logfolder.reset();
        fixture.reset();
    }

    // At the second phase of one protocol its window shows a moved minimum: the
    // question, in the user's language for protocols 2 to 5; No ends the run there.
    void selfcheckstopped_data()
    {
        QTest::addColumn<int>("altered");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("last");  // the last protocol checked
        const QString french = msgtext(65, "fr") + "(0;1;1;1)" + msgtext(66, "fr") + "(2)" + msgtext(67, "fr");
        QTest::newRow("protocol 2 asks in French, No") << 2 << int(mv::DialogButton::No) << french << 2;
        QTest::newRow("protocol 2, Yes goes on") << 2 << int(mv::DialogButton::Yes) << french << 10;
        QTest::newRow("protocol 1 asks in English, No")
            << 1 << int(mv::DialogButton::No) << "Anomalies found : (0;1;1;1) in this protocol form : (1), proceed ?" << 1;
    }
    void selfcheckstopped()
    {
        QFETCH(int, altered);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(int, last);
        currentlanguage = "fr";
        fixture->dialogs.answer(mv::DialogButton(answer));
        PanelRecorder panel;
        QList<QObject *> owners;
        panel.onwrite = [&](const QString &text) {
            if (text == phase(altered, "fr", "phase 2")) {
                owners << protocolwindowvariable(altered)->parent();
                editnamed(*protocolwindowvariable(altered), "Edit12")->setText("1100");
            }
        };
        form->checkallprotocoles(0);
        QCOMPARE(fixture->dialogs.questions, QStringList{question});
        QCOMPARE(owners, QList<QObject *>{form.get()});
        QStringList phases;
        QStringList reports;
        for (int p = 1; p <= last; ++p) {
            for (const char *text : {"phase 1", "phase 2", "phase 3"})
                phases << phase(p, "fr", text);
            phases << QString();
            if (p != altered)
                reports << msgtext(68, "fr") + QString::number(p) + msgtext(69, "fr");
        }
        QCOMPARE(panel.texts, phases);
        QCOMPARE(fixture->dialogs.messages(), reports);
        QCOMPARE(continuechecking, last == 10);
        QVERIFY(!protoform2intf && !ProtoForm2);
    }

    // One protocol: its trace, the injection into its window as from the stand-alone
    // form, message 166 and the panel emptied.
    void autotest()
    {
        qint32 source = -1;
        PanelRecorder panel;
        panel.onwrite = [&](const QString &text) {
            if (!text.isEmpty())
                source = protoform8intf->testsource;
        };
        fixture->logged();
        form->checkallprotocoles2(8, 1);
        QCOMPARE(panel.texts, (QStringList{phase(8, "en", "data injection"), QString()}));
        QCOMPARE(source, 1);
        QCOMPARE(fixture->dialogs.messages(), QStringList{msgtext(166)});
        QVERIFY(fixture->logged().contains("case proto-4 : in checkallprotocoles2 of stdtestfrm : validated"));
    }

    // The drivers catch nothing: an error in a window ends the run, without message
    // 166, and the window is freed.
    void autotestfails()
    {
        PanelRecorder panel;
        panel.onwrite = [](const QString &text) {
            if (text == phase(2, "en", "data injection"))
                throw std::runtime_error("failed in protocol 2");
        };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, form->checkallprotocoles2(0, 3));
        QCOMPARE(panel.texts.size(), 2);
        QVERIFY(fixture->dialogs.messages().isEmpty());
        QVERIFY(!protoform2intf && !ProtoForm2);
    }

    // Every window's handlers count themselves down once in a first run; the result
    // edits give back what the windows' speed counts added.
    void interfacecounts()
    {
        interfacetestmode = true;
        Tstdtestfrm::testallinterfaces(nullptr);
        interfacetestmode = false;
        const QList<int> counts{itestcountstd,    itestcountext,    itestcountproto,  itestcountedits,
                                itestcountevent1, itestcountevent2, itestcountevent3, itestcountevent4,
                                itestcountevent5, itestcountevent6, itestcountevent7};
        QCOMPARE(counts, (QList<int>{-35, -15, -63, 0, -10, -10, 0, -13, -10, -10, -10}));
    }

private:
    std::optional<ProtocolFormFixture> fixture;
    std::optional<QTemporaryDir> logfolder;
    std::unique_ptr<Tstdtestfrm> form;
};

QTEST_MAIN(TestStdtestformselftests)
#include "tst_stdtestformselftests.moc"
