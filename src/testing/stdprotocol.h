#pragma once
// The standard protocol window: all speeds in one block of rows inside
// gpbvalues_results, one group of result edits.

#include "speedcolumns.h"
#include "unitinterface.h"

class TStdProtocolform : public TForminterface {
    Q_OBJECT
public:
    static constexpr bool extendedkind = false;

    TStdProtocolform(const TProtocolTable &table, QWidget *parent);

    // The result groups in row order.
    QList<TResultgroup *> resultgroups() { return {&column}; }

    QGroupBox *gpbvalues_results;
    QGroupBox *gpbTimes;
    QGroupBox *gpbnominalms;
    QGroupBox *gpbminacceptable;
    QGroupBox *gpbmaxacceptable;
    QGroupBox *gpbresults;

protected:
    const TProtocolTable &prototable;
    TResultgroup column;

    qint32 speedcount() const override { return qint32(prototable.rows.size()); }
    void changekindcaptions(const QString &language);
    // Places the window on the screen.
    void Formshow();
};
