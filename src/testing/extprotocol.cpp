/*
 * Builds the extended protocol window's speed block. The supra-second rows form one row of result
 * edits with a label above each and hidden nominal edits. The infra-second rows come from
 * buildspeedcolumns. Both sit in gpbvalues_results, placed first in the window layout. The two
 * result groups form one sequence: infra's offset is the count of supra result edits.
 */
#include "extprotocol.h"

#include "windowplacement.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TExtprotocolform::TExtprotocolform(const TProtocolTable &table, QWidget *parent)
    : TForminterface(parent), prototable(table)
{
    gpbvalues_results = namedgroup(*this, QStringLiteral("gpbvalues_results"));
    auto *layout = new QVBoxLayout(gpbvalues_results);
    // Must run before infra.offset is set, which reads supra.results.size(). With three supra
    // rows, for instance, the first infra edit has offset 3.
    buildsuprasec();
    gpbinfra = namedgroup(*gpbvalues_results, QStringLiteral("gpbinfra"));
    gpbinfra->setTitle(QStringLiteral("infra-sec"));
    TSpeedcolumns columns = buildspeedcolumns(*gpbinfra, rowsof(table, TSpeedGroup::infra),
                                              QStringLiteral("gpbnominalmsinfrasec"),
                                              QStringLiteral("gpbresultsinfrasec"));
    gpbTimes = columns.gpbTimes;
    gpbnominalmsinfrasec = columns.nominalgroup;
    gpbminacceptable = columns.gpbminacceptable;
    gpbmaxacceptable = columns.gpbmaxacceptable;
    gpbresultsinfrasec = columns.results.box;
    infra = columns.results;
    infra.offset = qint32(supra.results.size());
    infra.changename = QStringLiteral("infrasec edit change");
    layout->addWidget(gpbsuprasec, 0, Qt::AlignLeft);
    layout->addWidget(gpbinfra, 0, Qt::AlignLeft);
    // Index 0 puts the speed block above every widget already in windowlayout.
    windowlayout->insertWidget(0, gpbvalues_results, 0, Qt::AlignTop);

    setprotokind(1);
    ckbdelnul->setChecked(true);
}

// Labels above the result edits, left to right; the nominal edits are never shown.
void TExtprotocolform::buildsuprasec()
{
    gpbsuprasec = namedgroup(*gpbvalues_results, QStringLiteral("gpbsuprasec"));
    auto *layout = new QVBoxLayout(gpbsuprasec);
    auto *labels = new QHBoxLayout;
    // The labels and the results share one spacing and one width, resulteditwidth, so each label
    // sits over its edit.
    labels->setSpacing(speedrowspacing);
    gpbresultssuprasec = namedgroup(*gpbsuprasec, QStringLiteral("gpbresultssuprasec"), true);
    auto *results = new QHBoxLayout(gpbresultssuprasec);
    results->setSpacing(speedrowspacing);
    // Zero margins keep the edits in line with the labels above them.
    results->setContentsMargins(0, 0, 0, 0);
    gpbnominalmssuprasec = namedgroup(*gpbsuprasec, QStringLiteral("gpbnominalmssuprasec"), true);
    // Hidden, but one nominal edit is still made for each row, so supra.nominals matches
    // supra.results entry for entry.
    gpbnominalmssuprasec->setVisible(false);
    for (const TSpeedRow &row : rowsof(prototable, TSpeedGroup::supra)) {
        labels->addWidget(rowlabel(*gpbsuprasec, row.label, resulteditwidth));
        supra.results << speededit(*gpbresultssuprasec, row.resultedit, resulteditwidth, false);
        results->addWidget(supra.results.back());
        supra.nominals << speededit(*gpbnominalmssuprasec, row.nominaledit, timeeditwidth, true);
    }
    // The trailing stretches keep the labels and edits packed to the left.
    labels->addStretch();
    results->addStretch();
    layout->addLayout(labels);
    layout->addWidget(gpbresultssuprasec);
    supra.box = gpbresultssuprasec;
    supra.changename = QStringLiteral("suprasec edit change");
}

// gpbinfra's title "infra-sec" is fixed and never translated; the supra group's title is taken
// from the catalogue.
void TExtprotocolform::changekindcaptions(const QString &language)
{
    translatetitle(*gpbTimes, language, 94);
    translatetitle(*gpbminacceptable, language, 95);
    translatetitle(*gpbmaxacceptable, language, 96);
    translatetitle(*gpbresultsinfrasec, language, 97);
    translatetitle(*gpbsuprasec, language, 98);
}

void TExtprotocolform::Formshow() { centerform2(*this); }
