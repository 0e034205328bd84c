/*
 * Holds the expected column lengths of each table, in the order of the header's names. Each of the
 * six table kinds is tied to its names and lengths through spans over these constant arrays.
 * structurematches then compares a table's actual columns with them, counting the names found and
 * the lengths that agree.
 */
#include "diagnosestructures.h"

namespace {

// The length compared for any column that does not hold text.
constexpr int notext = 4;

// Entry i is the expected length of newresultsfields[i], so the two lists must stay in the same
// order.
constexpr std::array<int, newresultsfields.size()> resultsizes{4, 4, 4, 0, 4, 0, 4, 12, 4,
                                                               4, 4, 2, 0, 0, 0, 0, 4, 4};
constexpr std::array<int, ownerfields.size()> ownersizes{4, 40, 40, 10, 40, 50, 80, 10, 40, 50};
constexpr std::array<int, testerfields.size()> testersizes{4, 40, 40, 40, 10, 40, 40, 50};
constexpr std::array<int, protocolfields.size()> protocolsizes{4, 40, 200};
constexpr std::array<int, testfields.size()> testsizes{4, 40, 4, 40, 20, 15, 15, 12, 600, 4, 4, 4, 4, 4};
constexpr std::array<int, camerafields.size()> camerasizes{
    4, 20, 20, 20, 4, 15, 15, 15, 4, 25, 25, 10, 15, 4, 150, 65535, 20, 10, 20, 36};

} // namespace

ttablestructure::ttablestructure(int nbfields, std::span<const char *const> names,
                                 std::span<const int> sizes)
    : nbfields(nbfields), names(names), sizes(sizes)
{
}

int ttablestructure::fieldsize(int i) const
{
    // Positions start at 1, so the index is shifted by one. Example: for the protocol table,
    // fieldsize(1) is 4, fieldsize(3) is 200 and fieldsize(4) is -1.
    return i >= 1 && i <= int(sizes.size()) ? sizes[i - 1] : -1;
}

int ttablestructure::fieldposition(const QString &name) const
{
    // A linear search where the first match wins; names are compared exactly, which is why the
    // caller lower-cases them.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == QLatin1String(names[i]))
            return int(i) + 1;
    return 0;
}

tresultstable::tresultstable(int nbfields) : ttablestructure(nbfields, newresultsfields, resultsizes) {}
townertable::townertable(int nbfields) : ttablestructure(nbfields, ownerfields, ownersizes) {}
ttestertable::ttestertable(int nbfields) : ttablestructure(nbfields, testerfields, testersizes) {}
tprotocoletable::tprotocoletable(int nbfields) : ttablestructure(nbfields, protocolfields, protocolsizes) {}
ttesttable::ttesttable(int nbfields) : ttablestructure(nbfields, testfields, testsizes) {}
tcameratable::tcameratable(int nbfields) : ttablestructure(nbfields, camerafields, camerasizes) {}

bool structurematches(const ttablestructure &expected, int columncount,
                      const QList<TActualColumn> &columns, const TDeclaredLength &length)
{
    if (columncount != expected.getnbfields())
        return false;
    int found = 0;
    int same = 0;
    for (const TActualColumn &column : columns) {
        const int position = expected.fieldposition(column.name.toLower());
        if (position == 0)
            continue;
        ++found;
        const int actual = column.text ? length(column.name) : notext;
        if (actual == expected.fieldsize(position))
            ++same;
    }
    // Example: a protocol table whose three columns are all found but whose description is
    // declared 100 long gives found 3 and same 2; 5 is not 6, so it fails.
    return found + same == 2 * expected.getnbfields();
}
