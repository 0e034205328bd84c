// The catalogue's MySQL statements against the private MariaDB: the schema as the
// server reports it, the default protocols, quoted database names and record
// statements that keep every character.

#include "sandbox.h"
#include "sql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// A named connection, so the tests never touch the application's default connection.
const QString connectionname = QStringLiteral("sqlmysqltest");
// The name holds a back-quote, a space and a non-ASCII letter, so every statement that names the
// database has to quote it correctly to work at all.
const QString scratch = QStringLiteral("mv`scratch ü");

// Looks the connection up by name on each call; once initTestCase has opened it, the same open
// connection comes back.
QSqlDatabase db() { return QSqlDatabase::database(connectionname); }

// Runs the statement; fails the test with the server's error otherwise.
QSqlQuery run(const SqlStatement &statement)
{
    // On failure the statement text and the server's error code and message are logged, and the
    // failed query is still returned, so callers see no row from next().
    QSqlQuery query(db());
    if (!execstatement(query, statement))
        qWarning() << statement.text << query.lastError().nativeErrorCode() << query.lastError().text();
    return query;
}

// Returns only whether the statement ran, with nothing logged; used where failure is expected or
// is itself checked.
bool runs(const SqlStatement &statement)
{
    QSqlQuery query(db());
    return execstatement(query, statement);
}

// The first column of the first row, or an invalid QVariant when there is no row, which toInt
// turns into 0.
QVariant single(const SqlStatement &statement)
{
    QSqlQuery query = run(statement);
    return query.next() ? query.value(0) : QVariant();
}

// One row of a table as "column=value" texts, the columns in table order.
QStringList rowof(const QString &select, const QVariant &id)
{
    // Binds the single id to the select's one placeholder; a failed exec and a missing row both
    // give an empty list.
    QSqlQuery query(db());
    query.prepare(select);
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return {};
    QStringList fields;
    for (int i = 0; i < query.record().count(); ++i)
        fields << query.record().fieldName(i) + "=" + (query.isNull(i) ? "NULL" : query.value(i).toString());
    return fields;
}

// LAST_INSERT_ID belongs to this connection, so it gives the key made by the last insert run on
// it.
int lastid() { return single({"SELECT LAST_INSERT_ID()", {}}).toInt(); }

// The rows of an information_schema query on a table of the scratch database, each
// row's fields joined by the separator; "-" for SQL NULL.
QStringList schemarows(const QString &select, const QString &table, QChar separator)
{
    // The scratch name is bound first and the table second, so each select must put the schema
    // placeholder before the table placeholder.
    QSqlQuery query = run({select, {scratch, table}});
    QStringList rows;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << (query.isNull(i) ? "-" : query.value(i).toString());
        rows << fields.join(separator);
    }
    return rows;
}

// Each column as name|type|nullable|default|key|extra.
QStringList columnsof(const QString &table)
{
    // For example, the testers key gives "Idtester|smallint(5) unsigned|NO|-|PRI|auto_increment".
    return schemarows("SELECT COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COLUMN_DEFAULT, COLUMN_KEY, EXTRA"
                      " FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ?"
                      " ORDER BY ORDINAL_POSITION",
                      table, '|');
}

// Engine, character set and collation of a table.
QString tableoptions(const QString &table)
{
    // One row is expected per table, for example "MyISAM latin1 latin1_swedish_ci"; should several
    // rows come back, they are joined by ';'.
    return schemarows("SELECT t.ENGINE, c.CHARACTER_SET_NAME, t.TABLE_COLLATION FROM information_schema.TABLES t"
                      " JOIN information_schema.COLLATIONS c ON c.COLLATION_NAME = t.TABLE_COLLATION"
                      " WHERE t.TABLE_SCHEMA = ? AND t.TABLE_NAME = ?",
                      table, ' ').join(';');
}

using Builder = SqlStatement (*)();

// The create and drop builders of one table, so schema can drop and rebuild whichever table a data
// row names.
struct TableBuilders {
    Builder create;
    Builder drop;
};

