/*
 * Builds the privilege window's texts from look-ups on the special query, one statement per
 * privilege kind. userprivileges and dbprivileges share appendyn for Y/N columns; hostprivileges
 * adds where each value came from; tableprivileges reads a set column and a column list; dbusers
 * lists rows. Each open replaces the previous result, so a value is read straight after its open.
 */
#include "dataaccessprivilegetexts.h"

#include "dataaccess.h"
#include "dataaccesslookup.h"
#include "dataaccessprivileges.h"
#include "msgcatalog.h"

#include <QStringList>
#include <functional>

namespace {

// Kind 0 counts the account's rows; kinds 1 to 5 are its privileges.
const QString labels[] = {QStringLiteral("usage"),  QStringLiteral("select"), QStringLiteral("update"),
                          QStringLiteral("insert"), QStringLiteral("create"), QStringLiteral("delete")};
const int lastkind = 5;
const QString yes = QStringLiteral("yes");
const QString no = QStringLiteral("no");
const QString noentry = QStringLiteral("no entry");
const QString separator = QStringLiteral("--");

// item(2, no) gives "update :no": the space stands only before the colon.
QString item(int kind, const QString &word) { return labels[kind] + QStringLiteral(" :") + word; }

// The items of kinds 1 to 5 of Y/N columns, each opened by the look-up; false when
// one could not be opened (the opener has told why). A value neither Y nor N stops
// the items, and the last kind's word then stands alone.
bool appendyn(TDataModule1 &module, const std::function<SqlStatement(int)> &lookup, QString &text)
{
    bool noentryseen = false;
    for (int kind = 1; kind <= lastkind; ++kind) {
        if (!openbound(module, lookup(kind)))
            return false;
        QString normalised;
        normaliseyn(module.ZQueryspecial->field(0).toString(), normalised);
        // normalised starts empty for each kind, and normaliseyn leaves it so for any text other
        // than true, false, y, n or empty, which then reads as no entry.
        const QString word = normalised == QLatin1String("Y") ? yes : normalised == QLatin1String("N") ? no : noentry;
        // Once any kind reads no entry, later kinds add nothing. At kind 5 the whole text, usage
        // part included, becomes kind 5's own word: "no entry", "yes" or "no".
        noentryseen = noentryseen || word == noentry;
        if (!noentryseen)
            text += item(kind, word) + (kind < lastkind ? separator : QString());
        else if (kind == lastkind)
            text = word;
    }
    return true;
}

} // namespace

void userprivileges(TDataModule1 &module, const QString &user, const QString &host, QString &text)
{
    text.clear();
    if (openbound(module, TMySQLSyntax::selectuserpriv(user, host, 0))) {
        // Any row of the account counts as existing; a failed open leaves text empty.
        const bool exists = integervalue(module.ZQueryspecial->field(0)) > 0;
        text = labels[0] + QStringLiteral(" : ") + (exists ? yes : no) + separator;
        if (exists)
            appendyn(module, [&](int kind) { return TMySQLSyntax::selectuserpriv(user, host, kind); }, text);
    }
    module.ZQueryspecial->close();
}

void dbprivileges(TDataModule1 &module, const QString &user, const QString &host, const QString &db,
                  QString &text)
{
    text.clear();
    // Message 1315 replaces whatever items were built before the failed open.
    if (!appendyn(module, [&](int kind) { return TMySQLSyntax::selectdbpriv(user, host, db, kind); }, text))
        text = msgtext(1315);
    module.ZQueryspecial->close();
}

void hostprivileges(TDataModule1 &module, const QString &db, const QString &host, QString &text)
{
    text.clear();
    for (int kind = 1; kind <= lastkind; ++kind) {
        // A kind that cannot be read empties everything gathered so far, so the text keeps only
        // the kinds after the last failure.
        if (!openquiet(module, TMySQLSyntax::selecthostpriv(db, host, kind))) {
            text.clear();
            continue;
        }
        const QString flag = module.ZQueryspecial->field(0).toString();
        const QString from = module.ZQueryspecial->field(1).toString();
        // Compared without normalising: only an exact "Y" or "N" counts, so "y" reads as no entry.
        const QString word = flag == QLatin1String("Y")   ? QStringLiteral("yes from : ") + from
                             : flag == QLatin1String("N") ? QStringLiteral("no from : ") + from
                                                          : noentry;
        text += item(kind, word) + (kind < lastkind ? separator : QString());
    }
}

void tableprivileges(TDataModule1 &module, const QString &host, const QString &db, const QString &user,
                     const QString &table, QString &text)
{
    QString tablepart = QStringLiteral("TABLE PRIV : ");
    QString columnpart = QStringLiteral("COLUMN PRIV (column level priv. in mysql.tables_priv) : ");
    int tablecount = 0;
    int columncount = 0;
    for (int kind = 1; kind <= lastkind; ++kind) {
        // The same statement is opened for every kind; a failure ends the loop but keeps what was
        // gathered.
        if (!openbound(module, TMySQLSyntax::selecttablepriv(user, host, db, table)))
            break;
        if (setholds(module.ZQueryspecial->field(0), labels[kind])) {
            tablepart += item(kind, yes) + (kind < lastkind ? separator : QString());
            ++tablecount;
        }
        // The column statement takes no kind, so kinds 1 to 3 each add the same column text under
        // their own labels.
        if (kind > 3)
            continue;
        if (!openbound(module, TMySQLSyntax::selectcolumnpriv(user, host, db, table)))
            break;
        const QString columns = module.ZQueryspecial->field(0).toString();
        if (!columns.isEmpty()) {
            columnpart += item(kind, columns) + separator;
            ++columncount;
        }
    }
    if (tablecount > 0 && columncount > 0)
        text = tablepart + QStringLiteral("\r\n") + columnpart;
    else if (tablecount > 0)
        text = tablepart;
    else if (columncount > 0)
        text = columnpart;
    else
        text = noentry;
}

void dbusers(TDataModule1 &module, const QString &user, const QString &host, const QString &pattern,
             QString &text)
{
    text.clear();
    if (!openbound(module, TMySQLSyntax::selectdbusers(user, host, pattern)))
        return;
    QStringList lines;
    // Each row becomes "user ; host" from columns 0 and 1; no rows leave the text empty.
    for (int row = 0; row < module.ZQueryspecial->recordcount(); ++row)
        lines << module.ZQueryspecial->value(row, 0).toString() + QStringLiteral(" ; ")
                     + module.ZQueryspecial->value(row, 1).toString();
    text = lines.join(QStringLiteral("\r\n"));
}
