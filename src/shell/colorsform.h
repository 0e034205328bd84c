#pragma once
// The colour form: edits one of the three result colours as red, green and blue or as
// one integer (ok), puts it in use (apply) and writes it to the settings (record).
// Its opener sets the kind, shows it modally and frees it.

#include <QDialog>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Tinterpretcolor;

class TColorform : public QDialog {
    Q_OBJECT
public:
    explicit TColorform(QWidget *owner);

    // 0 in range, 1 alert, 2 problem.
    qint32 getkind() const { return kind; }
    void setkind(qint32 value);

public slots:
    void formshow();
    void btnokClick();
    void btnapplyClick();
    void btnsaveClick();
    void btnresetClick();
    void btnendClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildcontrols();
    void bindcontrols();
    void setcaptions(const QString &kindname);
    // The colour object of the kind; nullptr for any other kind.
    Tinterpretcolor *kindcolor() const;

    qint32 kind = 0;

    QGroupBox *gpbrgb = nullptr;
    QLabel *lblred = nullptr;
    QLabel *lblgreen = nullptr;
    QLabel *lblblue = nullptr;
    QLineEdit *edred = nullptr;
    QLineEdit *edgreen = nullptr;
    QLineEdit *edblue = nullptr;
    QPushButton *btnreset = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *lblnumvalue = nullptr;
    QLineEdit *ednumvalue = nullptr;
    QLabel *lblsuphint = nullptr;
    QPushButton *btnok = nullptr;
    QPushButton *btnapply = nullptr;
    QPushButton *btnsave = nullptr;
    QPushButton *btnend = nullptr;
};

// The colour form while it is open.
inline TColorform *Colorform = nullptr;
