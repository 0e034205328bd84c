/*
 * Defines the owners window as data: one TReferencetraits row, handed to TReferenceform, gives the
 * table owners, its grid columns, the nine identity edits with their labels, the command buttons,
 * the buttons each edit mode enables and those the command that ran disables, and the navigator
 * buttons. It also supplies the data module routines and statement builders for open, locate,
 * post, cancel, update, insert and delete. The editmode and transactional of namespace owners are
 * where the form writes its mode and its engine check. Everything the window does is
 * TReferenceform's code driven by this row.
 */
#include "owners.h"

namespace {

using mv::NavigatorButton;

const TReferencetraits ownertraits{
    "ownerform", TMysqlTable::owners, rightsowners, &TDataModule1::DataSourceowners, 83, "DBGrid1",
    {{"id-owner", "idowner", true}, {"first name", "first_name"}, {"last name", "last_name"},
     {"post code", "postcode"}, {"country", "country"}, {"town", "town"}, {"street", "street"},
     {"nbr", "number"}, {"telephone", "telephone"}, {"email", "email"}},
    {{"dbefirstname", "first_name", "lblfirstname", 2, 2}, {"dbelastname", "last_name", "lbllastname", 1, 3},
     {"dbetown", "town", "lbltown", 5, 3}, {"dbepostcode", "postcode", "lblpostcode", 3},
     {"dbecountry", "country", "lblcountry", 4}, {"dbestreet", "street", "lblstreet", 9},
     {"dbenumber", "number", "lblnumber", 6}, {"dbetelephone", "telephone", "lbltelephone", 8},
     {"dbeemail", "email", "lblemail", 7, 10}},
    "dbeidowner", "lblidowner", "idowner", false,
    {"btnsupprimer", "btnediter", "btninsertion", "btnenregistrer", "btnfermer", "btnannuler"},
    {{0, {"btnfermer"}}, {4, {"btnfermer"}}, {1, {"btninsertion", "btnfermer"}},
     {2, {"btnediter", "btnfermer"}}, {3, {"btnsupprimer", "btnfermer"}}},
    {{1, {"btninsertion"}}, {2, {"btnediter"}}, {3, {"btnsupprimer"}}},
    {bothgestures, bothgestures, bothgestures, nogesture},
    {NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next, NavigatorButton::Last,
     NavigatorButton::Insert, NavigatorButton::Delete, NavigatorButton::Edit},
    "dbefirstname", 169, "dbefirstname", "dbelastname", 238, 225, false,
    {&TDataModule1::openowners, &TMySQLSyntax::selectallowners, &TDataModule1::locateowner,
     &TDataModule1::postowners, &TDataModule1::cancelowners, &TDataModule1::execupdateowner,
     [](int id, const QStringList &t) {
         // Nine texts, t[0] to t[8], go into the statement in order together with the row's id, so
         // the list must hold at least nine.
         return TMySQLSyntax::updateowner(id, {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8]});
     },
     &TDataModule1::execinsertowner,
     [](const QStringList &t) {
         // The same nine texts, in the same order, but without an id.
         return TMySQLSyntax::insertowner({t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8]});
     },
     &TDataModule1::execdeleteowner, &TMySQLSyntax::deleteowner, &TDataModule1::countownercameras,
     &TMySQLSyntax::countcamerasofowner, &TDataModule1::priorownerid},
    &owners::editmode, &owners::transactional};

} // namespace

// The base keeps traits by reference; ownertraits, a namespace-level constant, outlives every
// window.
Townerform::Townerform(QWidget *parent) : TReferenceform(ownertraits, parent) {}
