/*
 * Runs the input box in a loop: read judges each text, and a refused text brings a Yes/No
 * question. On Yes the box reopens with the typed text or the first one.
 */
#include "mainaskinput.h"

#include "msgcatalog.h"

TResumeQuestion badinput(mv::MessageKind kind) { return {msgtext(71), QString(), kind}; }

bool askuntiltaken(const QString &caption, const QString &prompt, QString &text, TReopen reopen,
                   const TInputReader &read)
{
    // Kept so that TReopen::withfirst can restore the opening text.
    const QString first = text;
    for (;;) {
        if (!mv::dialogs().inputquery(caption, prompt, text, false))
            return false;
        const std::optional<TResumeQuestion> resume = read(text);
        if (!resume)
            return true;
        if (mv::dialogs().question(resume->text, {mv::DialogButton::Yes, mv::DialogButton::No},
                                   resume->caption, resume->kind)
            != mv::DialogButton::Yes)
            return false;
        if (reopen == TReopen::withfirst)
            text = first;
    }
}
