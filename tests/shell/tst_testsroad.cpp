// The MySQL road as a user drives it: the main window started in a run folder as
// tools/run prepares it, Database > Connection parameters (connect, choose the
// database, the toggle, close), Database > Tests with Data, a protocol 7 test measured
// in its window (one alert, one problem), recorded into the local store, its result
// string built and written back into the test by Edit record and record. Reopened, the
// results form of that test finds its unit. The reports of such tests, saved as PDFs
// and read back, name the camera's owner and serial. Also the moment Edit record and
// Add record write, and a protocol window closed without record. Each modal window
// gets one scripted step, in the order the windows open.

#include "clock.h"
#include "dbnavigator.h"
#include "mainform.h"
#include "maintestrecords.h"
#include "mainwindowfixture.h"
#include "numbers.h"
#include "measuredunits.h"
#include "programtables.h"
#include "protocolforms.h"
#include "reportfixture.h"
#include "msgcatalog.h"
#include "reportpreview.h"
#include "scratchdatabase.h"
#include "scriptedmodal.h"
#include "temporaryhome.h"
#include "testsform.h"
#include "testsformresult.h"
#include "typedkeys.h"
#include "utilities.h"
#include "widgetcolours.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QDateTime moment(QDate(2026, 4, 9), QTime(10, 20, 30));
const int protocol = 7;
const int testrow = 3;  // the protocol 7 test, after the three of the filled tables

template <class Widget> Widget *control(QWidget &window, const char *name)
{
    auto *widget = window.findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// The user can only click what is enabled.
void click(QWidget &window, const char *name)
{
    auto *button = control<QPushButton>(window, name);
    QVERIFY2(button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void typeinto(QLineEdit &edit, const QString &text)
{
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    typekeys(&edit, text);
}

// The program's tables with their rows, and a protocol 7 test with the result string
// given, the list's fourth row.
bool filltables(const ScratchDatabase &scratch, const QString &resultstring)
{
    return createprogramtables(scratch) && fillprogramtables(scratch)
           && scratch.exec("INSERT INTO tests (place, date, testdevice, testresult, Times, Passed, idcamera,"
                           " idprotocol, idtester) VALUES ('Metz', '2024-02-03 10:11:12', 'd', '"
                           + resultstring + "', 0, 0, 2, 7, 3)");
}

void press(QWidget &list, mv::NavigatorButton button)
{
    QTest::mouseClick(list.findChild<mv::DbNavigator *>("DBNavigator")->button(button), Qt::LeftButton);
}

void choose(QWidget &window, const char *name, int item)
{
    auto *box = control<QComboBox>(window, name);
    box->setCurrentIndex(item);
    emit box->activated(item);
}

void clickrow(QWidget &window, int row)
{
    auto *grid = control<QTableView>(window, "dbgtests");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 1)).center());
}

// The connection window: the server's parameters typed, connected, the database chosen
// and used, closed.
ScriptedModal::Step connection(const SandboxAccount &server, const QString &database)
{
    return [=](QDialog &dialog) {
        typeinto(*control<QComboBox>(dialog, "cbbhosts")->lineEdit(), server.host);
        typeinto(*control<QLineEdit>(dialog, "edport"), QString::number(server.port));
        typeinto(*control<QLineEdit>(dialog, "eduser"), server.user);
        typeinto(*control<QLineEdit>(dialog, "medpassword"), server.password);
        click(dialog, "btnsqlconnect");
        auto *databases = control<QComboBox>(dialog, "cbbdatabases");
        const int index = databases->findText(database);
        QVERIFY2(index >= 0, qPrintable(database));
        databases->setCurrentIndex(index);
        emit databases->activated(index);
        click(dialog, "btndbconnection");
        click(dialog, "btnclose");
    };
}

