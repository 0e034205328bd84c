// The catalogue's schema, database and engine statements (MySQL).

#include "sql.h"

#include <QStringList>

namespace {

// Describes the five catalogue tables as arrays of column name, type and attribute, and builds the
// MySQL statements that create and drop them, fill protocols with default rows, and create, select
// and inspect the database. createtable turns an array into a CREATE TABLE whose primary key is
// its first column and whose engine, charset and collation come from tableengine, tablecharset and
// tablecollation at the time of the call. columnlength reads the same arrays to give a varchar
// column's length, so one description of each table serves both the created schema and the lengths
// reported.
struct TColumnDefinition {
    const char *name;
    const char *type;
    const char *attribute;  // empty for none
};

// Attribute texts written after the type; autoincrement already includes NOT NULL, so key columns
// need nothing else.
constexpr const char *notnull = "NOT NULL";
constexpr const char *defaultnull = "DEFAULT NULL";
constexpr const char *autoincrement = "NOT NULL AUTO_INCREMENT";

// The first entry of each array is its auto-increment key; names mix cases, and columnlength
// ignores case when looking them up.
const TColumnDefinition testerscolumns[] = {
    {"Idtester", "smallint(5) unsigned", autoincrement},
    {"First_name", "varchar(40)", notnull},
    {"Last_name", "varchar(40)", notnull},
    {"Town", "varchar(40)", defaultnull},
    {"postcode", "varchar(10)", defaultnull},
    {"country", "varchar(40)", defaultnull},
    {"Telephone", "varchar(40)", defaultnull},
    {"Email", "varchar(50)", notnull},
};

const TColumnDefinition ownerscolumns[] = {
    {"Idowner", "smallint(5) unsigned", autoincrement},
    {"First_name", "varchar(40)", notnull},
    {"Last_name", "varchar(40)", notnull},
    {"postcode", "varchar(10)", defaultnull},
    {"country", "varchar(40)", defaultnull},
    {"Town", "varchar(50)", defaultnull},
    {"Street", "varchar(80)", defaultnull},
    {"Number", "varchar(10)", defaultnull},
    {"Telephone", "varchar(40)", notnull},
    {"Email", "varchar(50)", defaultnull},
};

const TColumnDefinition protocolscolumns[] = {
    {"Idprotocol", "smallint(5) unsigned", autoincrement},
    {"name", "varchar(40)", notnull},
    {"description", "varchar(200)", notnull},
};

const TColumnDefinition camerascolumns[] = {
    {"idcamera", "smallint(5) unsigned", autoincrement},
    {"Brand", "varchar(20)", notnull},
    {"Model", "varchar(20)", notnull},
    {"Variation", "varchar(20)", defaultnull},
    {"make", "smallint(6)", defaultnull},
    {"sn_body", "varchar(15)", defaultnull},
    {"idbody", "varchar(15)", notnull},
    {"sn_lens", "varchar(15)", notnull},
    {"idowner", "smallint(6)", notnull},
    {"shutter", "varchar(25)", notnull},
    {"lens_model", "varchar(25)", notnull},
    {"focal", "varchar(10)", notnull},
    {"max_diaph_values", "varchar(15)", notnull},
    {"nbr_speeds", "smallint(5)", notnull},
    {"other", "varchar(150)", defaultnull},
    {"comments", "text", ""},
    {"type", "varchar(20)", notnull},
    {"format", "varchar(10)", notnull},
    {"shutter_type", "varchar(20)", notnull},
    {"modelandidbody", "varchar(36)", notnull},
};

const TColumnDefinition testscolumns[] = {
    {"Idtest", "smallint(5) unsigned", autoincrement},
    {"place", "varchar(40)", notnull},
    {"date", "datetime", notnull},
    {"country", "varchar(40)", defaultnull},
    {"testdevice", "varchar(20)", notnull},
    {"testresult", "varchar(600)", notnull},
    {"Times", "smallint(5)", notnull},
    {"Passed", "float", notnull},
    {"idcamera", "smallint(6)", notnull},
    {"idprotocol", "smallint(6)", notnull},
    {"idtester", "smallint(6)", notnull},
    {"sensitivity", "varchar(12)", defaultnull},
    {"humidity", "varchar(15)", defaultnull},
    {"temperature", "varchar(15)", defaultnull},
};

QString columndefinition(const TColumnDefinition &column)
{
    // {"Town", "varchar(40)", defaultnull} gives "`Town` varchar(40) DEFAULT NULL"; the empty
    // attribute of comments gives "`comments` text" with no trailing space.
    QString text = QLatin1Char('`') + QLatin1String(column.name) + QLatin1String("` ")
        + QLatin1String(column.type);
    if (*column.attribute)
        text += QLatin1Char(' ') + QLatin1String(column.attribute);
    return text;
}

// The key is the first column of every table.
template <std::size_t N>
SqlStatement createtable(const char *table, const TColumnDefinition (&columns)[N])
{
    QStringList definitions;
    for (const TColumnDefinition &column : columns)
        definitions << columndefinition(column);
    // Definitions are joined by commas and followed by the key, e.g. PRIMARY KEY (`Idtester`) for
    // testers; if not exists leaves an existing table as it is, even when its columns differ.
    return {QStringLiteral("CREATE TABLE if not exists `%1` (%2,PRIMARY KEY (`%3`) ) ENGINE=%4"
                           " AUTO_INCREMENT=1 DEFAULT CHARSET=%5 COLLATE=%6")
                .arg(QLatin1String(table), definitions.join(QLatin1Char(',')),
                     QLatin1String(columns[0].name), tableengine.text(),
                     charsetname(tablecharset), collationname(tablecollation)),
            {}};
}

SqlStatement droptable(const char *table)
{
    // if exists keeps a missing table from being an error.
    return {QStringLiteral("DROP TABLE if exists `%1` ;").arg(QLatin1String(table)), {}};
}

struct TDefaultProtocol {
    int id;
    const char *name;
    const char *description;
};

// Ids 1 to 10 are inserted explicitly, so these rows keep them rather than taking ids from the
// auto-increment counter.
const TDefaultProtocol defaultprotocols[] = {
    {1, "standard limite 300", "1-2-4-8-15-30-60-125-300"},
    {2, "standard limite 500", "1-2-4-8-15-30-60-125-250-500"},
    {3, "standard limite 1000", "1-2-4-8-15-30-60-125-250-500-1000"},
    {4, "standard limite 1000 & supra 2", "2s-1-2-4-8-15-30-60-125-250-500-1000"},
    {5, "pre-apex limit 300", "1-2-5-10-25-50-100-300"},
    {6, "pre-apex limit 1250", "1-2-5-10-25-50-125-250-500-1250"},
    {7, "standard super extended",
     "supra 2-4-8-10-15-20-30 infra 1-2-4-8-15-30-60-125-250-500-1000-1250-1500-2000"},
    {8, "standard extended", "supra 2-4-8-15-30 infra 1-2-4-8-15-30-60-125-250-500-1000-2000"},
    {9, "pre-apex type Fed-1, Leica II", "20,25,30,40,50,100,200,250,500"},
    {10, "pre-apex super extended",
     "supra 2-4-8-10-12-15-20 & infra 1-2-5-10-25-50-100-150-175-200-300-500-1000-1250"},
};

} // namespace

