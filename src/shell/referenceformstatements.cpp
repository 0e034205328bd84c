// The family's commands on the table: the insert, update and delete statements built
// from the edits, and record and cancel. Typed values reach MySQL only bound into the
// catalogue's statements.

#include "referenceform.h"

#include "dialogs.h"
#include "msgcatalog.h"
#include "utilities.h"

#include <QLineEdit>

int TReferenceform::checkfields()
{
    int tooshort = 0;
    for (const TReferencefield &field : traits.fields)
        if (field.minimum > 0 && !minlength(edittext(field.edit), field.minimum))
            ++tooshort;
    return tooshort;
}

SqlStatement TReferenceform::insertstatement() const { return traits.routines.insert(edittexts()); }

SqlStatement TReferenceform::updatestatement(int recordid) const
{
    return traits.routines.update(recordid, edittexts());
}

bool TReferenceform::runstatement(bool (TDataModule1::*exec)(const SqlStatement &), const SqlStatement &sql)
{
    if ((DataModule1->*exec)(sql))
        return true;
    const int error = DataModule1->lastexecerror();
    mv::showmessage(msgtext(235) + (error != 0 ? QString::number(error) : QString()), mv::MessageKind::Error);
    return false;
}

void TReferenceform::attempt(const std::function<void()> &steps)
{
    try {
        steps();
    } catch (const std::exception &) {
        mv::showmessage(msgtext(235), mv::MessageKind::Error);
        commands(7);
    }
}

void TReferenceform::btninsertionClick()
{
    const int tooshort = checkfields();
    if (tooshort > 0) {
        mv::showmessage(msgtext(72) + QString::number(tooshort) + msgtext(73));
        return;
    }
    const SqlStatement sql = insertstatement();
    attempt([&] {
        if (!runstatement(traits.routines.execinsert, sql))
            return;
        commands(5);
        commandsafterbtn(1);
        reopen();
        (DataModule1->*traits.routines.locate)(0, 2);
    });
}

void TReferenceform::btnediterClick()
{
    editrecord([](int tooshort) { return msgtext(224) + QString::number(tooshort); });
}

void TReferenceform::editrecord(const std::function<QString(int)> &faults)
{
    if (id <= 0) {
        mv::showmessage(msgtext(1158));
        return;
    }
    const int tooshort = checkfields();
    bool number = false;
    const int recordid = idedit->text().toInt(&number);
    if (!number)
        return;
    if (tooshort > 0) {
        mv::showmessage(faults(tooshort));
        return;
    }
    const SqlStatement sql = updatestatement(recordid);
    attempt([&] {
        if (runstatement(traits.routines.execupdate, sql))
            commands(5);
        commandsafterbtn(2);
        (DataModule1->*traits.routines.locate)(recordid, 0);
        if (traits.reopenafteredit)
            reopen();
    });
}

// The statement is built before the cursor moves away from the record.
void TReferenceform::btnsupprimerClick()
{
    if (id <= 0) {
        mv::showmessage(msgtext(1158));
        return;
    }
    const QList<mv::DialogButton> buttons{mv::DialogButton::Yes, mv::DialogButton::No, mv::DialogButton::Cancel};
    if (mv::dialogs().question(msgtext(traits.deletequestion) + QString::number(id), buttons) != mv::DialogButton::Yes)
        return;
    if ((DataModule1->*traits.routines.countreferences)(traits.routines.references(id)) != 0) {
        mv::showmessage(msgtext(traits.referencedmessage));
        return;
    }
    const SqlStatement sql = traits.routines.remove(id);
    attempt([&] {
        const int priorid = (DataModule1->*traits.routines.priorid)();
        if (!runstatement(traits.routines.execdelete, sql))
            return;
        commands(5);
        commandsafterbtn(3);
        reopen();
        (DataModule1->*traits.routines.locate)(priorid, 0);
    });
}

void TReferenceform::btnenregistrerClick() { endrecordorcancel((DataModule1->*traits.routines.post)()); }

void TReferenceform::btnannulerClick() { endrecordorcancel((DataModule1->*traits.routines.cancel)()); }

// The data module has told a failure: the changes stay pending, record and cancel
// stay offered, and closing still asks.
void TReferenceform::endrecordorcancel(bool done)
{
    state = done ? 1 : 2;
    commands(done ? 6 : 7);
}
