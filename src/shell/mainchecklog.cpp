// The check of the special log's seal.

#include "mainform.h"

#include "dialogs.h"
#include "speciallog.h"

#include <QFile>

// The seal computed for the lines found is not shown: it is exactly what would make
// an edited log pass.
void TMainform::mnuchecklogClick()
{
    if (speciallogpath.isEmpty())
        speciallogpath = speciallogfolder() + QStringLiteral("special_log.txt");
    if (!QFile::exists(speciallogpath)) {
        mv::showmessage(QStringLiteral("file special_log does not exist"));
        return;
    }
    QString seal;
    mv::showmessage(checkspeciallog(seal) ? QStringLiteral("special log file is ok")
                                          : QStringLiteral("special log file is not correct"));
}
