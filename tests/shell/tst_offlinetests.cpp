// The offline road as a user without MySQL drives it: the main window started in a
// run folder as tools/run prepares it, Offline tests > Offline tests Form, a protocol
// window opened from the form, a new test unit measured, recorded into the local store
// and reported as a PDF, every window closed again. Each modal window gets one
// scripted step, in the order the windows open.

#include "acceptableband.h"
#include "clock.h"
#include "mainform.h"
#include "mainprotocols.h"
#include "mainsettings.h"
#include "maintestrecords.h"
#include "mainwindowfixture.h"
#include "measuredunits.h"
#include "numbers.h"
#include "protocolformfixture.h"
#include "reportfixture.h"
#include "reportpreview.h"
#include "resultchart.h"
#include "scriptedmodal.h"
#include "stdtestform.h"
#include "testsformresult.h"
#include "temporaryhome.h"
#include "utilities.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QToolButton>
#include <QtTest>

namespace {

const QDateTime moment(QDate(2026, 3, 7), QTime(14, 5, 9, 250));
const QString place = QStringLiteral("Lyon");
const QString owner = QStringLiteral("M. Roche");
// The first entries of the shipped catalogue files, which the form selects.
const QString camera = QStringLiteral("Rangefinder 35 mm - body 5530");
const QString tester = QStringLiteral("Anne Duval");

// A choice as the user makes it in the list.
void choose(QComboBox &combo, int row)
{
    combo.setCurrentIndex(row);
    emit combo.activated(row);
}

// The user can only click what is enabled.
void click(QAbstractButton *button)
{
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

template <class Widget> Widget *control(QWidget &window, const char *name)
{
    auto *widget = window.findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

QStringList shownmeasures(QWidget &window, int protocol)
{
    QStringList shown;
    for (int row = 0; row < int(protocoltable(protocol)->rows.size()); ++row)
        shown << resultedit(window, protocol, row)->text();
    return shown;
}

QStringList typedtexts(const QList<Measure> &rows)
{
    QStringList texts;
    for (const Measure &row : rows)
        texts << row.typed;
    return texts;
}

// The run folder as tools/run prepares it, the program started in it, charts on
// through the settings menu; Documents in a home of the test's own.
class OfflineRoad {
public:
    OfflineRoad()
    {
        mv::setfixedclock(moment);
        if (!fixture.placeshippedfiles())
            qFatal("the shipped files are not all copied");
        fixture.start();
        Mainform->menuitem(QStringLiteral("mnucharting"))->trigger();
    }
    ~OfflineRoad() { mv::clearfixedclock(); }

    void openofflineform() { Mainform->menuitem(QStringLiteral("mnustdtestform"))->trigger(); }
    // The only window left is the main window.
    bool backtomainwindow() const
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget != Mainform)
                return false;
        return Mainform->isVisible();
    }

    TemporaryHome home{QDir::tempPath() + "/offlinehome-XXXXXX"};
    MainWindowFixture fixture;
    ScriptedModal modal;
};

// The offline tests form: place and owner typed, the protocol row chosen; once the
// form's clock has given the date the results button opens the protocol window
// (openings times); then the form is closed. resultsback: edtestresults after each.
ScriptedModal::Step offlineform(int protocolrow, int openings, QStringList &resultsback)
{
    return [=, &resultsback](QDialog &dialog) {
        auto *form = qobject_cast<Tstdtestfrm *>(&dialog);
        QVERIFY(form);
        QTest::keyClicks(control<QLineEdit>(*form, "edplace"), place);
        QTest::keyClicks(control<QLineEdit>(*form, "edtowner"), owner);
        auto *results = control<QPushButton>(*form, "btnformresult");
        QVERIFY(!results->isEnabled());  // no date before the first tick
        QTRY_VERIFY_WITH_TIMEOUT(results->isEnabled(), 5000);
        for (int opening = 0; opening < openings; ++opening) {
            // A later opening: protocol 1.
            choose(*control<QComboBox>(*form, "cbprotocols"), opening == 0 ? protocolrow : 0);
            click(results);
            resultsback << control<QLineEdit>(*form, "edtestresults")->text();
        }
        click(control<QPushButton>(*form, "btnfermer"));
    };
}

// What a recording window showed the user.
struct Recorded {
    QStringList listedatopening;  // cbtestunits
    int unitatopening = -1;       // of testinfo
    int unit = 0;                 // made by the new test
    bool resultstringoffered = false;
    QStringList messages;
};

// A new unit in a window opened without result string, every speed typed, recorded.
Recorded measureandrecord(TForminterface &window, int protocol, const QList<Measure> &rows,
                          ScriptedDialogs &dialogs)
{
    Recorded recorded;
    recorded.listedatopening = entries(*window.cbtestunits);
    recorded.unitatopening = testinfo->gettestunit();
    click(window.btnnewtest);
    recorded.unit = testinfo->gettestunit();
    typemeasures(window, protocol, rows);
    recorded.resultstringoffered = window.btnenregistrer->isEnabled();
    click(window.btnsqlite);
    recorded.messages = dialogs.messages();
    return recorded;
}

// The opening made no unit; the new test did, and its recording was reported.
void verifyrecorded(const Recorded &recorded, const QString &message)
{
    QCOMPARE(recorded.listedatopening, QStringList());
    QCOMPARE(recorded.unitatopening, 0);
    QVERIFY(recorded.unit > 0);
    // The result string is the tests list's: never offered from the offline form.
    QVERIFY(!recorded.resultstringoffered);
    QCOMPARE(recorded.messages, QStringList{message});
}

// The rows stored for the measures: the protocol, the form's test, each value and code.
void verifystored(int unit, int storedprotocol, const QList<Measure> &rows)
{
    const QList<QVariantMap> stored = storedrows(unit);
    QCOMPARE(stored.size(), rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        const QVariantMap &s = stored[row];
        QCOMPARE(s.value("protocole").toInt(), storedprotocol);
        QCOMPARE(s.value("camera").toString(), camera);
        QCOMPARE(s.value("testeur").toString(), tester);
        QCOMPARE(s.value("location").toString(), place);
        QCOMPARE(s.value("usernominal").toString().trimmed(), rows[row].caption);
        QCOMPARE(mv::generaltext(s.value("measured").toDouble(), 15), rows[row].typed);
        QCOMPARE(s.value("inrange").toString(), rows[row].verdict);
    }
}

ScriptedModal::Step acceptchart()
{
    return [](QDialog &dialog) {
        QVERIFY(qobject_cast<Tresultchartform *>(&dialog));
        click(control<QPushButton>(dialog, "btnok"));
    };
}

// The preview: saved as PDF, then closed.
ScriptedModal::Step savepreview()
{
    return [](QDialog &dialog) {
        QVERIFY(qobject_cast<mv::ReportPreview *>(&dialog));
        click(control<QToolButton>(dialog, "btnsave"));
        click(control<QToolButton>(dialog, "btnclose"));
    };
}

// The save dialog: the file it offers taken as it is.
ScriptedModal::Step takeofferedfile(QString &offered)
{
    return [&offered](QDialog &dialog) {
        auto *save = qobject_cast<QFileDialog *>(&dialog);
        QVERIFY(save);
        offered = save->selectedFiles().value(0);
        QMetaObject::invokeMethod(save, "accept");  // its Save button
    };
}

} // namespace

