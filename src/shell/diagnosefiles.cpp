/*
 * Answers the diagnostic's questions about the run folder by checking whether files exist and by
 * reading the initialisation file's revision and the protocol catalogue's entries.
 */
#include "diagnosefiles.h"

#include "inifile.h"
#include "mainsettings.h"
#include "stdtestformcatalogue.h"

#include <QFileInfo>
#include <QStringList>

namespace {

bool present(const QString &name) { return QFileInfo::exists(name); }

} // namespace

bool inifilecurrent()
{
    const QString path = initfilepath();
    if (!present(path))
        return false;
    const mv::IniFile file(path);
    // The default "0" is used when the key is missing, so a file without a Revision date fails.
    return file.readstring(QStringLiteral("Revision"), QStringLiteral("date"), QStringLiteral("0"))
           == QLatin1String("151019");
}

int templatesfound() { return int(present(reporttemplatefor(false))) + int(present(reporttemplatefor(true))); }

int cataloguefilescode()
{
    int others = 0;
    for (const QString &name : {camerasfile, devicesfile, testersfile})
        others += present(name) ? 1 : 0;
    // The protocol file weighs 10 so both facts fit in one number: protocols plus two other files
    // gives 12, and cameras alone gives 1.
    return (present(protocolsfile) ? 10 : 0) + others;
}

bool protocolnamescomplete()
{
    const TCatalogueFile file = readcataloguefile(protocolsfile);
    if (!file.found)
        return false;
    QStringList names;
    for (const QString &entry : file.entries)
        if (!entry.isEmpty() && !names.contains(entry, Qt::CaseInsensitive))
            names << entry;
    // Names are compared without regard to case, so "Alpha" and "ALPHA" count as one. Eleven
    // distinct names fail just as nine do.
    return names.size() == 10;
}
