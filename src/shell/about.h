#pragma once
// The about box: eight credit lines rise over the picture "BITMAPC", one pixel every
// 10 ms, and start again from below once the last has left the top. The box paints
// itself; each tick only moves the scroll and asks for the old and new band again.
// Its opener shows it modally and frees it.

#include <QDialog>
#include <QImage>
#include <QStringList>

class QPushButton;
class QTimer;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    // picture: the resource the box draws behind the lines.
    explicit TAboutForm(QWidget *owner, const QString &picture = QStringLiteral(":/BITMAPC"));

    // The scroll back to 30, the picture loaded (dropped when it cannot be), the lines.
    void initform();

    int getaboutscroll() const { return aboutscroll; }
    const QStringList &getcreditlines() const { return creditlines; }

public slots:
    void formshow();
    void timertic();
    void btnfermerClick();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void done(int result) override;

private:
    // The timer stopped and the picture dropped, whichever way the box is closed.
    void formclose();
    // The band the lines occupy at the current scroll.
    QRect band() const;
    QRect creditrect(int line) const;

    QString picturesource;
    int aboutscroll = 0;
    QImage aboutpicture;
    QStringList creditlines;
    // Once the first cycle has ended, the box is grey where the lines have not passed.
    bool greyfilled = false;

    QPushButton *btnfermer = nullptr;
    QTimer *Timer1 = nullptr;
};

// The about box while it is open.
inline TAboutForm *aboutform = nullptr;
