// The stand-alone test form's results button: the chosen protocol's window opened with
// the form's texts and test source 1, the current result sized to it while it is open,
// the values typed there judged, the result string taken back, and everything freed.

#include "clock.h"
#include "errors.h"
#include "filelines.h"
#include "maintestrecords.h"
#include "modal.h"
#include "msgcatalog.h"
#include "protocolformfixture.h"
#include "stdtestform.h"
#include "testsformresult.h"
#include "utilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

const QString exemd5 = QStringLiteral("0123456789abcdef0123456789abcdef");

// The unit variable as a TForminterface of each protocol window.
TForminterface **intfvariable(int protocol)
{
    TForminterface **variables[] = {&protoform1intf, &protoform2intf, &protoform3intf,
                                    &protoform4intf, &protoform5intf, &protoform6intf,
                                    &protoform7intf, &protoform8intf, &protoform9intf,
                                    &protoform10intf};
    return variables[(protocol == 11 ? 1 : protocol) - 1];
}

// What the protocol window saw while it was open.
struct Seen {
    QString windowclass;
    qint32 testsource = -1;
    qint32 protocolnumber = 0;
    qint32 resultcount = -1;
    bool variableset = false;
    QStringList texts;  // edplace, edcamera, edtester, eddate
    QString owner;      // of the stored-unit record
};

} // namespace

