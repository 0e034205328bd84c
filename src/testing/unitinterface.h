#pragma once
// The base window of the ten protocol windows: the test-data, command, test-unit and
// chart-range groups, the test data given by the opener, the counters that decide
// whether closing may lose data, and the form states that set the command buttons
// after each user event.

#include <QDialog>
#include <QString>

#include <array>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// First and last speed row (1-based) of the chart and the report, and whether rows
// measured as 0 are left out of the chart.
inline qint32 graphs1 = 0;
inline qint32 graphs2 = 0;
inline bool delnullmeasures = false;
// The last-row text accepted last by the chart-range check.
inline QString lasts2text;

// Outcome of the chart-range check.
enum class TRangecheck { valid, invalid, noverdict };

class TForminterface : public QDialog {
    Q_OBJECT
public:
    explicit TForminterface(QWidget *parent = nullptr);

    // Sets the command controls for a user event; state 1 to 7.
    virtual void majinterface(QObject *sender, quint8 state);

    void settestsource(qint32 n);
    // date, tester, place, camera, result string, owner, serial
    void settestdata(const QString &date, const QString &tester, const QString &place,
                     const QString &camera, const QString &resultstring, const QString &owner,
                     const QString &serial);
    void settestdataitem(quint8 index, const QString &text);
    QString gettestdata(quint8 index) const;
    void setresultsedited(bool flag);
    void settestunitcreated(bool flag);
    void setresultstringloaded(bool flag);
    void setnbmodified(qint32 n);
    void setnbdisplayed(qint32 n);
    void setprotokind(qint32 kind);
    // mode 0: the counter grows by n; mode 1: it becomes n; any other mode: nothing.
    void addnbmodified(qint32 n, qint32 mode);
    void addnbdisplayed(qint32 n, qint32 mode);

    // The chart-range check of a first-row (which 1) or last-row (which 2) text for
    // protocol 1 .. 11; reset 1 only forgets the last-row text accepted last.
    TRangecheck checksolval(const QString &first, const QString &last, quint8 which,
                            quint8 protocol, quint8 reset);

    qint32 testsource = 0;          // 0 the tests list, 1 the stand-alone test form
    bool resultsedited = false;     // a result was changed since the last unit change
    bool testunitcreated = false;   // a new unit was inserted and not yet recorded
    qint32 nbmodified = 0;          // result changes not yet recorded
    qint32 nbdisplayed = 0;         // values shown from a string or unit, not recorded
    bool resultstringloaded = false;
    qint32 protokind = 0;           // 0 standard, 1 extended
    std::array<QString, 8> testdata; // items 1 .. 7

    QGroupBox *gpbdata;
    QLabel *lbltester, *lbldate, *lblmodelandidbody, *lblplace, *lblresultstr;
    QLineEdit *edtester, *eddate, *edcamera, *edplace, *edresultstring;
    QGroupBox *gpbsync;
    QLabel *lbltoler, *lblinter;
    QLineEdit *edtoler, *Edinter;
    QGroupBox *gpbcommands;
    QPushButton *btnediter, *btnsqlite, *btnreport, *btnenregistrer, *btnfermer;
    QGroupBox *gpbunitcds;
    QLabel *lbltestunit;
    QComboBox *cbtestunits;
    QPushButton *btnnewtest;
    QCheckBox *ckbenable;
    QGroupBox *gpbgraph;
    QLabel *lbls1, *lbls2;
    QLineEdit *edts1, *edts2;
    QCheckBox *ckbdelnul;

protected:
    // Event handlers; a protocol window that extends one does its own work, then
    // calls the base handler.
    virtual void FormShow() {}
    virtual void btnnewtestClick();
    virtual void btnsqliteClick();
    virtual void cbtestunitschange();
    virtual void btnediterClick();
    virtual void btnenregistrerClick();
    virtual void btnfermerClick();
    virtual void btnreportclick();
    virtual void ckbenableChange();
    void ckbdelnulChange();
    void edts1Change();
    void edts2Change();
    // Whether the window may close (the close rules).
    bool FormCloseQuery();
    virtual void FormClose();

    // Captions from the catalogue in a language; an unknown language keeps the text.
    static void translatetitle(QGroupBox &group, const QString &language, int number);
    static void translatetext(QAbstractButton &button, const QString &language, int number);
    static void translatetext(QLabel &label, const QString &language, int number);
    // The captions of the base groups.
    void changebasecaptions(const QString &language);

    // The window's speed count and its kind's name in the self-test log.
    virtual qint32 speedcount() const = 0;
    QString kindname() const;
    // The self-test's line of a base handler, counted down for std or ext windows.
    void logbasehandler(const QString &handler);
    // The row area of the window, left of the base groups.
    QHBoxLayout *windowlayout;

    void showEvent(QShowEvent *event) override;
    // Closing by the close button, the window's title bar or Esc passes the close rules.
    void done(int result) override;

private:
    void buildgpbdata();
    void buildgpbcommands();
    void buildgpbgraph();
    void connecthandlers();
    void setsynccolour();
    void addcaptionsuffix();
    void changechartrow(quint8 which);
};
