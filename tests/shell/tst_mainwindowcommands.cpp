// Main window commands that open a window: each is shown modally once and freed
// after; the offline tests form on a fresh test record, freed after it too.

#include "about.h"
#include "clock.h"
#include "colorsform.h"
#include "mainform.h"
#include "maintestrecords.h"
#include "mainwindowfixture.h"
#include "scriptedmodal.h"
#include "stdtestform.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

class TestMainWindowCommands : public QObject {
    Q_OBJECT
private slots:
    void init() { mv::setfixedclock(QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9))); }
    void cleanup() { mv::clearfixedclock(); }

    void offlinetestsform()
    {
        MainWindowFixture fixture;
        QVERIFY(fixture.placeshippedfiles());
        fixture.start();
        QPointer<QDialog> shown;
        QDateTime recorddate;
        int cameras = 0;
        ScriptedModal modal;
        modal.then([&](QDialog &dialog) {
            shown = &dialog;
            recorddate = testinfo ? testinfo->getthedate() : QDateTime();
            if (auto *form = qobject_cast<Tstdtestfrm *>(&dialog))
                cameras = form->findChild<QComboBox *>("cbcameras")->count();
            dialog.reject();
        });
        Mainform->menuitem("mnustdtestform")->trigger();
        QCOMPARE(modal.shown, 1);
        QCOMPARE(recorddate, mv::now());
        QVERIFY(cameras > 0);
        QVERIFY(shown.isNull());
        QVERIFY(testinfo == nullptr);
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    void colours_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("kind");
        QTest::newRow("in range") << "mnucolinrange" << 0;
        QTest::newRow("alert") << "mnucolalert" << 1;
        QTest::newRow("problem") << "mnucolproblem" << 2;
    }

    void colours()
    {
        QFETCH(QString, item);
        QFETCH(int, kind);
        MainWindowFixture fixture;
        fixture.start();
        QPointer<QDialog> shown;
        int shownkind = -1;
        bool instance = false;
        ScriptedModal modal;
        modal.then([&](QDialog &dialog) {
            shown = &dialog;
            instance = Colorform == &dialog && dialog.parent() == Mainform;
            if (auto *form = qobject_cast<TColorform *>(&dialog))
                shownkind = form->getkind();
            dialog.reject();
        });
        Mainform->menuitem(item)->trigger();
        QCOMPARE(modal.shown, 1);
        QCOMPARE(shownkind, kind);
        QVERIFY(instance);
        QVERIFY(shown.isNull());
        QVERIFY(Colorform == nullptr);
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }

    void about()
    {
        MainWindowFixture fixture;
        fixture.start();
        QPointer<QDialog> shown;
        bool scrolling = false;
        bool instance = false;
        ScriptedModal modal;
        modal.then([&](QDialog &dialog) {
            shown = &dialog;
            instance = aboutform == &dialog && dialog.parent() == Mainform;
            if (auto *box = qobject_cast<TAboutForm *>(&dialog))
                scrolling = box->findChild<QTimer *>("Timer1")->isActive();
            dialog.reject();
        });
        Mainform->menuitem("mnuabout")->trigger();
        QCOMPARE(modal.shown, 1);
        QVERIFY(scrolling);
        QVERIFY(instance);
        QVERIFY(shown.isNull());
        QVERIFY(aboutform == nullptr);
        QCOMPARE(fixture.dialogs.messages(), QStringList());
    }
};

QTEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindowcommands.moc"
