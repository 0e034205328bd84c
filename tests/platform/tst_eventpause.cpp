// The pauses of long runs: timers and queued calls run during them, user input waits
// for the next processing that admits it; instant pauses only run what is pending.

#include "eventpause.h"
#include "queueduserinput.h"

#include <QAction>
#include <QMainWindow>
#include <QTimer>
#include <QtTest>

namespace {

// A window whose shortcut F9 counts its presses.
struct ShortcutWindow {
    ShortcutWindow()
    {
        auto *action = new QAction(&window);
        action->setShortcut(Qt::Key_F9);
        action->setShortcutContext(Qt::ApplicationShortcut);
        window.addAction(action);
        QObject::connect(action, &QAction::triggered, [this] { ++pressed; });
        window.show();
        QCoreApplication::processEvents();
    }
    QMainWindow window;
    int pressed = 0;
};

} // namespace

class TestEventpause : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { mv::setinstantpauses(false); }

    void pausesholdinputback_data()
    {
        QTest::addColumn<bool>("instant");
        QTest::newRow("real pause") << false;
        QTest::newRow("instant pause") << true;
    }
    void pausesholdinputback()
    {
        QFETCH(bool, instant);
        mv::setinstantpauses(instant);
        ShortcutWindow shortcut;
        int timed = 0;
        int queued = 0;
        QTimer::singleShot(0, [&] { ++timed; });
        QMetaObject::invokeMethod(&shortcut.window, [&] { ++queued; }, Qt::QueuedConnection);
        queuekeyclick(*shortcut.window.windowHandle(), Qt::Key_F9);
        mv::pause(30);
        QCOMPARE(timed, 1);
        QCOMPARE(queued, 1);
        QCOMPARE(shortcut.pressed, 0);
        mv::processpending();
        QCOMPARE(shortcut.pressed, 0);
        QCoreApplication::processEvents();
        QCOMPARE(shortcut.pressed, 1);
    }

    // A real pause keeps running events until its time is over.
    void realpauselasts()
    {
        int ticks = 0;
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start();
        mv::pause(30);
        QVERIFY2(ticks > 1, qPrintable(QString::number(ticks)));
    }
};

QTEST_MAIN(TestEventpause)
#include "tst_eventpause.moc"
