/*
 * Builds the buttons from a table in NavigatorButton order, routes each click through guarded into
 * press, and keeps every button's enabled state in step with whether the source's query is active.
 * press consults the before-action hook, lets act do the cursor moves and Insert, then emits
 * clicked; act checks the query again because press is public and can be called with a closed or
 * missing query.
 */
#include "dbnavigator.h"

#include "eventguard.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

namespace mv {
namespace {

struct ButtonLook {
    const char *name;
    const char *tip;
    QStyle::StandardPixmap icon;
};

// Index i here, slot i of buttons and NavigatorButton(i) all name the same button, so any
// reordering must change all three together.
const ButtonLook looks[] = {
    {"first", "First", QStyle::SP_MediaSkipBackward},
    {"prior", "Prior", QStyle::SP_ArrowLeft},
    {"next", "Next", QStyle::SP_ArrowRight},
    {"last", "Last", QStyle::SP_MediaSkipForward},
    {"insert", "Insert", QStyle::SP_FileDialogNewFolder},
    {"delete", "Delete", QStyle::SP_TrashIcon},
    {"edit", "Edit", QStyle::SP_FileDialogDetailedView},
    {"refresh", "Refresh", QStyle::SP_BrowserReload},
};

} // namespace

DbNavigator::DbNavigator(DbDataSource *source, QWidget *parent) : QWidget(parent), datasource(source)
{
    setObjectName(QStringLiteral("DBNavigator"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Loops over the 8 slots of buttons and reads looks[i] for each, so looks must hold at least 8
    // entries.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(looks[i].name));
        button->setToolTip(QLatin1String(looks[i].tip));
        button->setIcon(style()->standardIcon(looks[i].icon));
        // Keeps a focused button from also answering Enter as a dialog's default button.
        button->setAutoDefault(false);
        const auto which = NavigatorButton(i);
        connect(button, &QPushButton::clicked, this, [this, which] { guarded([this, which] { press(which); }); });
        row->addWidget(button);
        buttons[i] = button;
    }
    row->addStretch();
    setbuttonvisible(NavigatorButton::Refresh, false);
    // The buttons are re-enabled or disabled on each model reset; the call below sets their
    // starting state.
    connect(source, &QAbstractItemModel::modelReset, this, &DbNavigator::followquery);
    followquery();
}

void DbNavigator::setbuttonvisible(NavigatorButton which, bool visible)
{
    button(which)->setVisible(visible);
}

bool DbNavigator::isbuttonvisible(NavigatorButton which) const { return !button(which)->isHidden(); }

QPushButton *DbNavigator::button(NavigatorButton which) const { return buttons[std::size_t(which)]; }

void DbNavigator::followquery()
{
    // datasource is a QPointer, so a destroyed source reads as null and every button is disabled.
    const bool open = datasource && datasource->query() && datasource->query()->active();
    for (QPushButton *button : buttons)
        button->setEnabled(open);
}

void DbNavigator::press(NavigatorButton which)
{
    // An empty hook lets every press through.
    if (beforeaction && !beforeaction(which))
        return;
    act(which);
    emit clicked(which);
}

void DbNavigator::act(NavigatorButton which)
{
    DbQuery *query = datasource ? datasource->query() : nullptr;
    if (!query || !query->active())
        return;
    switch (which) {
    case NavigatorButton::First: query->first(); break;
    case NavigatorButton::Prior: query->prior(); break;
    case NavigatorButton::Next: query->next(); break;
    case NavigatorButton::Last: query->last(); break;
    case NavigatorButton::Insert: query->append(); break;
    case NavigatorButton::Delete:
    case NavigatorButton::Edit:
    case NavigatorButton::Refresh: break;
    }
}

} // namespace mv
