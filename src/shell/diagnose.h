#pragma once
// The diagnostic window: checks the files of the run folder, the SQLite driver and the
// local table, the MySQL server, client driver, connection and version, the MySQL
// tables and their agreement with the local store, and reports each as a box, a note
// and a coloured line. Opened modally by the main window; it frees itself when closed.
// A run can leave the program connected to MySQL with the main window's menus updated.

#include "diagnoserows.h"

#include <QDialog>

#include <functional>
#include <initializer_list>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class ttablestructure;

namespace mv {
class ColourMemo;
}

class TdiagnoseForm final : public QDialog {
    Q_OBJECT
public:
    explicit TdiagnoseForm(QWidget *owner);

    void formload();
    void FormShow();
    void changeinterface(const QString &language);
    void btndodiagClick();
    void btncloseClick();
    void formclose();
    void checkboxchange(int row);
    void cbbrazClick();

    // Each check ticks its box when it starts, but the two file counts.
    bool inifilediag();
    int lrffilediag();
    int mvxfilediag();
    bool sqlitefilediag();
    bool sqlitefilewos();
    bool testmvxprotocols();
    bool mysqlserverstarted();
    bool mysqlfilediag();
    bool mysqlconnect();
    bool mysqlversion();
    // A database error fails these with "err " + its code in the note.
    bool newresultsstructure();
    bool mysqlstructure();
    bool testerstructure();
    bool ownerstructure();
    bool teststructure();
    bool camerastructure();
    bool protocolstructure();
    bool sqlitesqlcoherent();
    bool testtableprotocols();
    void fillmemocolor();

protected:
    void showEvent(QShowEvent *event) override;
    // Every way of closing ends here: the button, Escape and the window's frame.
    void done(int result) override;

private:
    void buildcontrols();
    void bindcontrols();
    QGroupBox *rowgroup(const char *name, const QString &caption);

    void tick(int row);
    void setrow(int row, bool passed);
    void disable(std::initializer_list<int> rows);
    void setnote(int row, const QString &text);
    // Steps of a run: the local rows, the MySQL rows, the files and drivers.
    void startrun();
    void mysqlrows();
    void connectedrows();
    void filerows();
    bool databasecheck(int row, const std::function<bool()> &check);
    bool tablestructure(const ttablestructure &expected, const QString &table);

    std::array<QLabel *, diagrowcount> labels{};
    std::array<QCheckBox *, diagrowcount> boxes{};
    std::array<QLabel *, diagrowcount> notes{};

    QGroupBox *gpball = nullptr;
    QGroupBox *gpbfonctions = nullptr;
    QGroupBox *gpbdiag0 = nullptr;
    QGroupBox *gpbnotes0 = nullptr;
    QGroupBox *gpbmysqlfonctions = nullptr;
    QGroupBox *gpbdiag1 = nullptr;
    QGroupBox *gpbnotes1 = nullptr;
    QGroupBox *gpbaide = nullptr;
    mv::ColourMemo *RichMemo1 = nullptr;
    QPushButton *btndodiag = nullptr;
    QPushButton *btnclose = nullptr;
    QCheckBox *cbbraz = nullptr;
};
