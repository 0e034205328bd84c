#pragma once
// Every message box, confirmation and input box of the program goes through this
// interface, so windows can be driven headless: production installs the widget
// implementation, tests a scripted one.

#include <QList>
#include <QString>

namespace mv {

enum class MessageKind { Information, Warning, Error, Confirmation };
enum class DialogButton { Yes, No, Ok, Cancel };

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual void showmessage(const QString &text, MessageKind kind) = 0;
    // Asks a question with the given buttons; returns the one pressed. The caption is
    // the box's title (the program's name when empty), the kind its icon.
    virtual DialogButton question(const QString &text, const QList<DialogButton> &buttons,
                                  const QString &caption, MessageKind kind) = 0;
    DialogButton question(const QString &text, const QList<DialogButton> &buttons)
    {
        return question(text, buttons, QString(), MessageKind::Confirmation);
    }
    // Asks for one value; false when the user cancels (value unchanged then).
    virtual bool inputquery(const QString &caption, const QString &prompt, QString &value,
                            bool masked) = 0;
};

// The installed service; a console one (stderr, answers Cancel / No) until one is set.
DialogService &dialogs();
// Installs a service (not owned); nullptr restores the console one.
void setdialogs(DialogService *service);

// Shorthands for the common cases.
void showmessage(const QString &text, MessageKind kind = MessageKind::Information);
bool askyesno(const QString &text);

} // namespace mv
