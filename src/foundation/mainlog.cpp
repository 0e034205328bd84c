/*
 * Keeps the main log in one QFile private to this file, created on first use, and keeps the
 * header's mainlogopen flag in step with it. Opening and emptying raise EInOutError, while writing
 * and closing only return false.
 */
#include "mainlog.h"

#include "errors.h"
#include "logfile.h"

namespace {

const QString mainlogname = QStringLiteral("mirevolanta_log.txt");

QFile &mainlog()
{
    // A function-local static, so the file object is built on the first call and shared by every
    // later one.
    static QFile file;
    return file;
}

} // namespace

bool openmainlog()
{
    QFile &file = mainlog();
    if (!file.isOpen()) {
        file.setFileName(mainlogname);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            throw EInOutError("cannot open the log " + mainlogname + " : " + file.errorString());
    }
    // The flag is set whether the file was opened here or was already open.
    mainlogopen = true;
    return true;
}

bool writemainlog(const QString &line, int flush) { return writelogline(mainlog(), line, flush); }

bool closemainlog()
{
    mainlogopen = false;
    return closelogfile(mainlog());
}

void resetmainlog()
{
    if (!mainlogopen)
        openmainlog();
    if (!mainlog().resize(0))
        throw EInOutError("cannot empty the log " + mainlogname + " : "
                          + mainlog().errorString());
}

void closealllogs()
{
    if (mainlogopen)
        closemainlog();
}