class TestOfflinetests : public QObject {
    Q_OBJECT
private slots:
    // Protocol 3 measured, recorded and reported with its chart.
    void protocol3()
    {
        OfflineRoad road;
        QCOMPARE(reporttemplate, "mirevolanta_report_wgr.lrf");
        const QList<Measure> rows = measures(3, 1, 4);
        QStringList resultsback;
        Recorded recorded;
        QString offered;
        road.modal.then(offlineform(2, 1, resultsback));
        road.modal.then([&](QDialog &dialog) {
            auto &window = dynamic_cast<TProtoForm3 &>(dialog);
            recorded = measureandrecord(window, 3, rows, road.fixture.dialogs);
            click(window.btnreport);
            click(window.btnfermer);
        });
        road.modal.then(acceptchart());
        road.modal.then(savepreview());
        road.modal.then(takeofferedfile(offered));
        road.openofflineform();

        QCOMPARE(road.modal.shown, 5);
        QCOMPARE(road.modal.leftopen, 0);
        verifyrecorded(recorded, "records updated  : 11/11");
        QCOMPARE(road.fixture.dialogs.messages(),
                 (QStringList{"records updated  : 11/11", "nombre de records  : 11"}));
        verifystored(recorded.unit, 3, rows);

        const QString pdf = road.home.documents() + "/reports/" + camera + "-" + mstimestamp(moment) + ".pdf";
        QCOMPARE(offered, pdf);
        QVERIFY(QFileInfo::exists(pdf));
        const QString text = runtool("pdftotext", {"-layout", pdf, "-"});
        QVERIFY2(text.contains(camera), qPrintable(text));
        QVERIFY(text.contains(tester));
        QVERIFY(text.contains(owner));
        for (const Measure &row : rows)
            QVERIFY2(text.contains(QRegularExpression("(^|\\s)" + QRegularExpression::escape(row.caption) + "\\s")),
                     qPrintable(row.caption));
        QVERIFY2(text.contains(QStringLiteral("Score: %1 of 11").arg(inrangecount(rows))), qPrintable(text));
        const QStringList images = runtool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
        QCOMPARE(images.size(), 1);
        QVERIFY2(images.first().contains(QRegularExpression("^\\s*1\\s+0\\s+image\\s+1000\\s+400\\s")),
                 qPrintable(images.first()));

        // The offline form never builds a result string: an empty one came back.
        QCOMPARE(resultsback, QStringList{QString()});
        QVERIFY(road.backtomainwindow());
        QVERIFY(testinfo == nullptr);
        QVERIFY(!currenttestresult);
    }