class TestStdtestformresults : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        fixture.emplace();
        QVERIFY(logfolder.emplace().isValid());
        mv::setfixedclock(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
        initdata->place = QStringLiteral("Lyon");
        initdata->device = QStringLiteral("Optical bench");
        initdata->tester = QStringLiteral("Anne Duval");
        writefile("testers.mvx", "**\n--\nAnne Duval\n");
        writefile("cameras.mvx", "**\n--\nRangefinder - body 5530\n");
        writefile("test-devices.mvx", "**\n--\nOptical bench\n");
        // No protocol file, its message shown before: the fixed names.
        protocolsfilereported = true;
        testersfilereported = camerasfilereported = devicesfilereported = false;
        renewtestinfo();
        form = std::make_unique<Tstdtestfrm>(nullptr, exemd5, logfolder->path() + '/');
        form->findChild<QTimer *>("Timer1")->stop();
        form->initform();
        form->show();
        form->Timer1Timer();
    }
    void cleanup()
    {
        mv::setmodalrunner({});
        form.reset();
        freetestinfo();
        mv::clearfixedclock();
        logfolder.reset();
        fixture.reset();
    }

    void opens_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("windowclass");
        QTest::addColumn<int>("speeds");
        QTest::newRow("protocol 1") << 0 << "TProtoForm1" << 10;
        QTest::newRow("protocol 3") << 2 << "TProtoForm3" << 11;
        QTest::newRow("protocol 8, extended") << 7 << "TProtoForm8" << 17;
        QTest::newRow("protocol 10, extended") << 9 << "TProtoForm10" << 22;
        QTest::newRow("default protocol: protocol 1's window") << 10 << "TProtoForm1" << 10;
    }
    void opens()
    {
        QFETCH(int, row);
        QFETCH(QString, windowclass);
        QFETCH(int, speeds);
        choose(row);
        QTest::keyClicks(editnamed(*form, "edtowner"), "M. Roche");
        const int protocol = row + 1;
        Seen seen;
        mv::setmodalrunner([&](QDialog &dialog) {
            seen = look(dialog, protocol);
            return 0;
        });
        QTest::mouseClick(button("btnformresult"), Qt::LeftButton);
        QCOMPARE(seen.windowclass, windowclass);
        QCOMPARE(seen.testsource, 1);
        QCOMPARE(seen.protocolnumber, protocol);
        QCOMPARE(seen.resultcount, speeds);
        QVERIFY(seen.variableset);
        QCOMPARE(seen.texts, QStringList({"Lyon", "Rangefinder - body 5530", "Anne Duval",
                                          datetimetext(mv::now())}));
        QCOMPARE(seen.owner, "M. Roche");
        // Freed with its unit variable; the result with it.
        QCOMPARE(*intfvariable(protocol), nullptr);
        QVERIFY(!currenttestresult);
        QVERIFY(fixture->dialogs.messages().isEmpty());
    }

    // Values typed in protocol 3's window are judged into the current result.
    void typedthroughprotocol3()
    {
        choose(2);
        QList<float> values;
        mv::setmodalrunner([&](QDialog &dialog) {
            auto &window = static_cast<TForminterface &>(dialog);
            window.show();
            window.ckbenable->setChecked(true);
            const auto rows = protocoltable(3)->rows;
            QTest::keyClicks(editnamed(window, rows[0].resultedit.toString()), "1000");
            QTest::keyClicks(editnamed(window, rows[1].resultedit.toString()), "505");
            QTest::keyClicks(editnamed(window, rows[2].resultedit.toString()), "400");
            for (int k = 0; k < currenttestresult->count(); ++k)
                values << currenttestresult->getvalue(k);
            window.close();
            return 0;
        });
        QTest::mouseClick(button("btnformresult"), Qt::LeftButton);
        QCOMPARE(values.size(), 11);
        QCOMPARE(values.mid(0, 4), QList<float>({1.0f, 1.0f, 0.0f, 0.0f}));
        QVERIFY(!currenttestresult);
        QCOMPARE(protoform3intf, nullptr);
    }

    // The result string the window leaves in the current result comes back into the
    // form, also an empty one; the next opening starts from the form's text.
    void resultstringback()
    {
        choose(2);
        QString given;
        mv::setmodalrunner([&](QDialog &) {
            currenttestresult->setresultstring(given);
            return 0;
        });
        given = QStringLiteral("p3-1000.00:1000|500.00:505");
        QTest::mouseClick(button("btnformresult"), Qt::LeftButton);
        QCOMPARE(editnamed(*form, "edtestresults")->text(), given);
        given.clear();
        QTest::mouseClick(button("btnformresult"), Qt::LeftButton);
        QCOMPARE(editnamed(*form, "edtestresults")->text(), "");
    }

    // An error in the window reaches the event guard; window and result are freed and
    // the form goes on.
    void errorinwindow()
    {
        choose(2);
        mv::setmodalrunner([](QDialog &) -> int { throw EConvertError("not a time"); });
        QTest::mouseClick(button("btnformresult"), Qt::LeftButton);
        QCOMPARE(fixture->dialogs.messages(), QStringList({"EConvertError : not a time"}));
        QCOMPARE(protoform3intf, nullptr);
        QVERIFY(!currenttestresult);
        QVERIFY(form->isVisible());
        QVERIFY(button("btnformresult")->isEnabled());
    }

private:
    Seen look(QDialog &dialog, int protocol)
    {
        auto &window = static_cast<TForminterface &>(dialog);
        Seen seen;
        seen.windowclass = QString::fromLatin1(window.metaObject()->className());
        seen.testsource = window.testsource;
        seen.protocolnumber = protocolnumber;
        seen.resultcount = currenttestresult ? currenttestresult->count() : -1;
        seen.variableset = *intfvariable(protocol) == &window;
        seen.texts = QStringList{window.edplace->text(), window.edcamera->text(),
                                 window.edtester->text(), window.eddate->text()};
        seen.owner = restorinfo ? restorinfo->getowner() : QStringLiteral("<none>");
        return seen;
    }

    void choose(int row)
    {
        auto *protocols = form->findChild<QComboBox *>("cbprotocols");
        protocols->setCurrentIndex(row);
        emit protocols->activated(row);
    }
    QPushButton *button(const char *name) { return form->findChild<QPushButton *>(name); }

    std::optional<ProtocolFormFixture> fixture;
    std::optional<QTemporaryDir> logfolder;
    std::unique_ptr<Tstdtestfrm> form;
};

QTEST_MAIN(TestStdtestformresults)
#include "tst_stdtestformresults.moc"
