#pragma once
// The stand-alone test form: a test without MySQL. Camera, protocol, tester and test
// device come from the catalogue files of the run folder; the results button opens
// the chosen protocol's window with test source 1. Each form writes a new special
// log: its header at creation, one line per event, the closing and seal lines when
// the form is closed.
//
// The creator makes testinfo first (the form writes the test record), creates the
// form, calls initform once, shows it modally and frees it; testinfo is freed after.

#include "eventguard.h"
#include "speciallog.h"

#include <QDateTime>
#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TForminterface;

// Each missing catalogue file is reported once per program run.
inline bool testersfilereported = false;
inline bool protocolsfilereported = false;
inline bool camerasfilereported = false;
inline bool devicesfilereported = false;

class Tstdtestfrm;
// The stand-alone test form the main window holds, if any (set by its creator).
inline Tstdtestfrm *stdtestfrm = nullptr;

class Tstdtestfrm : public QDialog {
    Q_OBJECT
public:
    // Opens a new special log in logfolder and writes its header; exemd5 is the
    // program file's MD5 digest in 32 lower-case hexadecimal digits. Raises EInOutError
    // when the log cannot be created. The date timer starts at once.
    Tstdtestfrm(QWidget *owner, const QString &exemd5,
                const QString &logfolder = speciallogfolder());
    ~Tstdtestfrm() override;

    // Reads the four catalogue files, takes the place and the settings' test device
    // and tester, and selects the first protocol, camera and tester.
    void initform();

    // Each fills its combo box from its catalogue file (Missing file: its message
    // once per run; a one-character entry: message 220 each time). No item selected.
    void chargementtesterscb();
    // Ten names and the default protocol, or else the fixed protocol names.
    void chargementprotocolescb();
    void chargementcamerascb();
    void chargementtestdevicescb();

    void changeinterface(const QString &language);
    // Selects the settings' test device and tester in their lists (letter case not
    // counted); message 130 or 131 when one is not there.
    void setfrominitfile();
    // The form's check of the fields that must be filled; logs each one missing,
    // shows the count in edchecks and returns it.
    int checkfields();

    // The protocol of row n - 1 into the test record (id n); 99 or n <= 0: the default
    // protocol (id 1). While the local store is rebuilt, only the number is stored.
    void setprotocol(int n);

    // One stored test into the rebuild copy (stdtestformrebuild.cpp): the window of
    // protocolno, hidden, filled from currenttestresult's string, its unit (testinfo's)
    // inserted and its values saved in the copy's open transaction, which the caller
    // commits; nothing for a protocol outside 1..11 (11 is served by protocol 1's).
    // The form keeps one window per protocol for all its tests: initform sets anew all
    // that the rows are made of.
    void cover_insert_testunit();

    // The self-test drivers: each runs one routine in the window of protocol 1 .. 10
    // (0: of every protocol in turn), created with this form as owner and freed after.
    // The protocol self-check stops when the user stops it (continuechecking).
    void checkallprotocoles(quint8 protocol);
    // The auto-test: results of the type (1, 2, 3) injected; message 166 at the end.
    void checkallprotocoles2(quint8 protocol, quint8 type);
    // The interface test of the ten windows; the owner may be none.
    static void testallinterfaces(Tstdtestfrm *owner);

    QDateTime gettestdate() const { return testdate; }
    bool getreadyswitch() const { return readyswitch; }
    int getcamerano() const { return camerano; }
    int getproblemcount() const { return problemcount; }
    int getprotocolno() const { return protocolno; }
    int gettesterno() const { return testerno; }
    int getdeviceno() const { return deviceno; }

public slots:
    void formshow();
    void Timer1Timer();
    void edplacechange();
    void eddateChange();
    void edtemperaturechange();
    void edhumiditychange();
    void edsensitivityChange();
    void edtownerChange();
    void edtserialChange();
    void cbcamerachange();
    void cbprotocolchange();
    void cbtesterchange();
    void cbtestdevicesChange();
    void btnformresultClick();
    void btnfermerClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    void buildcontrols();
    void connectcontrols();
    // The handler runs under the event guard at every signal of the control.
    template <typename Control, typename Signal>
    void bind(Control *control, Signal signal, void (Tstdtestfrm::*handler)())
    {
        mv::bindguarded(control, signal, this, handler);
    }
    // The closing: the current result freed, the closing and seal lines, the log
    // closed. Runs once, whichever way the form is closed.
    void FormClose();

    QStringList loadcatalogue(QComboBox &combo, const QString &filename, int missingmessage,
                              bool &reported);
    void selectsetting(QComboBox &combo, const QString &setting, int missingmessage,
                       void (Tstdtestfrm::*setnumber)(int));

    void setcameranumber(int n);
    void settesternumber(int n);
    void setdevicenumber(int n);
    void setdate(const QDateTime &moment);
    void recheckfields(int code);
    void setreadyswitch(bool value);
    void logmissingfield(int code);
    // mstimestamp of now followed by the text.
    void logevent(const QString &text);

    // The windows of the rebuild, one per protocol (TKeptprotocolwindows).
    std::array<std::unique_ptr<TForminterface>, 10> rebuildwindows;

    QDateTime testdate;  // null until the first timer tick
    bool readyswitch = false;
    int camerano = 0;
    int problemcount = 0;
    int protocolno = 0;
    int testerno = 0;
    int deviceno = 0;
    bool closed = false;

    QGroupBox *gpbgendata = nullptr;
    QLabel *lblplace = nullptr;
    QLineEdit *edplace = nullptr;
    QLabel *lblcountry = nullptr;
    QLineEdit *edcountry = nullptr;
    QLabel *lbldate = nullptr;
    QLineEdit *eddate = nullptr;
    QLabel *lbltestdevice = nullptr;
    QComboBox *cbtestdevices = nullptr;
    QLabel *lbltemperature = nullptr;
    QLineEdit *edtemperature = nullptr;
    QLabel *lblhumidity = nullptr;
    QLineEdit *edhumidity = nullptr;
    QLabel *lblsensitivity = nullptr;
    QLineEdit *edsensitivity = nullptr;

    QGroupBox *gpbspecdata = nullptr;
    QLabel *lblcamera = nullptr;
    QComboBox *cbcameras = nullptr;
    QLabel *lblprotocol = nullptr;
    QComboBox *cbprotocols = nullptr;
    QLabel *lbltester = nullptr;
    QComboBox *cbtesters = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *edtowner = nullptr;
    QLabel *lblserial = nullptr;
    QLineEdit *edtserial = nullptr;

    QGroupBox *gpbcommands = nullptr;
    QPushButton *btnannuler = nullptr;
    QPushButton *btnenregistrer = nullptr;
    QPushButton *btnfermer = nullptr;
    QPushButton *btnformresult = nullptr;
    QLineEdit *edchecks = nullptr;

    QLineEdit *edtestresults = nullptr;
    QTimer *Timer1 = nullptr;
};
