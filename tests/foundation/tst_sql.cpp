// The statement catalogue without any MySQL connection, and its statements on the
// local table run against a copy of the shipped SQLite file.

#include "errors.h"
#include "sql.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

// Registration lets SqlStatement serve as a QTest data column.
Q_DECLARE_METATYPE(SqlStatement)

namespace {

// The single SQLite connection of this program. openshippedfile adds it, db() looks it up by this
// name, and cleanupTestCase removes it.
const QString connectionname = QStringLiteral("sqltest");

QSqlDatabase db() { return QSqlDatabase::database(connectionname); }

// A failed statement only logs its text and the driver's error. The query is still returned, so
// callers check isActive, numRowsAffected or the rows themselves.
QSqlQuery run(const SqlStatement &statement)
{
    QSqlQuery query(db());
    if (!execstatement(query, statement))
        qWarning() << statement.text << query.lastError().text();
    return query;
}

// Gives the first column of the first row, or an invalid QVariant when the statement returns no
// row or fails.
QVariant single(const QString &text, const QVariantList &values = {})
{
    QSqlQuery query = run({text, values});
    return query.next() ? query.value(0) : QVariant();
}

// The text fields hold quotes, a semicolon, a backslash and a non-ASCII letter. Reading them back
// unchanged shows that values are bound, not pasted into the statement text. The two bounds are
// nominal times 2 to the minus and plus one third. For 1000 that gives about 793.72 and 1259.89.
TNewResultRow rowof(int testunit, int protocole, float nominal)
{
    TNewResultRow row;
    row.testunit = testunit;
    row.date = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    row.location = "l'Isle \"sur\" ; Sorgue";
    row.testeur = "C:\\Zoë";
    row.temperature = "21";
    row.humidity = "40%";
    row.sensitivity = "100";
    row.protocole = protocole;
    row.camera = "Leica_IIIa";
    row.tolerance = 2.5f;
    row.interpretation = 1;
    row.nominal = nominal;
    row.minus_1tiers_ev = nominal * 0.7937189f;
    row.plus_1tiers_ev = nominal * 1.2598919f;
    row.usernominal = " 1/1024 sec";
    return row;
}

// Two rows per unit: 1 Leica IIIa, Ann Lee, Lyon, 5 March 14:07:09; 2 as 1 but
// l'Isle "sur" and Bob; 3 at midnight; 4 a Fed camera of Ann Lee; 5 the day alone;
// 6 another day; 7 protocol 2.
void searchfixture()
{
    // Emptying the table first means every search row starts from the same fourteen rows.
    run({"DELETE FROM newresults", {}});
    struct Unit {
        int unit, protocole;
        const char *camera, *testeur, *location, *date;
    };
    // Each unit gets two rows, with nominal 1000 and 500. rowof always sets a full date and time,
    // so the dates in this table are written afterwards.
    const Unit fixture[] = {
        {1, 1, "Leica_IIIa", "Ann Lee", "Lyon", "2024-03-05 14:07:09"},
        {2, 1, "Leica_IIIa", "Bob", "l'Isle \"sur\"", "2024-03-05 14:07:09"},
        {3, 1, "Leica_IIIa", "Bob", "Lyon", "2024-03-05 00:00:00"},
        {4, 1, "FED_2", "Ann Lee", "Lyon", "2024-03-05 14:07:09"},
        {5, 1, "Leica_IIIa", "Bob", "Lyon", "2024-03-05"},
        {6, 1, "Leica_IIIa", "Bob", "Lyon", "2024-03-06 00:00:00"},
        {7, 2, "Leica_IIIa", "Ann Lee", "Lyon", "2024-03-05 14:07:09"},
    };
    for (const Unit &u : fixture)
        for (float nominal : {1000.0f, 500.0f}) {
            TNewResultRow row = rowof(u.unit, u.protocole, nominal);
            row.camera = u.camera;
            row.testeur = u.testeur;
            row.location = u.location;
            run(TMySQLSyntax::insertnewresult(row));
        }
    // Binding the raw strings stores each date exactly as written here, including unit 5's date
    // without a time.
    for (const Unit &u : fixture)
        run({"UPDATE newresults SET date = ? WHERE testunit = ?", {QString(u.date), u.unit}});
}

} // namespace

