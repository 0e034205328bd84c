// The diagnostic window's controls: the two groups of rows as label, box and note
// columns, the report below them, and the handlers they are bound to.

#include "diagnose.h"

#include "colourmemo.h"
#include "eventguard.h"
#include "namedwidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every label, box and note is held at this height so that a row's three widgets, which sit in
// three separate groups, stay level with each other.
constexpr int rowheight = 22;
// The report's 17 lines and a margin.
constexpr int reportlines = 18;

// Creates the named widget inside the group and appends it to the group's layout, so the group
// must already have one; rowgroup gives each group a vertical layout for this.
template <class Widget> Widget *rowwidget(QGroupBox &group, const char *name)
{
    auto *widget = named<Widget>(group, QLatin1String(name));
    widget->setFixedHeight(rowheight);
    group.layout()->addWidget(widget);
    return widget;
}

} // namespace

// Each group is created inside gpball, so gpball has to exist before the first call; buildcontrols
// creates it first.
QGroupBox *TdiagnoseForm::rowgroup(const char *name, const QString &caption)
{
    auto *group = named<QGroupBox>(*gpball, QLatin1String(name));
    group->setTitle(caption);
    new QVBoxLayout(group);
    return group;
}

void TdiagnoseForm::buildcontrols()
{
    setObjectName(QStringLiteral("diagnoseForm"));
    resize(1000, 900);

    gpball = named<QGroupBox>(*this, QStringLiteral("gpball"));
    gpbfonctions = rowgroup("gpbfonctions", QStringLiteral("Fonctions"));
    gpbdiag0 = rowgroup("gpbdiag0", QString());
    gpbnotes0 = rowgroup("gpbnotes0", QString());
    gpbmysqlfonctions = rowgroup("gpbmysqlfonctions", QStringLiteral("Mysql"));
    gpbdiag1 = rowgroup("gpbdiag1", QStringLiteral("Mysql"));
    gpbnotes1 = rowgroup("gpbnotes1", QStringLiteral("Mysql"));
    // Rows below rowspergroup fill the first three groups and the rest fill the MySQL groups, all
    // in enum order: row 8, rowhttp, puts Label10, cbb10 and Label10n at the top of the MySQL
    // groups.
    for (int row = 0; row < diagrowcount; ++row) {
        const bool first = row < rowspergroup;
        const TDiagRowNames &names = diagrownames[row];
        labels[row] = rowwidget<QLabel>(first ? *gpbfonctions : *gpbmysqlfonctions, names.label);
        boxes[row] = rowwidget<QCheckBox>(first ? *gpbdiag0 : *gpbdiag1, names.box);
        notes[row] = rowwidget<QLabel>(first ? *gpbnotes0 : *gpbnotes1, names.note);
    }
    // A grid of two rows of groups and three columns (labels, boxes, notes). Only the label and
    // note columns stretch, 3 to 2, so extra width goes there and the box column stays narrow.
    auto *groups = new QGridLayout(gpball);
    groups->addWidget(gpbfonctions, 0, 0);
    groups->addWidget(gpbdiag0, 0, 1);
    groups->addWidget(gpbnotes0, 0, 2);
    groups->addWidget(gpbmysqlfonctions, 1, 0);
    groups->addWidget(gpbdiag1, 1, 1);
    groups->addWidget(gpbnotes1, 1, 2);
    groups->setColumnStretch(0, 3);
    groups->setColumnStretch(2, 2);

    gpbaide = named<QGroupBox>(*this, QStringLiteral("gpbaide"));
    RichMemo1 = named<mv::ColourMemo>(*gpbaide, QStringLiteral("RichMemo1"));
    // The minimum height follows the memo's own font, so it still shows the whole report when that
    // font changes size.
    RichMemo1->setMinimumHeight(RichMemo1->fontMetrics().lineSpacing() * reportlines);
    (new QVBoxLayout(gpbaide))->addWidget(RichMemo1);

    btndodiag = namedbutton(*this, QStringLiteral("btndodiag"));
    btnclose = namedbutton(*this, QStringLiteral("btnclose"));
    cbbraz = named<QCheckBox>(*this, QStringLiteral("cbbraz"));
    auto *commands = new QHBoxLayout;
    commands->addWidget(btndodiag);
    commands->addWidget(cbbraz);
    commands->addStretch();
    commands->addWidget(btnclose);

    auto *form = new QVBoxLayout(this);
    form->addWidget(gpball);
    // The stretch gives all extra height to the report group; the row groups and the button line
    // keep their natural height.
    form->addWidget(gpbaide, 1);
    form->addLayout(commands);
}

void TdiagnoseForm::bindcontrols()
{
    // Connects a button's click to a member handler and runs that handler through mv::guarded, so
    // all three buttons are wired the same way.
    const auto bind = [this](QAbstractButton *button, void (TdiagnoseForm::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { mv::guarded([this, handler] { (this->*handler)(); }); });
    };
    bind(btndodiag, &TdiagnoseForm::btndodiagClick);
    bind(btnclose, &TdiagnoseForm::btncloseClick);
    bind(cbbraz, &TdiagnoseForm::cbbrazClick);
    // Each box's state change calls checkboxchange with its own row, which the lambda captures by
    // value.
    for (int row = 0; row < diagrowcount; ++row)
        connect(boxes[row], &QCheckBox::stateChanged, this,
                [this, row] { mv::guarded([this, row] { checkboxchange(row); }); });
}
