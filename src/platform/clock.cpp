/*
 * A single process-wide optional moment replaces the system clock while it is set; advanceclock
 * moves it only when one is set. namelocalzone points TZ at the local zone file unless TZ is
 * already set.
 */
#include "clock.h"

#include <optional>

namespace mv {
namespace {
std::optional<QDateTime> fixedmoment;
}

QDateTime now() { return fixedmoment ? *fixedmoment : QDateTime::currentDateTime(); }

void setfixedclock(const QDateTime &moment) { fixedmoment = moment; }

void advanceclock(qint64 milliseconds)
{
    if (fixedmoment)
        fixedmoment = fixedmoment->addMSecs(milliseconds);
}

void clearfixedclock() { fixedmoment.reset(); }

void namelocalzone()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

} // namespace mv
