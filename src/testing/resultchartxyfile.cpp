/*
 * xyfilecreate checks the rows and names the file in the xyfiles folder. It then hands the bytes
 * from xyfilecontent to writewhole, which makes the folder and writes through a save file. Each
 * failure shows one error box and returns false.
 */
#include "resultchartxyfile.h"

#include "clock.h"
#include "dialogs.h"
#include "msgcatalog.h"
#include "resultchartfilenames.h"
#include "resultchartxylayout.h"
#include "utilities.h"

#include <QDir>
#include <QSaveFile>

namespace {

bool reportfailure(const QString &path, const QString &reason)
{
    mv::showmessage(QDir::toNativeSeparators(path) + QStringLiteral(" : ") + reason,
                    mv::MessageKind::Error);
    return false;
}

bool writewhole(const QString &path, const QByteArray &content)
{
    const QString folder = QFileInfo(path).path();
    if (!makefolder(folder))
        return false;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file, and only commit replaces the target. A failed open,
    // short write or commit therefore leaves any former file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()
        || !file.commit())
        return reportfailure(path, file.errorString());
    return true;
}

} // namespace

QString xyfolder()
{
    QString documents;
    specialfolder(CSIDL_PERSONAL, documents);
    return documents + QStringLiteral("/xyfiles");
}

bool xyfilecreate(int testunit, const TUnitResultRows &rows, TXyRequest request, QString &path)
{
    const QString unit = QString::number(testunit);
    if (rows.isEmpty()) {
        mv::showmessage(msgtext(213) + unit);
        return false;
    }
    if (request == TXyRequest::direct)
        mv::showmessage(QStringLiteral("test unit : ") + unit
                        + QStringLiteral(" ; nombre de records  : ") + QString::number(rows.size()));
    // path is set before writing, so after a failed write it still names the file tried.
    path = xyfolder() + u'/' + xyfilename(rows.last().camera, testunit, mv::now())
           + QStringLiteral(".xy");
    return writewhole(path, xyfilecontent(rows));
}