int columnlength(TMysqlTable table, const QString &column)
{
    // Matches the name without regard to case and reads only varchar types: "varchar(40)" loses
    // its first 8 characters to give "40)", then chopped drops ")", giving 40.
    const auto find = [&column](const auto &columns) -> int {
        for (const TColumnDefinition &definition : columns) {
            const QString type = QLatin1String(definition.type);
            if (column.compare(QLatin1String(definition.name), Qt::CaseInsensitive) == 0
                && type.startsWith(QLatin1String("varchar(")))
                return type.mid(8).chopped(1).toInt();
        }
        // A column that is missing or not varchar, such as comments (text) or Times (smallint),
        // gives 0.
        return 0;
    };
    switch (table) {
    case TMysqlTable::testers: return find(testerscolumns);
    case TMysqlTable::owners: return find(ownerscolumns);
    case TMysqlTable::protocols: return find(protocolscolumns);
    case TMysqlTable::tests: return find(testscolumns);
    case TMysqlTable::cameras: return find(camerascolumns);
    }
    // Reached only by a value outside the five cases.
    return 0;
}

SqlStatement TMySQLSyntax::createtesters() { return createtable("testers", testerscolumns); }
SqlStatement TMySQLSyntax::createowners() { return createtable("owners", ownerscolumns); }
SqlStatement TMySQLSyntax::createprotocols() { return createtable("protocols", protocolscolumns); }
SqlStatement TMySQLSyntax::createcameras() { return createtable("cameras", camerascolumns); }
SqlStatement TMySQLSyntax::createtests() { return createtable("tests", testscolumns); }

