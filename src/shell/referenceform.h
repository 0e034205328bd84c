#pragma once
// The reference-record windows: a grid, a navigator and an identity group of edits on
// one table of the data module, and a row of command buttons that a small state
// machine enables. The window's changes are statements of its own; record commits
// them and cancel undoes them: on a transactional table the window holds the edit
// transaction from its engine check to its end, which undoes what was not recorded.
// Each window is its row of TReferencetraits over this one implementation.
//
// Opened by its creator, shown with mv::showmodal and freed after; btnfermer, Esc and
// the window's close button all ask FormCloseQuery first.

#include "dataaccessedittransaction.h"
#include "datalink.h"
#include "recordstate.h"
#include "referenceformtraits.h"

#include <QDialog>
#include <QHash>
#include <QSet>

#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mv {
class ColourMemo;
class DbGrid;
class PanelStatusBar;
}

class TReferenceform : public QDialog, public TRecordwindow {
    Q_OBJECT
public:
    ~TReferenceform() override;

    virtual void FormShow();
    virtual void changeinterface(const QString &language);
    // The command-button state machine: codes 0 shown, 2 to 4 navigator gestures, 5 a
    // statement ran, 6 after record or cancel, 7 a statement failed.
    void commands(int code) override;
    // Every command button disabled, then those of the edit mode enabled.
    void commandsinit(int mode) override;
    // Record and cancel offered; close asks first (message 64) while changes are pending.
    void offerpending() override;
    // The button of the command that ran disabled; the table opened again.
    void commandsafterbtn(int code);
    // Edit, Insert and Delete shown by the account's rights on the window's table.
    void majdbnavigator();
    // False keeps the window open: changes are pending and the user said No.
    bool FormCloseQuery();

    void btnenregistrerClick();
    void btnannulerClick();
    void btnfermerClick();
    void dbediting();
    void dbemouseup();
    // False cancels the press.
    bool DBNavigatorBeforeAction(mv::NavigatorButton button);
    void DBNavigatorClick(mv::NavigatorButton button);

    int getstate() const { return state; }
    bool getpending() const override { return pending; }
    // The id the id edit shows: -1 when it is empty.
    int currentid() const { return id; }

protected:
    TReferenceform(const TReferencetraits &traits, QWidget *parent);

    // The windows make public those of their commands they have.
    void btninsertionClick();
    void btnediterClick();
    void btnsupprimerClick();
    // The edit command; faults gives the message for a number of faults in the fields.
    void editrecord(const std::function<QString(int)> &faults);

    // What a window whose statements take more than its edits' texts replaces.
    virtual int checkfields();
    virtual SqlStatement insertstatement() const;
    virtual SqlStatement updatestatement(int recordid) const;
    // The table opened with its select-all statement.
    virtual void reopen();
    // What the opening reads; the first failure ends it.
    virtual void readtable();
    void setstate(int value) override { state = value; }

    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The group of the record's edits and the one of the command buttons.
    QGroupBox *identitygroup() const { return gpbidentity; }
    QPushButton *commandbutton(const QString &name) const { return buttons.value(name); }
    // Marks the record edited on a key-down and/or a mouse-up in the widget.
    void watchgestures(QWidget *widget, int gestures);
    // The button's click runs the handler, guarded, in place of what it ran before.
    void bindcommand(const QString &name, const std::function<void()> &handler);
    QWidget *control(const char *name) const;
    // The text of a control of the identity group (its user property).
    QString edittext(const char *name) const;

private:
    void buildcontrols();
    void buildidentity();
    QWidget *buildcontrol(const TReferencefield &field);
    QLabel *buildlabel(const char *name, int caption, const char *field);
    void buildcommandbuttons();
    void bindcontrols();
    void checkengine();
    void markedited();
    void afteredit();
    void dbeidChange();
    QStringList edittexts() const;
    void setbuttonsenabled(const QStringList &names, bool enabled);
    // The button of the command that ran disabled.
    void disableafter(int code);
    // An error raised by the steps shows message 235 and offers record and cancel.
    void attempt(const std::function<void()> &steps);

    const TReferencetraits &traits;
    int state = 0;
    bool pending = false;
    int id = -1;
    std::optional<TEditTransaction> edits;
    mv::DataLink *link = nullptr;
    std::optional<TRecordstate> recordstate;

    mv::DbGrid *grid = nullptr;
    mv::DbNavigator *DBNavigator = nullptr;
    QGroupBox *gpbidentity = nullptr;
    QGroupBox *gpbcommands = nullptr;
    mv::ColourMemo *Memo1 = nullptr;
    mv::PanelStatusBar *StatusBar1 = nullptr;
    QLineEdit *idedit = nullptr;
    QHash<QString, QPushButton *> buttons;
    QSet<QObject *> keydownwatched;
    QSet<QObject *> mouseupwatched;
};
