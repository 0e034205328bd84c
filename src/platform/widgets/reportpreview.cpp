/*
 * Shows a PreparedReport the dialog owns, one page at a time. Toolbar buttons and their shortcuts
 * call showpage, zoomin, zoomout, print and savepdf. Page and zoom changes store a clamped page
 * index or zoom step and call render. render hands ReportPageView the page and a resolution and
 * updates both labels. Printing and saving pass the same prepared pages to paintreport and
 * writereportpdf.
 */
#include "reportpreview.h"

#include "dialogs.h"
#include "modal.h"
#include "reportpageview.h"
#include "reportpainter.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace mv {
namespace {

constexpr std::array zoompercents{25, 50, 75, 100, 125, 150, 200, 300, 400};
// The index of 100 in zoompercents.
constexpr int hundredpercent = 3;
// The resolution at 100 %; render scales it by the zoom.
constexpr int screendotsperinch = 96;

} // namespace

// pageview is built after report, which is declared first, so it gets the moved-in pages.
ReportPreview::ReportPreview(PreparedReport prepared, QString defaultfile, QWidget *parent)
    : QDialog(parent), report(std::move(prepared)), defaultfile(std::move(defaultfile)),
      zoomstep(hundredpercent), pageview(new ReportPageView(report)), pagelabel(new QLabel),
      zoomlabel(new QLabel)
{
    setObjectName(QStringLiteral("reportpreview"));
    setWindowTitle(tr("Report preview"));
    pagelabel->setObjectName(QStringLiteral("lblpage"));
    zoomlabel->setObjectName(QStringLiteral("lblzoom"));
    auto *area = new QScrollArea;
    area->setObjectName(QStringLiteral("pagearea"));
    area->setAlignment(Qt::AlignCenter);
    area->setWidget(pageview);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buildtoolbar());
    layout->addWidget(area);
    resize(900, 1000);
    // Starts at page 0 and 100 %.
    render();
}

QHBoxLayout *ReportPreview::buildtoolbar()
{
    auto *bar = new QHBoxLayout;
    bar->addWidget(addbutton("btnfirst", "|<", Qt::Key_Home, [this] { showpage(0); }));
    // showpage clamps, so "previous" on the first page and "next" on the last leave the page as it
    // is.
    bar->addWidget(addbutton("btnprevious", "<", Qt::Key_PageUp, [this] { showpage(page - 1); }));
    bar->addWidget(pagelabel);
    bar->addWidget(addbutton("btnnext", ">", Qt::Key_PageDown, [this] { showpage(page + 1); }));
    bar->addWidget(addbutton("btnlast", ">|", Qt::Key_End, [this] { showpage(int(report.pages.size()) - 1); }));
    bar->addWidget(addbutton("btnzoomout", "-", Qt::Key_Minus, [this] { zoomout(); }));
    bar->addWidget(zoomlabel);
    bar->addWidget(addbutton("btnzoomin", "+", Qt::Key_Plus, [this] { zoomin(); }));
    bar->addStretch();
    bar->addWidget(addbutton("btnprint", tr("Print..."), QKeySequence::Print, [this] { print(); }));
    bar->addWidget(addbutton("btnsave", tr("Save as PDF..."), QKeySequence::Save, [this] { savepdf(); }));
    bar->addWidget(addbutton("btnclose", tr("Close"), Qt::Key_Escape, [this] { reject(); }));
    return bar;
}

QToolButton *ReportPreview::addbutton(const char *name, const QString &text, const QKeySequence &key,
                                      const std::function<void()> &action)
{
    auto *button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setShortcut(key);
    button->setAutoRaise(true);
    // With this as context, the connection goes when the dialog is destroyed.
    connect(button, &QToolButton::clicked, this, action);
    return button;
}

int ReportPreview::zoompercent() const { return zoompercents[size_t(zoomstep)]; }

void ReportPreview::showpage(int index)
{
    // With no pages, last is 0, so std::clamp still gets a range whose low end is not above its
    // high end, and page becomes 0.
    const int last = std::max(0, int(report.pages.size()) - 1);
    page = std::clamp(index, 0, last);
    render();
}

void ReportPreview::zoomin() { setzoomstep(zoomstep + 1); }
void ReportPreview::zoomout() { setzoomstep(zoomstep - 1); }

void ReportPreview::setzoomstep(int step)
{
    zoomstep = std::clamp(step, 0, int(zoompercents.size()) - 1);
    render();
}

void ReportPreview::render()
{
    // E.g. at 150 %, 96 × 150 / 100 = 144 dots per inch.
    const int dotsperinch = screendotsperinch * zoompercent() / 100;
    pageview->showpage(page, dotsperinch);
    pagelabel->setText(QStringLiteral("%1 / %2").arg(page + 1).arg(report.pages.size()));
    zoomlabel->setText(QStringLiteral("%1 %").arg(zoompercent()));
}

void ReportPreview::print()
{
    QPrinter printer(QPrinter::HighResolution);
    // Full page puts the coordinates' origin at the paper's edge, not at the printable area; the
    // paper takes the report's size in millimetres.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(report.pagesize, QPageSize::Millimeter));
    QPrintDialog dialog(&printer, this);
    // No page range, because paintreport paints every page.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (showmodal(dialog) != QDialog::Accepted)
        return;
    if (!paintreport(printer, report))
        showmessage(tr("The report could not be printed."), MessageKind::Error);
}

void ReportPreview::savepdf()
{
    QFileDialog dialog(this, tr("Save the report as PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PDF files (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The dialog takes a folder only when it exists; the name is offered anyway.
    const QFileInfo proposed(defaultfile);
    if (proposed.absoluteDir().exists())
        dialog.setDirectory(proposed.absolutePath());
    if (!defaultfile.isEmpty())
        dialog.selectFile(proposed.fileName());
    // Cancelling, or accepting with no file chosen, writes nothing.
    if (showmodal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (!writereportpdf(report, path))
        showmessage(tr("The file \"%1\" could not be written.").arg(path), MessageKind::Error);
}

} // namespace mv
