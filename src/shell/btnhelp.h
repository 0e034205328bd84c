#pragma once
// The small help window of the privilege and create-user windows: its creator sets the
// text, shows it modally; it frees itself when closed.

#include <QDialog>

class QPushButton;
class QTextEdit;

// The text as shown in a plain memo: each LF CR, CR LF or lone CR one line break.
QString plainlines(const QString &text);

class Tbtnhelpfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tbtnhelpfrm(QWidget *owner);

    QString helptext;

public slots:
    void btncloseClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void FormShow();
    void FormClose();

    QTextEdit *RichMemo1 = nullptr;
    QPushButton *btnclose = nullptr;
};
