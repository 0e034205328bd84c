#pragma once
// The cameras window (form cameraform): the table cameras, whose rows are inserted,
// edited and deleted; a camera still named by a test is not deleted. The owner is
// chosen in cbowner, which follows the camera shown; type, format and shutter type
// offer fixed lists; idbody and modelandidbody follow what the user types into the
// fields they are made of; nbrecedt shows the number of rows after every opening.
//
// The items of cbowner carry their owner as a plain value: closing frees nothing.

#include "camerasformfields.h"
#include "referenceform.h"

class QComboBox;

namespace camerasform {
inline int editmode = 0;
inline bool transactional = false;
}

class Tcameraform final : public TReferenceform {
    Q_OBJECT
public:
    explicit Tcameraform(QWidget *parent = nullptr);

    void FormShow() override;
    void changeinterface(const QString &language) override;

    using TReferenceform::btninsertionClick;
    using TReferenceform::btnsupprimerClick;
    // The edit command of btnediter.
    void btnmodifierClick();
    void cbownerChange();
    // The derived fields, run by typing.
    void dbemodelChange();
    void dbesnbodyChange();
    void dbesnlensChange();
    void dbeidbodyChange();

    // The owner the statements take.
    int getidowner() const { return idowner; }

protected:
    int checkfields() override;
    SqlStatement insertstatement() const override;
    SqlStatement updatestatement(int recordid) const override;
    // With the number of rows shown.
    void reopen() override;
    void readtable() override;
    // The owner chosen before the failed statement, taken back from its id edit.
    std::function<void()> keepown() override;
    // The owner follows its id edit; a make stored empty is written 0, as checkfields
    // writes one typed empty.
    void storedshown(const QSqlRecord &stored, const QList<QWidget *> &replaced) override;

private:
    void ownerfromidedit();
    void buildcount();
    void zeroemptymake();
    void bindderived();
    void fillcombolists();
    void setidowner(int value);
    // The owner of the camera the cursor is on.
    void followowner();
    int ownerindex(int owner) const;
    // Set by a handler, the body id changes the name as typing into it would.
    void setidbody(const QString &text);
    QLineEdit *lineedit(const char *name) const;
    // The 19 values of the statements; make and nbr_speeds raise EConvertError when
    // they are not integers.
    TCameraRecord record() const;

    int idowner = 0;
    QComboBox *cbowner = nullptr;
    QLabel *nbreclbl = nullptr;
    QLineEdit *nbrecedt = nullptr;
};
