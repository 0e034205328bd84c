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

// The table is opened again quietly: the failure has been told.
bool TReferenceform::runstatement(bool (TDataModule1::*exec)(const SqlStatement &), const SqlStatement &sql,
                                  const std::function<void(TFailurefate)> &placecursor)
{
    const auto statement = [&] { return (DataModule1->*exec)(sql); };
    const bool done = link->keeptyping(statement, [&] {
        const TFailurefate fate = DataModule1->statementfailure();
        if (fate == TFailurefate::undone) {
            state = 1;
            commands(6);
        }
        mv::quietly([&] { placecursor(fate); });
    });
    if (!done)
        typedshown();
    return done;
}

void TReferenceform::typedshown() {}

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
        if (!runstatement(traits.routines.execinsert, sql, [this](TFailurefate) { reopen(); }))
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
    const auto placecursor = [this, recordid] {
        (DataModule1->*traits.routines.locate)(recordid, 0);
        if (traits.reopenafteredit)
            reopen();
    };
    // A statement refused on a session that still answers leaves Edit record offered:
    // the retry is one click.
    const auto afterfailure = [this, &placecursor](TFailurefate fate) {
        if (fate == TFailurefate::pending && DataModule1->connectionanswers())
            reopen();
        else
            commandsafterbtn(2);
        placecursor();
    };
    attempt([&] {
        if (!runstatement(traits.routines.execupdate, sql, afterfailure))
            return;
        commands(5);
        commandsafterbtn(2);
        placecursor();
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
        const auto placecursor = [this, priorid] {
            reopen();
            (DataModule1->*traits.routines.locate)(priorid, 0);
        };
        if (!runstatement(traits.routines.execdelete, sql, [&](TFailurefate) { placecursor(); }))
            return;
        commands(5);
        commandsafterbtn(3);
        placecursor();
    });
}

void TReferenceform::btnenregistrerClick() { endrecordorcancel((DataModule1->*traits.routines.post)()); }

void TReferenceform::btnannulerClick() { endrecordorcancel((DataModule1->*traits.routines.cancel)()); }

// While the server answers, the changes stay pending with record and cancel offered,
// and close asks first (message 64) as Esc and the title bar do; a deadlock has undone
// them; with the connection gone nothing is pending.
void TReferenceform::endrecordorcancel(bool done)
{
    if (done) {
        state = 1;
        commands(6);
        return;
    }
    state = 2;
    const TFailurefate fate = DataModule1->savefailure();
    commands(failurecommands(fate));
    if (fate == TFailurefate::pending)
        setbuttonsenabled({QStringLiteral("btnfermer")}, true);
}
