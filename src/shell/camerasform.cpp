// The cameras window: its row of the family's traits, the row count, the fixed lists,
// the owner's choice and the derived fields.

#include "camerasform.h"

#include "dataaccesscarriers.h"
#include "eventguard.h"
#include "fieldtext.h"
#include "msgcatalog.h"
#include "namedwidgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using mv::NavigatorButton;
using Kind = TReferencekind;

// Everything TReferenceform builds and drives for this window comes from this one table: the
// grid's columns, each edit with its field, label, caption message and group box, the button
// lists, the navigator buttons and the data-module and statement calls. The names here must match
// those this file looks up with findChild, such as cbowner, dbeidowner, nbrecedt's neighbours and
// the dbe edits; a rename in one place and not the other gives a null widget.
const TReferencetraits cameratraits{
    "cameraform", TMysqlTable::cameras, rightscameras, &TDataModule1::DataSourcecameras, 85, "DBGridcameras",
    {{"id-camera", "idcamera", true}, {"brand", "brand"}, {"model", "model"}, {"variation", "variation"},
     {"make", "make"}, {"shutter", "shutter"}, {"nbr_speeds", "nbr_speeds"}, {"sn_body", "sn_body"},
     {"lens_model", "lens_model"}, {"focal", "focal"}, {"max_diaph_values", "max_diaph_values"},
     {"sn_lens", "sn_lens"}, {"id-owner", "idowner", true}, {"other", "other"}, {"Type", "type"},
     {"Format", "format"}},
    {{"dbebrand", "brand", "lblbrand", 15, 0, "gpbbody"},
     {"dbemodel", "model", "lblmodel", 16, 0, "gpbbody"},
     {"dbevariation", "variation", "lblvariation", 17, 0, "gpbbody"},
     {"dbemake", "make", "lblmake", 18, 0, "gpbbody"},
     {"dbeshutter", "shutter", "lblshutter", 20, 0, "gpbbody"},
     {"DBcbtypshutter", "shutter_type", nullptr, 0, 0, "gpbbody", Kind::editablecombo},
     {"dbenbr_speeds", "nbr_speeds", "lblnbr_speeds", 21, 0, "gpbbody"},
     {"dbesnbody", "sn_body", "lblsnbody", 19, 0, "gpbbody"},
     {"dbelens_model", "lens_model", "lbllens_model", 22, 0, "gpblens"},
     {"dbefocal", "focal", "lblfocal", 29, 0, "gpblens"},
     {"dbemax_diaph_values", "max_diaph_values", "lblmax_diaph_value", 23, 0, "gpblens"},
     {"dbesnlens", "sn_lens", "lblsnlens", 19, 0, "gpblens"},
     {"dbeother", "other", "lblother", 27, 0, "gpbother"},
     {"cbowner", nullptr, nullptr, 0, 0, "gpbother", Kind::plaincombo},
     {"dbeidowner", "idowner", "lblidowner", 0, 0, "gpbother", Kind::edit, true, nogesture},
     {"dbcbtype", "type", "lbltype", 0, 0, "gpbother", Kind::editablecombo},
     {"dbcbformat", "format", "lblformat", 0, 0, "gpbother", Kind::editablecombo},
     {"dbeidbody", "idbody", nullptr, 0, 0, "gpbgenerated", Kind::edit, false, keydowngesture},
     {"dbemodelandidbody", "modelandidbody", nullptr, 0, 0, "gpbgenerated", Kind::edit, false, nogesture},
     {"DBMemo1", "comments", nullptr, 0, 0, nullptr, Kind::memo}},
    "dbeidcamera", nullptr, "idcamera", true,
    {"btnsupprimer", "btnediter", "btninsertion", "btnenregistrer", "btnfermer", "btnannuler"},
    {{0, {"btnfermer"}}, {4, {"btnfermer"}}, {1, {"btninsertion", "btnfermer"}},
     {2, {"btnediter", "btnfermer"}}, {3, {"btnsupprimer", "btnfermer"}}},
    {{1, {"btninsertion"}}, {2, {"btnediter"}}, {3, {"btnsupprimer"}},
     {4, {"btninsertion", "btnediter", "btnsupprimer"}}},
    {nogesture, nogesture, bothgestures, nogesture},
    {NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next, NavigatorButton::Last,
     NavigatorButton::Insert, NavigatorButton::Delete, NavigatorButton::Edit},
    "dbebrand", 170, "dbemodel", "dbesnbody", 172, 227, false,
    {nullptr, &TMySQLSyntax::selectallcameras, &TDataModule1::locatecamera, &TDataModule1::postcameras,
     &TDataModule1::cancelcameras, &TDataModule1::execupdatecamera, nullptr, &TDataModule1::execinsertcamera,
     nullptr, &TDataModule1::execdeletecamera, &TMySQLSyntax::deletecamera, &TDataModule1::countcameratests,
     &TMySQLSyntax::counttestsofcamera, &TDataModule1::priorcameraid},
    &camerasform::editmode, &camerasform::transactional,
    "gpball", "gpbactions",
    {{"gpbbody", 25}, {"gpblens", 26}, {"gpbother", 30}, {"gpbgenerated", 0, "id_body"}},
    "gpbbody"};

} // namespace

