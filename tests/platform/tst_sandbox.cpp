// The private MariaDB answers on the address of its env file.

#include "sandbox.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// Opens a connection through the Qt MySQL driver with the host, port, user and password that
// REQUIRE_SANDBOX supplies as account, asks for VERSION() and expects the answer to name MariaDB.
// The handle and query live in an inner scope, so they are gone before removeDatabase drops the
// named connection.
class TestSandbox : public QObject {
    Q_OBJECT
private slots:
    void selectversion()
    {
        REQUIRE_SANDBOX(account);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", "sandboxprobe");
            db.setHostName(account.host);
            db.setPort(account.port);
            db.setUserName(account.user);
            db.setPassword(account.password);
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery query(db);
            QVERIFY2(query.exec("SELECT VERSION()"), qPrintable(query.lastError().text()));
            QVERIFY(query.next());
            QVERIFY2(query.value(0).toString().contains("MariaDB"), qPrintable(query.value(0).toString()));
        }
        QSqlDatabase::removeDatabase("sandboxprobe");
    }
};

QTEST_GUILESS_MAIN(TestSandbox)
#include "tst_sandbox.moc"
