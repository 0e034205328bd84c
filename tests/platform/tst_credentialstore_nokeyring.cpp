// Without a session bus the credential store says why it cannot be used, and keeps
// nothing anywhere else (no clear-text fallback file). A bus that never answers
// counts as no keyring once the timeout has passed.

#include "credentialstore.h"
#include "keyring.h"

#include <QDir>
#include <QDirIterator>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

class TestCredentialStoreNoKeyring : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    const mv::CredentialStore store{QStringLiteral("mirevolanta-tests")};

    QStringList filesunderhome() const
    {
        QStringList files;
        QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", home.filePath(".local/share").toLocal8Bit());
        withoutsessionbus();
    }

    void unavailable_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("write") << "write";
        QTest::newRow("read") << "read";
        QTest::newRow("remove") << "remove";
    }
    void unavailable()
    {
        QFETCH(QString, operation);
        const mv::SecretReply reply = operation == "write" ? store.write("key", "s3cret")
                                      : operation == "read" ? store.read("key")
                                                            : store.remove("key");
        QCOMPARE(reply.status, mv::SecretReply::Unavailable);
        QVERIFY(!reply.error.isEmpty());
        QVERIFY(reply.secret.isEmpty());
        QCOMPARE(filesunderhome(), QStringList());
    }

    // Last: from here on the session bus is a socket that accepts and never answers.
    void silentbustimesout()
    {
        QLocalServer silent;
        QVERIFY(silent.listen(home.filePath("silent-bus")));
        qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + silent.fullServerName()).toLocal8Bit());
        const mv::CredentialStore impatient(QStringLiteral("mirevolanta-tests"), 300ms);
        const mv::SecretReply reply = impatient.write("key", "s3cret");
        QCOMPARE(reply.status, mv::SecretReply::Unavailable);
        QVERIFY2(reply.error.contains("did not answer"), qPrintable(reply.error));
    }
};

QTEST_GUILESS_MAIN(TestCredentialStoreNoKeyring)
#include "tst_credentialstore_nokeyring.moc"