// Slots run in declaration order. The builder test needs no connection, openshippedfile opens it,
// and every later slot shares that connection and its newresults table.
class TestSql : public QObject {
    Q_OBJECT
    QTemporaryDir folder;

private slots:
    // Runs first, before this program opens any connection.
    void builderswithoutconnection_data()
    {
        // Each row holds a statement built with placeholder arguments. Only the statement's text
        // and its count of values are checked.
        QTest::addColumn<SqlStatement>("statement");
        QTest::newRow("createtesters") << TMySQLSyntax::createtesters();
        QTest::newRow("createowners") << TMySQLSyntax::createowners();
        QTest::newRow("createprotocols") << TMySQLSyntax::createprotocols();
        QTest::newRow("createcameras") << TMySQLSyntax::createcameras();
        QTest::newRow("createtests") << TMySQLSyntax::createtests();
        QTest::newRow("droptests") << TMySQLSyntax::droptests();
        QTest::newRow("insertdefaultprotocols") << TMySQLSyntax::insertdefaultprotocols();
        QTest::newRow("createdatabase") << TMySQLSyntax::createdatabase("a`b");
        QTest::newRow("selectengine") << TMySQLSyntax::selectengine("tests");
        QTest::newRow("altertableengine") << TMySQLSyntax::altertableengine(TMysqlTable::tests, TTableEngine::innodb);
        QTest::newRow("selectcolumnsize") << TMySQLSyntax::selectcolumnsize("t", "c", "s");
        QTest::newRow("countcolumns") << TMySQLSyntax::countcolumns("t", "s");
        QTest::newRow("countprogramtables") << TMySQLSyntax::countprogramtables("s");
        QTest::newRow("selectownername") << TMySQLSyntax::selectownername(1);
        QTest::newRow("insertowner") << TMySQLSyntax::insertowner({});
        QTest::newRow("updateowner") << TMySQLSyntax::updateowner(1, {});
        QTest::newRow("inserttester") << TMySQLSyntax::inserttester({});
        QTest::newRow("updatetester") << TMySQLSyntax::updatetester(1, {});
        QTest::newRow("updateprotocol") << TMySQLSyntax::updateprotocol(1, "n", "d");
        QTest::newRow("insertcamera") << TMySQLSyntax::insertcamera({});
        QTest::newRow("updatecamera") << TMySQLSyntax::updatecamera(1, {});
        QTest::newRow("inserttest") << TMySQLSyntax::inserttest({});
        QTest::newRow("updatetest") << TMySQLSyntax::updatetest(1, {});
        QTest::newRow("insertnewresult") << TMySQLSyntax::insertnewresult({});
        QTest::newRow("updatemeasured") << TMySQLSyntax::updatemeasured("in", 1, 1, 1);
        QTest::newRow("selectnominalmeasured") << TMySQLSyntax::selectnominalmeasured(1, 1);
        QTest::newRow("pragmatableinfo") << TMySQLSyntax::pragmatableinfo("newresults");
        QTest::newRow("countunmeasuredprefix") << TMySQLSyntax::countunmeasuredprefix();
    }
    void builderswithoutconnection()
    {
        QFETCH(SqlStatement, statement);
        QVERIFY(QSqlDatabase::connectionNames().isEmpty());
        QVERIFY(!statement.text.isEmpty());
        // A statement that ends in "testunit = ?" and has no values is a prefix, and its caller
        // appends the unit, as unitstatements does. That one '?' is therefore not counted. For
        // countunmeasuredprefix, one '?' minus 1 equals its zero values.
        const int prefixvalues = statement.text.endsWith("testunit = ?") && statement.values.isEmpty();
        // Otherwise each '?' needs exactly one bound value.
        QCOMPARE(statement.text.count('?') - prefixvalues, statement.values.size());
    }