TableBuilders buildersof(const QString &table)
{
    // Any name not listed here, "tests" among them, falls back to the tests builders.
    if (table == "testers") return {TMySQLSyntax::createtesters, TMySQLSyntax::droptesters};
    if (table == "owners") return {TMySQLSyntax::createowners, TMySQLSyntax::dropowners};
    if (table == "protocols") return {TMySQLSyntax::createprotocols, TMySQLSyntax::dropprotocols};
    if (table == "cameras") return {TMySQLSyntax::createcameras, TMySQLSyntax::dropcameras};
    return {TMySQLSyntax::createtests, TMySQLSyntax::droptests};
}

// Every table's key column reads the same: unsigned smallint, not null, no default, primary key,
// auto_increment.
const QString key = "smallint(5) unsigned|NO|-|PRI|auto_increment";
// Required columns are NOT NULL with no default, shown as "-" because schemarows writes SQL NULL
// that way.
const QString required = "|NO|-||";
// Optional columns are nullable, and their default is reported as the text NULL rather than SQL
// NULL, so it shows as "NULL" and not "-".
const QString optional = "|YES|NULL||";

const QStringList testerscolumns = {
    "Idtester|" + key, "First_name|varchar(40)" + required, "Last_name|varchar(40)" + required,
    "Town|varchar(40)" + optional, "postcode|varchar(10)" + optional,
    "country|varchar(40)" + optional, "Telephone|varchar(40)" + optional,
    "Email|varchar(50)" + required};

const QStringList ownerscolumns = {
    "Idowner|" + key, "First_name|varchar(40)" + required, "Last_name|varchar(40)" + required,
    "postcode|varchar(10)" + optional, "country|varchar(40)" + optional,
    "Town|varchar(50)" + optional, "Street|varchar(80)" + optional,
    "Number|varchar(10)" + optional, "Telephone|varchar(40)" + required,
    "Email|varchar(50)" + optional};

const QStringList protocolscolumns = {"Idprotocol|" + key, "name|varchar(40)" + required,
                                      "description|varchar(200)" + required};

// Twenty columns, the count versionandcolumns expects from countcolumns; focal is varchar(10), the
// size it expects.
const QStringList camerascolumns = {
    "idcamera|" + key, "Brand|varchar(20)" + required, "Model|varchar(20)" + required,
    "Variation|varchar(20)" + optional, "make|smallint(6)" + optional,
    "sn_body|varchar(15)" + optional, "idbody|varchar(15)" + required,
    "sn_lens|varchar(15)" + required, "idowner|smallint(6)" + required,
    "shutter|varchar(25)" + required, "lens_model|varchar(25)" + required,
    "focal|varchar(10)" + required, "max_diaph_values|varchar(15)" + required,
    "nbr_speeds|smallint(5)" + required, "other|varchar(150)" + optional,
    "comments|text" + optional, "type|varchar(20)" + required, "format|varchar(10)" + required,
    "shutter_type|varchar(20)" + required, "modelandidbody|varchar(36)" + required};

// The tests table's columns are used both for the MyISAM latin1 build and for the InnoDB utf8mb4
// build.
const QStringList testscolumns = {
    "Idtest|" + key, "place|varchar(40)" + required, "date|datetime" + required,
    "country|varchar(40)" + optional, "testdevice|varchar(20)" + required,
    "testresult|varchar(600)" + required, "Times|smallint(5)" + required,
    "Passed|float" + required, "idcamera|smallint(6)" + required,
    "idprotocol|smallint(6)" + required, "idtester|smallint(6)" + required,
    "sensitivity|varchar(12)" + optional, "humidity|varchar(15)" + optional,
    "temperature|varchar(15)" + optional};

// Texts that break statements built by pasting.
QStringList awkwardtexts()
{
    // In order: single and double quotes, backslashes including a trailing one, a statement
    // separator followed by a comment, accented letters, and back-quotes with doubled quotes.
    return {"O'Brien \"Bob\"", "C:\\films\\x\\", "a; DROP TABLE owners; --", "Émile Zoë Müller",
            "`tick` ''"};
}

