#include "eventpause.h"

#include <QEventLoop>
#include <QTimer>

namespace mv {
namespace {

bool instantpauses = false;

// A loop, not processEvents: after processEvents with ExcludeUserInputEvents, Qt's
// glib dispatcher leaves the input it held back queued until more input comes.
void runfor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void processpending() { runfor(0); }

void pause(int milliseconds) { runfor(instantpauses ? 0 : milliseconds); }

void setinstantpauses(bool instant) { instantpauses = instant; }

} // namespace mv
