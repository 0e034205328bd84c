/*
 * Replaces the modal loop for its lifetime: each dialog is shown, given the next queued step if
 * any, hidden if still open, and its result returned.
 */
#include "scriptedmodal.h"

#include "modal.h"

ScriptedModal::ScriptedModal()
{
    mv::setmodalrunner([this](QDialog &dialog) { return run(dialog); });
}

ScriptedModal::~ScriptedModal() { mv::setmodalrunner({}); }

int ScriptedModal::run(QDialog &dialog)
{
    ++shown;
    // The result is reset first, so a dialog left open or closed without a result returns 0.
    dialog.setResult(0);
    dialog.show();
    if (!steps.empty()) {
        Step step = std::move(steps.front());
        steps.pop_front();
        step(dialog);
    }
    if (dialog.isVisible()) {
        ++leftopen;
        dialog.hide();
    }
    return dialog.result();
}
