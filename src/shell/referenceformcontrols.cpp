// The controls of a reference-record window, laid out from its row of traits, their
// captions and their binding to the handlers and to the table's data source.

#include "referenceform.h"

#include "colourmemo.h"
#include "datalink.h"
#include "eventguard.h"
#include "msgcatalog.h"
#include "namedwidgets.h"
#include "panelstatusbar.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

struct TCommandcaption {
    const char *button;
    int caption;
};

const TCommandcaption commandcaptions[] = {
    {"btnsupprimer", 31}, {"btnediter", 33}, {"btninsertion", 32},
    {"btnenregistrer", 12}, {"btnfermer", 10}, {"btnannuler", 11},
};

} // namespace

void TReferenceform::buildcontrols()
{
    setObjectName(QLatin1String(traits.formname));
    auto *layout = new QVBoxLayout(this);
    grid = named<QTableView>(*this, QLatin1String(traits.grid));
    DBNavigator = new mv::DbNavigator(DataModule1->*traits.datasource, this);
    gpbidentity = named<QGroupBox>(*this, QStringLiteral("gpbidentity"));
    gpbcommands = named<QGroupBox>(*this, QStringLiteral("gpbcommands"));
    Memo1 = named<mv::ColourMemo>(*this, QStringLiteral("Memo1"));
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 3);
    StatusBar1 = new mv::PanelStatusBar({150, 150}, this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(grid, 1);
    layout->addWidget(DBNavigator);
    layout->addWidget(gpbidentity);
    layout->addWidget(gpbcommands);
    layout->addWidget(Memo1);
    layout->addWidget(StatusBar1);
    buildidentity();
    buildcommandbuttons();
    resize(900, 640);
}

// Each edit takes at most what its column holds.
void TReferenceform::buildidentity()
{
    auto *form = new QFormLayout(gpbidentity);
    for (const TReferencefield &field : traits.fields) {
        auto *edit = named<QLineEdit>(*gpbidentity, QLatin1String(field.edit));
        edit->setMaxLength(columnlength(traits.table, QLatin1String(field.field)));
        form->addRow(named<QLabel>(*gpbidentity, QLatin1String(field.label)), edit);
    }
    idedit = named<QLineEdit>(*gpbidentity, QLatin1String(traits.idedit));
    idedit->setReadOnly(true);
    idedit->setEnabled(traits.idenabled);
    auto *idlabel = named<QLabel>(*gpbidentity, QLatin1String(traits.idlabel));
    idlabel->setText(QLatin1String(traits.idfield));
    form->addRow(idlabel, idedit);
}

void TReferenceform::buildcommandbuttons()
{
    auto *row = new QHBoxLayout(gpbcommands);
    for (const QString &name : traits.commandbuttons) {
        QPushButton *button = namedbutton(*gpbcommands, name);
        row->addWidget(button);
        buttons.insert(name, button);
    }
}

void TReferenceform::changeinterface(const QString &language)
{
    setWindowTitle(msgtext(traits.caption, language));
    for (const TReferencefield &field : traits.fields)
        findChild<QLabel *>(QLatin1String(field.label))->setText(msgtext(field.caption, language));
    for (const TCommandcaption &command : commandcaptions)
        if (QPushButton *button = commandbutton(QLatin1String(command.button)))
            button->setText(msgtext(command.caption, language));
}

void TReferenceform::bindcontrols()
{
    auto *link = new mv::DataLink(DataModule1->*traits.datasource, this);
    link->addgrid(grid, traits.columns);
    for (const TReferencefield &field : traits.fields)
        link->addfield(findChild<QLineEdit *>(QLatin1String(field.edit)), QLatin1String(field.field));
    link->addfield(idedit, QLatin1String(traits.idfield));
    connect(idedit, &QLineEdit::textChanged, this, [this] { mv::guarded([this] { dbeidChange(); }); });

    const std::pair<const char *, void (TReferenceform::*)()> handlers[] = {
        {"btninsertion", &TReferenceform::btninsertionClick}, {"btnediter", &TReferenceform::btnediterClick},
        {"btnsupprimer", &TReferenceform::btnsupprimerClick}, {"btnenregistrer", &TReferenceform::btnenregistrerClick},
        {"btnannuler", &TReferenceform::btnannulerClick},     {"btnfermer", &TReferenceform::btnfermerClick},
    };
    for (const auto &[name, handler] : handlers)
        if (QPushButton *button = commandbutton(QLatin1String(name)))
            connect(button, &QPushButton::clicked, this,
                    [this, handler = handler] { mv::guarded([this, handler] { (this->*handler)(); }); });

    for (int i = 0; i <= int(mv::NavigatorButton::Refresh); ++i)
        DBNavigator->setbuttonvisible(mv::NavigatorButton(i), traits.navigatorbuttons.contains(mv::NavigatorButton(i)));
    DBNavigator->setbeforeaction([this](mv::NavigatorButton button) { return DBNavigatorBeforeAction(button); });
    connect(DBNavigator, &mv::DbNavigator::clicked, this, &TReferenceform::DBNavigatorClick);

    watchgestures(this, traits.gestures.window);
    watchgestures(gpbidentity, traits.gestures.group);
    for (const TReferencefield &field : traits.fields)
        watchgestures(findChild<QLineEdit *>(QLatin1String(field.edit)), traits.gestures.edits);
    watchgestures(idedit, traits.gestures.idedit);
}

void TReferenceform::watchgestures(QWidget *widget, int gestures)
{
    if (gestures & keydowngesture)
        keydownwatched.insert(widget);
    if (gestures & mouseupgesture)
        mouseupwatched.insert(widget);
    if (gestures != nogesture)
        widget->installEventFilter(this);
}
