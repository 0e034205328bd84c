#pragma once
// Guards a call that must not block: a watchdog armed for the scope ends the test
// program with a failure when the scope has not ended after the time. A blocked call
// (an open waiting on a FIFO, a read that never ends) cannot be stopped otherwise.

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class Watchdog {
public:
    explicit Watchdog(QString what, std::chrono::seconds limit = std::chrono::seconds(5));
    ~Watchdog();
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    QString what;
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread watcher;
};
