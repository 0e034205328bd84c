#pragma once
// A row of buttons on a data source: First, Prior, Next, Last, Insert, Delete, Edit and
// Refresh (children "first" ... "refresh"), each shown or hidden by the window; Refresh
// starts hidden. A press goes first to the window's before-action hook, which may
// cancel it; otherwise the navigator acts, then reports the press with clicked().
//
// Its own actions are the four cursor moves and Insert (an empty row appended to the
// query). Delete, Edit and Refresh do nothing themselves: the window writes and
// reopens with statements of its own (reopening the query's last statement could run
// an insert a second time). The buttons are enabled while the query is open.

#include "dbdatasource.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QPushButton;

namespace mv {

enum class NavigatorButton { First, Prior, Next, Last, Insert, Delete, Edit, Refresh };

class DbNavigator final : public QWidget {
    Q_OBJECT
public:
    // False cancels the press: no action, no clicked().
    using BeforeAction = std::function<bool(NavigatorButton)>;

    DbNavigator(DbDataSource *source, QWidget *parent);

    void setbeforeaction(BeforeAction hook) { beforeaction = std::move(hook); }
    void setbuttonvisible(NavigatorButton button, bool visible);
    bool isbuttonvisible(NavigatorButton button) const;
    QPushButton *button(NavigatorButton button) const;

    // What a click on the button does.
    void press(NavigatorButton button);

signals:
    void clicked(mv::NavigatorButton button);

private:
    void act(NavigatorButton button);
    void followquery();

    QPointer<DbDataSource> datasource;
    std::array<QPushButton *, 8> buttons{};
    BeforeAction beforeaction;
};

} // namespace mv
