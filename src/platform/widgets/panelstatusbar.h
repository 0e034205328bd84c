#pragma once
// A status bar of a fixed number of text panels, each of its own width, left to right.
// The panels are labels named "panel0", "panel1", ...; each shows its whole text as its
// tooltip.

#include <QList>
#include <QStatusBar>

class QLabel;

namespace mv {

class PanelStatusBar final : public QStatusBar {
public:
    PanelStatusBar(const QList<int> &widths, QWidget *parent = nullptr);

    int panelcount() const { return int(panels.size()); }
    QString paneltext(int panel) const;
    void setpaneltext(int panel, const QString &text);
    int panelwidth(int panel) const;
    void setpanelwidth(int panel, int width);

private:
    void placepanels();

    QList<QLabel *> panels;
};

} // namespace mv
