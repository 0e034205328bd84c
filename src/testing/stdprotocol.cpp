/*
 * Builds the standard protocol window: one outer group holding a single block of speed columns
 * made from the table's rows, put first in the window's layout, with its one result group kept in
 * column. The window keeps a reference to the table, so the table must outlive it.
 */
#include "stdprotocol.h"

#include "windowplacement.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

TStdProtocolform::TStdProtocolform(const TProtocolTable &table, QWidget *parent)
    : TForminterface(parent), prototable(table)
{
    gpbvalues_results = namedgroup(*this, QStringLiteral("gpbvalues_results"));
    TSpeedcolumns columns = buildspeedcolumns(*gpbvalues_results, table.rows,
                                              QStringLiteral("gpbnominalms"),
                                              QStringLiteral("gpbresults"));
    gpbTimes = columns.gpbTimes;
    gpbnominalms = columns.nominalgroup;
    gpbminacceptable = columns.gpbminacceptable;
    gpbmaxacceptable = columns.gpbmaxacceptable;
    gpbresults = columns.results.box;
    // A copy of the built group's edit lists and offset; only its changename differs.
    column = columns.results;
    column.changename = QStringLiteral("edit change");
    windowlayout->insertWidget(0, gpbvalues_results, 0, Qt::AlignTop);

    // The chart range takes digits only here.
    for (QLineEdit *edit : {edts1, edts2})
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    setprotokind(0);
    ckbdelnul->setChecked(true);
}

void TStdProtocolform::changekindcaptions(const QString &language)
{
    // The four group titles come from messages 94 to 97 in the given language.
    translatetitle(*gpbTimes, language, 94);
    translatetitle(*gpbminacceptable, language, 95);
    translatetitle(*gpbmaxacceptable, language, 96);
    translatetitle(*gpbresults, language, 97);
}

void TStdProtocolform::Formshow() { centerform(*this); }
