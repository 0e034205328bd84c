#pragma once
// Every slot bound to a control, timer or menu runs its body through runguarded: an
// error raised inside is shown through the dialog service (its kind and text) and
// goes no further, so the program keeps running.

#include <functional>

namespace mv {

void runguarded(const std::function<void()> &body);

} // namespace mv
