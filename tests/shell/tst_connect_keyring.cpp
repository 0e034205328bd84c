// The connection window's settings button with the real keyring of the test run: the
// typed parameters go to the settings file, the typed password only to the keyring,
// after the tick or a Yes to the question; it shows nowhere.

#include "colourmemo.h"
#include "connect.h"
#include "connectionformfixture.h"
#include "credentialstore.h"
#include "grantedaccount.h"
#include "keyring.h"
#include "mainform.h"
#include "mainsettings.h"
#include "mainstate.h"
#include "msgcatalog.h"
#include "panelstatusbar.h"
#include "programtables.h"
#include "scratchdatabase.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QPushButton>
#include <QtTest>

namespace {

// The files of the folder, below it too, that hold the bytes.
QStringList fileswith(const QString &folder, const QByteArray &bytes)
{
    QStringList found;
    // Walks every file, hidden ones included, in the folder and all its subfolders; a file that
    // fails to open is skipped without a report.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // The whole file is read and matched as raw bytes, so callers must pass the UTF-8 form of
        // the text they look for.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(bytes))
            found << file.fileName();
    }
    return found;
}

} // namespace

class TestConnectKeyring : public QObject {
    Q_OBJECT
private slots:
    // Checked once, before any row of passwordsaved runs.
    void initTestCase() { REQUIRE_KEYRING(); }

    void passwordsaved_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("ticked: no question") << true;
        QTest::newRow("Yes to the question") << false;
    }
    void passwordsaved()
    {
        QFETCH(bool, ticked);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        QVERIFY(createtables(scratch, programtables));
        // The non-ASCII character makes the password's UTF-8 bytes differ from its characters,
        // which the byte search below relies on.
        const QString secret = "k3y-\u00e9 typed";
        ScratchAccount account(scratch, secret);
        QVERIFY(grantaccount(account, scratch, {}));
        ConnectionFormFixture fixture(server, "mirevolanta_before");
        fixture.open();
        fixture.connectserver(server.host, QString::number(server.port), account.user, secret);
        fixture.choosedatabase(scratch.name());
        // Unticked, the save asks a question, so the Yes is queued before the click that asks it.
        fixture.control<QCheckBox>("chkboxpw")->setChecked(ticked);
        if (!ticked)
            fixture.main.dialogs.answer(mv::DialogButton::Yes);
        fixture.button("btnsettings")->click();

        // Only the unticked row sees the question with catalogue text 152; the ticked one sees
        // none.
        QCOMPARE(fixture.main.dialogs.questions, ticked ? QStringList{} : QStringList{msgtext(152)});
        // The settings file keeps an empty password entry: the typed password must not reach it.
        QCOMPARE(fixture.main.filecontent("mirevolanta.ini"),
                 QString("[Menus]\nmysql-command=1\n[Mysql]\nhost=%1\nport=%2\nuser=%3\ndatabase=%4\npassword=\n"
                         "version=5.7\n")
                     .arg(server.host)
                     .arg(server.port)
                     .arg(account.user, scratch.name())
                     .toUtf8());
        const mv::CredentialStore store(credentialservice);
        // The keyring entry is keyed by the settings file's path, the same key the save used.
        const QString key = passwordkey(fixture.main.path("mirevolanta.ini"));
        QCOMPARE(store.read(key).secret, secret);
        // Removed so the real keyring holds no entry once the row ends.
        store.remove(key);

        // No file anywhere in the run folder may hold the password's bytes.
        QCOMPARE(fileswith(fixture.main.path(""), secret.toUtf8()), QStringList());
        QVERIFY(!fixture.control<mv::ColourMemo>("RichMemo1")->toPlainText().contains(secret));
        for (const ScriptedDialogs::Shown &box : fixture.main.dialogs.shown)
            QVERIFY(!box.text.contains(secret));
        // Each status panel's text is checked in turn.
        for (int panel = 0; panel < Mainform->statuspanels().panelcount(); ++panel)
            QVERIFY(!Mainform->statuspanels().paneltext(panel).contains(secret));
        fixture.close();
        // After the window closes, the kept connection memo text must not hold it either.
        QVERIFY(!connmemotext.contains(secret));
    }
};

QTEST_MAIN(TestConnectKeyring)
#include "tst_connect_keyring.moc"
