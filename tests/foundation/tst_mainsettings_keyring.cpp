// The MySQL password of key 9 in the real keyring of the test run's D-Bus session: the
// file's key stays empty, and the next start-up reading gets the password back.

#include "credentialstore.h"
#include "keyring.h"
#include "mainsettings.h"
#include "settingsfixture.h"

#include <QtTest>

class TestMainSettingsKeyring : public QObject {
    Q_OBJECT

    const mv::CredentialStore store{credentialservice};

    // A new run of the program in the same folder: the settings made and read anew.
    static void restart(SettingsFixture &fixture)
    {
        // The old settings are freed before new ones are made, and then the file is read as at
        // start-up, so the password can only come back from the file or the keyring.
        freesettings();
        createsettings();
        fixture.readini();
    }

private slots:
    void initTestCase() { REQUIRE_KEYRING(); }

    void savedandreadback_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("code");  // at the next start
        const QByteArray settings = "[Mysql]\nhost=h\nuser=u\ndatabase=d\n";
        // Without a file, saving key 9 creates the [Mysql] section with an empty password key. At
        // the next start only the password counts, so the code is 1.
        QTest::newRow("no file") << QByteArray("<no file>") << QByteArray("[Mysql]\npassword=\n") << 1;
        // A password already in clear in the file is emptied there. With host, user and database,
        // the next start gives 1111.
        QTest::newRow("password in clear replaced")
            << settings + "password=old clear\n" << settings + "password=\n" << 1111;
    }
    void savedandreadback()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(int, code);
        SettingsFixture fixture;
        fixture.writeini(before);
        fixture.readini();
        initdata->setloading(false);
        // The é checks that text beyond ASCII comes back unchanged from the keyring.
        initdata->setpassword("s3cret \u00e9");
        QVERIFY(initdata->savesetting(9));
        QCOMPARE(fixture.messages(), QStringList());
        QCOMPARE(fixture.inicontent(), after);

        restart(fixture);
        QCOMPARE(initdata->password, QString("s3cret \u00e9"));
        QCOMPARE(initdata->connectioncode, code);
        // The start-up reading leaves the file's bytes as they were.
        QCOMPARE(fixture.inicontent(), after);
        // The keyring entry is named after the file's path and outlives the run, so it is removed
        // by hand.
        store.remove(passwordkey(fixture.inipath()));
    }

    void passwordinthefilewins()
    {
        SettingsFixture fixture;
        // The keyring already holds a password for this file before the reading.
        QCOMPARE(store.write(passwordkey(fixture.inipath()), "from the keyring").status, mv::SecretReply::Done);
        fixture.writeini("[Mysql]\npassword=in the file\n");
        fixture.readini();
        // A non-empty password in the file is taken instead of the one in the keyring.
        QCOMPARE(initdata->password, QString("in the file"));
        store.remove(passwordkey(fixture.inipath()));
    }

    void emptypasswordclearsthekeyring()
    {
        SettingsFixture fixture;
        initdata->setloading(false);
        initdata->setpassword("s3cret");
        QVERIFY(initdata->savesetting(9));
        // Saving an empty password removes the keyring entry, so the next start finds nothing and
        // the code stays 0.
        initdata->setpassword("");
        QVERIFY(initdata->savesetting(9));
        QCOMPARE(fixture.inicontent(), QByteArray("[Mysql]\npassword=\n"));
        QCOMPARE(store.read(passwordkey(fixture.inipath())).status, mv::SecretReply::NotFound);
        restart(fixture);
        QCOMPARE(initdata->password, QString());
        QCOMPARE(initdata->connectioncode, 0);
    }

    void markerwrittenasitis()
    {
        SettingsFixture fixture;
        initdata->setloading(false);
        // The "*" marker goes to the file as it is, and nothing goes to the keyring.
        initdata->setpassword("*");
        QVERIFY(initdata->savesetting(9));
        QCOMPARE(fixture.inicontent(), QByteArray("[Mysql]\npassword=*\n"));
        QCOMPARE(store.read(passwordkey(fixture.inipath())).status, mv::SecretReply::NotFound);
    }

    // Each run folder's file has its own entry.
    void twofolders()
    {
        QString firstkey;
        {
            SettingsFixture first;
            firstkey = passwordkey(first.inipath());
            initdata->setloading(false);
            initdata->setpassword("first");
            QVERIFY(initdata->savesetting(9));
        }
        SettingsFixture second;
        // The second folder's file has an empty key. Because the entry is named after the path,
        // the first folder's password is not picked up here, while its entry stays.
        second.writeini("[Mysql]\npassword=\n");
        second.readini();
        QCOMPARE(initdata->password, QString());
        QCOMPARE(store.read(firstkey).secret, QString("first"));
        store.remove(firstkey);
    }
};

QTEST_GUILESS_MAIN(TestMainSettingsKeyring)
#include "tst_mainsettings_keyring.moc"
