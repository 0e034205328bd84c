/*
 * Shows modal Qt message and input boxes, parented to the active window. It maps the program's
 * DialogButton and MessageKind values to their QMessageBox equivalents. question adds only the
 * requested buttons. It then translates the clicked one back into the program's value.
 */
#include "widgetdialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace mv {
namespace {

QMessageBox::StandardButton standardbutton(DialogButton button)
{
    switch (button) {
    case DialogButton::Yes: return QMessageBox::Yes;
    case DialogButton::No: return QMessageBox::No;
    case DialogButton::Ok: return QMessageBox::Ok;
    case DialogButton::Cancel: return QMessageBox::Cancel;
    }
    // Reached only for a value outside the enumerators; QMessageBox then adds no button.
    return QMessageBox::NoButton;
}

QMessageBox::Icon icon(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Confirmation: return QMessageBox::Question;
    }
    // Reached only for a value outside the enumerators; the box then shows no icon.
    return QMessageBox::NoIcon;
}

} // namespace

void WidgetDialogs::showmessage(const QString &text, MessageKind kind)
{
    // The title is the application name, and the only button is Ok.
    QMessageBox box(icon(kind), QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

DialogButton WidgetDialogs::question(const QString &text, const QList<DialogButton> &buttons,
                                     const QString &caption, MessageKind kind)
{
    // An empty caption falls back to the application name.
    QMessageBox box(icon(kind), caption.isEmpty() ? QApplication::applicationName() : caption,
                    text, QMessageBox::NoButton, QApplication::activeWindow());
    for (DialogButton button : buttons)
        box.addButton(standardbutton(button));
    box.exec();
    // The first requested button whose standard button matches the clicked one is returned.
    for (DialogButton button : buttons)
        if (box.standardButton(box.clickedButton()) == standardbutton(button))
            return button;
    // Reached when the box closes without a matching button, for example through Escape or the
    // close button. Cancel is returned if it was offered, otherwise No.
    return buttons.contains(DialogButton::Cancel) ? DialogButton::Cancel : DialogButton::No;
}

bool WidgetDialogs::inputquery(const QString &caption, const QString &prompt, QString &value,
                               bool masked)
{
    bool accepted = false;
    // value is shown as the starting text, and masked switches to password echo.
    QString answer = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                           masked ? QLineEdit::Password : QLineEdit::Normal,
                                           value, &accepted);
    // On cancel, value is left exactly as the caller passed it.
    if (accepted)
        value = answer;
    return accepted;
}

} // namespace mv
