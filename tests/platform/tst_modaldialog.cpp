// Modal showing through the replaceable helper: the hook in tests, the modal loop
// without one.

#include "modaldialog.h"

#include <QDialog>
#include <QTimer>
#include <QtTest>

class TestModaldialog : public QObject {
    Q_OBJECT
private slots:
    // Clearing the hook after each test leaves later tests on the real modal loop.
    void cleanup() { mv::setmodalhook({}); }

    // With a hook set, showmodal returns the hook's result, passes the same dialog, and never
    // shows it.
    void hook()
    {
        QDialog dialog;
        QDialog *seen = nullptr;
        mv::setmodalhook([&](QDialog &d) {
            seen = &d;
            return 42;
        });
        QCOMPARE(mv::showmodal(dialog), 42);
        QCOMPARE(seen, &dialog);
        QVERIFY(!dialog.isVisible());
    }

    // Setting a hook and then clearing it must bring back the modal loop; the zero timer runs
    // inside it, checks the dialog is modal and visible, and done(7) makes showmodal return 7.
    void modalloop()
    {
        mv::setmodalhook([](QDialog &) { return 42; });
        mv::setmodalhook({});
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

QTEST_MAIN(TestModaldialog)
#include "tst_modaldialog.moc"