// The program started on the shipped files in the version mode, connected to the
// database through Database > Connection parameters.
bool startconnected(MainWindowFixture &fixture, ScriptedModal &modal, const SandboxAccount &server,
                    const QString &database, const QString &version)
{
    if (!fixture.placeshippedfiles())
        return false;
    QByteArray settings = fixture.filecontent("mirevolanta.ini");
    settings.replace("version=5.7", "version=" + version.toUtf8());
    fixture.writefile("mirevolanta.ini", settings);
    fixture.start();
    modal.then(connection(server, database));
    Mainform->menuitem("mnuconnectionparams")->trigger();
    return true;
}

// The report of the window saved as a PDF through its preview; the PDF's text.
QString savedreport(ScriptedModal &modal, TForminterface &window, const QString &path)
{
    modal.then([](QDialog &preview) {
        if (auto *shown = qobject_cast<mv::ReportPreview *>(&preview))
            shown->savepdf();
    });
    modal.then([path](QDialog &save) {
        save.findChild<QLineEdit *>()->clear();
        static_cast<QFileDialog &>(save).selectFile(path);
        save.setResult(QDialog::Accepted);
        save.hide();
    });
    if (!window.btnreport->isEnabled())
        return QStringLiteral("<report button disabled>");
    QTest::mouseClick(window.btnreport, Qt::LeftButton);
    return runtool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// A line of the report's text starts with the label and then the value (blanks
// squeezed; the other column may follow).
bool reportshows(const QString &text, const QString &label, const QString &value)
{
    const QString start = label + u' ' + value;
    for (const QString &line : text.split(u'\n')) {
        const QString squeezed = line.simplified();
        if (squeezed == start || squeezed.startsWith(start + u' '))
            return true;
    }
    return false;
}

struct Measured {
    QStringList testdata;  // what the protocol window got, items 1 .. 7
    int unit = 0;
    QString resultstring;
    QStringList messages;
    QDateTime opened;      // the tests list's test record
};

} // namespace

