#pragma once
// The main window: its menus, the start picture, the status bar and the one-second
// keep-alive of the MySQL connection. Creating it computes the program file's digest
// and loads the picture; its first show reads the settings and opens the local store;
// closing it ends the program in order.

#include "mainmenus.h"
#include "mainstartup.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class QTimer;

namespace mv {
class PanelStatusBar;
}

class TMainform final : public QMainWindow, public TStartupMenus {
    Q_OBJECT
public:
    explicit TMainform(QWidget *parent = nullptr);
    ~TMainform() override;

    // The menu item of that object name; nullptr for a name not in the tree.
    QAction *menuitem(const QString &name) const;
    mv::PanelStatusBar &statuspanels() const { return *StatusBar; }

    // Every catalogue caption in the language, then the status bar.
    void changeinterface(const QString &language);
    // Panel 1: message 199 while no database is connected, else message 145 and the
    // settings' database.
    void changestatusbar(const QString &language);
    void majdisconnectedmenus();
    // Mode 1 after connecting to the server, 2 after choosing a database with the
    // program's tables; any other mode does nothing.
    void majconnectedmenus(int mode);
    void majprivilegemenus(int userlevel, int dblevel, int hostlevel, int tablelevel);
    // Centres the picture and sizes the status panels (on every resize).
    void layoutmainform();
    // Lists the tables of the database and records which of the program's are there.
    void showtables(const QString &database);
    // After a connection with the settings: their database's tables listed, and it is
    // the current database.
    void usesettingsdatabase();

    void setmenuchecked(const QString &item, bool checked) override;
    void setmenuenabled(const QString &item, bool enabled) override;
    void setmenuvisible(const QString &item, bool visible) override;

public slots:
    void Timer1Timer();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void bindcommands();
    void enable(const QStringList &items, bool enabled);
    void majservermenus();
    void majdatabasemenus();
    void connectionlost(bool databaseconnected, bool serverconnected);
    void openlocalstore();
    void disconnectatclose();
    void freedatamodules();

    // Settings commands.
    void mnuquitClick();
    void mnuenglandClick();
    void mnudeutschlandClick();
    void mnufranceClick();
    void changelanguage(const QString &language);
    void mnulogingClick();
    void mnuchartingClick();
    void mnuxywreportClick();
    void mnuresetlogClick();

    // Commands that open a window.
    void mnustdtestformClick();
    void mnuconnectionparamsClick();
    void mnuownersClick();
    void mnutestersClick();
    void mnuprotocolesClick();
    void mnucamerasClick();
    void mnutestsClick();
    void mnucolinrangeClick();
    void mnucolalertClick();
    void mnucolproblemClick();
    void showcolorform(qint32 kind);
    void mnuaboutClick();
    void mnudiagnosticClick();

    // Local store commands.
    void mnustructureClick();
    void mnudatarebuildClick();
    void mnucleansqliteClick();

    // The Auto-tests commands; the auto-test's type comes from the item clicked.
    void mnuchkprotocols1Click();
    void mnutypClick(QAction *item);
    void mnutestinterfaceClick();

    // The MySQL connection with the stored settings.
    void mnuconnectionClick();
    void mnudeconnectionClick();
    // Building the tables in builddatabase, and their engine in the connected database.
    void mnualltablesClick();
    void mnutestertableClick();
    void mnuownertableClick();
    void mnucamerastableClick();
    void mnuprotocolstableClick();
    void mnutesttableClick();
    void mnupopulateprotocolstableClick();
    void mnumyisamClick();
    void mnuinnodbClick();
    // Settings asked in an input box.
    void mnutoleranceClick();
    void mnuMysqldatabaseClick();
    void mnuMysqlengineClick();
    // The xy file of a stored test unit, and the special log's seal.
    void mnudirectxyClick();
    void mnuchecklogClick();
    // Privilege look-ups in the privilege window (mainprivilegecommands.cpp).
    void mnumysqluserprivilegesClick();
    void mnumysqldbprivilegesClick();
    void mnuMysqlhostsprivilegesclick();
    void mnumysqltablesprivilegesClick();
    void mnuqueryusersClick();
    // Accounts through the create-user window (mainaccountcommands.cpp).
    void mnugrantusermirevolantaprivsClick();
    void mnugrantadminmirevolantaprivsClick();
    void mnugrantmysqlprivsClick();
    void mnurevokemirevolantaprivsClick();
    void mnurenameuserClick();

    std::unique_ptr<TMainMenu> MainMenu1;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    mv::PanelStatusBar *StatusBar = nullptr;
    QTimer *Timer1 = nullptr;
    bool formshown = false;
};

// The main window, created first and living for the whole run.
inline TMainform *Mainform = nullptr;
