// The catalogue's statements on the local SQLite table newresults.

#include "sql.h"

#include "utilities.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Builds the parameterized statements that run on the local SQLite table newresults: inserting a
// measurement row, updating its measured value, counting, listing, searching and deleting test
// units, and reading table metadata. Each method returns an SqlStatement whose text holds ? marks
// and whose values fill them in the same order, so text and values must always be changed
// together. Shared helpers quote names through quotedidentifier with a double-quote character,
// build the fixed WHERE on protocole and testunit, and build the insert text once. The prefix
// methods return text with a ? mark but no value.
QString sqliteidentifier(const QString &name) { return quotedidentifier(name, QLatin1Char('"')); }

// A plain name as it stands ("newresults"), any other quoted.
QString sqlitetablename(const QString &name)
{
    // Only names that begin with a letter or underscore and hold nothing but letters, digits and
    // underscores pass unquoted; "unit rows" fails on the space and is quoted.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch() ? name : sqliteidentifier(name);
}

// Column order of the insert; insertnewresult lists its values in this order, leaving out
// measured, which takes no value.
const QStringList newresultcolumns = {
    "testunit", "date", "location", "testeur", "temperature", "humidity", "sensitivity",
    "protocole", "camera", "tolerance", "interpretation", "nominal", "minus_1tiers_ev",
    "plus_1tiers_ev", "measured", "usernominal"};

