// The about box with its timer stopped and the ticks driven by hand: captions and
// lines at the show, where the lines and the background are at a given scroll, the
// restart with the grey fill, yellow lines without the picture, and the close.

#include "about.h"
#include "msgcatalog.h"
#include "scripteddialogs.h"

#include <QPaintEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

constexpr int H = 319;

// Shown with the timer stopped at once.
class StoppedAbout {
public:
    explicit StoppedAbout(const QString &picture = QStringLiteral(":/BITMAPC")) : box(nullptr, picture)
    {
        box.show();
        timer()->stop();
    }
    QTimer *timer() const { return box.findChild<QTimer *>(QStringLiteral("Timer1")); }
    void tick(int times)
    {
        for (int k = 0; k < times; ++k)
            box.timertic();
    }
    QImage picture() { return box.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    TAboutForm box;
};

// Line i's rectangle at the scroll, from x 2 to the right edge.
QRect creditline(int line, int scroll)
{
    const int top = H + 20 * line - scroll + 35;
    return QRect(QPoint(2, top), QPoint(936, top + 24));
}

// Pixels of the area for which counted holds.
int pixels(const QRect &area, const std::function<bool(int x, int y)> &counted)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += counted(x, y) ? 1 : 0;
    return count;
}

int pixelsof(const QImage &image, const QRect &area, QRgb colour)
{
    return pixels(area, [&](int x, int y) { return image.pixel(x, y) == colour; });
}

int differing(const QImage &image, const QImage &reference, const QRect &area)
{
    return pixels(area, [&](int x, int y) { return image.pixel(x, y) != reference.pixel(x, y); });
}

// The regions the box is painted in.
class PaintSpy final : public QObject {
public:
    explicit PaintSpy(QWidget &widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
    bool covers(const QRect &area) const { return QRegion(area).subtracted(painted).isEmpty(); }
    QRegion painted;
};

// At scroll 300 the lines fill 54 to 219; the band ends at 224, below it the lines
// have passed.
constexpr int ticksto300 = 270;
const QRect passedarea(QPoint(2, 226), QPoint(800, 318));
const QRect notreachedarea(QPoint(0, 0), QPoint(936, 40));
// From the band's top at 49 to where the first line's text starts, and left of the text
// (antialiasing may touch the column just before it).
const QRect abovetext(QPoint(2, 49), QPoint(936, 63));
const QRect lefttext(QPoint(2, 49), QPoint(10, 224));

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void init() { currentlanguage = QStringLiteral("en"); }
    // Nothing reached the guard.
    void cleanup()
    {
        QCOMPARE(dialogs.messages(), QStringList());
        dialogs.clear();
    }

    void formshow()
    {
        TAboutForm box(nullptr);
        box.show();
        const auto *timer = box.findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 10);
        QCOMPARE(box.size(), QSize(937, 319));
        QCOMPARE(box.windowTitle(), msgtext(50) + " Mirevolanta");
        QCOMPARE(box.findChild<QPushButton *>("btnfermer")->text(), msgtext(10));
        QCOMPARE(box.getaboutscroll(), 30);
        QCOMPARE(box.getcreditlines().size(), 8);
        QCOMPARE(box.getcreditlines().first(), QStringLiteral("MIREVOLANTA 1.636a (151019)"));
    }

    void linesoverthepicture()
    {
        StoppedAbout about;
        about.tick(ticksto300);
        QCOMPARE(about.box.getaboutscroll(), 300);
        const QImage shown = about.picture();
        const QImage picture = QImage(QStringLiteral(":/BITMAPC")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), QSize(937, 319));
        QVERIFY(differing(shown, picture, creditline(0, 300)) > 50);
        QCOMPARE(differing(shown, picture, passedarea), 0);
        QCOMPARE(differing(shown, picture, abovetext), 0);
        QCOMPARE(differing(shown, picture, lefttext), 0);
        const QRgb own = about.box.palette().color(QPalette::Window).rgb();
        QCOMPARE(pixelsof(shown, notreachedarea, own), notreachedarea.width() * notreachedarea.height());
    }

    // The tick asks for the band it leaves and the band it enters, not the whole box;
    // the restart asks for the whole box.
    void tickrepaintsthebands()
    {
        StoppedAbout about;
        about.tick(ticksto300 - 1);
        QCoreApplication::processEvents();
        PaintSpy spy(about.box);
        about.tick(1);
        QTRY_VERIFY(!spy.painted.isEmpty());
        QVERIFY(spy.covers(QRect(QPoint(2, 49), QPoint(936, 224))));
        QVERIFY(!spy.painted.intersects(notreachedarea));
        QVERIFY(!spy.painted.intersects(QRect(QPoint(2, 230), QPoint(800, 318))));
        about.tick(H + 203 - 300);
        spy.painted = QRegion();
        about.tick(1);
        QTRY_VERIFY(spy.covers(about.box.rect()));
    }

    void restartsgrey()
    {
        StoppedAbout about;
        about.tick(492);
        QCOMPARE(about.box.getaboutscroll(), H + 203);
        const QRgb grey = qRgb(0x80, 0x80, 0x80);
        const QRect box(QPoint(0, 0), QPoint(800, 270));
        QCOMPARE(pixelsof(about.picture(), box, grey), 0);
        about.tick(1);
        QCOMPARE(about.box.getaboutscroll(), 0);
        QCOMPARE(pixelsof(about.picture(), box, grey), box.width() * box.height());
        about.tick(1);
        QCOMPARE(about.box.getaboutscroll(), 1);
    }

    void withoutpictureyellowonblack()
    {
        StoppedAbout about(QStringLiteral(":/no-such-picture"));
        about.tick(ticksto300);
        const QImage shown = about.picture();
        const int yellow = pixels(creditline(0, 300), [&](int x, int y) {
            const QColor colour(shown.pixel(x, y));
            return colour.red() > 200 && colour.green() > 200 && colour.blue() < 80;
        });
        QVERIFY(yellow > 30);
        QCOMPARE(pixelsof(shown, passedarea, qRgb(0, 0, 0)), passedarea.width() * passedarea.height());
    }

    void closestopsthetimer()
    {
        StoppedAbout about;
        about.timer()->start();
        QTest::mouseClick(about.box.findChild<QPushButton *>("btnfermer"), Qt::LeftButton);
        QVERIFY(!about.box.isVisible());
        QVERIFY(!about.timer()->isActive());
    }

private:
    ScriptedDialogs dialogs;
};

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
