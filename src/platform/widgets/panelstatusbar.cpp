#include "panelstatusbar.h"

#include <QLabel>

namespace mv {

// The panels sit side by side at their own widths; they never make the window wider.
PanelStatusBar::PanelStatusBar(const QList<int> &widths, QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    auto *strip = new QWidget(this);
    strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    for (int width : widths) {
        auto *panel = new QLabel(strip);
        panel->setObjectName(QStringLiteral("panel%1").arg(panels.size()));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->resize(width, panel->sizeHint().height());
        panels << panel;
    }
    strip->setFixedHeight(panels.isEmpty() ? 0 : panels.first()->height());
    addWidget(strip, 1);
    placepanels();
}

QString PanelStatusBar::paneltext(int panel) const { return panels.at(panel)->text(); }

// A text longer than its panel is cut there; its tooltip shows it whole.
void PanelStatusBar::setpaneltext(int panel, const QString &text)
{
    panels.at(panel)->setText(text);
    panels.at(panel)->setToolTip(text);
}

int PanelStatusBar::panelwidth(int panel) const { return panels.at(panel)->width(); }

void PanelStatusBar::setpanelwidth(int panel, int width)
{
    panels.at(panel)->resize(width, panels.at(panel)->height());
    placepanels();
}

void PanelStatusBar::placepanels()
{
    int left = 0;
    for (QLabel *panel : panels) {
        panel->move(left, 0);
        left += panel->width();
    }
}

} // namespace mv
