/*
 * Keeps the runner in a function-local static; showmodal uses it in place of exec whenever it is
 * not empty.
 */
#include "modal.h"

#include <QDialog>

namespace mv {
namespace {

ModalRunner &installedrunner()
{
    static ModalRunner runner;
    return runner;
}

} // namespace

int showmodal(QDialog &dialog)
{
    const ModalRunner &runner = installedrunner();
    return runner ? runner(dialog) : dialog.exec();
}

void setmodalrunner(ModalRunner runner) { installedrunner() = std::move(runner); }

} // namespace mv
