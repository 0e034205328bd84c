#include "about.h"

#include "eventguard.h"
#include "msgcatalog.h"
#include "namedwidgets.h"
#include "widgetcolours.h"
#include "windowplacement.h"

#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace {

constexpr int boxwidth = 937;
constexpr int boxheight = 319;
constexpr quint32 greyfill = 0x808080;
// Black lines on the pale picture; without it, yellow lines on black.
constexpr quint32 picturetext = 0x000000;
constexpr quint32 plainfill = 0x000000;
constexpr quint32 plaintext = 0x00FFFF;

QStringList credits()
{
    return {
        QStringLiteral("MIREVOLANTA 1.636a (151019)"),
        QStringLiteral("Written by the Mirevolanta project"),
        QStringLiteral("Letters: Mirevolanta project, through https://www.example.org/mirevolanta/contact"),
        QStringLiteral("E-mail: mirevolanta@example.org"),
        QStringLiteral("Web: https://www.example.org/mirevolanta"),
        QStringLiteral("This program is provided as is, without warranty of any kind,"),
        QStringLiteral("express or implied, including fitness for a particular purpose."),
        QStringLiteral("Check your measurements before you rely on them: you use it at your own risk."),
    };
}

// Asked for by family; fontconfig puts in the nearest font it has.
QFont creditfont(bool title)
{
    QFont font(QStringLiteral("lucida"));
    font.setPixelSize(12);
    font.setBold(title);
    return font;
}

} // namespace

TAboutForm::TAboutForm(QWidget *owner, const QString &picture)
    : QDialog(owner), picturesource(picture)
{
    setObjectName(QStringLiteral("aboutform"));
    setFixedSize(boxwidth, boxheight);
    btnfermer = namedbutton(*this, "btnfermer");
    btnfermer->setGeometry(boxwidth - 100, boxheight - 40, 90, 30);
    Timer1 = named<QTimer>(*this, "Timer1");
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, [this] { mv::guarded([this] { timertic(); }); });
    connect(btnfermer, &QPushButton::clicked, this, [this] { mv::guarded([this] { btnfermerClick(); }); });
}

void TAboutForm::initform()
{
    aboutscroll = 30;
    Q_INIT_RESOURCE(mainpictures);
    // A picture that cannot be loaded leaves the image null: the box draws without it.
    aboutpicture.load(picturesource);
    creditlines = credits();
}

void TAboutForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        mv::guarded([this] { formshow(); });
}

void TAboutForm::formshow()
{
    initform();
    btnfermer->setText(msgtext(10));
    setWindowTitle(msgtext(50) + QStringLiteral(" Mirevolanta"));
    centerform(*this);
    Timer1->start();
}

// Only asks for a repaint: processing events here would re-enter the modal loop.
void TAboutForm::timertic()
{
    const QRect previous = band();
    ++aboutscroll;
    // The last line has left the top.
    if (aboutscroll >= height() + 160 + 43.75) {
        aboutscroll = 0;
        greyfilled = true;
        update();
        return;
    }
    update(previous.united(band()));
}

void TAboutForm::btnfermerClick() { close(); }

void TAboutForm::done(int result)
{
    formclose();
    QDialog::done(result);
}

void TAboutForm::formclose()
{
    Timer1->stop();
    aboutpicture = QImage();
}

QRect TAboutForm::band() const
{
    const int top = height() - aboutscroll + 30;
    return QRect(QPoint(2, top), QPoint(width() - 1, top + 174));
}

QRect TAboutForm::creditrect(int line) const
{
    const int top = height() + 20 * line - aboutscroll + 35;
    return QRect(QPoint(2, top), QPoint(width() - 1, top + 24));
}

// Where the lines have passed in this cycle the background shows, above them the box
// is as it was: its own colour in the first cycle, grey after.
void TAboutForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), greyfilled ? mv::bgrcolour(greyfill) : palette().color(QPalette::Window));
    const QRect passed = QRect(QPoint(2, band().top()), QPoint(width() - 1, height() - 1)).intersected(rect());
    if (aboutpicture.isNull())
        painter.fillRect(passed, mv::bgrcolour(plainfill));
    else
        painter.drawImage(passed, aboutpicture, passed);
    painter.setPen(mv::bgrcolour(aboutpicture.isNull() ? plaintext : picturetext));
    for (int line = int(creditlines.size()) - 1; line >= 0; --line) {
        painter.setFont(creditfont(line == 0));
        painter.drawText(creditrect(line).adjusted(10, 10, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         creditlines[line]);
    }
}
