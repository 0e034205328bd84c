#pragma once
// The privilege window: looks up what the grant tables say about an account, a host,
// a database or a table, and who holds rights on databases like a pattern. Each
// request appends its parameters and its answer to the memo. The main window prepares
// the request (grantrequestchecks.h), creates the window, shows it modally; it frees
// itself when closed.

#include "grantrequestchecks.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

class Tgrantrequestfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tgrantrequestfrm(QWidget *owner);
    ~Tgrantrequestfrm() override;

public slots:
    void ListBox1Click();
    void sendbtnClick();
    void closebtnClick();
    void btnhelpClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void buildcontrols();
    void bindcontrols();
    void FormCreate();
    void FormShow();
    void FormClose();
    void enableinputs(bool user, bool host, bool db, bool table);
    // The answer of the mode's routine for the validated inputs.
    QString answer(const TGrantInputs &inputs);
    QString dbusersanswer(const TGrantInputs &inputs);
    void appendblock(const QString &block);

    QLabel *titlelbl = nullptr;
    QListWidget *ListBox1 = nullptr;
    QLabel *userlbl = nullptr;
    QLineEdit *useredt = nullptr;
    QLabel *hostlbl = nullptr;
    QLineEdit *hostedt = nullptr;
    QLabel *dblbl = nullptr;
    QLineEdit *dbedt = nullptr;
    QLabel *tabllbl = nullptr;
    QLineEdit *tabledt = nullptr;
    QPushButton *sendbtn = nullptr;
    QPushButton *closebtn = nullptr;
    QPushButton *btnhelp = nullptr;
    QTextEdit *RichMemo1 = nullptr;
    // The memo's text with its LF CR line ends.
    QString memotext;
};

// The window while it exists.
inline Tgrantrequestfrm *grantrequestfrm = nullptr;
