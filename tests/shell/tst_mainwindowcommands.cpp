// Main window commands that open a window: the window is shown modally (on a fresh
// test record where it needs one) and freed after.

#include "clock.h"
#include "connect.h"
#include "mainform.h"
#include "mainstate.h"
#include "maintestrecords.h"
#include "mainwindowfixture.h"
#include "scriptedmodal.h"
#include "stdtestform.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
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

    // The window is the program's connectionform while it is shown, freed after.
    void connectionparameters()
    {
        MainWindowFixture fixture;
        fixture.start();
        QPointer<QDialog> shown;
        bool current = false;
        bool open = false;
        ScriptedModal modal;
        modal.then([&](QDialog &dialog) {
            shown = &dialog;
            current = connectionform == qobject_cast<Tconnectionform *>(&dialog);
            open = connectionformopen;
            dialog.findChild<QPushButton *>("btnclose")->click();
        });
        Mainform->menuitem("mnuconnectionparams")->trigger();
        QCOMPARE(modal.shown, 1);
        QCOMPARE(modal.leftopen, 0);
        QVERIFY(current && open);
        QVERIFY(shown.isNull());
        QVERIFY(connectionform == nullptr);
        QVERIFY(!connectionformopen);
        QVERIFY(connformshown);
    }
};

QTEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindowcommands.moc"