    // Names and passwords go through the client's escaping only; just the statements
    // carrying the password are secret.
    void accountstatements()
    {
        // The escape wraps text in angle brackets, so the checks can see where escaping was
        // applied: user "u" must show up as "<u>".
        const SqlEscape marked = [](const QString &text) { return "<" + text + ">"; };
        SqlStatements statements;
        // The builders return how many statements they made: 7 for the user, 4 for the admin and 3
        // for the drop.
        QCOMPARE(TMySQLSyntax::createuserstatements("u", "pw", "mirevolanta`x", marked, statements), 7);
        SqlStatements more;
        QCOMPARE(TMySQLSyntax::createadminstatements("u", "pw", marked, more), 4);
        statements << more;
        QCOMPARE(TMySQLSyntax::dropuserstatements("u", marked, more), 3);
        // The first drop statement names no user, so it is taken out before the checks on each
        // statement.
        QCOMPARE(more.takeFirst().text, QString("use `mysql`"));
        statements << more;
        // Kinds 1 to 4, each with both flag values, add eight grant statements.
        for (int kind = 1; kind <= 4; ++kind)
            statements << TMySQLSyntax::grantmysqltable("u", kind, true, marked)
                       << TMySQLSyntax::grantmysqltable("u", kind, false, marked);
        statements << TMySQLSyntax::renameuser("u", "u", marked);
        int secret = 0;
        // Every statement must name the escaped user at host '%' and carry no bound values. A
        // statement is secret exactly when it contains the escaped password.
        for (const SqlStatement &statement : statements) {
            QVERIFY2(statement.text.contains("'<u>'@'%'"), qPrintable(statement.text));
            QCOMPARE(statement.secret, statement.text.contains("'<pw>'"));
            QVERIFY(statement.values.isEmpty());
            secret += statement.secret;
        }
        // Four statements hold the password. The third statement must double the backtick of the
        // database name inside backquotes.
        QCOMPARE(secret, 4);
        QVERIFY(statements[2].text.contains("`mirevolanta``x`.`owners`"));
    }

    void createtextshape()
    {
        // The cameras table is created with the MyIsam engine and a latin1 character set, and its
        // text is checked piece by piece.
        const QString cameras = TMySQLSyntax::createcameras().text;
        QVERIFY(cameras.startsWith("CREATE TABLE if not exists `cameras` (`idcamera` smallint(5) unsigned NOT NULL AUTO_INCREMENT,`Brand` varchar(20) NOT NULL,"));
        QVERIFY(cameras.contains(",`comments` text,`type` varchar(20) NOT NULL,"));
        QVERIFY(cameras.endsWith(",PRIMARY KEY (`idcamera`) ) ENGINE=MyIsam AUTO_INCREMENT=1 DEFAULT CHARSET=latin1 COLLATE=latin1_swedish_ci"));
        const QString protocols = TMySQLSyntax::insertdefaultprotocols().text;
        QVERIFY(protocols.startsWith("INSERT INTO `protocols` (idprotocol,name,description)  VALUES (1,'standard limite 300','1-2-4-8-15-30-60-125-300'),(2,"));
        QCOMPARE(protocols.count("), ("), 8);
        QVERIFY(protocols.endsWith("1000-1250');"));
        // A backtick in a database name is doubled: "a`b" becomes `a``b`.
        QCOMPARE(TMySQLSyntax::usedatabase("a`b").text, QString("use `a``b`;"));
        QCOMPARE(TMySQLSyntax::altertableengine(TMysqlTable::cameras, TTableEngine::innodb).text,
                 QString("alter table cameras engine = innodb;"));
    }

