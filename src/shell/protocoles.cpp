/*
 * Defines the protocols window as one TReferencetraits row over TReferenceform: three grid
 * columns, two edits for name and description, and only the edit, record, close and cancel
 * buttons. No insert routine is given, so majdbnavigator never shows Insert. The update statement
 * is built from the row's id and the two edit texts.
 */
#include "protocoles.h"

namespace {

using mv::NavigatorButton;

// Typing marks nothing edited here: only a mouse-up in an edit does.
const TReferencetraits protocoletraits{
    "protocoleform", TMysqlTable::protocols, rightsprotocols, &TDataModule1::DataSourceprotocoles, 86, "DBGrid1",
    {{"idprotocol", "idprotocol", true}, {"name", "name"}, {"description", "description"}},
    {{"dbename", "name", "lblname", 13, 5}, {"dbedescription", "description", "lbldescription", 14, 10}},
    "dbeidprotocol", "lblidprotocol", "idprotocol", true,
    {"btnediter", "btnenregistrer", "btnfermer", "btnannuler"},
    {{0, {"btnfermer"}}, {4, {"btnfermer"}}, {2, {"btnediter", "btnfermer"}}},
    {{2, {"btnediter"}}},
    {nogesture, nogesture, mouseupgesture, mouseupgesture},
    {NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next, NavigatorButton::Last,
     NavigatorButton::Edit},
    "dbename", 0, nullptr, nullptr, 0, 0, true,
    {&TDataModule1::openprotocols, &TMySQLSyntax::selectallprotocols, &TDataModule1::locateprotocol,
     &TDataModule1::postprotocols, &TDataModule1::cancelprotocols, &TDataModule1::execupdateprotocol,
     [](int id, const QStringList &t) { return TMySQLSyntax::updateprotocol(id, t[0], t[1]); }},
    &protocoles::editmode, &protocoles::transactional};

} // namespace

// The base keeps protocoletraits by reference, and this constant outlives the window.
Tprotocoleform::Tprotocoleform(QWidget *parent) : TReferenceform(protocoletraits, parent) {}
