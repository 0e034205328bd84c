// The privilege window's controls: their layout, fixed captions and the handlers they
// are bound to.

#include "grantrequest.h"

#include "eventguard.h"
#include "labelledinputs.h"
#include "namedwidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QVBoxLayout>

// Each control is made through named with its object name. The window stacks three parts: the
// title, then a row of the list, the input grid and the buttons, then the read-only memo.
void Tgrantrequestfrm::buildcontrols()
{
    setObjectName(QStringLiteral("grantrequestfrm"));
    resize(720, 560);
    titlelbl = named<QLabel>(*this, QStringLiteral("titlelbl"));
    titlelbl->setText(QStringLiteral("MYSQL"));
    ListBox1 = named<QListWidget>(*this, QStringLiteral("ListBox1"));
    // The rows follow the numbering grantlistindex documents, 0 USER to 3 TABLES_PRIV, so their
    // order must not change.
    ListBox1->addItems({QStringLiteral("USER"), QStringLiteral("HOST"), QStringLiteral("DB"),
                        QStringLiteral("TABLES_PRIV")});
    ListBox1->setMaximumWidth(140);

    auto *inputs = new QGridLayout;
    // Each call appends a grid row, so the inputs stand in call order: user, host, database,
    // table.
    addlabelledinput(*this, *inputs, userlbl, useredt, "userlbl", "useredt", "user name");
    addlabelledinput(*this, *inputs, hostlbl, hostedt, "hostlbl", "hostedt", "host name");
    addlabelledinput(*this, *inputs, dblbl, dbedt, "dblbl", "dbedt", "database name");
    addlabelledinput(*this, *inputs, tabllbl, tabledt, "tabllbl", "tabledt", "table name");

    sendbtn = namedbutton(*this, QStringLiteral("sendbtn"));
    closebtn = namedbutton(*this, QStringLiteral("closebtn"));
    btnhelp = namedbutton(*this, QStringLiteral("btnhelp"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(sendbtn);
    buttons->addWidget(btnhelp);
    // The stretch keeps send and help at the top and pushes close to the bottom.
    buttons->addStretch();
    buttons->addWidget(closebtn);

    RichMemo1 = named<QTextEdit>(*this, QStringLiteral("RichMemo1"));
    RichMemo1->setReadOnly(true);
    RichMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *top = new QHBoxLayout;
    top->addWidget(ListBox1);
    // Stretch 1 gives the input grid the spare width, while the list stays at most 140 wide.
    top->addLayout(inputs, 1);
    top->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titlelbl);
    layout->addLayout(top);
    layout->addWidget(RichMemo1, 1);
}

void Tgrantrequestfrm::bindcontrols()
{
    // currentRowChanged passes a row number the handler does not take, so a lambda drops it and
    // calls the handler inside mv::guarded, as the buttons are bound. It also fires when the row
    // is changed by code.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { mv::guarded([this] { ListBox1Click(); }); });
    mv::bindguarded(sendbtn, &QPushButton::clicked, this, &Tgrantrequestfrm::sendbtnClick);
    mv::bindguarded(closebtn, &QPushButton::clicked, this, &Tgrantrequestfrm::closebtnClick);
    mv::bindguarded(btnhelp, &QPushButton::clicked, this, &Tgrantrequestfrm::btnhelpClick);
}