SqlStatement TMySQLSyntax::droptesters() { return droptable("testers"); }
SqlStatement TMySQLSyntax::droptests() { return droptable("tests"); }
SqlStatement TMySQLSyntax::dropprotocols() { return droptable("protocols"); }
SqlStatement TMySQLSyntax::dropowners() { return droptable("owners"); }
SqlStatement TMySQLSyntax::dropcameras() { return droptable("cameras"); }

// The rows are program constants without quotes, written as literals.
SqlStatement TMySQLSyntax::insertdefaultprotocols()
{
    QString text = QStringLiteral("INSERT INTO `protocols` (idprotocol,name,description)  VALUES (");
    const int count = int(std::size(defaultprotocols));
    for (int i = 0; i < count; ++i) {
        const TDefaultProtocol &row = defaultprotocols[i];
        text += QStringLiteral("%1,'%2','%3'")
                    .arg(row.id)
                    .arg(QLatin1String(row.name), QLatin1String(row.description));
        // With ten rows: row 0 is followed by "),(", rows 1 to 8 by "), (", row 9 by ");". The
        // last-row test comes first, so a single row would end at once with ");".
        text += i == count - 1 ? QStringLiteral(");") : i == 0 ? QStringLiteral("),(")
                                                               : QStringLiteral("), (");
    }
    return {text, {}};
}

SqlStatement TMySQLSyntax::createdatabase(const QString &database)
{
    // if not exists keeps an existing database and its character set unchanged.
    return {QStringLiteral("create database if not exists %1 character set \"utf8\";")
                .arg(quotedidentifier(database)),
            {}};
}

SqlStatement TMySQLSyntax::usedatabase(const QString &database)
{
    // Sets the connection's default database, so later statements naming tables without a schema
    // act on it.
    return {QStringLiteral("use %1;").arg(quotedidentifier(database)), {}};
}

SqlStatement TMySQLSyntax::selectengine(const QString &table)
{
    // The schema bound is currentdatabase at the time of the call.
    return {QStringLiteral("SELECT ENGINE FROM INFORMATION_SCHEMA.tables"
                           " WHERE table_schema = ? AND table_name = ?"),
            {currentdatabase, table}};
}

SqlStatement TMySQLSyntax::altertableengine(TMysqlTable table, TTableEngine engine)
{
    // The table name from tablename is written unquoted and the engine name from enginename is
    // lowercased.
    return {QStringLiteral("alter table %1 engine = %2;")
                .arg(tablename(table), enginename(engine).toLower()),
            {}};
}

SqlStatement TMySQLSyntax::selectversion() { return {QStringLiteral("Select version() as verfield"), {}}; }

SqlStatement TMySQLSyntax::selectdatabase() { return {QStringLiteral("SELECT DATABASE();"), {}}; }

SqlStatement TMySQLSyntax::selectcolumnsize(const QString &table, const QString &column,
                                            const QString &schema)
{
    // CHARACTER_MAXIMUM_LENGTH is NULL for columns that are not character types, so MYSIZE is NULL
    // for them.
    return {QStringLiteral("SELECT CHARACTER_MAXIMUM_LENGTH AS MYSIZE FROM information_schema.columns"
                           " WHERE table_schema = ? AND table_name = ? AND COLUMN_NAME = ?"),
            {schema, table, column}};
}

SqlStatement TMySQLSyntax::selectnorows(const QString &table)
{
    // LIMIT 0 returns no rows but the result still carries the column names and types.
    return {QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(quotedidentifier(table)), {}};
}

SqlStatement TMySQLSyntax::countcolumns(const QString &table, const QString &schema)
{
    // Counts the table's columns in the given schema; a table that does not exist gives 0.
    return {QStringLiteral("SELECT count(column_name) AS thecount FROM information_schema.columns"
                           " WHERE table_schema = ? AND table_name = ?"),
            {schema, table}};
}

SqlStatement TMySQLSyntax::countprogramtables(const QString &schema)
{
    // One row with two counts: dbfound is 1 when the schema exists and 0 when not, tablesfound is
    // how many of the five program tables it holds, 5 when all exist; the schema is bound twice,
    // then the five names.
    return {QStringLiteral("SELECT (SELECT count(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?)"
                           " AS dbfound, (SELECT count(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"
                           " AND TABLE_NAME IN (?, ?, ?, ?, ?)) AS tablesfound"),
            {schema, schema, QStringLiteral("owners"), QStringLiteral("testers"), QStringLiteral("cameras"),
             QStringLiteral("tests"), QStringLiteral("protocols")}};
}
