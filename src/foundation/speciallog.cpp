/*
 * Writes and checks the special log: each line goes both to the file and to speciallogtext, the
 * ";"-joined copy that sealspeciallog seals. One function-static QFile is shared by open, write
 * and close; checkspeciallog reads the file back, rejoins its lines with ";" and compares the seal
 * of the text before the seal line with the one stored after it.
 */
#include "speciallog.h"

#include "clock.h"
#include "dialogs.h"
#include "errors.h"
#include "logfile.h"
#include "speciallogseal.h"
#include "utilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

namespace {

const QString sealmark = QStringLiteral("\\-/");

QFile &speciallog()
{
    static QFile file;
    return file;
}

QString joinedlines(QFile &file)
{
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    QStringList lines;
    while (!stream.atEnd())
        lines << stream.readLine();
    return lines.join(';');
}

} // namespace

QString speciallogfolder()
{
    const QString programfolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(programfolder).isWritable())
        return programfolder + '/';
    const QString datafolder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(datafolder);
    return datafolder + '/';
}

bool openspeciallog(const QString &folder)
{
    QFile &file = speciallog();
    closelogfile(file);
    speciallogopen = false;
    speciallogtext.clear();
    speciallogpath = folder + "special_log.txt";
    file.setFileName(speciallogpath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError("cannot create the log " + speciallogpath + " : " + file.errorString());
    speciallogopen = true;
    return true;
}

bool writespeciallog(const QString &line, int flush)
{
    // The first line gets no separator, so the text equals the file's lines joined with ";", as
    // checkspeciallog rebuilds them.
    speciallogtext += speciallogtext.isEmpty() ? line : ';' + line;
    return writelogline(speciallog(), line, flush);
}

bool closespeciallog()
{
    speciallogopen = false;
    return closelogfile(speciallog());
}

bool sealspeciallog()
{
    const bool closing =
        writespeciallog(datetimetext(mv::now()) + " : cloture du formulaire tests autonomes");
    // The seal covers speciallogtext as it was before this seal line is added to it.
    const bool sealed = writespeciallog(sealmark + speciallogseal(speciallogtext), 1);
    const bool closed = closespeciallog();
    return closing && sealed && closed;
}

bool checkspeciallog(QString &seal)
{
    QFile file(speciallogpath);
    if (!file.open(QIODevice::ReadOnly)) {
        mv::showmessage("not existing file : " + speciallogpath, mv::MessageKind::Error);
        return false;
    }
    const QString joined = joinedlines(file);
    const QString sealline = ';' + sealmark;
    const qsizetype mark = joined.indexOf(sealline);
    // With no ";" + "\-/" found, the sealed text is empty and the stored seal is the whole text
    // less its first three characters: "\-/abc" gives "abc".
    const QString sealedtext = mark < 0 ? QString() : joined.left(mark);
    const QString storedseal =
        mark < 0 ? joined.mid(sealmark.size()) : joined.mid(mark + sealline.size());
    seal = speciallogseal(sealedtext);
    return seal == storedseal;
}
