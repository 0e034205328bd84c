#pragma once
// Modal windows are shown through one runner, so tests can drive them without
// blocking: production runs QDialog::exec(), a test installs its own runner.

#include <functional>

class QDialog;

namespace mv {

using ModalRunner = std::function<int(QDialog &dialog)>;

// Shows the dialog modally through the installed runner; returns its result.
int showmodal(QDialog &dialog);
// Installs a runner; an empty one restores QDialog::exec().
void setmodalrunner(ModalRunner runner);

} // namespace mv
