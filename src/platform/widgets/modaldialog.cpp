/*
 * Holds the test hook in a function-local static; while it is non-empty, showmodal returns the
 * hook's result instead of running exec.
 */
#include "modaldialog.h"

#include <QDialog>

namespace mv {
namespace {

ModalHook &installedhook()
{
    static ModalHook hook;
    return hook;
}

} // namespace

int showmodal(QDialog &dialog)
{
    if (const ModalHook &hook = installedhook())
        return hook(dialog);
    return dialog.exec();
}

void setmodalhook(ModalHook hook) { installedhook() = std::move(hook); }

} // namespace mv
