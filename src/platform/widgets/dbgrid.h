#pragma once
// The grid of a record window: a table view that tells when the user has moved in it,
// once the move is over: a click on a row, Tab or an arrow key (the gestures that take a
// window's command away, even where the cursor stays on its row), or any other key that
// moved the cursor to another row.

#include <QTableView>

namespace mv {

class DbGrid final : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;

signals:
    void usermoved();

protected:
    // Tab reaches the view here, not in keyPressEvent.
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int pressedrow = -1;
};

} // namespace mv
