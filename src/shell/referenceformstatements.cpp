// The family's commands on the table: the insert, update and delete statements built
// from the edits, and record and cancel. Typed values reach MySQL only bound into the
// catalogue's statements.

#include "referenceform.h"

#include "dialogs.h"
#include "eventguard.h"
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
        if (!recordstate->run(1, [&] { return (DataModule1->*traits.routines.execinsert)(sql); }, [] {}))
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

// Edit record stays offered while the changes are pending: the retry is one click.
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
    // A text the statement cannot take (a make that is no number) is told before the
    // record is read again; the statement is built anew from the edits once it is.
    updatestatement(recordid);
    const auto locate = [this, recordid] { (DataModule1->*traits.routines.locate)(recordid, 0); };
    const auto update = [&] { return (DataModule1->*traits.routines.execupdate)(updatestatement(recordid)); };
    attempt([&] {
        if (!recordstate->runedit(update, locate))
            return;
        commands(5);
        commandsafterbtn(2);
        locate();
        if (traits.reopenafteredit)
            reopen();
    });
}

// The statement is built before the cursor moves away from the record, and the edits
// keep the record's texts; a failure brings the cursor back to it.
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
    const int recordid = id;
    const SqlStatement sql = traits.routines.remove(recordid);
    attempt([&] {
        int priorid = 0;
        const auto statement = [&] {
            priorid = (DataModule1->*traits.routines.priorid)();
            return (DataModule1->*traits.routines.execdelete)(sql);
        };
        const auto backtorecord = [this, recordid] { (DataModule1->*traits.routines.locate)(recordid, 0); };
        if (!recordstate->run(3, statement, backtorecord))
            return;
        commands(5);
        commandsafterbtn(3);
        reopen();
        (DataModule1->*traits.routines.locate)(priorid, 0);
    });
}

// A reading the server refuses for a lock after the commit leaves the rows and the
// edits as they were shown: nothing is pending, and only close is offered.
void TReferenceform::btnenregistrerClick()
{
    recordstate->record([this] { return (DataModule1->*traits.routines.post)(); });
}

void TReferenceform::btnannulerClick()
{
    recordstate->cancel([this] { return (DataModule1->*traits.routines.cancel)(); });
}
