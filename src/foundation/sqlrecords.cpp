// The catalogue's record statements on the five MySQL tables.

#include "sql.h"

#include <QStringList>

namespace {

// Builds the MySQL statements for the owners, testers, protocols, cameras and tests tables:
// listing, inserting, updating, deleting, counting rows that refer to a key, and locking a row for
// update. Each table has a column list and a values function in the same order; insertinto and
// updatewhere turn the pair into marks and bound values, and wherekey adds a single-key WHERE.
// Record fields are bound as values, while table and key names go into the text in backticks.
QString quotedcolumns(const QStringList &columns)
{
    QStringList quoted;
    for (const QString &column : columns)
        quoted << quotedidentifier(column);
    return quoted.join(QLatin1Char(','));
}

SqlStatement insertinto(const QString &table, const QStringList &columns, QVariantList values)
{
    // One ? per column: the nine owner columns give nine marks, matched by position to the values
    // list.
    QStringList marks(columns.size(), QStringLiteral("?"));
    return {QStringLiteral("INSERT INTO `%1` (%2) VALUES (%3)")
                .arg(table, quotedcolumns(columns), marks.join(QLatin1Char(','))),
            std::move(values)};
}

SqlStatement updatewhere(const QString &table, const QStringList &columns, QVariantList values,
                         const QString &key, int id)
{
    QStringList assignments;
    for (const QString &column : columns)
        assignments << quotedidentifier(column) + QStringLiteral(" = ?");
    // The id is appended last to fill the final ? of the WHERE; for updateprotocol the values
    // become name, description, idprotocol.
    values << id;
    return {QStringLiteral("UPDATE `%1` SET %2 WHERE `%3` = ?")
                .arg(table, assignments.join(QLatin1Char(',')), key),
            std::move(values)};
}

// The key name goes into the text in backticks and its value is bound, e.g. "DELETE FROM `owners`
// WHERE `idowner` = ?" with idowner as the one value.
SqlStatement wherekey(const QString &head, const QString &key, const QVariant &value)
{
    return {head + QStringLiteral(" WHERE `%1` = ?").arg(key), {value}};
}

// Must match ownervalues element by element, since insertinto and updatewhere pair columns and
// values by position.
const QStringList ownercolumns = {"first_name", "last_name", "postcode", "country", "town",
                                  "street", "number", "telephone", "email"};

QVariantList ownervalues(const TOwnerRecord &o)
{
    return {o.first_name, o.last_name, o.postcode, o.country, o.town,
            o.street, o.number, o.telephone, o.email};
}

// No street or number here, unlike owners; testervalues keeps this order.
const QStringList testercolumns = {"first_name", "last_name", "postcode", "country", "town",
                                   "telephone", "email"};

QVariantList testervalues(const TTesterRecord &t)
{
    return {t.first_name, t.last_name, t.postcode, t.country, t.town, t.telephone, t.email};
}

// Nineteen columns paired by position with cameravalues; modelandidbody is also the lookup key of
// selectcameraid.
const QStringList cameracolumns = {
    "brand", "model", "variation", "make", "sn_body", "sn_lens", "idowner",
    "shutter", "lens_model", "focal", "max_diaph_values", "nbr_speeds", "other", "type",
    "format", "shutter_type", "comments", "idbody", "modelandidbody"};

QVariantList cameravalues(const TCameraRecord &c)
{
    return {c.brand, c.model, c.variation, c.make, c.sn_body, c.sn_lens, c.idowner,
            c.shutter, c.lens_model, c.focal, c.max_diaph_values, c.nbr_speeds, c.other, c.type,
            c.format, c.shutter_type, c.comments, c.idbody, c.modelandidbody};
}

// The insert writes the country too: a new test keeps the country typed for it.
const QStringList testcolumns = {"place", "date", "country", "testdevice", "temperature", "humidity",
                                 "sensitivity", "testresult", "idcamera", "idprotocol",
                                 "idtester", "times", "passed"};

QVariantList testvalues(const TTestRecord &t)
{
    // date is formatted by sqldatetime and passed is converted to double before binding.
    return {t.place, sqldatetime(t.date), t.country, t.testdevice, t.temperature, t.humidity,
            t.sensitivity, t.testresult, t.idcamera, t.idprotocol, t.idtester,
            t.times, double(t.passed)};
}

} // namespace

SqlStatement TMySQLSyntax::selectallowners() { return {QStringLiteral("SELECT * FROM owners;"), {}}; }

SqlStatement TMySQLSyntax::selectownername(int idowner)
{
    return wherekey(QStringLiteral("SELECT first_name, last_name FROM `owners`"), "idowner", idowner);
}

SqlStatement TMySQLSyntax::insertowner(const TOwnerRecord &owner)
{
    return insertinto("owners", ownercolumns, ownervalues(owner));
}

SqlStatement TMySQLSyntax::updateowner(int idowner, const TOwnerRecord &owner)
{
    return updatewhere("owners", ownercolumns, ownervalues(owner), "idowner", idowner);
}

SqlStatement TMySQLSyntax::deleteowner(int idowner)
{
    return wherekey(QStringLiteral("DELETE FROM `owners`"), "idowner", idowner);
}

