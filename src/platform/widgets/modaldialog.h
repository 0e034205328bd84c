#pragma once
// Every modal window of the program is shown through showmodal, so tests can drive a
// window instead of blocking in its event loop.

#include <functional>

class QDialog;

namespace mv {

// Shows the dialog modally and returns the result it was closed with.
int showmodal(QDialog &dialog);

// Tests: every later showmodal runs the hook in place of the modal loop and returns
// its result; an empty hook restores the modal loop.
using ModalHook = std::function<int(QDialog &)>;
void setmodalhook(ModalHook hook);

} // namespace mv