class TestTestsRoad : public QObject {
    Q_OBJECT
private slots:
    void road_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("5.6") << "5.6";
        QTest::newRow("5.7") << "5.7";
    }

    void road()
    {
        QFETCH(QString, version);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(filltables(scratch, ""));
        QVERIFY(scratch.exec("INSERT INTO testers (First_name, Last_name, Email) VALUES ('Anne', 'Duval', 'a@d')"));
        mv::setfixedclock(moment);
        const auto unfix = qScopeGuard([] { mv::clearfixedclock(); });
        MainWindowFixture fixture;
        ScriptedModal modal;
        QVERIFY(startconnected(fixture, modal, server, scratch.name(), version));
        QCOMPARE(modal.shown, 1);
        QVERIFY(Mainform->menuitem("mnutests")->isEnabled());

        const QList<Measure> rows = measures(protocol, 3, 8);
        Measured measured;
        QString writtenback;
        modal.then([&](QDialog &list) {
            measured.opened = testinfo->getthedate();
            clickrow(list, testrow);
            click(list, "btnformresult");
            writtenback = control<QLineEdit>(list, "dbetestresults")->text();
            click(list, "btnediter");
            click(list, "btnenregistrer");
            click(list, "btnfermer");
        });
        modal.then([&](QDialog &dialog) {
            auto &window = dynamic_cast<TProtoForm7 &>(dialog);
            for (quint8 item = 1; item <= 7; ++item)
                measured.testdata << window.gettestdata(item);
            QTest::mouseClick(window.btnnewtest, Qt::LeftButton);
            measured.unit = testinfo->gettestunit();
            typemeasures(window, protocol, rows);
            QTest::mouseClick(window.btnsqlite, Qt::LeftButton);
            QTest::mouseClick(window.btnenregistrer, Qt::LeftButton);
            measured.resultstring = currenttestresult->resultstring();
            measured.messages = fixture.dialogs.messages();
            QTest::mouseClick(window.btnfermer, Qt::LeftButton);
        });
        Mainform->menuitem("mnutests")->trigger();
        QCOMPARE(modal.shown, 3);
        QCOMPARE(modal.leftopen, 0);

        QCOMPARE(measured.opened, moment);
        QCOMPARE(measured.testdata,
                 (QStringList{datetimetext(QDateTime(QDate(2024, 2, 3), QTime(10, 11, 12))), "Val Vee", "Metz",
                              "M2-b2", "", "Bob Marley", "S2"}));
        QVERIFY(measured.unit > 0);
        QCOMPARE(measured.messages, QStringList{"records updated  : 23/23"});
        QVERIFY(measured.resultstring.startsWith("p7"));
        QCOMPARE(writtenback, measured.resultstring);

        const QList<QVariantMap> stored = storedrows(measured.unit);
        QCOMPARE(stored.size(), rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            QCOMPARE(stored[row].value("protocole").toInt(), protocol);
            QCOMPARE(stored[row].value("camera").toString(), QString("M2-b2"));
            QCOMPARE(stored[row].value("testeur").toString(), QString("Val Vee"));
            QCOMPARE(stored[row].value("location").toString(), QString("Metz"));
            QCOMPARE(mv::generaltext(stored[row].value("measured").toDouble(), 15), rows[row].typed);
            QCOMPARE(stored[row].value("inrange").toString(), rows[row].verdict);
        }
        QSqlQuery test(scratch.admin());
        QVERIFY(test.exec("SELECT testresult, Times, Passed, CAST(date AS CHAR) FROM tests WHERE Idtest = 4")
                && test.next());
        QCOMPARE(test.value(0).toString(), measured.resultstring);
        QCOMPARE(test.value(1).toInt(), 23);
        QCOMPARE(test.value(2).toInt(), inrangecount(rows));
        QCOMPARE(test.value(3).toString(), moment.toString("yyyy-MM-dd hh:mm:ss"));

        // Reopened: the test's unit is found by its date, place, tester and camera.
        quint32 found = 0;
        int restored = 0;
        modal.then([&](QDialog &list) {
            clickrow(list, testrow);
            click(list, "btnformresult");
            click(list, "btnfermer");
        });
        modal.then([&](QDialog &dialog) {
            auto &window = dynamic_cast<TProtoForm7 &>(dialog);
            found = mv::bgrvalue(window.lbltestunit->palette().color(QPalette::Window));
            restored = restorinfo ? restorinfo->gettestunit() : 0;
            QTest::mouseClick(window.btnfermer, Qt::LeftButton);
        });
        Mainform->menuitem("mnutests")->trigger();
        QCOMPARE(modal.shown, 5);
        QCOMPARE(found, 0x008000u);
        QCOMPARE(restored, measured.unit);
        QCOMPARE(fixture.dialogs.messages(), QStringList{"records updated  : 23/23"});
    }

    // The report of a test measured from the tests list names the camera's owner and
    // body serial on both roads to a new unit: one made because the search found none,
    // and "new test" after a found unit. The found unit's report shows what it stored.
    void reportnamesownerandserial_data() { road_data(); }
    void reportnamesownerandserial()
    {
        QFETCH(QString, version);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(filltables(scratch, "p7|1:1.01"));
        mv::setfixedclock(moment);
        const auto unfix = qScopeGuard([] { mv::clearfixedclock(); });
        const TemporaryHome home;
        QTemporaryDir pdffolder;
        MainWindowFixture fixture;
        ScriptedModal modal;
        QVERIFY(startconnected(fixture, modal, server, scratch.name(), version));

        const QList<Measure> rows = measures(protocol, 3, 8);
        const auto newtest = [&](TForminterface &window) {
            QTest::mouseClick(window.btnnewtest, Qt::LeftButton);
            typemeasures(window, protocol, rows);
        };
        const auto results = [&](bool writeback) {
            return [&, writeback](QDialog &list) {
                clickrow(list, testrow);
                click(list, "btnformresult");
                if (writeback) {
                    click(list, "btnediter");
                    click(list, "btnenregistrer");
                }
                click(list, "btnfermer");
            };
        };
        QStringList reports;  // the PDFs' texts, in the order made
        QList<quint32> labels;  // the unit label's colour at the opening
        const auto report = [&](TForminterface &window) {
            reports << savedreport(modal, window, pdffolder.filePath(QString("report%1.pdf").arg(reports.size())));
        };
        // The search finds no unit (one is made for the test): a new test is measured and
        // reported.
        modal.then(results(true));
        modal.then([&](QDialog &dialog) {
            auto &window = dynamic_cast<TProtoForm7 &>(dialog);
            labels << mv::bgrvalue(window.lbltestunit->palette().color(QPalette::Window));
            newtest(window);
            QTest::mouseClick(window.btnsqlite, Qt::LeftButton);
            QTest::mouseClick(window.btnenregistrer, Qt::LeftButton);
            report(window);
            QTest::mouseClick(window.btnfermer, Qt::LeftButton);
        });
        Mainform->menuitem("mnutests")->trigger();
        // Reopened, the unit is found and reported; then a new test is typed, recorded
        // and reported.
        int recorded = 0;
        modal.then(results(false));
        modal.then([&](QDialog &dialog) {
            auto &window = dynamic_cast<TProtoForm7 &>(dialog);
            labels << mv::bgrvalue(window.lbltestunit->palette().color(QPalette::Window));
            report(window);
            newtest(window);
            click(window, "btnsqlite");
            recorded = testinfo->gettestunit();
            report(window);
            QTest::mouseClick(window.btnfermer, Qt::LeftButton);
        });
        Mainform->menuitem("mnutests")->trigger();

        QCOMPARE(labels, (QList<quint32>{0x0000FF, 0x008000}));
        QCOMPARE(reports.size(), 3);
        QCOMPARE(fixture.dialogs.messages().filter("records updated"), QStringList(2, "records updated  : 23/23"));
        const QList<QVariantMap> newunit = storedrows(recorded);
        QCOMPARE(newunit.size(), rows.size());
        for (int row = 0; row < rows.size(); ++row)
            QCOMPARE(mv::generaltext(newunit[row].value("measured").toDouble(), 15), rows[row].typed);
        for (const QString &text : reports) {
            QVERIFY2(reportshows(text, "Owner", "Bob Marley"), qPrintable(text));
            QVERIFY2(reportshows(text, "Serial number", "S2"), qPrintable(text));
            QVERIFY2(reportshows(text, "Camera", "M2-b2"), qPrintable(text));
            QVERIFY2(reportshows(text, "Tester", "Val Vee"), qPrintable(text));
            QVERIFY2(reportshows(text, "Place", "Metz"), qPrintable(text));
        }
    }

    // Edit record and Add record write the moment the list holds: its opening, replaced
    // by the moment of a new test in a protocol window opened from the list; never the
    // date the edit shows.
    void writtenmoment_data()
    {
        QTest::addColumn<bool>("add");      // a new test added, else a test edited
        QTest::addColumn<bool>("newtest");  // measured anew in its protocol window
        QTest::addColumn<int>("written");   // seconds after the opening
        QTest::newRow("edit after a new test") << false << true << 30;
        QTest::newRow("add after a new test") << true << true << 30;
        QTest::newRow("edit of the place alone") << false << false << 0;
        QTest::newRow("add with a typed result string") << true << false << 0;
    }
    void writtenmoment()
    {
        QFETCH(bool, add);
        QFETCH(bool, newtest);
        QFETCH(int, written);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(filltables(scratch, ""));
        mv::setfixedclock(moment);
        const auto unfix = qScopeGuard([] { mv::clearfixedclock(); });
        MainWindowFixture fixture;
        ScriptedModal modal;
        QVERIFY(startconnected(fixture, modal, server, scratch.name(), "5.7"));

        const int id = add ? 5 : newtest ? 4 : 2;
        QString dateshown;
        modal.then([&](QDialog &list) {
            mv::setfixedclock(moment.addSecs(10));
            if (add) {
                press(list, mv::NavigatorButton::Insert);
                dynamic_cast<Ttestform &>(list).Timer1Timer();
                typeinto(*control<QLineEdit>(list, "dbeplace"), "Metz");
                choose(list, "cbmodelandidbody", 1);
                choose(list, "cbprotocol", protocol - 1);
                choose(list, "cbtester", 0);
            } else {
                clickrow(list, id - 1);
            }
            if (newtest) {
                mv::setfixedclock(moment.addSecs(20));
                click(list, "btnformresult");
            } else if (add) {
                typeinto(*control<QLineEdit>(list, "dbetestresults"), "p7|1:1.01");
            } else {
                press(list, mv::NavigatorButton::Edit);
                typeinto(*control<QLineEdit>(list, "dbeplace"), "Brest");
            }
            mv::setfixedclock(moment.addSecs(50));
            dateshown = control<QLineEdit>(list, "dbedate")->text();
            click(list, add ? "btninsertion" : "btnediter");
            click(list, "btnenregistrer");
            click(list, "btnfermer");
        });
        if (newtest)
            modal.then([&](QDialog &dialog) {
                auto &window = dynamic_cast<TProtoForm7 &>(dialog);
                mv::setfixedclock(moment.addSecs(30));
                QTest::mouseClick(window.btnnewtest, Qt::LeftButton);
                typemeasures(window, protocol, measures(protocol, 3, 8));
                mv::setfixedclock(moment.addSecs(40));
                QTest::mouseClick(window.btnsqlite, Qt::LeftButton);
                QTest::mouseClick(window.btnenregistrer, Qt::LeftButton);
                QTest::mouseClick(window.btnfermer, Qt::LeftButton);
            });
        Mainform->menuitem("mnutests")->trigger();
        QCOMPARE(modal.leftopen, 0);

        QSqlQuery test(scratch.admin());
        QVERIFY(test.exec(QString("SELECT CAST(date AS CHAR) FROM tests WHERE Idtest = %1").arg(id)) && test.next());
        QCOMPARE(test.value(0).toString(), moment.addSecs(written).toString("yyyy-MM-dd hh:mm:ss"));
        QVERIFY(dateshown != datetimetext(moment.addSecs(written)));
    }

    // Closed without record, Yes to the question: the window closes, the typed times are
    // not kept (the new unit stays with every time 0), and the result string comes back.
    void closedunrecorded()
    {
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(filltables(scratch, ""));
        MainWindowFixture fixture;
        ScriptedModal modal;
        QVERIFY(startconnected(fixture, modal, server, scratch.name(), "5.7"));
        QString writtenback;
        modal.then([&](QDialog &list) {
            clickrow(list, testrow);
            click(list, "btnformresult");
            writtenback = control<QLineEdit>(list, "dbetestresults")->text();
            click(list, "btnfermer");
        });
        int unit = 0;
        QString resultstring;
        modal.then([&](QDialog &dialog) {
            auto &window = dynamic_cast<TProtoForm7 &>(dialog);
            QTest::mouseClick(window.btnnewtest, Qt::LeftButton);
            unit = testinfo->gettestunit();
            typemeasures(window, protocol, measures(protocol, 3, 8));
            QTest::mouseClick(window.btnenregistrer, Qt::LeftButton);
            resultstring = currenttestresult->resultstring();
            fixture.dialogs.answer(mv::DialogButton::Yes);
            QTest::mouseClick(window.btnfermer, Qt::LeftButton);
        });
        Mainform->menuitem("mnutests")->trigger();
        QCOMPARE(modal.leftopen, 0);
        QCOMPARE(fixture.dialogs.questions, QStringList{msgtext(64)});
        QVERIFY(resultstring.startsWith("p7"));
        QCOMPARE(writtenback, resultstring);
        const QList<QVariantMap> stored = storedrows(unit);
        QCOMPARE(stored.size(), 23);
        for (const QVariantMap &row : stored)
            QCOMPARE(row.value("measured").toDouble(), 0.0);
    }
};

QTEST_MAIN(TestTestsRoad)
#include "tst_testsroad.moc"