// Counts the cameras that still refer to this owner; counttestsoftester and counttestsofcamera do
// the same on tests.
SqlStatement TMySQLSyntax::countcamerasofowner(int idowner)
{
    return wherekey(QStringLiteral("SELECT count(*) FROM `cameras`"), "idowner", idowner);
}

SqlStatement TMySQLSyntax::selectalltesters() { return {QStringLiteral("SELECT * FROM testers;"), {}}; }

SqlStatement TMySQLSyntax::inserttester(const TTesterRecord &tester)
{
    return insertinto("testers", testercolumns, testervalues(tester));
}

SqlStatement TMySQLSyntax::updatetester(int idtester, const TTesterRecord &tester)
{
    return updatewhere("testers", testercolumns, testervalues(tester), "idtester", idtester);
}

SqlStatement TMySQLSyntax::deletetester(int idtester)
{
    return wherekey(QStringLiteral("DELETE FROM `testers`"), "idtester", idtester);
}

SqlStatement TMySQLSyntax::counttestsoftester(int idtester)
{
    return wherekey(QStringLiteral("SELECT count(*) FROM `tests`"), "idtester", idtester);
}

SqlStatement TMySQLSyntax::selectallprotocols() { return {QStringLiteral("SELECT * FROM protocols;"), {}}; }

SqlStatement TMySQLSyntax::updateprotocol(int idprotocol, const QString &name,
                                          const QString &description)
{
    // Only name and description are set; the key stays as given.
    return updatewhere("protocols", {"name", "description"}, {name, description}, "idprotocol",
                       idprotocol);
}

SqlStatement TMySQLSyntax::selectallcameras() { return {QStringLiteral("SELECT * FROM cameras;"), {}}; }

SqlStatement TMySQLSyntax::insertcamera(const TCameraRecord &camera)
{
    return insertinto("cameras", cameracolumns, cameravalues(camera));
}

SqlStatement TMySQLSyntax::updatecamera(int idcamera, const TCameraRecord &camera)
{
    return updatewhere("cameras", cameracolumns, cameravalues(camera), "idcamera", idcamera);
}

SqlStatement TMySQLSyntax::deletecamera(int idcamera)
{
    return wherekey(QStringLiteral("DELETE FROM `cameras`"), "idcamera", idcamera);
}

SqlStatement TMySQLSyntax::counttestsofcamera(int idcamera)
{
    return wherekey(QStringLiteral("SELECT count(*) FROM `tests`"), "idcamera", idcamera);
}

SqlStatement TMySQLSyntax::selectcameraid(const QString &modelandidbody)
{
    return wherekey(QStringLiteral("SELECT idcamera FROM `cameras`"), "modelandidbody",
                    modelandidbody);
}

SqlStatement TMySQLSyntax::selectalltests() { return {QStringLiteral("SELECT * FROM tests;"), {}}; }

SqlStatement TMySQLSyntax::selectrowforupdate(TMysqlTable table, const QString &keyfield, int id)
{
    // The table name comes from tablename and is quoted; keyfield is written in backticks by
    // wherekey and id is bound.
    SqlStatement select = wherekey(QStringLiteral("SELECT * FROM %1").arg(quotedidentifier(tablename(table))),
                                   keyfield, id);
    // FOR UPDATE has to follow the WHERE; inside a transaction on a locking engine it holds the
    // matched row until commit or rollback.
    select.text += QStringLiteral(" FOR UPDATE");
    return select;
}

SqlStatement TMySQLSyntax::selecttestsjoined()
{
    // An inner join: a test whose camera or tester row is missing is left out, and columns such as
    // idcamera appear once per table in each result row.
    return {QStringLiteral("select * from tests as ts,testers as tr,cameras as ca"
                           " where ts.idcamera=ca.idcamera and ts.idtester=tr.idtester"),
            {}};
}

SqlStatement TMySQLSyntax::inserttest(const TTestRecord &test)
{
    return insertinto("tests", testcolumns, testvalues(test));
}

SqlStatement TMySQLSyntax::updatetest(int idtest, const TTestRecord &test)
{
    return updatewhere("tests", testcolumns, testvalues(test), "idtest", idtest);
}

SqlStatement TMySQLSyntax::deletetest(int idtest)
{
    return wherekey(QStringLiteral("DELETE FROM `tests`"), "idtest", idtest);
}

SqlStatement TMySQLSyntax::selecttestsofprotocol(int idprotocol)
{
    return wherekey(QStringLiteral("SELECT * FROM `tests`"), "idprotocol", idprotocol);
}

SqlStatement TMySQLSyntax::selecttestsofprotocolcamera(int idprotocol, int idcamera)
{
    // Values bind idprotocol first, then idcamera, in the order of the marks.
    return {QStringLiteral("SELECT * FROM `tests` WHERE `idprotocol` = ? AND `idcamera` = ?"),
            {idprotocol, idcamera}};
}

void TMySQLSyntax::sqldatesettings(TFormatSettings &settings)
{
    settings.dateseparator = QLatin1Char('-');
    settings.shortdateformat = QStringLiteral("yyyy-mm-dd");
}
