// The credential store against the real keyring of the test run's D-Bus session.

#include "credentialstore.h"
#include "keyring.h"

#include <QUuid>
#include <QtTest>

// Works against a real keyring. initTestCase checks REQUIRE_KEYRING first, and every test reads
// and writes real entries under the store name mirevolanta-tests.
class TestCredentialStoreKeyring : public QObject {
    Q_OBJECT

    const mv::CredentialStore store{QStringLiteral("mirevolanta-tests")};
    QString key;

private slots:
    void initTestCase() { REQUIRE_KEYRING(); }

    // A fresh UUID per test keeps entries left by earlier runs or other tests from being read
    // back. cleanup runs after each test, including a failed one, and removes the entry.
    void init() { key = QUuid::createUuid().toString(); }
    void cleanup() { store.remove(key); }

    void writeandreadback_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::newRow("plain") << "s3cret";
        // Non-ASCII letters, =, ; and brackets, and blanks at either end must all come back
        // unchanged.
        QTest::newRow("accents and symbols") << "d\u00e9j\u00e0 = ; [x] \u00df";
        QTest::newRow("blanks kept") << " two  blanks ";
    }
    void writeandreadback()
    {
        QFETCH(QString, secret);
        QCOMPARE(store.write(key, secret).status, mv::SecretReply::Done);
        const mv::SecretReply read = store.read(key);
        QCOMPARE(read.status, mv::SecretReply::Done);
        QCOMPARE(read.secret, secret);
    }

    void overwrite()
    {
        QCOMPARE(store.write(key, "first").status, mv::SecretReply::Done);
        QCOMPARE(store.write(key, "second").status, mv::SecretReply::Done);
        // A second write to the same key replaces the value instead of adding another one.
        QCOMPARE(store.read(key).secret, QString("second"));
    }

    void keysapart()
    {
        const QString other = key + "-other";
        QCOMPARE(store.write(key, "one").status, mv::SecretReply::Done);
        QCOMPARE(store.write(other, "two").status, mv::SecretReply::Done);
        QCOMPARE(store.read(key).secret, QString("one"));
        QCOMPARE(store.read(other).secret, QString("two"));
        store.remove(other);
    }

    void removed()
    {
        QCOMPARE(store.write(key, "gone soon").status, mv::SecretReply::Done);
        QCOMPARE(store.remove(key).status, mv::SecretReply::Done);
        const mv::SecretReply read = store.read(key);
        QCOMPARE(read.status, mv::SecretReply::NotFound);
        QVERIFY(read.secret.isEmpty());
        // Removing a key that no longer exists may report any status except Unavailable.
        QVERIFY(store.remove(key).status != mv::SecretReply::Unavailable);  // nothing left to remove
    }
};

QTEST_GUILESS_MAIN(TestCredentialStoreKeyring)
#include "tst_credentialstore_keyring.moc"
