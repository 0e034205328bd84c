#pragma once
// The create-user window: the input of the main window's five account commands. The
// command fills the request (creasqluserchecks.h) and shows the window modally; the
// window shows the fields the request needs and, on OK, leaves the validated values
// in the request. It frees itself when closed.

#include "creasqluserchecks.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class Tcreauserfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tcreauserfrm(QWidget *owner);
    ~Tcreauserfrm() override;

public slots:
    void edtnameChange();
    void edtdatabaseExit();
    void btnokClick();
    void btncancelClick();
    void btnhelpClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    void buildcontrols();
    void bindcontrols();
    void FormCreate();
    void FormShow();
    void FormClose();

    QLabel *lblname = nullptr;
    QLineEdit *edtname = nullptr;
    QLabel *lblhost = nullptr;
    QLineEdit *edthost = nullptr;
    QLabel *lblpassword = nullptr;
    QLineEdit *edtpw = nullptr;
    QLabel *lbldatabase = nullptr;
    QLineEdit *edtdatabase = nullptr;
    QLabel *lblrole = nullptr;
    QLineEdit *edtrole = nullptr;
    QPushButton *btnok = nullptr;
    QPushButton *btncancel = nullptr;
    QPushButton *btnhelp = nullptr;
};

// The window while it exists.
inline Tcreauserfrm *creauserfrm = nullptr;
