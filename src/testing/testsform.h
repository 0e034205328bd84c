#pragma once
// The tests list (form testform): the table tests of MySQL browsed with a grid, a
// navigator and edits on DataModule1->DataSourcetests; the test record testinfo kept in
// step with the row and the lists; the row's fields checked; the results button opens
// the protocol window of the test with its data and takes back its result string and
// score. Edit, insert and delete run statements of their own, which record commits and
// cancel undoes: on a transactional table the window holds the edit transaction from
// its engine check to its end.
//
// The creator makes testinfo first, creates the window, calls initform(1) once, shows it
// modally and frees it; the window's close frees testinfo and currenttestresult.
// While a statement is pending the window does not close. The items of the lists carry
// their records as plain values: closing frees nothing of them.

#include "dataaccessedittransaction.h"
#include "datalink.h"
#include "dbnavigator.h"
#include "eventguard.h"
#include "recordstate.h"
#include "testsformresult.h"

#include <QDateTime>
#include <QDialog>

#include <functional>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace mv {
class ColourMemo;
class DbGrid;
class PanelStatusBar;
}

namespace testsform {
// 0 none, 1 insert, 2 edit, 3 delete, 4 browse.
inline int editmode = 0;
// The engine of tests is not MyISAM.
inline bool transactional = false;
// ckbfavoris as last clicked.
inline bool keepresult = false;
// The five tables are usable.
inline bool onlinemode = false;
// initform has finished.
inline bool testsformready = false;
// The result field before the protocol window was opened.
inline QString resultbefore;
// The settings' test device and tester were found in their lists.
inline bool devicefound = false;
inline bool testerfound = false;
}

class Ttestform : public QDialog, public TRecordwindow {
    Q_OBJECT
public:
    explicit Ttestform(QWidget *parent = nullptr);
    ~Ttestform() override;

    void initform(quint8 online);
    bool testformawareness();
    void synccamera(int id);
    void synctester(int id);
    void syncprotocol(int id);
    void changeinterface(const QString &language);
    // 0 from initform, 1 the defaults back for a new test.
    void setfrominitfile(int mode);
    void chargementtestdevicescb();
    // The command-button state machine: 0 shown, 1 to 4 navigator gestures, 5 a
    // statement ran, 6 after record or cancel, 7 a statement failed.
    void commands(int code) override;
    void commandsinit(int mode) override;
    // Record and cancel offered, close not: the window does not close while a change
    // is pending.
    void offerpending() override;
    void commandsafterbtn(int code);
    void majdbnavigator();

    void FormShow();
    void Timer1Timer();
    bool DBNavigatorBeforeAction(mv::NavigatorButton button);
    void DBNavigatorClick(mv::NavigatorButton button);
    void dbgtestsCellClick();
    void dbeidtestChange();
    void dbeidcameraChange();
    void dbeidprotocolChange();
    void dbeidtesterChange();
    void dbeplaceChange();
    void dbetemperatureChange();
    void dbehumidityChange();
    void dbesensitivityChange();
    void dbedateChange();
    void DBEtimesChange();
    void DBEpassedChange();
    void dbetestresultsChange();
    void dbediting();
    void dbemouseup();
    void cbmodelandidbodyChange();
    void cbprotocolChange();
    void cbtesterChange();
    void cbtestdeviceChange();
    void cbmatchingChange();
    void cbbcameraChange();
    void ckbfavorisClick();
    void ckbfavorisMouseUp();
    void edtausChange();
    void edt_n1Change();
    void Edt_n2Change();
    void btntestcamClick();
    void btnformresultClick();
    void btnediterClick();
    void btninsertionClick();
    void btnsupprimerClick();
    void btnenregistrerClick();
    void btnannulerClick();
    void btnfermerClick();

    int getstate() const { return state; }
    int getidcamera() const { return idcamera; }
    int getidprotocol() const { return idprotocol; }
    int getidtester() const { return idtester; }
    int getidtest() const { return idtest; }
    int getdeviceindex() const { return deviceindex; }
    int getinitialtesterindex() const { return initialtesterindex; }
    bool getchecksok() const { return checksok; }
    QDateTime gettestdate() const { return testdate; }
    bool getpending() const override { return pending; }
    int getmatchingmode() const { return matchingmode; }
    int getnbexceptions() const { return nbexceptions; }

    // The number of problems of the row's fields; full adds temperature, humidity and
    // the date's distance from today.
    int checkfields(bool full);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void buildcontrols();
    QWidget *buildgeneral();
    QWidget *buildspecific();
    QWidget *buildmatching();
    QWidget *buildcommands();
    void bindcontrols();
    void binddata();
    void bindhandlers();

    void setstate(int value) override;
    void setpending(bool value);
    void setidcamera(int value);
    void setidprotocol(int value);
    void setidtester(int value);
    void setidtest(int value);
    void setmatchingmode(int value);
    void setnbexceptions(int value);
    void setdate(const QDateTime &value);

