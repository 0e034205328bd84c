/*
 * Holds the create-user request and the rules applied to it without widgets: the host taken from a
 * name, the database name rewritten according to creamode, and the OK check. That check runs
 * checkinputs on the fields the role selects and passes only if they come back unchanged.
 */
#include "creasqluserchecks.h"

#include "dialogs.h"
#include "grantrequestchecks.h"
#include "msgcatalog.h"

#include <algorithm>

namespace {

// The server's account tables hold only the Basic Multilingual Plane: anything beyond
// would be stored as "?", another name than the one typed.
bool beyondaccounttables(const QString &text)
{
    // A character beyond that plane is held in a QString as two surrogate units, so any surrogate
    // unit marks one.
    return std::any_of(text.begin(), text.end(), [](QChar unit) { return unit.isSurrogate(); });
}

} // namespace

QString creahostof(const QString &name)
{
    const qsizetype at = name.indexOf(QLatin1Char('@'));
    return at < 0 ? QStringLiteral("%") : name.mid(at + 1);
}

QString generalizedbname(const QString &name)
{
    const QString affix = creamode == QLatin1String("grtadmvx") ? QStringLiteral("%") : QString();
    QString core = name;
    core.remove(QLatin1Char('%'));
    core.remove(QLatin1Char('_'));
    // For instance, %mirevolanta_x% becomes mirevolantax, and in grtadmvx %mirevolantax%; a name
    // without mirevolanta is replaced by it.
    if (!core.contains(QLatin1String("mirevolanta")))
        core = QStringLiteral("mirevolanta");
    return affix + core + affix;
}

bool creainputsaccepted(const QString &name, const QString &host, const QString &role, const QString &database)
{
    if (creamode != QLatin1String("revmvx") && (beyondaccounttables(name) || beyondaccounttables(host))) {
        mv::showmessage(msgtext(1395));
        return false;
    }
    const TGrantInputs inputs{QString(), name, host, database, QStringLiteral("*")};
    TGrantInputs checked;
    const QString kind = role.toUpper();
    if (kind == QLatin1String("ADMIN")) {
        setcheckedfields(3);
        checkinputs(checkedfields, inputs, false, checked);
        return checked[1] == name && checked[2] == host;
    }
    if (kind == QLatin1String("USER")) {
        setcheckedfields(4);
        checkinputs(checkedfields, inputs, true, checked);
        return checked[1] == name && checked[2] == host && checked[3] == database;
    }
    setcheckedfields(1);
    checkinputs(checkedfields, inputs, false, checked);
    return checked[1] == name;
}