TOwnerRecord ownerwith(const QString &text)
{
    // The fields go by TOwnerRecord's order, which is not the table's: the owners test reads them
    // back as First_name, Last_name, Town, postcode, country, Street, Number, Telephone and Email.
    return {text, text + "2", "Lyon", "69001", "France", text, "12b", "0472", text};
}

// Every field is set, so the insert fills every NOT NULL column; only other and comments carry the
// text under test.
TCameraRecord camerawith(const QString &text, const QString &focal)
{
    TCameraRecord camera;
    camera.brand = "Leica";
    camera.focal = focal;
    camera.idowner = 3;
    camera.lens_model = "Elmar";
    camera.make = 1936;
    camera.max_diaph_values = "3.5-18";
    camera.model = "IIIa";
    camera.nbr_speeds = 12;
    camera.other = text;
    camera.shutter = "cloth";
    camera.sn_body = "123456";
    camera.sn_lens = "L789";
    camera.variation = "chrome";
    camera.type = "rangefinder";
    camera.format = "24x36";
    camera.shutter_type = "focal plane";
    camera.comments = text;
    camera.idbody = "B1";
    camera.modelandidbody = "IIIa_B1";
    return camera;
}

TTestRecord testof(int idcamera, int idtester)
{
    TTestRecord test;
    test.place = "Grenoble";
    test.date = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    test.country = "France";
    test.testdevice = "Kyoritsu";
    test.temperature = "21";
    test.humidity = "40%";
    test.sensitivity = "100";
    // A result text with colons, a pipe and "n/t", which the insert must store unchanged.
    test.testresult = "p1-1000.00:998.5|500.00:n/t";
    test.idcamera = idcamera;
    test.idprotocol = 1;
    test.idtester = idtester;
    test.times = 10;
    test.passed = 0.85f;
    return test;
}

} // namespace

