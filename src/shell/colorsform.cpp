/*
 * Edits one result colour, chosen by kind 0 to 2, in steps whose buttons enable each other in
 * turn. Showing fills the integer field from the kind's colour object. Ok turns the four fields
 * into a colour with computecolor, stores it program-wide and paints Panel1. Apply copies the
 * stored colour into the kind's colour object, and record saves settings key 20 plus kind.
 */
#include "colorsform.h"

#include "colorsedited.h"
#include "dialogs.h"
#include "eventguard.h"
#include "mainresultcolors.h"
#include "mainsettings.h"
#include "msgcatalog.h"
#include "storechanged.h"
#include "widgetcolours.h"
#include "windowplacement.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

// The settings key of each kind's colour.
constexpr qint32 firstcolorkey = 20;

// Any kind outside 0 to 2 gives an empty name, so the title ends in " : ".
QString kindname(qint32 kind)
{
    switch (kind) {
    case 0: return msgtext(186);
    case 1: return msgtext(184);
    case 2: return msgtext(185);
    default: return QString();
    }
}

} // namespace

TColorform::TColorform(QWidget *owner) : QDialog(owner)
{
    buildcontrols();
    bindcontrols();
}

void TColorform::setkind(qint32 value) { storechanged(kind, value); }

Tinterpretcolor *TColorform::kindcolor() const
{
    switch (kind) {
    case 0: return colorinrange;
    case 1: return coloralert;
    case 2: return colorproblem;
    default: return nullptr;
    }
}

void TColorform::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show from the window system, such as restoring a minimised window, does not
    // refill the fields or reset the buttons.
    if (!event->spontaneous())
        mv::guarded([this] { formshow(); });
}

// The component fields start empty and Panel1 keeps its own colour.
void TColorform::formshow()
{
    centerform(*this);
    if (const Tinterpretcolor *color = kindcolor())
        ednumvalue->setText(QString::number(color->getcolor()));
    setcaptions(kindname(kind));
    btnok->setFocus();
    btnapply->setEnabled(false);
    btnsave->setEnabled(false);
}

void TColorform::btnokClick()
{
    const TColorComputation computed
        = computecolor({edred->text(), edgreen->text(), edblue->text(), ednumvalue->text()});
    if (computed.message)
        mv::showmessage(msgtext(computed.message));
    // The fields are written back even on failure, because a component of 256 or more comes back
    // empty.
    edred->setText(computed.fields.red);
    edgreen->setText(computed.fields.green);
    edblue->setText(computed.fields.blue);
    ednumvalue->setText(computed.fields.number);
    if (computed.message)
        return;
    // With 0x00FF8000 the components become red 0x00, green 0x80 and blue 0xFF.
    seteditedcolor(computed.color);
    mv::setareacolour(*Panel1, quint32(editedcolor));
    btnsave->setEnabled(false);
    btnapply->setEnabled(true);
}

// The protocol forms take the colour from now on; the file is written by record.
void TColorform::btnapplyClick()
{
    if (Tinterpretcolor *color = kindcolor()) {
        color->setred(editedred);
        color->setgreen(editedgreen);
        color->setblue(editedblue);
        color->setcolor(editedcolor);
    }
    btnsave->setEnabled(true);
    btnapply->setEnabled(false);
}

void TColorform::btnsaveClick()
{
    if (!kindcolor()) {
        mv::showmessage(QStringLiteral("incorrect parameter"));
        return;
    }
    initdata->savesetting(firstcolorkey + kind);
}

void TColorform::btnresetClick()
{
    // The integer field stays. With all components empty the next ok computes black, so it takes
    // the integer field's colour when that field holds an integer.
    edred->clear();
    edgreen->clear();
    edblue->clear();
}

void TColorform::btnendClick() { close(); }
