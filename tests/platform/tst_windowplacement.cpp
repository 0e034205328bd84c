// Windows placed on the primary screen by the placement rules.

#include "utilities.h"
#include "windowplacement.h"

#include <QScreen>
#include <QWidget>
#include <QtTest>

class TestWindowplacement : public QObject {
    Q_OBJECT
private slots:
    // Both rows use the same size, so the only thing that differs between them is which placement
    // rule runs.
    void place_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("extended");
        QTest::newRow("standard") << QSize(300, 200) << false;
        QTest::newRow("extended") << QSize(300, 200) << true;
    }
    void place()
    {
        QFETCH(QSize, size);
        QFETCH(bool, extended);
        QWidget form;
        form.resize(size);
        // The form is moved by the rule itself, while the position it must reach is worked out
        // separately from the screen size by the matching position function.
        extended ? centerform2(form) : centerform(form);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const QPoint expected = extended ? centerform2position(screen, size)
                                         : centerformposition(screen, size);
        QCOMPARE(form.pos(), expected);
        // The form must not stay at the origin, so a rule that never moves the form cannot pass
        // the comparison by luck.
        QVERIFY(form.pos() != QPoint(0, 0));
    }
};

QTEST_MAIN(TestWindowplacement)
#include "tst_windowplacement.moc"