QString insertnewresulttext()
{
    QStringList columns, marks;
    for (const QString &column : newresultcolumns) {
        columns << sqliteidentifier(column);
        // measured gets the literal 0 instead of a mark, so the 16 columns take 15 values, and a
        // new row is counted by countunmeasuredprefix until updatemeasured sets it.
        marks << (column == QLatin1String("measured") ? QStringLiteral("0") : QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO newresults (%1) VALUES (%2)")
        .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

const QString insertlabel = QStringLiteral("sql685");

// Appends the fixed FROM and WHERE to a column list; the values bind protocole first, then
// testunit, in the order of the two marks.
SqlStatement ofunit(const QString &head, int protocole, int testunit)
{
    return {head + QStringLiteral(" FROM newresults WHERE protocole = ? AND testunit = ?"),
            {protocole, testunit}};
}

} // namespace

SqlStatement TMySQLSyntax::insertnewresult(const TNewResultRow &row)
{
    // Built on the first call and reused, since the column list is constant.
    static const QString text = insertnewresulttext();
    return {text,
            {row.testunit, sqldatetime(row.date), row.location, row.testeur, row.temperature,
             row.humidity, row.sensitivity, row.protocole, row.camera,
             storeddecimal(insertlabel, 5, row.tolerance), row.interpretation,
             storeddecimal(insertlabel, 7, row.nominal),
             storeddecimal(insertlabel, 7, row.minus_1tiers_ev),
             storeddecimal(insertlabel, 7, row.plus_1tiers_ev), row.usernominal}};
}

// Rows are found by nominal and unit, so every row of the unit with that nominal gets the same
// measured and inrange; nominal passes through storeddecimal with the same second argument 7 that
// insertnewresult uses for it.
SqlStatement TMySQLSyntax::updatemeasured(const QString &inrange, int testunit, float measured,
                                          float nominal)
{
    return {QStringLiteral("UPDATE newresults SET measured = ?, inrange = ?"
                           " WHERE nominal = ? AND testunit = ?"),
            {storeddecimal(QStringLiteral("sql693"), 7, measured), inrange,
             storeddecimal(QStringLiteral("sql694"), 7, nominal), testunit}};
}

SqlStatement TMySQLSyntax::countdistincttestunits(int protocole, const QString &alias)
{
    return {QStringLiteral("SELECT count(DISTINCT testunit) AS %1 FROM newresults WHERE protocole = ?")
                .arg(sqliteidentifier(alias)),
            {protocole}};
}

SqlStatement TMySQLSyntax::selectdistincttestunits(int protocole, const QString &alias)
{
    return {QStringLiteral("SELECT DISTINCT testunit AS %1 FROM newresults WHERE protocole = ?"
                           " ORDER BY testunit")
                .arg(sqliteidentifier(alias)),
            {protocole}};
}

SqlStatement TMySQLSyntax::selectdistincttestunitscamera(int protocole, const QString &alias1,
                                                         const QString &alias2)
{
    return {QStringLiteral("SELECT DISTINCT testunit AS %1, camera AS %2 FROM newresults"
                           " WHERE protocole = ? ORDER BY testunit")
                .arg(sqliteidentifier(alias1), sqliteidentifier(alias2)),
            {protocole}};
}

SqlStatement TMySQLSyntax::selectnominalmeasured(int protocole, int testunit)
{
    return ofunit(QStringLiteral("SELECT nominal AS valnom, measured AS valms"), protocole, testunit);
}

SqlStatement TMySQLSyntax::selecttestunitheader(int protocole, int testunit)
{
    return ofunit(QStringLiteral("SELECT date, location, camera, testeur"), protocole, testunit);
}

SqlStatement TMySQLSyntax::selectinterpretationtolerance(int protocole, int testunit)
{
    return ofunit(QStringLiteral("SELECT interpretation, tolerance"), protocole, testunit);
}

SqlStatement TMySQLSyntax::deletetestunit(int testunit)
{
    return {QStringLiteral("DELETE FROM newresults WHERE testunit = ?"), {testunit}};
}

// A day without time, or midnight, also finds the rows that hold the day alone.
SqlStatement TMySQLSyntax::searchtestunits(const TTestUnitSearch &search)
{
    // "%" in testeur, date or location means that field is not filtered; camera is always matched
    // as a substring, e.g. "F2" becomes "%F2%", and an empty camera matches any non-null value.
    const QString all = QStringLiteral("%");
    SqlStatement statement{QStringLiteral("SELECT DISTINCT testunit FROM newresults"
                                          " WHERE protocole = ? AND camera LIKE ?"),
                           {search.protocole, all + search.camera + all}};
    // Each filter appends its text and its values together, so the ? marks stay in step with the
    // values list.
    if (search.testeur != all) {
        statement.text += QStringLiteral(" AND testeur = ?");
        statement.values << search.testeur;
    }
    if (search.date != all) {
        const QString moment = sqldatetime(texttodatetime(search.date));
        if (moment.contains(QLatin1String("00:00:00"))) {
            statement.text += QStringLiteral(" AND (date = ? OR date = ?)");
            // The second value is the first ten characters of the formatted moment.
            statement.values << moment << moment.left(10);
        } else {
            statement.text += QStringLiteral(" AND date = ?");
            statement.values << moment;
        }
    }
    if (search.location != all) {
        statement.text += QStringLiteral(" AND location = ?");
        statement.values << search.location;
    }
    statement.text += QStringLiteral(" ORDER BY testunit");
    return statement;
}

SqlStatement TMySQLSyntax::selectallnewresults() { return {QStringLiteral("select * from newresults"), {}}; }

SqlStatement TMySQLSyntax::pragmatableinfo(const QString &table)
{
    return {QStringLiteral("PRAGMA table_info(%1);").arg(sqlitetablename(table)), {}};
}

SqlStatement TMySQLSyntax::pragmatablecolumns(const QString &table) { return pragmatableinfo(table); }

SqlStatement TMySQLSyntax::selectalltestunits()
{
    return {QStringLiteral("select distinct testunit from newresults"), {}};
}

SqlStatement TMySQLSyntax::countunmeasuredprefix()
{
    // The one ? mark has no value here, so a testunit has to be added to values before the
    // statement runs; countmeasuresprefix is alike.
    return {QStringLiteral("SELECT count(*) AS CNTMES FROM newresults WHERE measured = 0 AND testunit = ?"), {}};
}

SqlStatement TMySQLSyntax::countmeasuresprefix()
{
    return {QStringLiteral("SELECT count(*) AS CNT FROM newresults WHERE testunit = ?"), {}};
}

// Builds the delete with a placeholder id of 0 only to take its text, then drops the value.
SqlStatement TMySQLSyntax::deletetestunitprefix() { return {deletetestunit(0).text, {}}; }