    void runchecks();
    void setchecksok(bool ok);
    void enableresultsbutton();
    // Results needs the test's row: never offered on a list the tests could not be
    // read into.
    void offerresults(bool offered);
    bool hasresultstring() const;
    void setdeviceindex(int row);
    void matchingfromcombo();
    void restoreinidefaults();
    void checkengine();
    void markedited();
    void afteredit();

    // The integer of an edit's text; 0 when it is no integer.
    static int integerof(const QLineEdit &edit);
    // The camera filter of the matching request: "%", the camera's text or its part.
    QString camerafilter() const;
    // The camera's text from the n-th "_" (edt_n1) to the m-th (Edt_n2).
    QString camerapart() const;
    // Opens the protocol window of the test; the result string it left, empty when none.
    QString openresultsform(const QString &place, const QString &camera, const QString &tester,
                            const QString &date);
    // The score and speed count the protocol window left, kept with a command's typing.
    std::function<void()> keepown() override;
    void storedshown(const QSqlRecord &stored, const QList<QWidget *> &replaced) override;
    // The pending statements went with the connection (told): none is pending now.
    bool pendinglost();
    // The row's values as the edit and insert statements take them.
    TTestRecord testrecord() const;
    void reopentests();
    void setbuttonsenabled(std::initializer_list<QPushButton *> buttons, bool enabled);
    // The combo's items whose carrier has the id selected in turn.
    template <class Carrier> bool selectitems(QComboBox &combo, int id, const std::function<void()> &after = {});

    template <typename Control, typename Signal>
    void bind(Control *control, Signal signal, void (Ttestform::*handler)())
    {
        mv::bindguarded(control, signal, this, handler);
    }

    int state = 0;
    int idcamera = 0;
    int idprotocol = 0;
    int idtester = 0;
    int idtest = -1;
    int deviceindex = -1;
    int initialtesterindex = -1;
    bool checksok = false;
    QDateTime testdate;
    bool pending = false;
    int matchingmode = 1;
    int nbexceptions = 0;
    bool closed = false;
    // initform could not read the tables: their failure has been told.
    bool tablesunread = false;
    std::optional<TEditTransaction> edits;
    mv::DataLink *link = nullptr;
    std::optional<TRecordstate> recordstate;

    mv::DbNavigator *DBNavigator = nullptr;
    mv::DbGrid *dbgtests = nullptr;
    QGroupBox *gpball = nullptr;
    QGroupBox *gpbgendata = nullptr;
    QGroupBox *gpbspecdata = nullptr;
    QGroupBox *gpbtestresults = nullptr;
    QLineEdit *dbeidseltest = nullptr;
    QLineEdit *dbeidtest = nullptr;
    QLineEdit *dbeplace = nullptr;
    QLineEdit *dbecountry = nullptr;
    QLineEdit *dbetemperature = nullptr;
    QLineEdit *dbehumidity = nullptr;
    QLineEdit *dbesensitivity = nullptr;
    QLineEdit *dbedate = nullptr;
    QLineEdit *DBEtimes = nullptr;
    QLineEdit *DBEpassed = nullptr;
    QLineEdit *dbeidcamera = nullptr;
    QLineEdit *dbeidprotocol = nullptr;
    QLineEdit *dbeidtester = nullptr;
    QLineEdit *dbetestresults = nullptr;
    QComboBox *cbtestdevice = nullptr;
    QComboBox *cbmodelandidbody = nullptr;
    QComboBox *cbprotocol = nullptr;
    QComboBox *cbtester = nullptr;
    QCheckBox *cbbplace = nullptr;
    QCheckBox *cbbdate = nullptr;
    QCheckBox *cbbtester = nullptr;
    QCheckBox *cbbcamera = nullptr;
    QLineEdit *edt_n1 = nullptr;
    QLineEdit *Edt_n2 = nullptr;
    QPushButton *btntestcam = nullptr;
    QCheckBox *ckbfavoris = nullptr;
    QComboBox *cbmatching = nullptr;
    QLineEdit *edtaus = nullptr;
    QLineEdit *edchecks = nullptr;
    QGroupBox *gpbcommands = nullptr;
    QPushButton *btnsupprimer = nullptr;
    QPushButton *btnediter = nullptr;
    QPushButton *btninsertion = nullptr;
    QPushButton *btnformresult = nullptr;
    QPushButton *btnenregistrer = nullptr;
    QPushButton *btnfermer = nullptr;
    QPushButton *btnannuler = nullptr;
    mv::PanelStatusBar *StatusBar1 = nullptr;
    mv::ColourMemo *Memo1 = nullptr;
    QTimer *Timer1 = nullptr;
    QLabel *lblplace = nullptr;
    QLabel *lbltestdevice = nullptr;
    QLabel *lblcountry = nullptr;
    QLabel *lbltemperature = nullptr;
    QLabel *lblhumidity = nullptr;
    QLabel *lblsensitivity = nullptr;
    QLabel *lblcamera = nullptr;
    QLabel *lbltester = nullptr;
    QLabel *lblprotocol = nullptr;
};
