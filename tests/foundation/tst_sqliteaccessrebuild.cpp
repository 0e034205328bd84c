// Rebuild copies of the local store: made complete under their time-stamped name with
// the shipped structure and the store's indexes, never over an existing file, never
// half made; the rebuild set's rows stay in one open transaction until committed.

#include "clock.h"
#include "mainprotocols.h"
#include "mainsettings.h"
#include "maintestrecords.h"
#include "msgcatalog.h"
#include "settingsfixture.h"
#include "sqlitefile.h"
#include "sqliteaccess.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

const QString shipped = QStringLiteral(MIREVOLANTA_BUILT_RESOURCES "/dbmirevolanta.sqlite");
// A fixed clock set to this moment, milliseconds included, decides the rebuild copy's name.
const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9, 123));
// The name the rebuild copy is expected to get while the clock is fixed at moment.
const QString copyname = QStringLiteral("dbmirevolanta-rebuild-63845330829123.sqlite");

// Ordered by name, so the object lists of two files compare in a stable order.
const QString schema = QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name");

QList<TUnitSpeed> speedsof(int protocol)
{
    QList<TUnitSpeed> speeds;
    // Each speed carries its nominal, 0.8 and 1.25 times the nominal, and the row's caption.
    for (const TSpeedRow &row : protocoltable(protocol)->rows)
        speeds << TUnitSpeed{row.nominal, row.nominal * 0.8f, row.nominal * 1.25f, row.caption.toString()};
    return speeds;
}

} // namespace

class TestSqliteaccessRebuild : public QObject {
    Q_OBJECT
    SettingsFixture *settings = nullptr;
    TDataModule2 *store = nullptr;

    // Files are made in the current directory.
    QString runfile(const QString &name) const { return QDir::current().filePath(name); }

private slots:
    void init()
    {
        settings = new SettingsFixture;
        initdata->tolerance = 2.5f;
        initdata->interpretation = 1;
        testinfo = new TTestInfo(QDateTime(QDate(2023, 11, 2), QTime(9, 30, 0)));
        testinfo->setcamera("Leica_IIIa");
        resetsqliteaccessstate();
        // The clock is fixed before the store is created, so the copy's name is known. testinfo's
        // 2023-11-02 09:30 date is the one the rebuild rows carry.
        mv::setfixedclock(moment);
        QVERIFY(QFile::copy(shipped, TDataModule2::databasefilepath()));
        QFile::setPermissions(TDataModule2::databasefilepath(), QFile::ReadOwner | QFile::WriteOwner);
        store = new TDataModule2;
        QCOMPARE(store->opensqlitedb(), 0);
    }

    void cleanup()
    {
        delete store;
        store = nullptr;
        mv::clearfixedclock();
        resetsqliteaccessstate();
        delete settings;
    }

    // The copy has the structure of the store as the program opens it: the shipped
    // statements and the two indexes.
    void createscopy()
    {
        QVERIFY(store->createrebuilddb());
        const QString path = runfile(copyname);
        QCOMPARE(settings->dialogs.messages(), QStringList{"Succesfully created database structure : " + path});
        QCOMPARE(rebuilddbname, path);
        const QStringList objects = sqlitelines(path, schema);
        // The copy's objects match the file the store opened, indexes included. It holds no rows,
        // and no *.building leftover remains.
        QCOMPARE(objects, sqlitelines(TDataModule2::databasefilepath(), schema));
        const QStringList named = sqlitelines(path, "SELECT type || ' ' || name FROM sqlite_master");
        for (const char *object : {"table NEWRESULTS", "index idtest", "index mv_newresults_testunit",
                                   "index mv_newresults_protocole"})
            QVERIFY2(named.contains(object), object);
        QCOMPARE(sqlitelines(path, "SELECT count(*) FROM newresults"), QStringList{"0"});
        QCOMPARE(QDir::current().entryList({"*.building"}), QStringList());
    }

