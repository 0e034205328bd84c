/*
 * Validates the privilege window's inputs before a request. Each check shows its catalogue message
 * and returns false on refusal. checkusername records in userhashost whether the user carried a
 * host, which checkhost and the sender read afterwards; checkinputs runs the checks selected by
 * setcheckedfields and copies only the values that pass.
 */
#include "grantrequestchecks.h"

#include "dialogs.h"
#include "msgcatalog.h"

#include <functional>

namespace {

// Every database name checked must contain this text.
const QString programname = QStringLiteral("mirevolanta");
const QString quotedat = QStringLiteral("'@'");

bool refuse(int message)
{
    mv::showmessage(msgtext(message));
    return false;
}

// "%" and "_" are the LIKE wildcards.
bool holdswildcard(const QString &text)
{
    return text.contains(QLatin1Char('%')) || text.contains(QLatin1Char('_'));
}

// The first occurrence of the character is escaped by "\" (or there is none).
bool escapedfirst(const QString &text, QChar wildcard)
{
    const qsizetype at = text.indexOf(wildcard);
    // A wildcard at position 0 has no character before it and so counts as unescaped ("%ab"). Only
    // the first occurrence is examined, so in "a\%b%" the second "%" is not seen.
    return at < 0 || (at > 0 && text.at(at - 1) == QLatin1Char('\\'));
}

bool unescapedwildcard(const QString &text)
{
    return !escapedfirst(text, QLatin1Char('%')) || !escapedfirst(text, QLatin1Char('_'));
}

} // namespace

// "bob" passes with no host, "bo%" is refused with 1319, "bob@x" with 1320, and "'bob'@'x'" passes
// with a host. Only the part before "@" is searched for wildcards.
bool checkusername(const QString &name)
{
    const qsizetype at = name.indexOf(QLatin1Char('@'));
    if (at < 0) {
        if (holdswildcard(name))
            return refuse(1319);
        userhashost = false;
        return true;
    }
    if (!name.contains(quotedat))
        return refuse(1320);
    if (holdswildcard(name.left(at)))
        return refuse(1319);
    userhashost = true;
    return true;
}

bool checkhost(const QString &host)
{
    // Depends on checkusername having run first in the same check, which the order in checkinputs
    // gives.
    if (userhashost && !host.isEmpty())
        return refuse(1321);
    return true;
}

// Only the table request looks for wildcards: the create-user window's validation
// never depends on the privilege window's last request.
bool checkdbname(const QString &name, bool tablesflag)
{
    if (tablesflag) {
        if (name.isEmpty())
            return refuse(1322);
        if (unescapedwildcard(name))
            return refuse(1323);
    }
    if (!name.contains(programname))
        return refuse(1343);
    return true;
}

bool checktablename(const QString &name, bool tablesflag)
{
    if (!tablesflag)
        return true;
    if (name.isEmpty())
        return refuse(1324);
    if (unescapedwildcard(name))
        return refuse(1325);
    return true;
}

// With flags indexed user, host, db, table, kind 2 selects host and db and kind 4 selects all
// four; any other kind clears them all.
void setcheckedfields(int kind)
{
    checkedfields.fill(false);
    switch (kind) {
    case 1: checkedfields = {true, true, false, false}; break;
    case 2: checkedfields = {false, true, true, false}; break;
    case 3: checkedfields = {true, true, true, false}; break;
    case 4: checkedfields = {true, true, true, true}; break;
    default: break;
    }
}

void checkinputs(const std::array<bool, 4> &flags, const TGrantInputs &inputs, bool tablesflag,
                 TGrantInputs &outputs)
{
    outputs = TGrantInputs{};
    struct Check {
        TCheckedField field;
        std::function<bool(const QString &)> passes;
    };
    // Checks run in the order user, db, host, table, not in index order, so the user check sets
    // userhashost before the host is checked.
    const Check order[] = {
        {checkeduser, [](const QString &text) { return checkusername(text); }},
        {checkeddb, [tablesflag](const QString &text) { return checkdbname(text, tablesflag); }},
        {checkedhost, [](const QString &text) { return checkhost(text); }},
        {checkedtable, [tablesflag](const QString &text) { return checktablename(text, tablesflag); }},
    };
    for (const Check &check : order) {
        if (!flags[check.field])
            continue;
        const int position = check.field + 1;
        // Stops at the first failure. If the db check fails, the user value is already copied,
        // while the host and table stay empty.
        if (!check.passes(inputs[position]))
            return;
        outputs[position] = inputs[position];
    }
}

void splitquoteduser(const QString &account, QString &user, QString &host)
{
    const qsizetype at = account.indexOf(quotedat);
    // An account without "'@'" leaves both outputs unchanged.
    if (at < 0)
        return;
    QString userpart = account.left(at);
    // "'bob'@'%.lan'" gives user "bob" and host "%.lan": only the outer quotes are removed.
    QString hostpart = account.mid(at + quotedat.size());
    if (userpart.startsWith(QLatin1Char('\'')))
        userpart.remove(0, 1);
    if (hostpart.endsWith(QLatin1Char('\'')))
        hostpart.chop(1);
    user = userpart;
    host = hostpart;
}
