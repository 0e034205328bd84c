#pragma once
// The dialog service of the running program: message boxes and input boxes.

#include "dialogs.h"

namespace mv {

class WidgetDialogs final : public DialogService {
public:
    void showmessage(const QString &text, MessageKind kind) override;
    using DialogService::question;
    DialogButton question(const QString &text, const QList<DialogButton> &buttons,
                          const QString &caption, MessageKind kind) override;
    bool inputquery(const QString &caption, const QString &prompt, QString &value,
                    bool masked) override;
};

} // namespace mv
