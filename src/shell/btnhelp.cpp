/*
 * Shows a help text, read-only, in a memo above a close button. The owner sets helptext before
 * showing the window. Each non-spontaneous show places the window and loads the text with its line
 * breaks made plain. Closing marks the window to delete itself.
 */
#include "btnhelp.h"

#include "eventguard.h"
#include "namedwidgets.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

QString plainlines(const QString &text)
{
    QString lines = text;
    // Pairs are folded before lone CRs so that each pair gives one break, not two: "a\r\nb"
    // becomes "a\nb", and only then would a remaining "\r" become "\n".
    lines.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

Tbtnhelpfrm::Tbtnhelpfrm(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("btnhelpfrm"));
    setWindowTitle(QStringLiteral("aide en ligne"));
    resize(520, 220);
    RichMemo1 = named<QTextEdit>(*this, QStringLiteral("RichMemo1"));
    RichMemo1->setReadOnly(true);
    btnclose = namedbutton(*this, QStringLiteral("btnclose"));
    btnclose->setText(QStringLiteral("fermer"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(RichMemo1);
    layout->addWidget(btnclose, 0, Qt::AlignRight);
    mv::bindguarded(btnclose, &QPushButton::clicked, this, &Tbtnhelpfrm::btncloseClick);
}

void Tbtnhelpfrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        mv::guarded([this] { FormShow(); });
}

// Centred across the screen, 10 pixels from its top; never left of its edge.
void Tbtnhelpfrm::FormShow()
{
    const int screenwidth = QGuiApplication::primaryScreen()->geometry().width();
    // On a screen narrower than the window the half difference is negative, e.g. (400 - 520) / 2 =
    // -60, and max puts the window at 0 instead.
    move(std::max(0, (screenwidth - width()) / 2), 10);
    RichMemo1->setPlainText(plainlines(helptext));
}

void Tbtnhelpfrm::btncloseClick() { close(); }

void Tbtnhelpfrm::done(int result)
{
    FormClose();
    QDialog::done(result);
}

// WA_DeleteOnClose is set while done runs, before QDialog::done closes the window, so that close
// frees the dialog; the owner's pointer is not to be used once it has closed.
void Tbtnhelpfrm::FormClose() { setAttribute(Qt::WA_DeleteOnClose); }
