/*
 * Records the start-up settings reading in a temporary run folder. The constructor clears the
 * program-wide settings state, moves the current directory into the folder and creates the
 * settings; the destructor clears that state again and then returns to the previous directory. The
 * ini file is written and read back by its path in that folder. RecordedMenus turns each menu call
 * into one text line, and messages() reduces the shown dialog texts to catalogue numbers where it
 * can.
 */
#include "settingsfixture.h"

#include "mainlog.h"
#include "mainsettings.h"
#include "maintestrecords.h"

#include <QDir>
#include <QFile>

namespace {

// Formats "<what> <item> <digit>": report("checked", "mnuloging", true) gives "checked mnuloging
// 1". The bool goes through int so that it prints as 0 or 1.
QString report(const char *what, const QString &item, bool value)
{
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(what), item).arg(int(value));
}

} // namespace

void RecordedMenus::setmenuchecked(const QString &item, bool checked)
{
    reports << report("checked", item, checked);
}

void RecordedMenus::setmenuenabled(const QString &item, bool enabled)
{
    reports << report("enabled", item, enabled);
}

void RecordedMenus::setmenuvisible(const QString &item, bool visible)
{
    reports << report("visible", item, visible);
}

SettingsFixture::SettingsFixture() : previousfolder(QDir::currentPath())
{
    // Cleared before the move, so state left by an earlier test cannot reach createsettings().
    resetsettingsstate();
    // From here on, files opened by a relative path land in the temporary folder and not in the
    // previous directory.
    QDir::setCurrent(runfolder.path());
    createsettings();
}

SettingsFixture::~SettingsFixture()
{
    resetsettingsstate();
    QDir::setCurrent(previousfolder);
}

QString SettingsFixture::inipath() const { return runfolder.filePath(QStringLiteral("mirevolanta.ini")); }

void SettingsFixture::writeini(const QByteArray &content)
{
    // Removed first, so an old file never survives: not with the "<no file>" marker, and not when
    // the open below fails.
    QFile::remove(inipath());
    if (content == "<no file>")
        return;
    QFile file(inipath());
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QByteArray SettingsFixture::inicontent() const
{
    QFile file(inipath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

void SettingsFixture::readini() { readinitfile(menus); }

QStringList SettingsFixture::messages() const
{
    QStringList shown;
    for (const QString &text : dialogs.messages()) {
        // messagenumber is given the three catalogue numbers. A result of 0 keeps the text as it
        // was shown.
        const int number = messagenumber(text, {82, 135, 174});
        shown << (number ? QString::number(number) : text);
    }
    return shown;
}

void resetsettingsstate()
{
    freesettings();
    freetestinfo();
    closealllogs();
    currentlanguage = QStringLiteral("fr");
    mysql55 = false;
    mysql56 = false;
    mysql57 = true;
    reporttemplate = QStringLiteral("mirevolanta_report.lrf");
    xywithreport = false;
}
