/*
 * Builds file names from free text and makes their folders. Each character is tested on the
 * original text but replaced in a copy. The xy name is joined from camera, unit and moment, then
 * made safe.
 */
#include "resultchartfilenames.h"

#include "dialogs.h"
#include "formats.h"

#include <QDir>

namespace {

const QString refused = QStringLiteral("/\\:*?\"<>|");
constexpr QChar replacement = u'_';

bool refusedcharacter(QChar c) { return refused.contains(c) || c.category() == QChar::Other_Control; }

// A dot counts when either neighbour in the original is a dot: "a..b" gives "a__b", while "a.b"
// keeps its dot.
bool inrunofdots(const QString &text, qsizetype i)
{
    return text[i] == u'.'
           && ((i > 0 && text[i - 1] == u'.') || (i + 1 < text.size() && text[i + 1] == u'.'));
}

} // namespace

QString filenamepart(const QString &text)
{
    QString safe = text;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (refusedcharacter(text[i]) || inrunofdots(text, i))
            safe[i] = replacement;
    return safe;
}

QString xyfilename(const QString &camera, int testunit, const QDateTime &moment)
{
    // The date is formatted with "-" as its separator, so the removal below takes every separator
    // out.
    TFormatSettings dateonly = formatsettings;
    dateonly.dateseparator = u'-';
    const QString date = formatdatetime(formatsettings.shortdateformat, moment, dateonly);
    const QString time = moment.time().toString(QStringLiteral("HHmmss"));
    QString name = QStringLiteral("shutter_") + QString(camera).remove(u' ') + QStringLiteral("_TU")
                   + QString::number(testunit) + u'_' + date + u'_' + time;
    return filenamepart(name.remove(u'-').remove(u','));
}

bool makefolder(const QString &folder)
{
    if (QDir().mkpath(folder))
        return true;
    mv::showmessage(QDir::toNativeSeparators(folder) + QStringLiteral(" : the folder cannot be created"),
                    mv::MessageKind::Error);
    return false;
}