    void enginefromtext_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("engine");  // -1: refused
        QTest::newRow("InnoDB") << "InnoDB" << int(TTableEngine::innodb);
        QTest::newRow("MYISAM") << "MYISAM" << int(TTableEngine::myisam);
        QTest::newRow("memory") << "memory" << -1;
        QTest::newRow("statement") << "innodb; drop table tests" << -1;
    }
    // Engine names match in any case. Other engines, and text with anything after the name, give
    // no engine, which the data encodes as -1.
    void enginefromtext()
    {
        QFETCH(QString, text);
        QFETCH(int, engine);
        const std::optional<TTableEngine> parsed = ::enginefromtext(text);
        QCOMPARE(parsed ? int(*parsed) : -1, engine);
    }

    void columnlength_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("length");
        QTest::newRow("owners postcode") << int(TMysqlTable::owners) << "postcode" << 10;
        QTest::newRow("owners town, any case") << int(TMysqlTable::owners) << "town" << 50;
        QTest::newRow("testers town") << int(TMysqlTable::testers) << "Town" << 40;
        QTest::newRow("protocols description") << int(TMysqlTable::protocols) << "description" << 200;
        QTest::newRow("cameras modelandidbody") << int(TMysqlTable::cameras) << "modelandidbody" << 36;
        QTest::newRow("key, not a text") << int(TMysqlTable::owners) << "idowner" << 0;
        QTest::newRow("text without length") << int(TMysqlTable::cameras) << "comments" << 0;
        QTest::newRow("no such column") << int(TMysqlTable::tests) << "street" << 0;
    }
    // Column names match in any case, and each table has its own lengths (town is 50 in owners but
    // 40 in testers). The result is 0 for a key, for a text with no declared length and for a
    // column that does not exist.
    void columnlength()
    {
        QFETCH(int, table);
        QFETCH(QString, column);
        QFETCH(int, length);
        QCOMPARE(::columnlength(TMysqlTable(table), column), length);
    }

    // Only the date parts are switched to SQL form. The decimal separator stays as given.
    void sqldatesettings()
    {
        TFormatSettings settings;
        settings.dateseparator = '/';
        settings.decimalseparator = ',';
        TMySQLSyntax::sqldatesettings(settings);
        QCOMPARE(settings.dateseparator, QChar('-'));
        QCOMPARE(settings.shortdateformat, QString("yyyy-mm-dd"));
        QCOMPARE(settings.decimalseparator, QChar(','));
    }

    void openshippedfile()
    {
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("dbmirevolanta.sqlite");
        // The copy is given owner read and write permission, so inserts work even if the shipped
        // file was read-only.
        QVERIFY(QFile::copy(MIREVOLANTA_BUILT_RESOURCES "/dbmirevolanta.sqlite", path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", connectionname);
        connection.setDatabaseName(path);
        QVERIFY(connection.open());
        // The table was created as "NEWRESULTS", yet the statements use newresults, since SQLite
        // names ignore case. The definition is compared word for word, and the shipped table must
        // be empty.
        QCOMPARE(single("SELECT sql FROM sqlite_master WHERE name = 'NEWRESULTS'").toString(),
                 QString(R"(CREATE TABLE "NEWRESULTS"("idtest" INTEGER PRIMARY KEY  AUTOINCREMENT  NOT NULL  UNIQUE , "testunit" INTEGER NOT NULL DEFAULT 0,"date" DATETIME NOT NULL DEFAULT 0, "location" VARCHAR NOT NULL DEFAULT "", "protocole" INTEGER NOT NULL DEFAULT 0,"camera" VARCHAR NOT NULL DEFAULT "", "nominal" FLOAT NOT NULL DEFAULT 0, "usernominal" CHAR(12) DEFAULT "","minus_1tiers_ev" FLOAT NOT NULL DEFAULT 0, "plus_1tiers_ev" FLOAT NOT NULL DEFAULT 0,"measured" FLOAT NOT NULL DEFAULT 0 ,"inrange" CHAR(2) NOT NULL DEFAULT "", "testeur" VARCHAR DEFAULT "","temperature" VARCHAR DEFAULT "", "humidity" VARCHAR DEFAULT "", "sensitivity" VARCHAR DEFAULT "","tolerance" float DEFAULT (-1) ,"interpretation" INTEGER DEFAULT (-1)))"));
        QCOMPARE(single("SELECT sql FROM sqlite_master WHERE name = 'idtest'").toString(),
                 QString(R"(CREATE UNIQUE INDEX "idtest" ON "NEWRESULTS"( "idtest" ))"));
        QCOMPARE(single("SELECT count(*) FROM newresults").toInt(), 0);
    }

    void storeddecimals_data()
    {
        QTest::addColumn<float>("nominal");
        QTest::addColumn<double>("stored");
        // Stored values keep two decimals, rounded half up: 15.625 is exact in binary and becomes
        // 15.63, and 0.12207 becomes 0.12.
        QTest::newRow("1000 as 1000.00") << 1000.0f << 1000.0;
        QTest::newRow("15.625 half up") << 15.625f << 15.63;
        QTest::newRow("33.3333") << 33.3333f << 33.33;
        QTest::newRow("0.12207") << 0.12207f << 0.12;
        QTest::newRow("5.7143") << 5.7143f << 5.71;
    }
    void storeddecimals()
    {
        QFETCH(float, nominal);
        QFETCH(double, stored);
        // Emptying the table for each row lets single read back just this insert.
        QVERIFY(run({"DELETE FROM newresults", {}}).isActive());
        QVERIFY(run(TMySQLSyntax::insertnewresult(rowof(4, 7, nominal))).isActive());
        QCOMPARE(single("SELECT nominal FROM newresults").toDouble(), stored);
        QCOMPARE(single("SELECT tolerance FROM newresults").toDouble(), 2.5);
        QCOMPARE(single("SELECT measured FROM newresults").toDouble(), 0.0);
        QCOMPARE(single("SELECT inrange FROM newresults").toString(), QString(""));
        // The date goes in as text in year-month-day form, not as a number.
        QCOMPARE(single("SELECT date || '|' || typeof(date) FROM newresults").toString(),
                 QString("2024-03-05 14:07:09|text"));
        const TNewResultRow row = rowof(4, 7, nominal);
        QCOMPARE(single("SELECT location || '|' || testeur || '|' || usernominal FROM newresults").toString(),
                 row.location + "|" + row.testeur + "|" + row.usernominal);

        // The update finds the row by unit and nominal, and it rounds measured from 0.6667 to
        // 0.67. The same call for unit 5, which has no rows, changes nothing.
        QSqlQuery update = run(TMySQLSyntax::updatemeasured("A+", 4, 0.6667f, nominal));
        QCOMPARE(update.numRowsAffected(), 1);
        QCOMPARE(single("SELECT measured FROM newresults").toDouble(), 0.67);
        QCOMPARE(single("SELECT inrange FROM newresults").toString(), QString("A+"));
        QCOMPARE(run(TMySQLSyntax::updatemeasured("in", 5, 1, nominal)).numRowsAffected(), 0);
    }

    void unitstatements()
    {
        run({"DELETE FROM newresults", {}});
        // Units 3 and 8 use protocol 1 and unit 5 uses protocol 2, with two rows each. Only unit
        // 8's 1000 row gets a measured value.
        for (int unit : {3, 5, 8})
            for (float nominal : {1000.0f, 500.0f})
                run(TMySQLSyntax::insertnewresult(rowof(unit, unit == 5 ? 2 : 1, nominal)));
        run(TMySQLSyntax::updatemeasured("in", 8, 998.5f, 1000.0f));

        // Protocol 1 holds two distinct units. The next query lists them in ascending order with
        // their camera.
        QSqlQuery count = run(TMySQLSyntax::countdistincttestunits(1, "TU"));
        QVERIFY(count.next());
        QCOMPARE(count.record().value("TU").toInt(), 2);
        QSqlQuery units = run(TMySQLSyntax::selectdistincttestunitscamera(1, "TUN", "CAM"));
        QStringList lines;
        while (units.next())
            lines << units.record().value("TUN").toString() + ";" + units.record().value("CAM").toString();
        QCOMPARE(lines, QStringList({"3;Leica_IIIa", "8;Leica_IIIa"}));
        QSqlQuery values = run(TMySQLSyntax::selectnominalmeasured(1, 8));
        QVERIFY(values.next());
        QCOMPARE(values.record().value("valnom").toDouble(), 1000.0);
        QCOMPARE(values.record().value("valms").toDouble(), 998.5);

        SqlStatement rows = TMySQLSyntax::countmeasuresprefix();
        rows.values << 8;
        // Counting measures covers both of unit 8's rows. Counting unmeasured finds one row, the
        // 500 row, whose measured value is still 0.
        QSqlQuery measures = run(rows);
        QVERIFY(measures.next());
        QCOMPARE(measures.record().value("CNT").toInt(), 2);
        SqlStatement unmeasured = TMySQLSyntax::countunmeasuredprefix();
        unmeasured.values << 8;
        QSqlQuery counted = run(unmeasured);
        QVERIFY(counted.next());
        QCOMPARE(counted.record().value("CNTMES").toInt(), 1);
        SqlStatement remove = TMySQLSyntax::deletetestunitprefix();
        remove.values << 3;
        // Each delete removes a unit's two rows, leaving only unit 5's pair.
        QCOMPARE(run(remove).numRowsAffected(), 2);
        QCOMPARE(run(TMySQLSyntax::deletetestunit(8)).numRowsAffected(), 2);
        QCOMPARE(single("SELECT count(*) FROM newresults").toInt(), 2);
    }

    void tableinfo()
    {
        QCOMPARE(TMySQLSyntax::pragmatableinfo("newresults").text, QString("PRAGMA table_info(newresults);"));
        QCOMPARE(TMySQLSyntax::pragmatablecolumns("newresults").text, QString("PRAGMA table_info(newresults);"));
        // A name holding a double quote is quoted, with the quote doubled, so the injected text
        // stays part of one name. A plain name is left bare.
        QCOMPARE(TMySQLSyntax::pragmatableinfo("new\"results); DROP TABLE newresults;--").text,
                 QString("PRAGMA table_info(\"new\"\"results); DROP TABLE newresults;--\");"));
        QSqlQuery info = run(TMySQLSyntax::pragmatableinfo("newresults"));
        QStringList columns;
        while (info.next())
            columns << info.record().value("name").toString() + " " + info.record().value("type").toString();
        // Columns come back in table order, with their declared types as written.
        QCOMPARE(columns, QStringList({"idtest INTEGER", "testunit INTEGER", "date DATETIME",
                                       "location VARCHAR", "protocole INTEGER", "camera VARCHAR",
                                       "nominal FLOAT", "usernominal CHAR(12)", "minus_1tiers_ev FLOAT",
                                       "plus_1tiers_ev FLOAT", "measured FLOAT", "inrange CHAR(2)",
                                       "testeur VARCHAR", "temperature VARCHAR", "humidity VARCHAR",
                                       "sensitivity VARCHAR", "tolerance float", "interpretation INTEGER"}));
    }

    void search_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QString>("protocole");
        QTest::addColumn<QString>("testeur");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QList<int>>("units");
        // Units 1..6 of protocol 1, unit 7 of protocol 2 (see searchfixture).
        QTest::newRow("all filters %") << "%" << "1" << "%" << "%" << "%" << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("camera part") << "IIIa" << "1" << "%" << "%" << "%" << QList<int>{1, 2, 3, 5, 6};
        QTest::newRow("camera _ is a wildcard") << "F_" << "1" << "%" << "%" << "%" << QList<int>{4};
        QTest::newRow("other protocol") << "%" << "2" << "%" << "%" << "%" << QList<int>{7};
        QTest::newRow("tester") << "%" << "1" << "Ann Lee" << "%" << "%" << QList<int>{1, 4};
        QTest::newRow("location with quotes") << "%" << "1" << "%" << "l'Isle \"sur\"" << "%" << QList<int>{2};
        QTest::newRow("a day without time") << "%" << "1" << "%" << "%" << "05-03-2024" << QList<int>{3, 5};
        QTest::newRow("midnight") << "%" << "1" << "%" << "%" << "05-03-2024 00:00:00" << QList<int>{3, 5};
        QTest::newRow("a time other than midnight") << "%" << "1" << "%" << "%" << "05-03-2024 14:07:09" << QList<int>{1, 2, 4};
        QTest::newRow("all filters") << "Leica" << "1" << "Ann Lee" << "Lyon" << "05-03-2024 14:07:09" << QList<int>{1};
        QTest::newRow("none") << "Leica" << "1" << "Carl" << "%" << "%" << QList<int>{};
    }
    void search()
    {
        QFETCH(QString, camera);
        QFETCH(QString, protocole);
        QFETCH(QString, testeur);
        QFETCH(QString, location);
        QFETCH(QString, date);
        QFETCH(QList<int>, units);
        // The fixture is rebuilt for every row, so the rows never depend on one another.
        searchfixture();
        QSqlQuery found = run(TMySQLSyntax::searchtestunits({camera, protocole, testeur, location, date}));
        QList<int> result;
        while (found.next())
            result << found.value(0).toInt();
        QCOMPARE(result, units);
    }

    void searchbaddate()
    {
        // An impossible day and month raise EConvertError while the statement is being built,
        // before anything runs.
        QVERIFY_THROWS_EXCEPTION(EConvertError,
                                 TMySQLSyntax::searchtestunits({"%", "1", "%", "%", "32-13-2024"}));
    }

    void cleanupTestCase()
    {
        // The connection is closed before it is removed. The temporary folder holding the file
        // goes away later, with the test object.
        QSqlDatabase::database(connectionname).close();
        QSqlDatabase::removeDatabase(connectionname);
    }
};

QTEST_GUILESS_MAIN(TestSql)
#include "tst_sql.moc"
