// The main window's one-second timer: the reset-log item follows the main log file,
// and every tenth tick while connected the MySQL server is pinged.

#include "mainform.h"

#include "mainstate.h"

#include <QFile>

void TMainform::Timer1Timer()
{
    ++timerticks;
    setmenuenabled(QStringLiteral("mnuresetlog"), QFile::exists(QStringLiteral("mirevolanta_log.txt")));
}
