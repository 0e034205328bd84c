#pragma once
// The connection window: connects to a MySQL server with typed parameters, lists its
// databases and a database's tables, connects the program to one database after
// checking its protocols and the account's rights, and stores the typed parameters in
// the settings. Its memo logs every step in a colour by kind; its cache panel edits
// the host cache through the memo. Its state and last parameters are kept between two
// openings of a run.
//
// The main window's command creates it as connectionform, shows it modally and frees
// it; the keep-alive writes the lost-connection line into it while it is open.

#include "connectcache.h"
#include "connectstate.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TMainform;

namespace mv {
class ColourMemo;
class DbConnection;
}

// Colours of the memo's lines.
inline constexpr quint32 linered = 255;
inline constexpr quint32 linegreen = 0x8000;
inline constexpr quint32 lineblue = 0xFF0000;

class Tconnectionform : public QDialog {
    Q_OBJECT
public:
    explicit Tconnectionform(TMainform &owner);
    ~Tconnectionform() override;

    void changeinterface(const QString &language);
    // A log line: the time in the long time format, ": " and the text.
    void ShowString(const QString &text);
    void ShowColorString(const QString &text, quint32 colour);
    // The server part connected: serverstate "1", the disconnect button in place.
    void postconnection();
    // Disconnected: serverstate "0", the toggle disabled, the connect button back,
    // both lists empty.
    void postdeconnection();
    // Closes the connection of the version mode and empties the tables.
    void CloseConnection();
    // The typed host into the cache file, when it is new and the file can hold it.
    void bincacheinsert();
    // The memo's lines as the cache file.
    void bincachereform();
    // The file's hosts as bincache; why the file cannot be taken, when it cannot.
    HostCacheCheck bincacheextract();

public slots:
    void btnsqlconnectClick();
    void btnsqldisconnectClick();
    void cbbdatabasesChange();
    void btndbconnectionClick();
    void btnsettingsClick();
    void btnrestorfrominiClick();
    void btncloseClick();
    void btnclearClick();
    void btnlistClick();
    void btnsaveClick();
    void cbbhostsChange();
    void eduserChange();
    void edportChange();
    void medpasswordChange();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    void buildcontrols();
    void buildcachepanel();
    void connectcontrols();
    static QStringList items(const QComboBox &combo);
    void FormCreate();
    void FormShow();
    // Keeps the window's state for the next opening; runs once, however it closes.
    void FormClose();
    void parameteredited();
    void restorestate();

    // The server part (connectserver.cpp).
    bool setparameters(mv::DbConnection &connection);
    bool connectserver(mv::DbConnection &connection);
    void reportconnectfailure();
    void keepconnection();

    // The host cache's refusals in the log (connectcachepanel.cpp).
    void showcacherefusal(const HostCacheCheck &check, int fullfiletext, quint32 colour);
    void tellcacherefusal(const HostCacheCheck &check);

    // The database part (connectdatabase.cpp).
    void listtables(const QString &database);
    void enabletoggle(int count1, int count2);
    bool checkprotocols();
    QString otherhostform(const QString &host);
    void ratedatabase(int score);

    TMainform &mainwindow;
    bool closed = false;
    // The cache file as the opening found it, told once the window shows.
    HostCacheCheck openingcache;
    // That the cache file is too large or unreadable is told once an opening.
    QList<HostCacheRoom> toldcacherefusals;

    QLabel *lblhost = nullptr;
    QComboBox *cbbhosts = nullptr;
    QLabel *lbluser = nullptr;
    QLineEdit *eduser = nullptr;
    QLabel *lblport = nullptr;
    QLineEdit *edport = nullptr;
    QLabel *lblpassword = nullptr;
    QLineEdit *medpassword = nullptr;
    QCheckBox *chkboxpw = nullptr;
    QPushButton *btnrestorfromini = nullptr;
    QPushButton *btnsqlconnect = nullptr;
    QPushButton *btnsqldisconnect = nullptr;
    QLabel *lblbases = nullptr;
    QComboBox *cbbdatabases = nullptr;
    QLabel *lbltables = nullptr;
    QComboBox *cbbtables = nullptr;
    mv::ColourMemo *RichMemo1 = nullptr;
    QPushButton *btndbconnection = nullptr;
    QPushButton *btnsettings = nullptr;
    QPushButton *btnclose = nullptr;
    QWidget *Panel4 = nullptr;
    QLabel *lblcache = nullptr;
    QPushButton *btnclear = nullptr;
    QPushButton *btnlist = nullptr;
    QPushButton *btnsave = nullptr;
};
