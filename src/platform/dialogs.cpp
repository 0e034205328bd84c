/*
 * Holds one process-wide pointer to the installed DialogService, falling back to a console
 * implementation that writes to stderr, and routes the free shorthands through it.
 */
#include "dialogs.h"

#include <cstdio>

namespace mv {
namespace {

class ConsoleDialogs final : public DialogService {
public:
    void showmessage(const QString &text, MessageKind) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    DialogButton question(const QString &text, const QList<DialogButton> &buttons,
                          const QString &, MessageKind) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        // Answers Cancel when offered, otherwise No, so a console run never answers Yes or Ok.
        return buttons.contains(DialogButton::Cancel) ? DialogButton::Cancel : DialogButton::No;
    }
    bool inputquery(const QString &, const QString &prompt, QString &, bool) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(prompt));
        // Returning false reports a cancel, leaving the caller's value as it was.
        return false;
    }
};

ConsoleDialogs consoledialogs;
DialogService *installed = &consoledialogs;

} // namespace

DialogService &dialogs() { return *installed; }

void setdialogs(DialogService *service) { installed = service ? service : &consoledialogs; }

void showmessage(const QString &text, MessageKind kind) { dialogs().showmessage(text, kind); }

bool askyesno(const QString &text)
{
    // Any answer but Yes counts as no.
    return dialogs().question(text, {DialogButton::Yes, DialogButton::No}) == DialogButton::Yes;
}

} // namespace mv
