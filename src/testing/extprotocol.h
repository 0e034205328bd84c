#pragma once
// The extended protocol window: the supra-second speeds in a row across the top
// (gpbsuprasec: a label above each result edit, nominal edits hidden, no band
// shown), the infra-second speeds below in a block of rows (gpbinfra).

#include "speedcolumns.h"
#include "unitinterface.h"

class TExtprotocolform : public TForminterface {
    Q_OBJECT
public:
    static constexpr bool extendedkind = true;

    TExtprotocolform(const TProtocolTable &table, QWidget *parent);

    // The result groups in row order: supra, then infra.
    QList<TResultgroup *> resultgroups() { return {&supra, &infra}; }

    QGroupBox *gpbvalues_results;
    QGroupBox *gpbsuprasec;
    QGroupBox *gpbnominalmssuprasec;
    QGroupBox *gpbresultssuprasec;
    QGroupBox *gpbinfra;
    QGroupBox *gpbTimes;
    QGroupBox *gpbnominalmsinfrasec;
    QGroupBox *gpbminacceptable;
    QGroupBox *gpbmaxacceptable;
    QGroupBox *gpbresultsinfrasec;

protected:
    const TProtocolTable &prototable;
    TResultgroup supra;
    TResultgroup infra;

    qint32 speedcount() const override { return qint32(prototable.rows.size()); }
    void changekindcaptions(const QString &language);
    // Places the window on the screen.
    void Formshow();

private:
    void buildsuprasec();
};
