// The combo-box fillers of the tests list and the cameras window.

#include "dataaccess.h"

#include "dataaccesscarriers.h"
#include "dialogs.h"
#include "msgcatalog.h"
#include "utilities.h"

#include <QAbstractItemModel>
#include <QHash>

namespace {

// Appends one row to a single-column model, with the text for display and the carrier under the
// user role, where the windows read it back. A model with no column gets one first, because a row
// without columns has no index to set.
void additem(QAbstractItemModel &box, const QString &text, const QVariant &carrier)
{
    if (box.columnCount() == 0)
        box.insertColumn(0);
    const int row = box.rowCount();
    box.insertRow(row);
    box.setData(box.index(row, 0), text, Qt::DisplayRole);
    box.setData(box.index(row, 0), carrier, Qt::UserRole);
}

// An empty first or last name leaves the joining space at the start or the end.
QString fullname(const mv::DbQuery &query)
{
    return query.fieldbyname(QStringLiteral("first_name")).toString() + QLatin1Char(' ')
           + query.fieldbyname(QStringLiteral("last_name")).toString();
}

} // namespace

// Walks an already opened query from its first row and adds one item per row, passing the idfield
// column's id to carrier. Returns how many items were added, which is 0 for an empty result.
int TDataModule1::fillpersons(QAbstractItemModel &box, mv::DbQuery *query, const QString &idfield,
                              const std::function<QVariant(int)> &carrier)
{
    int count = 0;
    for (query->first(); !query->eof(); query->next()) {
        additem(box, fullname(*query), carrier(integervalue(query->fieldbyname(idfield))));
        ++count;
    }
    return count;
}

int TDataModule1::fillownerscb(QAbstractItemModel &box)
{
    // Opens all owners on their own query connection first, and a reading failure leaves the
    // filler as an exception.
    openowners(TMySQLSyntax::selectallowners());
    return fillpersons(box, ZQueryowners, QStringLiteral("IdOwner"),
                       [](int id) { return QVariant::fromValue(TCBowner(id)); });
}

int TDataModule1::filltesterscb(QAbstractItemModel &box)
{
    opentesters(TMySQLSyntax::selectalltesters());
    return fillpersons(box, ZQuerytesters, QStringLiteral("IdTester"),
                       [](int id) { return QVariant::fromValue(TCBTester(id)); });
}

// A row whose name fails minlength(name, 2) is reported with its own message and skipped. The
// count is therefore of items added, not of rows read.
int TDataModule1::fillprotocolscb(QAbstractItemModel &box)
{
    openprotocols(TMySQLSyntax::selectallprotocols());
    int count = 0;
    for (ZQueryprotocoles->first(); !ZQueryprotocoles->eof(); ZQueryprotocoles->next()) {
        const QString name = ZQueryprotocoles->fieldbyname(QStringLiteral("name")).toString();
        if (!minlength(name, 2)) {
            mv::showmessage(msgtext(220));
            continue;
        }
        const TCBProtocol carrier(integervalue(ZQueryprotocoles->fieldbyname(QStringLiteral("IdProtocol"))));
        additem(box, name, QVariant::fromValue(carrier));
        ++count;
    }
    return count;
}

// Every owner's full name by id, read at once; none when the owners table cannot be
// read or lacks a column the names are made of.
std::optional<QHash<int, QString>> TDataModule1::ownernames()
{
    try {
        openowners(TMySQLSyntax::selectallowners());
    } catch (const mv::DbError &) {
        return std::nullopt;
    }
    // Checked before any row is read, so a missing column gives no names at all rather than rows
    // of empty values.
    for (const char *column : {"idowner", "first_name", "last_name"})
        if (ZQueryowners->fieldindex(QLatin1String(column)) < 0)
            return std::nullopt;
    QHash<int, QString> names;
    for (ZQueryowners->first(); !ZQueryowners->eof(); ZQueryowners->next())
        names.insert(integervalue(ZQueryowners->fieldbyname(QStringLiteral("idowner"))), fullname(*ZQueryowners));
    return names;
}

int TDataModule1::fillcamerascb(QAbstractItemModel &box)
{
    int rows = 0;
    opencameras(TMySQLSyntax::selectallcameras(), rows);
    // Without a readable owners table the tests list still opens: the names are empty.
    // An owner not there has the name of no row: one blank.
    const std::optional<QHash<int, QString>> owners = ownernames();
    int count = 0;
    for (ZQuerycameras->first(); !ZQuerycameras->eof(); ZQuerycameras->next()) {
        TCBCamera carrier(integervalue(ZQuerycameras->fieldbyname(QStringLiteral("IdCamera"))));
        if (owners)
            carrier.setownername(owners->value(integervalue(ZQuerycameras->fieldbyname(QStringLiteral("idowner"))),
                                               QStringLiteral(" ")));
        carrier.setsnbody(ZQuerycameras->fieldbyname(QStringLiteral("sn_body")).toString());
        additem(box, ZQuerycameras->fieldbyname(QStringLiteral("modelandidbody")).toString(),
                QVariant::fromValue(carrier));
        ++count;
    }
    // The owners query is only needed while the names are copied. It is closed here whether or not
    // ownernames kept the names.
    ZQueryowners->close();
    return count;
}

// Replaces every comma with a dot, so "3,5" becomes "3.5". The text is copied first, so text and
// result may be the same string.
void TDataModule1::commatodot(const QString &text, QString &result)
{
    result = text;
    result.replace(QLatin1Char(','), QLatin1Char('.'));
}
