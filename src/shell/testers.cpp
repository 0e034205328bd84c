/*
 * Defines the testers window wholly through one TReferencetraits row: grid columns, seven edits
 * with minimum lengths, command buttons and the codes that enable them, gestures, navigator
 * buttons, catalogue numbers and data-module routines. The statement lambdas pass the seven edit
 * texts on in field order, so the fields' order must match the tester statements.
 */
#include "testers.h"

namespace {

using mv::NavigatorButton;

// Aggregate initialisation in TReferencetraits member order. For example, {"dbeemail", "email",
// "lblemail", 7, 10} has caption 7 and needs 10 characters, so checkfields counts an email of 9
// characters as too short. Postcode, country and telephone have no minimum.
const TReferencetraits testertraits{
    "testerform", TMysqlTable::testers, rightstesters, &TDataModule1::DataSourcetesters, 84, "dbgtesters",
    {{"idtester", "idtester", true}, {"first name", "first_name"}, {"last name", "last_name"}, {"town", "town"},
     {"postcode", "postcode"}, {"country", "country"}, {"telephone", "telephone"}, {"email", "email"}},
    {{"dbefirstname", "first_name", "lblfirstname", 2, 2}, {"dbelastname", "last_name", "lbllastname", 1, 3},
     {"dbetown", "town", "lbltown", 5, 3}, {"dbepostcode", "postcode", "lblpostcode", 3},
     {"dbecountry", "country", "lblcountry", 4}, {"dbetelephone", "telephone", "lbltelephone", 8},
     {"dbeemail", "email", "lblemail", 7, 10}},
    "dbeidtester", "lblidtester", "idtester", false,
    {"btnsupprimer", "btnediter", "btninsertion", "btnenregistrer", "btnfermer", "btnannuler"},
    {{0, {"btnfermer"}}, {4, {"btnfermer"}}, {1, {"btninsertion", "btnfermer"}},
     {2, {"btnediter", "btnfermer"}}, {3, {"btnsupprimer", "btnfermer"}}},
    {{1, {"btninsertion"}}, {2, {"btnediter"}}, {3, {"btnsupprimer"}}},
    {keydowngesture, keydowngesture, bothgestures, nogesture},
    {NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next, NavigatorButton::Last,
     NavigatorButton::Insert, NavigatorButton::Delete, NavigatorButton::Edit},
    "dbefirstname", 171, "dbefirstname", "dbelastname", 237, 226, false,
    {&TDataModule1::opentesters, &TMySQLSyntax::selectalltesters, &TDataModule1::locatetester,
     &TDataModule1::posttesters, &TDataModule1::canceltesters, &TDataModule1::execupdatetester,
     [](int id, const QStringList &t) {
         // Indexes t[0] to t[6] without a check, so edittexts must yield one text for each of the
         // seven fields.
         return TMySQLSyntax::updatetester(id, {t[0], t[1], t[2], t[3], t[4], t[5], t[6]});
     },
     &TDataModule1::execinserttester,
     [](const QStringList &t) { return TMySQLSyntax::inserttester({t[0], t[1], t[2], t[3], t[4], t[5], t[6]}); },
     &TDataModule1::execdeletetester, &TMySQLSyntax::deletetester, &TDataModule1::counttestertests,
     &TMySQLSyntax::counttestsoftester, &TDataModule1::priortesterid},
    &testers::editmode, &testers::transactional};

} // namespace

// All behaviour comes from TReferenceform, driven by testertraits.
Ttesterform::Ttesterform(QWidget *parent) : TReferenceform(testertraits, parent) {}