class TestSqlMysql : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        REQUIRE_SANDBOX(account);
        QSqlDatabase connection = QSqlDatabase::addDatabase("QMYSQL", connectionname);
        connection.setHostName(account.host);
        connection.setPort(account.port);
        connection.setUserName(account.user);
        connection.setPassword(account.password);
        QVERIFY2(connection.open(), qPrintable(connection.lastError().text()));
        // The scratch database is dropped without checking the result, so that creation starts
        // from nothing.
        runs({"DROP DATABASE IF EXISTS " + quotedidentifier(scratch), {}});
        QVERIFY(runs(TMySQLSyntax::createdatabase(scratch)));
        QVERIFY(runs(TMySQLSyntax::usedatabase(scratch)));
        currentdatabase = scratch;
        // Tables are made in this order: testers, owners, protocols, cameras and tests.
        const Builder creates[] = {TMySQLSyntax::createtesters, TMySQLSyntax::createowners,
                                   TMySQLSyntax::createprotocols, TMySQLSyntax::createcameras,
                                   TMySQLSyntax::createtests};
        for (Builder create : creates)
            QVERIFY(runs(create()));
    }

    void cleanupTestCase()
    {
        // The drop runs only if the connection is open, since initTestCase may have stopped before
        // opening it.
        if (db().isOpen())
            runs({"DROP DATABASE IF EXISTS " + quotedidentifier(scratch), {}});
        currentdatabase.clear();
        QSqlDatabase::database(connectionname).close();
        // The connection is closed before it is removed, and no QSqlDatabase copy is held here at
        // that point.
        QSqlDatabase::removeDatabase(connectionname);
    }

    void quoteddatabasename_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("back-quote") << scratch;
        // A doubled back-quote and a single quote, which the quoting must keep exactly as they
        // are.
        QTest::newRow("two back-quotes and a quote") << QString("mv``x'y");
        // A name that would end the statement and start a DROP if it were pasted in unquoted.
        QTest::newRow("statement in the name") << QString("mv`; DROP DATABASE mysql; --");
    }
    void quoteddatabasename()
    {
        QFETCH(QString, name);
        QVERIFY(runs(TMySQLSyntax::createdatabase(name)));
        QVERIFY(runs(TMySQLSyntax::usedatabase(name)));
        // DATABASE() gives back the unquoted name, so the round trip shows the quoting added no
        // characters and lost none.
        QCOMPARE(single({"SELECT DATABASE()", {}}).toString(), name);
        QCOMPARE(single({"SELECT DEFAULT_CHARACTER_SET_NAME FROM information_schema.SCHEMATA"
                         " WHERE SCHEMA_NAME = ?", {name}}).toString().left(4), QString("utf8"));
        // Switches back to scratch before the drop, and never drops scratch, because the later
        // tests need its tables.
        QVERIFY(runs(TMySQLSyntax::usedatabase(scratch)));
        if (name != scratch)
            QVERIFY(runs({"DROP DATABASE " + quotedidentifier(name), {}}));
        // The system database mysql still exists, so the statement inside the name never ran.
        QVERIFY(single({"SELECT count(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = 'mysql'", {}})
                    .toInt() == 1);
    }

    void schema_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<int>("engine");
        QTest::addColumn<int>("charset");
        QTest::addColumn<int>("collation");
        QTest::addColumn<QString>("options");
        // The enum values travel through the test data as ints and are cast back in schema.
        const int myisam = int(TTableEngine::myisam), latin1 = int(TTableCharset::latin1),
                  swedish = int(TTableCollation::latin1_swedish_ci);
        const QString initial = "MyISAM latin1 latin1_swedish_ci";
        QTest::newRow("testers") << "testers" << testerscolumns << myisam << latin1 << swedish << initial;
        QTest::newRow("owners") << "owners" << ownerscolumns << myisam << latin1 << swedish << initial;
        QTest::newRow("protocols") << "protocols" << protocolscolumns << myisam << latin1 << swedish << initial;
        QTest::newRow("cameras") << "cameras" << camerascolumns << myisam << latin1 << swedish << initial;
        QTest::newRow("tests") << "tests" << testscolumns << myisam << latin1 << swedish << initial;
        QTest::newRow("tests in InnoDB utf8mb4")
            << "tests" << testscolumns << int(TTableEngine::innodb) << int(TTableCharset::utf8mb4)
            << int(TTableCollation::utf8mb4_general_ci) << "InnoDB utf8mb4 utf8mb4_general_ci";
    }
    void schema()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        QFETCH(int, engine);
        QFETCH(int, charset);
        QFETCH(int, collation);
        QFETCH(QString, options);
        // The table options are global settings that the create builder reads, so they are set
        // just for this create.
        tableengine = TTableEngine(engine);
        tablecharset = TTableCharset(charset);
        tablecollation = TTableCollation(collation);
        const TableBuilders builders = buildersof(table);
        QVERIFY(runs(builders.drop()));
        QVERIFY(runs(builders.create()));
        // The defaults are restored before any comparison, so a failing compare cannot leave
        // InnoDB or utf8mb4 in place for the next test.
        tableengine = TTableEngine::myisam;
        tablecharset = TTableCharset::latin1;
        tablecollation = TTableCollation::latin1_swedish_ci;
        QCOMPARE(columnsof(table), columns);
        QCOMPARE(tableoptions(table), options);
        // The first word of the options, the engine, must match what selectengine reports.
        QCOMPARE(single(TMySQLSyntax::selectengine(table)).toString(), options.section(' ', 0, 0));
        QVERIFY(runs(builders.drop()));
        // A second drop of the table, which is now missing, has to succeed.
        QVERIFY2(runs(builders.drop()), "a DROP of a missing table succeeds");
        // The table is built again, empty, for the tests that follow.
        QVERIFY(runs(builders.create()));
    }

    void defaultprotocols()
    {
        // Protocols is emptied first, so the table holds exactly the ten default rows, ids 1 to
        // 10.
        QVERIFY(runs({"DELETE FROM protocols", {}}));
        QVERIFY(runs(TMySQLSyntax::insertdefaultprotocols()));
        QSqlQuery query = run(TMySQLSyntax::selectallprotocols());
        QStringList rows;
        while (query.next())
            rows << query.value(0).toString() + "|" + query.value(1).toString() + "|" + query.value(2).toString();
        const QStringList expected = {
            "1|standard limite 300|1-2-4-8-15-30-60-125-300",
            "2|standard limite 500|1-2-4-8-15-30-60-125-250-500",
            "3|standard limite 1000|1-2-4-8-15-30-60-125-250-500-1000",
            "4|standard limite 1000 & supra 2|2s-1-2-4-8-15-30-60-125-250-500-1000",
            "5|pre-apex limit 300|1-2-5-10-25-50-100-300",
            "6|pre-apex limit 1250|1-2-5-10-25-50-125-250-500-1250",
            "7|standard super extended|supra 2-4-8-10-15-20-30 infra 1-2-4-8-15-30-60-125-250-500-1000-1250-1500-2000",
            "8|standard extended|supra 2-4-8-15-30 infra 1-2-4-8-15-30-60-125-250-500-1000-2000",
            "9|pre-apex type Fed-1, Leica II|20,25,30,40,50,100,200,250,500",
            "10|pre-apex super extended|supra 2-4-8-10-12-15-20 & infra 1-2-5-10-25-50-100-150-175-200-300-500-1000-1250"};
        QCOMPARE(rows, expected);
        QSqlQuery again(db());
        // Inserting the defaults again fails with 1062, a duplicate key, and the count stays at
        // 10, so the failed insert added no row.
        QVERIFY(!execstatement(again, TMySQLSyntax::insertdefaultprotocols()));
        QCOMPARE(again.lastError().nativeErrorCode(), QString("1062"));
        QCOMPARE(single({"SELECT count(*) FROM protocols", {}}).toInt(), 10);
    }

    void updateprotocol()
    {
        // The result is not checked, because the defaults may already be there and the insert then
        // fails with a duplicate key.
        runs(TMySQLSyntax::insertdefaultprotocols());
        const QString text = awkwardtexts().join(' ');
        // A name with a quote and a trailing backslash, and a description made of all the awkward
        // texts joined by spaces.
        QVERIFY(runs(TMySQLSyntax::updateprotocol(4, "n'4\\", text)));
        QCOMPARE(rowof("SELECT name, description FROM protocols WHERE idprotocol = ?", 4),
                 QStringList({"name=n'4\\", "description=" + text}));
    }

    void engineswitch()
    {
        QVERIFY(runs(TMySQLSyntax::altertableengine(TMysqlTable::owners, TTableEngine::innodb)));
        QCOMPARE(single(TMySQLSyntax::selectengine("owners")).toString().toLower(), QString("innodb"));
        // Owners is switched back to MyISAM, so the later tests run on the engine they were built
        // with.
        QVERIFY(runs(TMySQLSyntax::altertableengine(TMysqlTable::owners, TTableEngine::myisam)));
        QCOMPARE(single(TMySQLSyntax::selectengine("owners")).toString().toLower(), QString("myisam"));
        // A missing table gives an empty result rather than an error.
        QSqlQuery missing = run(TMySQLSyntax::selectengine("nosuchtable"));
        QVERIFY(!missing.next());
    }

    void versionandcolumns()
    {
        QSqlQuery version = run(TMySQLSyntax::selectversion());
        QVERIFY(version.next());
        QVERIFY(version.record().value("verfield").toString().contains("MariaDB"));
        QSqlQuery size = run(TMySQLSyntax::selectcolumnsize("cameras", "focal", scratch));
        QVERIFY(size.next());
        // MYSIZE is the declared length of cameras.focal, varchar(10), and thecount is the twenty
        // columns of cameras.
        QCOMPARE(size.record().value("MYSIZE").toInt(), 10);
        QSqlQuery count = run(TMySQLSyntax::countcolumns("cameras", scratch));
        QVERIFY(count.next());
        QCOMPARE(count.record().value("thecount").toInt(), 20);
    }

    void owners_data()
    {
        QTest::addColumn<QString>("text");
        for (const QString &text : awkwardtexts())
            QTest::newRow(qPrintable(text)) << text;
    }
    void owners()
    {
        QFETCH(QString, text);
        QVERIFY(runs(TMySQLSyntax::insertowner(ownerwith(text))));
        // Read straight after the insert, before any other statement can change it.
        const int id = lastid();
        const QString select = "SELECT First_name, Last_name, postcode, country, Town, Street, Number,"
                               " Telephone, Email FROM owners WHERE Idowner = ?";
        QCOMPARE(rowof(select, id),
                 QStringList({"First_name=" + text, "Last_name=" + text + "2", "postcode=69001",
                              "country=France", "Town=Lyon", "Street=" + text, "Number=12b",
                              "Telephone=0472", "Email=" + text}));
        // The update moves the text into other fields, so both the insert and the update must pass
        // every character through.
        const TOwnerRecord changed{"x", "y", text, "38000", text, "z", "1", text, "e"};
        QVERIFY(runs(TMySQLSyntax::updateowner(id, changed)));
        QCOMPARE(rowof(select, id),
                 QStringList({"First_name=x", "Last_name=y", "postcode=38000", "country=" + text,
                              "Town=" + text, "Street=z", "Number=1", "Telephone=" + text, "Email=e"}));
        // Field names are compared along with values, so selectownername's text must select the
        // same two columns under the same names, and it must have one placeholder for rowof's
        // bound id.
        QCOMPARE(rowof("SELECT first_name, last_name FROM owners WHERE idowner = ?", id),
                 rowof(TMySQLSyntax::selectownername(id).text, id));
        QVERIFY(runs(TMySQLSyntax::deleteowner(id)));
        QVERIFY(rowof(select, id).isEmpty());
    }

    // Uses the same awkward texts as owners.
    void testers_data() { owners_data(); }
    void testers()
    {
        QFETCH(QString, text);
        // The empty telephone reads back as "Telephone=" and not "Telephone=NULL", so an empty
        // string is stored as text rather than as NULL.
        QVERIFY(runs(TMySQLSyntax::inserttester({text, "L", "Nice", "06000", "FR", "", text})));
        const int id = lastid();
        const QString select = "SELECT First_name, Last_name, Town, postcode, country, Telephone,"
                               " Email FROM testers WHERE Idtester = ?";
        QCOMPARE(rowof(select, id), QStringList({"First_name=" + text, "Last_name=L", "Town=Nice",
                                                 "postcode=06000", "country=FR", "Telephone=",
                                                 "Email=" + text}));
        QVERIFY(runs(TMySQLSyntax::updatetester(id, {"F", text, text, "1", "2", text, "m"})));
        QCOMPARE(rowof(select, id), QStringList({"First_name=F", "Last_name=" + text, "Town=" + text,
                                                 "postcode=1", "country=2", "Telephone=" + text,
                                                 "Email=m"}));
        QVERIFY(runs(TMySQLSyntax::deletetester(id)));
        QVERIFY(rowof(select, id).isEmpty());
    }

    void cameras_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focal");
        QTest::newRow("letters after the focal") << awkwardtexts()[0] << "50mm f";
        QTest::newRow("focal that looks like a number") << awkwardtexts()[1] << "0050";
        QTest::newRow("accents") << awkwardtexts()[3] << "35 é";
    }
    void cameras()
    {
        QFETCH(QString, text);
        QFETCH(QString, focal);
        QVERIFY(runs(TMySQLSyntax::insertcamera(camerawith(text, focal))));
        const int id = lastid();
        const QString select = "SELECT Brand, focal, idowner, make, nbr_speeds, other, comments,"
                               " modelandidbody FROM cameras WHERE idcamera = ?";
        QCOMPARE(rowof(select, id), QStringList({"Brand=Leica", "focal=" + focal, "idowner=3",
                                                 "make=1936", "nbr_speeds=12", "other=" + text,
                                                 "comments=" + text, "modelandidbody=IIIa_B1"}));
        TCameraRecord changed = camerawith(text + "!", focal + "x");
        // The brand is cut to 20 characters to fit the Brand column, varchar(20).
        changed.brand = text.left(20);
        changed.idowner = 4;
        QVERIFY(runs(TMySQLSyntax::updatecamera(id, changed)));
        QCOMPARE(rowof(select, id), QStringList({"Brand=" + text.left(20), "focal=" + focal + "x",
                                                 "idowner=4", "make=1936", "nbr_speeds=12",
                                                 "other=" + text + "!", "comments=" + text + "!",
                                                 "modelandidbody=IIIa_B1"}));
        // The camera is found by its modelandidbody value, which the update kept at "IIIa_B1".
        QCOMPARE(single(TMySQLSyntax::selectcameraid("IIIa_B1")).toInt(), id);
        QCOMPARE(single(TMySQLSyntax::countcamerasofowner(4)).toInt(), 1);
        QVERIFY(runs(TMySQLSyntax::deletecamera(id)));
        QCOMPARE(single(TMySQLSyntax::countcamerasofowner(4)).toInt(), 0);
        // After the delete, no camera has that modelandidbody.
        QVERIFY(!run(TMySQLSyntax::selectcameraid("IIIa_B1")).next());
    }

    void tests()
    {
        QVERIFY(runs(TMySQLSyntax::inserttester({"Ann", "Lee", "", "", "", "", "a@b"})));
        const int idtester = lastid();
        QVERIFY(runs(TMySQLSyntax::insertcamera(camerawith("c", "50"))));
        const int idcamera = lastid();
        TTestRecord test = testof(idcamera, idtester);
        // All the awkward texts joined by '|', well within the 600 characters of testresult.
        test.testresult = awkwardtexts().join('|');
        test.country = "O'Brien; \\ é";
        QVERIFY(runs(TMySQLSyntax::inserttest(test)));
        const int idtest = lastid();
        // The date is cast to CHAR, so the server's own text is compared rather than a QDateTime
        // conversion.
        const QString select = "SELECT place, CAST(date AS CHAR) AS date, country, testresult, Times, Passed, idprotocol"
                               " FROM tests WHERE Idtest = ?";
        QCOMPARE(rowof(select, idtest),
                 QStringList({"place=Grenoble", "date=2024-03-05 14:07:09", "country=" + test.country,
                              "testresult=" + test.testresult, "Times=10", "Passed=0.85",
                              "idprotocol=1"}));
        QCOMPARE(single(TMySQLSyntax::counttestsoftester(idtester)).toInt(), 1);
        QCOMPARE(single(TMySQLSyntax::counttestsofcamera(idcamera)).toInt(), 1);
        // The tester and the camera both exist, so the joined select returns at least this test.
        QSqlQuery joined = run(TMySQLSyntax::selecttestsjoined());
        QVERIFY(joined.next());

        test.country = "Suisse";
        // Both the date and the protocol change, so the update must rewrite the datetime and the
        // idprotocol.
        test.date = QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58));
        test.idprotocol = 7;
        QVERIFY(runs(TMySQLSyntax::updatetest(idtest, test)));
        QCOMPARE(rowof(select, idtest),
                 QStringList({"place=Grenoble", "date=2025-12-31 23:59:58", "country=Suisse",
                              "testresult=" + test.testresult, "Times=10", "Passed=0.85",
                              "idprotocol=7"}));
        QSqlQuery ofprotocol = run(TMySQLSyntax::selecttestsofprotocol(7));
        QVERIFY(ofprotocol.next());
        QCOMPARE(ofprotocol.record().value("Idtest").toInt(), idtest);

        QVERIFY(runs(TMySQLSyntax::deletetester(idtester)));
        // Once its tester is deleted, the test is left out of the join, so the join needs a
        // matching tester row.
        QVERIFY2(!run(TMySQLSyntax::selecttestsjoined()).next(), "a test without its tester is not joined");
        QVERIFY(runs(TMySQLSyntax::deletetest(idtest)));
        QCOMPARE(single(TMySQLSyntax::counttestsofcamera(idcamera)).toInt(), 0);
        // The camera goes last, after its test, so countcamerasofowner and counttestsofcamera
        // start from zero in later runs.
        QVERIFY(runs(TMySQLSyntax::deletecamera(idcamera)));
    }
};

// GUI-less main, since these tests use only SQL and need no widgets.
QTEST_GUILESS_MAIN(TestSqlMysql)
#include "tst_sqlmysql.moc"
