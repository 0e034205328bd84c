// The colour form's controls: their layout, their captions and the handlers they are
// bound to.

#include "colorsform.h"

#include "eventguard.h"
#include "msgcatalog.h"
#include "namedwidgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each call appends a row below those already in the grid, with the label in column 0 and the
// field in column 1. The buddy lets the label's mnemonic move focus to the field.
void addrow(QGridLayout &grid, QLabel *caption, QLineEdit *field)
{
    const int row = grid.rowCount();
    grid.addWidget(caption, row, 0);
    grid.addWidget(field, row, 1);
    caption->setBuddy(field);
}

// Each click runs the handler through mv::guarded, like the show handler. With the form as context
// object, the connection ends when the form is destroyed, so the captured reference is never used
// after it.
void bind(TColorform &form, QPushButton *button, void (TColorform::*handler)())
{
    QObject::connect(button, &QPushButton::clicked, &form,
                     [&form, handler] { mv::guarded([&form, handler] { (form.*handler)(); }); });
}

} // namespace

void TColorform::buildcontrols()
{
    setObjectName(QStringLiteral("Colorform"));
    // The size is fixed, so the layouts below only arrange controls inside 400 by 290.
    setFixedSize(400, 290);

    gpbrgb = named<QGroupBox>(*this, "gpbrgb");
    auto *components = new QGridLayout(gpbrgb);
    edred = named<QLineEdit>(*gpbrgb, "edred");
    addrow(*components, lblred = named<QLabel>(*gpbrgb, "lblred"), edred);
    edgreen = named<QLineEdit>(*gpbrgb, "edgreen");
    addrow(*components, lblgreen = named<QLabel>(*gpbrgb, "lblgreen"), edgreen);
    edblue = named<QLineEdit>(*gpbrgb, "edblue");
    addrow(*components, lblblue = named<QLabel>(*gpbrgb, "lblblue"), edblue);
    btnreset = namedbutton(*gpbrgb, "btnreset");
    btnreset->setText(QStringLiteral("reset"));
    // The reset button takes the row under the three component rows, in the column of their
    // fields.
    components->addWidget(btnreset, components->rowCount(), 1);

    Panel1 = named<QFrame>(*this, "Panel1");
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    // The sunken panel that ok paints with the computed colour.
    Panel1->setMinimumSize(120, 120);

    auto *top = new QHBoxLayout;
    // Stretch factor 1 gives spare width to the component group rather than to the panel.
    top->addWidget(gpbrgb, 1);
    top->addWidget(Panel1);

    lblnumvalue = named<QLabel>(*this, "lblnumvalue");
    ednumvalue = named<QLineEdit>(*this, "ednumvalue");
    lblnumvalue->setBuddy(ednumvalue);
    lblsuphint = named<QLabel>(*this, "lblsuphint");

    btnok = namedbutton(*this, "btnok");
    btnok->setText(QStringLiteral("ok"));
    btnapply = namedbutton(*this, "btnapply");
    btnsave = namedbutton(*this, "btnsave");
    btnend = namedbutton(*this, "btnend");
    auto *commands = new QHBoxLayout;
    for (QPushButton *button : {btnok, btnapply, btnsave, btnend})
        commands->addWidget(button);

    auto *form = new QVBoxLayout(this);
    form->addLayout(top);
    form->addWidget(lblnumvalue);
    form->addWidget(ednumvalue);
    form->addWidget(lblsuphint);
    // The stretch keeps the command buttons at the bottom of the form.
    form->addStretch();
    form->addLayout(commands);
}

// The constructor calls this after buildcontrols, and that order is required: before buildcontrols
// every button pointer is nullptr.
void TColorform::bindcontrols()
{
    bind(*this, btnok, &TColorform::btnokClick);
    bind(*this, btnapply, &TColorform::btnapplyClick);
    bind(*this, btnsave, &TColorform::btnsaveClick);
    bind(*this, btnreset, &TColorform::btnresetClick);
    bind(*this, btnend, &TColorform::btnendClick);
}

void TColorform::setcaptions(const QString &kindname)
{
    // The title is catalogue text 178, " : " and the kind's name. The reset and ok captions are
    // fixed in buildcontrols and are not set here.
    setWindowTitle(msgtext(178) + QStringLiteral(" : ") + kindname);
    gpbrgb->setToolTip(msgtext(190));
    lblred->setText(msgtext(179));
    lblgreen->setText(msgtext(180));
    lblblue->setText(msgtext(181));
    lblnumvalue->setText(msgtext(182));
    lblsuphint->setText(msgtext(187));
    btnapply->setText(msgtext(191));
    btnsave->setText(msgtext(12));
    btnend->setText(msgtext(183));
}