// cbowner is looked up after the base constructor has built the widgets from cameratraits, which
// is why it can be found by name in the initializer.
Tcameraform::Tcameraform(QWidget *parent)
    : TReferenceform(cameratraits, parent), cbowner(findChild<QComboBox *>(QStringLiteral("cbowner")))
{
    // The count row and the derived-field handlers need the widgets the base has already made, so
    // they come after it.
    buildcount();
    bindderived();
    bindcommand(QStringLiteral("btnediter"), [this] { btnmodifierClick(); });
    // activated fires only on a choice by the user, not on setCurrentIndex, so followowner and
    // readtable choosing an owner do not run cbownerChange through this connection; they call it
    // themselves where they need it.
    connect(cbowner, &QComboBox::activated, this, [this] { mv::guarded([this] { cbownerChange(); }); });
    // After the data link has shown the row.
    connect(DataModule1->DataSourcecameras, &mv::DbDataSource::currentrowchanged, this,
            [this] { mv::guarded([this] { followowner(); }); });
    resize(1180, 760);
}

void Tcameraform::buildcount()
{
    nbreclbl = named<QLabel>(*this, QStringLiteral("nbreclbl"));
    nbrecedt = named<QLineEdit>(*this, QStringLiteral("nbrecedt"));
    nbrecedt->setReadOnly(true);
    // Wide enough for six digits plus a margin of 12 pixels, so counts up to 999999 show in full.
    nbrecedt->setMaximumWidth(nbrecedt->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    auto *row = new QHBoxLayout;
    row->addWidget(nbreclbl);
    row->addWidget(nbrecedt);
    row->addStretch(1);
    // The base must have given the window a QVBoxLayout; the count row goes in as its third item.
    qobject_cast<QVBoxLayout *>(layout())->insertLayout(2, row);
}

void Tcameraform::bindderived()
{
    // Each pair names an edit from cameratraits and the handler that rebuilds the derived fields
    // when the user types into it.
    const std::pair<const char *, void (Tcameraform::*)()> handlers[] = {
        {"dbemodel", &Tcameraform::dbemodelChange},
        {"dbesnbody", &Tcameraform::dbesnbodyChange},
        {"dbesnlens", &Tcameraform::dbesnlensChange},
        {"dbeidbody", &Tcameraform::dbeidbodyChange},
    };
    // textEdited fires only on typing, not on text set by code, so a derived field written by a
    // handler does not run its own handler again.
    for (const auto &[name, handler] : handlers)
        connect(lineedit(name), &QLineEdit::textEdited, this,
                [this, handler = handler] { mv::guarded([this, handler] { (this->*handler)(); }); });
}

// Null when no QLineEdit has this name; every name passed in this file is one of the edits of
// cameratraits.
QLineEdit *Tcameraform::lineedit(const char *name) const { return findChild<QLineEdit *>(QLatin1String(name)); }

// The lists, the owners and the count are made again at each show; the family's
// opening follows, with the captions, the buttons, the table and the engine.
void Tcameraform::FormShow()
{
    // The lists are refilled and the owners emptied before the base's opening, so no owner or list
    // entry from an earlier show is left.
    fillcombolists();
    cbowner->clear();
    // The count reads 0 until reopen writes the number of rows.
    mv::showtext(*nbrecedt, QStringLiteral("0"));
    TReferenceform::FormShow();
}

// The owners first, so that the camera shown finds its owner in the list.
void Tcameraform::readtable()
{
    // Owners are read only when the owners table exists; with at least one owner the first is
    // chosen, so cbownerChange below takes it as the owner.
    if (tablespresent.contains(QStringLiteral("owners")) && DataModule1->fillownerscb(*cbowner->model()) > 0)
        cbowner->setCurrentIndex(0);
    // With no owners the combo has no choice and idowner stays as it was.
    cbownerChange();
    TReferenceform::readtable();
}

void Tcameraform::changeinterface(const QString &language)
{
    // The base's captions first, then the count's label from message 219 in the same language.
    TReferenceform::changeinterface(language);
    nbreclbl->setText(msgtext(219, language));
}

void Tcameraform::fillcombolists()
{
    // The namespace-wide lists are rewritten, then copied into each combo after clearing it, so
    // repeated shows do not add entries twice.
    camerasform::filltypelist();
    camerasform::fillformatlist();
    camerasform::fillshuttertypelist();
    const std::pair<const char *, const QStringList *> lists[] = {
        {"dbcbtype", &camerasform::cameratypes},
        {"dbcbformat", &camerasform::filmformats},
        {"DBcbtypshutter", &camerasform::shuttertypes},
    };
    for (const auto &[name, entries] : lists) {
        auto *combo = findChild<QComboBox *>(QLatin1String(name));
        combo->clear();
        combo->addItems(*entries);
    }
    // Type and format start on their first entry; the shutter-type combo is left as adding the
    // items left it.
    findChild<QComboBox *>(QStringLiteral("dbcbtype"))->setCurrentIndex(0);
    findChild<QComboBox *>(QStringLiteral("dbcbformat"))->setCurrentIndex(0);
}

void Tcameraform::reopen()
{
    int count = 0;
    // count is filled by the opening; it is shown as is.
    DataModule1->opencameras(TMySQLSyntax::selectallcameras(), count);
    mv::showtext(*nbrecedt, QString::number(count));
}

void Tcameraform::setidowner(int value) { storechanged(idowner, value); }

std::function<void()> Tcameraform::keepown()
{
    // The returned function keeps this window's pointer and reads the id edit only when it is run.
    return [this] { ownerfromidedit(); };
}

void Tcameraform::ownerfromidedit()
{
    bool number = false;
    // A text that is not an integer leaves both idowner and the combo as they were.
    const int owner = edittext("dbeidowner").toInt(&number);
    if (!number)
        return;
    setidowner(owner);
    // An id not in the list gives index -1: e.g. "12" with owners 3 and 7 keeps idowner 12 and
    // shows no choice.
    cbowner->setCurrentIndex(ownerindex(owner));
}

// A combo without a choice leaves the owner as it was.
void Tcameraform::cbownerChange()
{
    // -1 when the combo is empty or no owner has been chosen.
    if (cbowner->currentIndex() < 0)
        return;
    setidowner(cbowner->currentData().value<TCBowner>().id);
    // The id edit shows the owner so that ownerfromidedit can read it back later.
    mv::showtext(*lineedit("dbeidowner"), QString::number(idowner));
}

// A stored camera shows its owner in cbowner, or no choice when that owner is not in
// the list, and keeps its own; an appended one keeps the choice made (the first owner
// when there is none, no owner without owners).
void Tcameraform::followowner()
{
    // Nothing to follow on a closed query or with no current row.
    const mv::DbQuery &cameras = *DataModule1->ZQuerycameras;
    if (!cameras.active() || cameras.currentrow() < 0)
        return;
    // A null idcamera marks a row appended and not yet stored; a stored row carries its own owner.
    if (!cameras.fieldbyname(QStringLiteral("idcamera")).isNull()) {
        const int owner = integervalue(cameras.fieldbyname(QStringLiteral("idowner")));
        // The combo is set before idowner, and setCurrentIndex does not run cbownerChange, so the
        // stored owner is kept even when it is not in the list.
        cbowner->setCurrentIndex(ownerindex(owner));
        setidowner(owner);
        return;
    }
    // An appended row with no choice takes the first owner; a choice already made is kept.
    if (cbowner->currentIndex() < 0 && cbowner->count() > 0)
        cbowner->setCurrentIndex(0);
    // With no owners the owner is 0, and cbownerChange then returns at once as the combo has no
    // choice.
    if (cbowner->count() == 0)
        setidowner(0);
    cbownerChange();
}

int Tcameraform::ownerindex(int owner) const
{
    // A linear search by id; the first item with that id wins, -1 when none has it.
    for (int i = 0; i < cbowner->count(); ++i)
        if (cbowner->itemData(i).value<TCBowner>().id == owner)
            return i;
    return -1;
}

// Each change to the body serial, even one that empties it, becomes the body id.
void Tcameraform::dbesnbodyChange() { setidbody(edittext("dbesnbody")); }

void Tcameraform::dbesnlensChange()
{
    // The lens serial stands in only while the body serial is empty; emptying the lens serial
    // leaves the body id as it was.
    if (edittext("dbesnbody").isEmpty() && !edittext("dbesnlens").isEmpty())
        setidbody(edittext("dbesnlens"));
}

void Tcameraform::setidbody(const QString &text)
{
    // An unchanged body id returns early, so the name is not built again.
    if (edittext("dbeidbody") == text)
        return;
    mv::showtext(*lineedit("dbeidbody"), text);
    // Writing the edit by code does not fire textEdited, so the name is rebuilt here as typing
    // would.
    dbeidbodyChange();
}

void Tcameraform::dbeidbodyChange()
{
    // E.g. brand "Leica", model "M3", empty variation and body id "123" give "Leica_M3__123".
    mv::showtext(*lineedit("dbemodelandidbody"),
                 camerasform::modelandidbody(edittext("dbebrand"), edittext("dbemodel"), edittext("dbevariation"),
                                             edittext("dbeidbody")));
}

void Tcameraform::dbemodelChange()
{
    // Typing into the model writes model and body id only, e.g. "M3_123", without brand or
    // variation.
    mv::showtext(*lineedit("dbemodelandidbody"), edittext("dbemodel") + '_' + edittext("dbeidbody"));
}
