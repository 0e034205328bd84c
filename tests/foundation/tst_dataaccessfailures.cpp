// What the data module tells after a failed statement, record or cancel, and what it
// says is left of the window's changes, on the sandbox in both modes.

#include "datamodulefixture.h"
#include "msgcatalog.h"

#include <QtTest>

class TestDataAccessFailures : public QObject {
    Q_OBJECT
private slots:
    void connectionanswers_data() { addmoderows(); }
    void connectionanswers();
    void savefailure_data();
    void savefailure();
    void statementfailure_data();
    void statementfailure();
};

void TestDataAccessFailures::connectionanswers()
{
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(!fixture.module->connectionanswers());
    QVERIFY(fixture.connect());
    QVERIFY(fixture.module->connectionanswers());
    QVERIFY(fixture.killsession());
    QVERIFY(fixture.connection().connected());
    QVERIFY(!fixture.module->connectionanswers());
}

void TestDataAccessFailures::savefailure_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("save");      // "record", "cancel" or none
    QTest::addColumn<QString>("reported");  // the start of the report of the failed save
    QTest::addColumn<int>("told");          // then; 0: nothing
    QTest::addColumn<int>("fate");
    for (int mode : modes) {
        QTest::addRow("record, session killed %d", mode)
            << mode << "record" << "Erreur n° 2013 : " << 1371 << int(TFailurefate::lost);
        QTest::addRow("cancel, session killed %d", mode)
            << mode << "cancel" << "Erreur n° 20" << 1369 << int(TFailurefate::lost);
        QTest::addRow("server answers %d", mode) << mode << "" << "" << 0 << int(TFailurefate::pending);
    }
}

// A commit the server stopped answering in may have been written: the report says so
// and the lost connection is not called unwritten; a rollback's is.
void TestDataAccessFailures::savefailure()
{
    QFETCH(QString, save);
    QFETCH(QString, reported);
    QFETCH(int, told);
    QFETCH(int, fate);
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.createtables());
    QVERIFY(fixture.connect());
    fixture.module->bindqueries();
    fixture.connection().setautocommit(false);
    QVERIFY(fixture.module->execinsertowner(TMySQLSyntax::insertowner({"Zoe", "Zed", "", "", "", "", "", "9", ""})));
    if (!save.isEmpty()) {
        QVERIFY(fixture.killsession());
        QVERIFY(!(save == "record" ? fixture.module->postowners() : fixture.module->cancelowners()));
    }
    QCOMPARE(int(fixture.module->savefailure()), fate);
    const QStringList shown = fixture.dialogs.messages();
    QCOMPARE(shown.size(), int(!reported.isEmpty()) + int(told != 0));
    if (!reported.isEmpty()) {
        QVERIFY2(shown[0].startsWith(reported), qPrintable(shown[0]));
        QCOMPARE(shown[0].endsWith('\n' + msgtext(1370)), save == "record");
    }
    if (told != 0)
        QCOMPARE(shown.last(), msgtext(told));
    QCOMPARE(fixture.count("owners", "First_name = 'Zoe'"), 0);
}

void TestDataAccessFailures::statementfailure_data()
{
    const QList<int> modes = addmodecolumn();
    QTest::addColumn<QString>("cause");
    QTest::addColumn<bool>("changesheld");
    QTest::addColumn<QString>("number");  // after message 235; "20": a client error
    QTest::addColumn<int>("told");        // on the next line; 0: nothing
    QTest::addColumn<int>("fate");
    for (int mode : modes) {
        QTest::addRow("refused %d", mode) << mode << "refused" << true << "1146" << 0 << int(TFailurefate::pending);
        QTest::addRow("session ended, changes held %d", mode)
            << mode << "killed" << true << "20" << 1369 << int(TFailurefate::lost);
        QTest::addRow("session ended, nothing held %d", mode)
            << mode << "killed" << false << "20" << 1371 << int(TFailurefate::lost);
        // The keep-alive found the loss and closed the connection: no number.
        QTest::addRow("connection closed, changes held %d", mode)
            << mode << "closed" << true << "" << 1369 << int(TFailurefate::lost);
    }
}

// Message 235 with the server's or the client's error number, then what is left of the
// window's changes: pending while the server answers; gone with the connection.
void TestDataAccessFailures::statementfailure()
{
    QFETCH(QString, cause);
    QFETCH(bool, changesheld);
    QFETCH(QString, number);
    QFETCH(int, told);
    QFETCH(int, fate);
    DATAMODULE_FIXTURE(fixture);
    QVERIFY(fixture.connect());
    fixture.module->bindqueries();
    if (cause != "refused")
        QVERIFY(fixture.killsession());
    if (cause == "closed")
        QVERIFY(!fixture.module->pingmysql());
    QVERIFY(!fixture.module->execupdateowner(TMySQLSyntax::updateowner(1, {"A", "B", "", "", "", "", "", "", ""})));
    QCOMPARE(int(fixture.module->statementfailure(changesheld)), fate);
    QCOMPARE(fixture.dialogs.messages().size(), 1);
    const QStringList lines = fixture.dialogs.messages()[0].split('\n');
    QCOMPARE(lines.size(), told != 0 ? 2 : 1);
    QVERIFY2(lines[0].startsWith(msgtext(235) + number), qPrintable(lines[0]));
    QCOMPARE(lines[0].size(), msgtext(235).size() + (number.isEmpty() ? 0 : 4));
    if (told != 0)
        QCOMPARE(lines[1], msgtext(told));
    QCOMPARE(fixture.dialogs.shown[0].kind, mv::MessageKind::Error);
}

QTEST_GUILESS_MAIN(TestDataAccessFailures)
#include "tst_dataaccessfailures.moc"
