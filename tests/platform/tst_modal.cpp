// Modal showing through the replaceable runner: the runner in tests, the modal loop
// without one.

#include "modal.h"

#include <QDialog>
#include <QTimer>
#include <QtTest>

class TestModal : public QObject {
    Q_OBJECT
private slots:
    // Clearing the runner after each test leaves later tests on the real modal loop.
    void cleanup() { mv::setmodalrunner({}); }

    // With a runner set, showmodal returns the runner's result, passes the very same dialog, and
    // never shows it.
    void runner()
    {
        QDialog dialog;
        QDialog *seen = nullptr;
        mv::setmodalrunner([&](QDialog &d) {
            seen = &d;
            return 42;
        });
        QCOMPARE(mv::showmodal(dialog), 42);
        QCOMPARE(seen, &dialog);
        QVERIFY(!dialog.isVisible());
    }

    // Setting a runner and then clearing it must bring back the modal loop; the zero timer fires
    // inside that loop, sees the dialog modal and visible, and done(7) ends the loop with 7.
    void modalloop()
    {
        mv::setmodalrunner([](QDialog &) { return 42; });
        mv::setmodalrunner({});
        QDialog dialog;
        bool modal = false;
        QTimer::singleShot(0, &dialog, [&] {
            modal = dialog.isModal() && dialog.isVisible();
            dialog.done(7);
        });
        QCOMPARE(mv::showmodal(dialog), 7);
        QVERIFY(modal);
    }
};

QTEST_MAIN(TestModal)
#include "tst_modal.moc"
