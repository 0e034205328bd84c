#pragma once
// Every slot bound to a control, a timer or a menu runs its body through guarded: an
// exception never leaves the slot; it is shown through the dialog seam with its kind
// and text (a database error in words, DbError::report), the window's command state
// is restored when a restore step is given, and the program goes on.

#include <QObject>

#include <functional>

namespace mv {

void guarded(const std::function<void()> &body, const std::function<void()> &restore = {});

// The receiver's handler runs through guarded at every signal of the sender.
template <typename Sender, typename Signal, typename Receiver>
void bindguarded(Sender *sender, Signal signal, Receiver *receiver, void (Receiver::*handler)())
{
    QObject::connect(sender, signal, receiver, [receiver, handler] { guarded([&] { (receiver->*handler)(); }); });
}

} // namespace mv
