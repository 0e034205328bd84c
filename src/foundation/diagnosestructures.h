#pragma once
// The structure the program expects of its tables, against which the diagnostic
// compares the databases: per table the column names in order and their lengths (the
// declared length of a text column, 4 for any other kind, 0 for a local text column
// declared without a length).

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <span>

inline constexpr std::array<const char *, 18> newresultsfields{
    "idtest",  "testunit",        "date",           "location", "protocole", "camera",
    "nominal", "usernominal",     "minus_1tiers_ev", "plus_1tiers_ev", "measured", "inrange",
    "testeur", "temperature",     "humidity",       "sensitivity", "tolerance", "interpretation"};
inline constexpr std::array<const char *, 10> ownerfields{
    "idowner", "first_name", "last_name", "postcode",  "country",
    "town",    "street",     "number",    "telephone", "email"};
inline constexpr std::array<const char *, 8> testerfields{
    "idtester", "first_name", "last_name", "town", "postcode", "country", "telephone", "email"};
inline constexpr std::array<const char *, 3> protocolfields{"idprotocol", "name", "description"};
inline constexpr std::array<const char *, 14> testfields{
    "idtest",      "place",      "date",  "country", "testdevice", "temperature", "humidity",
    "sensitivity", "testresult", "times", "passed",  "idcamera",   "idprotocol",  "idtester"};
inline constexpr std::array<const char *, 20> camerafields{
    "idcamera", "brand",      "model", "variation",        "make",       "sn_body", "idbody",
    "sn_lens",  "idowner",    "shutter", "lens_model",     "focal",      "max_diaph_values",
    "nbr_speeds", "other",    "comments", "type",          "format",     "shutter_type",
    "modelandidbody"};

// One table's expected columns; the six kinds below only choose the table.
class ttablestructure {
public:
    int getnbfields() const { return nbfields; }
    // The expected length of column i, from 1; -1 outside the table.
    int fieldsize(int i) const;
    // The position from 1 of the name among the expected ones; 0 when it is not there.
    int fieldposition(const QString &name) const;

protected:
    ttablestructure(int nbfields, std::span<const char *const> names, std::span<const int> sizes);

private:
    int nbfields;
    std::span<const char *const> names;
    std::span<const int> sizes;
};

class tresultstable final : public ttablestructure {
public:
    explicit tresultstable(int nbfields);
};

class townertable final : public ttablestructure {
public:
    explicit townertable(int nbfields);
};

class ttestertable final : public ttablestructure {
public:
    explicit ttestertable(int nbfields);
};

class tprotocoletable final : public ttablestructure {
public:
    explicit tprotocoletable(int nbfields);
};

class ttesttable final : public ttablestructure {
public:
    explicit ttesttable(int nbfields);
};

class tcameratable final : public ttablestructure {
public:
    explicit tcameratable(int nbfields);
};

// A column as the table has it: its name and whether it holds text.
struct TActualColumn {
    QString name;
    bool text = false;
};
// The declared length of a text column, by its name as the table has it.
using TDeclaredLength = std::function<int(const QString &column)>;

// A column count other than the expected one fails at once. Otherwise each column
// whose lower-cased name is expected counts once as found, and once more when its
// length (declared for text, else 4) is the expected one; all found and all the same
// passes.
bool structurematches(const ttablestructure &expected, int columncount,
                      const QList<TActualColumn> &columns, const TDeclaredLength &length);
