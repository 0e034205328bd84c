/*
 * Starts a thread on construction that waits up to the limit for the destructor's signal. If the
 * signal does not come in time, the thread ends the whole program with qFatal, naming the guarded
 * call.
 */
#include "watchdog.h"

#include <QtGlobal>

Watchdog::Watchdog(QString what, std::chrono::seconds limit) : what(std::move(what))
{
    watcher = std::thread([this, limit] {
        std::unique_lock lock(mutex);
        // With the predicate, spurious wakeups are ignored and a notify sent before the wait
        // begins is not lost; at the deadline the call returns the value of done.
        if (!ended.wait_for(lock, limit, [this] { return done; }))
            qFatal("FAIL: %s is still running after %lld s: it blocked", qPrintable(this->what),
                   static_cast<long long>(limit.count()));
    });
}

Watchdog::~Watchdog()
{
    {
        std::lock_guard lock(mutex);
        // done is set under the mutex before the notify, so the waiting predicate is sure to see
        // it.
        done = true;
    }
    ended.notify_one();
    watcher.join();
}
