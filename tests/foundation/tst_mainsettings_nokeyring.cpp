// Key 9 where no keyring answers (no session bus): the user is told, the password is
// saved nowhere, and the file keeps its bytes.

#include "keyring.h"
#include "mainsettings.h"
#include "mainsettingsmessages.h"
#include "settingsfixture.h"

#include <QDirIterator>
#include <QtTest>

class TestMainSettingsNoKeyring : public QObject {
    Q_OBJECT

    QTemporaryDir home;

    // No file under the home folder or the run folder holds the text.
    static bool foundunder(const QString &folder, const QByteArray &text)
    {
        // Walks every file, hidden ones too, through all subfolders. A file that cannot be opened
        // is skipped, and the first match ends the search.
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        // Home and configuration folders point into the temporary folder, so a file written under
        // either lands where foundunder looks.
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit());
        withoutsessionbus();
    }

    void passwordnotsaved_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("no file") << QByteArray("<no file>");
        QTest::newRow("password in clear left as it was") << QByteArray("[Mysql]\nhost=h\npassword=old\n");
    }
    void passwordnotsaved()
    {
        QFETCH(QByteArray, before);
        SettingsFixture fixture;
        fixture.writeini(before);
        fixture.readini();
        initdata->setloading(false);
        initdata->setpassword("s3cret");
        // With no keyring, key 9 fails and one dialog tells the user.
        QVERIFY(!initdata->savesetting(9));
        QCOMPARE(fixture.dialogs.shown.size(), 1);
        const QString message = fixture.dialogs.shown[0].text;
        // Only the part of the message before its first "(" is compared, since that part does not
        // depend on the reason passed in. The message must also name the file path.
        QVERIFY2(message.startsWith(passwordnotsavedmessage(fixture.inipath(), "").section('(', 0, 0)),
                 qPrintable(message));
        QVERIFY2(message.contains(fixture.inipath()), qPrintable(message));
        // The file keeps its bytes, even an old password in clear.
        QCOMPARE(fixture.inicontent(), before);
        QCOMPARE(initdata->password, QString("s3cret"));
        // The password stays in memory, but no file under the run folder or the home folder holds
        // it.
        QVERIFY(!foundunder(QDir::currentPath(), "s3cret"));
        QVERIFY(!foundunder(home.path(), "s3cret"));
    }

    // The marker, and clearing a password kept in clear, need no keyring.
    void savedwithoutkeyring_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("after");
        // The marker is written as it is and an empty password just empties the key, so neither
        // needs the keyring, and both succeed without a message.
        QTest::newRow("marker") << QByteArray("<no file>") << "*" << QByteArray("[Mysql]\npassword=*\n");
        QTest::newRow("empty password clears one in clear")
            << QByteArray("[Mysql]\npassword=old\n") << "" << QByteArray("[Mysql]\npassword=\n");
    }
    void savedwithoutkeyring()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, password);
        QFETCH(QByteArray, after);
        SettingsFixture fixture;
        fixture.writeini(before);
        fixture.readini();
        initdata->setloading(false);
        initdata->setpassword(password);
        QVERIFY(initdata->savesetting(9));
        QCOMPARE(fixture.inicontent(), after);
        QCOMPARE(fixture.messages(), QStringList());
    }

    void emptykeyatstart()
    {
        SettingsFixture fixture;
        fixture.writeini("[Mysql]\nhost=h\nuser=u\ndatabase=d\npassword=\n");
        fixture.readini();
        QCOMPARE(initdata->password, QString());
        // Reading an empty password key without a keyring shows no message. Host, user and
        // database give 1110.
        QCOMPARE(initdata->connectioncode, 1110);
        QCOMPARE(fixture.messages(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestMainSettingsNoKeyring)
#include "tst_mainsettings_nokeyring.moc"