    // The default protocol measures in protocol 1's window and stores protocol 1: a
    // later opening of protocol 1 lists the unit and shows its values.
    void defaultprotocol()
    {
        OfflineRoad road;
        const QList<Measure> rows = measures(1, 3, 8);
        QStringList resultsback;
        Recorded recorded;
        QStringList listed;
        QStringList shown;
        road.modal.then(offlineform(10, 2, resultsback));
        road.modal.then([&](QDialog &dialog) {
            auto &window = dynamic_cast<TProtoForm1 &>(dialog);
            QCOMPARE(protocolnumber, 11);
            recorded = measureandrecord(window, 1, rows, road.fixture.dialogs);
            click(window.btnfermer);
        });
        road.modal.then([&](QDialog &dialog) {
            auto &window = dynamic_cast<TProtoForm1 &>(dialog);
            QCOMPARE(protocolnumber, 1);
            listed = entries(*window.cbtestunits);
            choose(*window.cbtestunits, window.cbtestunits->findText(QString::number(recorded.unit)));
            shown = shownmeasures(window, 1);
            click(window.btnfermer);
        });
        road.openofflineform();

        QCOMPARE(road.modal.shown, 3);
        QCOMPARE(road.modal.leftopen, 0);
        verifyrecorded(recorded, "records updated  : 10/10");
        verifystored(recorded.unit, 1, rows);
        QCOMPARE(listed, QStringList{QString::number(recorded.unit)});
        QCOMPARE(shown, typedtexts(rows));
        QCOMPARE(road.fixture.dialogs.messages(), QStringList{"records updated  : 10/10"});
        QCOMPARE(road.fixture.dialogs.questions, QStringList());
        QVERIFY(road.backtomainwindow());
        QVERIFY(testinfo == nullptr);
    }
};

QTEST_MAIN(TestOfflinetests)
#include "tst_offlinetests.moc"