    void samemillisecond()
    {
        QVERIFY(store->createrebuilddb());
        const QString path = runfile(copyname);
        sqlitelines(path, "INSERT INTO newresults (testunit) VALUES (7)");
        settings->dialogs.clear();
        // Under the fixed clock the second call gets the same name. It refuses without a dialog
        // and leaves the existing copy, its row 7 and rebuilddbname as they were.
        QVERIFY(!store->createrebuilddb());
        QCOMPARE(settings->dialogs.messages(), QStringList());
        QCOMPARE(sqlitelines(path, "SELECT testunit FROM newresults"), QStringList{"7"});
        QCOMPARE(rebuilddbname, path);
    }

    void unmade()
    {
        // A directory occupying the temporary .building name makes creation fail. No finished or
        // partial file is left, and rebuilddbname stays empty.
        QVERIFY(QDir::current().mkdir(copyname + ".building"));
        QVERIFY(!store->createrebuilddb());
        QCOMPARE(settings->dialogs.messages(), QStringList{"Unable to Create new Database"});
        QVERIFY(!QFile::exists(runfile(copyname)));
        QCOMPARE(QDir::current().entryList({"dbmirevolanta-rebuild-*"}, QDir::Files), QStringList());
        QVERIFY(rebuilddbname.isEmpty());
    }

    // Nothing reaches the file before the commit; 11 is stored as protocol 1.
    void onetransaction_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("stored");
        QTest::newRow("protocol 7") << 7 << 7;
        QTest::newRow("default protocol") << 11 << 1;
    }
    void onetransaction()
    {
        QFETCH(int, protocol);
        QFETCH(int, stored);
        QVERIFY(store->createrebuilddb());
        testinfo->setidprotocol(protocol);
        const QList<TUnitSpeed> speeds = speedsof(stored);
        QVERIFY(store->insert_testunit_rebuild(4, speeds));
        QVERIFY(store->savemeasured_rebuild("A+", 4, 12.5f, speeds[1].nominal));
        // 777 is no nominal of the unit, so this save fails. Only the 12.5 value is recorded.
        QVERIFY(!store->savemeasured_rebuild("in", 4, 3.0f, 777.0f));
        QVERIFY(store->insert_testunit_rebuild(5, speeds));
        QVERIFY(store->rebuild.transactionactive());
        // sqlitelines reads through its own connection, so the count of 0 shows that nothing
        // reaches the file before the commit.
        QCOMPARE(sqlitelines(rebuilddbname, "SELECT count(*) FROM newresults"), QStringList{"0"});
        QVERIFY(store->commitrebuild());
        const QString rows = QStringLiteral("SELECT count(*) FROM newresults WHERE testunit = %1 AND protocole = %2"
                                            " AND camera = 'Leica_IIIa' AND date = '2023-11-02 09:30:00'"
                                            " AND tolerance = 2.5");
        QCOMPARE(sqlitelines(rebuilddbname, rows.arg(4).arg(stored)), QStringList{QString::number(speeds.size())});
        QCOMPARE(sqlitelines(rebuilddbname, rows.arg(5).arg(stored)), QStringList{QString::number(speeds.size())});
        QCOMPARE(sqlitelines(rebuilddbname, "SELECT measured, inrange FROM newresults WHERE inrange <> ''"),
                 QStringList{"12.5|A+"});
        QCOMPARE(store->countrebuildresults(), 2 * speeds.size());
        // The rebuild writes only to the copy; the store's own file stays empty.
        QCOMPARE(sqlitelines(TDataModule2::databasefilepath(), "SELECT count(*) FROM newresults"), QStringList{"0"});
    }

    void refusedprotocol()
    {
        QVERIFY(store->createrebuilddb());
        settings->dialogs.clear();
        testinfo->setidprotocol(12);
        // Protocol 12 is refused with message 223 and its case suffix, which here starts with a
        // space.
        QVERIFY(!store->insert_testunit_rebuild(1, speedsof(1)));
        QCOMPARE(settings->dialogs.messages(),
                 QStringList{msgtext(223) + " case proto-11 : in insert_testunit_rebuild of sqliteaccess"});
        store->commitrebuild();
        // The refused insert leaves nothing to commit.
        QCOMPARE(store->countrebuildresults(), 0);
    }
};

QTEST_MAIN(TestSqliteaccessRebuild)
#include "tst_sqliteaccessrebuild.moc"
