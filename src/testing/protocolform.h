#pragma once
// What every protocol window adds to its kind (standard or extended), driven by its
// protocol table: the speed tables, the opening (initform), the captions and first
// show, and the value entry that judges, colours and codes each typed time. The ten
// window classes are this one implementation over their own table.

#include "extprotocol.h"
#include "sqliteaccess.h"
#include "stdprotocol.h"

#include <QList>
#include <QStringList>

#include <array>

// What sets one window class apart from the others.
struct TProtoformtraits {
    qint32 protocol;               // the window's own protocol, 1 .. 10
    bool translatedcheckquestion;  // the self-check question from the catalogue
};

// The anomaly counts of the protocol self-check: EV codes, bands, order, midpoints.
struct TProtocolanomalies {
    qint32 evcount = 0;
    qint32 bandcount = 0;
    qint32 ordercount = 0;
    qint32 midpointcount = 0;
};

// The question the self-check asks when it found anomalies in a window.
QString selfcheckquestion(qint32 protocol, const TProtocolanomalies &anomalies, bool translated);

// Kept per window class, for all its windows: whether the first processed change of
// a result group has signalled the form state, and the self-test's once-flags. One
// entry per result group (supra, infra in an extended window).
struct TWindowclassflags {
    std::array<bool, 2> firsteditdone{};
    std::array<bool, 2> editchangelogged{};
    bool ckbenablelogged = false;
};
TWindowclassflags &windowclassflags(qint32 windowprotocol);
// As at program start, for every window class.
void resetwindowclassflags();

template <class Kind> class TProtocolform : public Kind {
public:
    TProtocolform(const TProtoformtraits &traits, QWidget *parent);

    bool formready = false;
    qint32 currentrow = -1;
    QList<qint32> evcodes;
    QList<float> injected;
    QList<float> nominaltimes;
    QStringList speedcaptions;
    QStringList inrangecodes;
    QList<float> minacc;
    QList<float> maxacc;

    void setformready(bool flag);
    // A move to another row while the window is ready counts one modification.
    void setcurrentrow(qint32 row);
    void razgpbresults();

    // mode 0 show a test, 1 self-check, 3 .. 5 data injection, 250 and 251 the rebuild.
    void initform(quint8 mode, const QString &place, const QString &camera, const QString &tester,
                  const QString &resultstring, const QString &date, qint32 matchingmode,
                  qint32 allowed);
    void changeinterface(const QString &language);
    qint32 getprototimes() const { return this->speedcount(); }

    // The result edits' change handlers.
    void editchange(QLineEdit *edit) requires(!Kind::extendedkind);
    void editsuprasecchange(QLineEdit *edit) requires(Kind::extendedkind);
    void editinfrasecchange(QLineEdit *edit) requires(Kind::extendedkind);
    // Judges row `row` of the group; false when its texts are not numbers.
    bool interpretresults(const TResultgroup &group, quint8 row);

    // The readers of a result string: its values into the result edits, counted as
    // shown (displayrecords, which also marks the string loaded) or as modified
    // (fillrecordfields); or into the window class's value list resultvalues1 .. 10.
    void displayrecords(const QString &resultstring);
    void fillrecordfields(const QString &resultstring);
    void analyseresultfield(const QString &resultstring);

    // The speeds of the window's tables, as a new test unit stores them.
    QList<TUnitSpeed> windowspeeds() const;
    // The result edits recorded into the unit of testinfo in the rebuild copy, each
    // speed in the copy's open transaction; reported as the recording button does.
    void updatesqliterebuild();

    // The self-tests, run on a window that is never shown. The protocol self-check of
    // the speed tables and the shown bands gives the four anomaly counts and 0 when
    // all are 0, else the number of the highest check that counted (4, 3, 2 or 1).
    qint32 checkprotocoleform(qint32 &evcount, qint32 &bandcount, qint32 &ordercount,
                              qint32 &midpointcount);
    // Made-up results typed into the result edits and judged: type 1 the values 1, 2,
    // 3 ..., type 2 random values below twice the nominal times, type 3 the values of
    // injected as they are.
    void injectdata(quint8 type);
    // Every command of the window run once in interface-test mode.
    void testinterface();
    // A main-log line for every time edit of the band rows that can be typed into.
    void testreadonly();

protected:
    void FormShow() override;
    void ckbenableChange() override;
    // The result string written from the rows.
    void btnenregistrerClick() override;
    // Test units: the list filled at show, a chosen unit shown, a new unit, the
    // recording of the result edits into the unit of testinfo, the closing.
    void inittest();
    void cbtestunitschange() override;
    void btnnewtestClick() override;
    void btnsqliteClick() override;
    void FormClose() override;

private:
    const TProtoformtraits traits;
    QString logtag; // "P1" .. "P10"

    // The interface self-test's line of a window handler, counted down.
    void logselftest(const QString &handler);
    void connectresultedits();
    void loadspeedtables();
    void showspeedtables();
    void showchartrange();
    void preparetestshow(const QString &resultstring, const TTestUnitSearch &search,
                         qint32 matchingmode, qint32 allowed);

    // Result string
    QList<QStringList> groupnominaltexts();
    void showresultvalues(const QString &resultstring, void (TForminterface::*count)(qint32, qint32));

    // Test units
    void searchstoredunits(const TTestUnitSearch &search);
    void createtestunit(const QString &camerafilter);
    void listsearchedunits();
    void liststoredunits();
    void selectrestoredunit();
    void showheader(const TTestUnitHeader &header);
    void showstoredunit(qint32 unit);
    void showtestitself();
    void setresultedits(quint32 textcolour);
    QList<TMeasuredValue> measuredvalues();
    bool testunitstored();
    // "records updated  : k/N", or the log line instead when logged.
    void reportrecording(qint32 updated, bool logged);
    void reportselfcheck();
    // Self-tests
    qint32 countevanomalies();
    void countbandanomalies(qint32 &bandcount, qint32 &ordercount);
    qint32 countmidpointanomalies(float factor);
    void prepareinjected(quint8 type);
    void showselftestphase(const QString &phase);
    void resultchange(int groupindex, QLineEdit *edit);
    void selftestchange(int groupindex);
    void forgetverdict(const TResultgroup &group, int row);
    void writeinterpretation(qint32 index, qint32 oldverdict, qint32 newverdict,
                             const QString &measured, const QString &mintext,
                             const QString &maxtext);
    TWindowclassflags &classflags() { return windowclassflags(traits.protocol); }
};

// Both kinds are instantiated by the source files of the members: protocolform.cpp
// for the whole class, the others for the members they define.
