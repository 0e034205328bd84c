// The connection window itself: what its creation and show set, its log lines, the
// parameter edits and the two settings buttons, and the state a run keeps between two
// openings.

#include "colourmemo.h"
#include "connect.h"
#include "connectionformfixture.h"
#include "dataaccess.h"
#include "datamodulefixture.h"
#include "formats.h"
#include "mainform.h"
#include "mainsettings.h"
#include "mainstate.h"
#include "mainstates.h"
#include "msgcatalog.h"
#include "programtables.h"
#include "scratchdatabase.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

namespace {

// Only the password is empty. The database name comes back at the end of the connection button's
// caption in changeinterface, and the database and version come back unchanged in the rewrite
// expected by settingswithoutpassword.
const QByteArray storedsettings = "[Mysql]\nhost=db.example\nport=3307\nuser=ann\ndatabase=mirevolanta_a\n"
                                  "password=\nversion=5.7\n";

QString text(const ConnectionFormFixture &fixture, const QString &edit)
{
    return fixture.control<QLineEdit>(edit)->text();
}

QString hosttext(const ConnectionFormFixture &fixture)
{
    return fixture.control<QComboBox>("cbbhosts")->currentText();
}

bool enabled(const ConnectionFormFixture &fixture, const QString &name)
{
    return fixture.control<QWidget>(name)->isEnabled();
}

// isHidden reads the widget's own hidden flag, so the check does not depend on whether the window
// around it is visible.
bool shown(const ConnectionFormFixture &fixture, const QString &name)
{
    return !fixture.control<QWidget>(name)->isHidden();
}

// The program's tables in the scratch database; the window opened, connected with the
// sandbox's admin account and that database chosen.
void openonchosen(ConnectionFormFixture &fixture, const ScratchDatabase &scratch)
{
    // The tables are created before the window opens, so the database the admin chooses already
    // holds the program's tables.
    QVERIFY(createtables(scratch, programtables));
    fixture.open();
    fixture.connectadmin();
    fixture.choosedatabase(scratch.name());
}

} // namespace

class TestConnect : public QObject {
    Q_OBJECT
private slots:
    void created()
    {
        ConnectionFormFixture fixture;
        fixture.open();
        QCOMPARE(fixture.form().size(), QSize(760, 396));
        QCOMPARE(fixture.form().windowTitle(), msgtext(146));
        QCOMPARE(formatsettings.shorttimeformat, QString("hh:nn:ss.zzz"));
        QCOMPARE(fixture.items("cbbhosts"), (QStringList{"127.0.0.1", "localhost"}));
        QVERIFY(fixture.control<QComboBox>("cbbhosts")->isEditable());
        QVERIFY(!fixture.control<QComboBox>("cbbdatabases")->isEditable());
        QCOMPARE(text(fixture, "edport"), QString("3306"));
        const QLineEdit *password = fixture.control<QLineEdit>("medpassword");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // The password character comes from the style hint, so the check reads the style that
        // actually draws this edit.
        QCOMPARE(password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, password), int('*'));
        QVERIFY(!fixture.control<QCheckBox>("chkboxpw")->isChecked());
        QVERIFY(fixture.button("btndbconnection")->isCheckable());
        // With no connection and no edit yet, the database button and the settings button start
        // disabled, and only the connect button is shown.
        QVERIFY(!enabled(fixture, "btndbconnection") && !enabled(fixture, "btnsettings"));
        QVERIFY(shown(fixture, "btnsqlconnect") && !shown(fixture, "btnsqldisconnect"));
        QCOMPARE(fixture.button("btnsqldisconnect")->text(), msgtext(260));
        // Each pair links a control's object name to the message number its tooltip must show.
        const std::pair<const char *, int> hints[] = {
            {"medpassword", 159}, {"chkboxpw", 195}, {"btnrestorfromini", 261}, {"btnsqlconnect", 154},
            {"btnsettings", 155}, {"btnclear", 1366}, {"btnlist", 1367},         {"btnsave", 1368}};
        for (const auto &[name, message] : hints)
            QCOMPARE(fixture.control<QWidget>(name)->toolTip(), msgtext(message));
        // Opening the window sets both globals.
        QVERIFY(connectionformopen);
        QVERIFY(connformshown);
    }

    void changeinterface_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"fr", "en", "de"})
            QTest::newRow(language) << language;
    }
    void changeinterface()
    {
        QFETCH(QString, language);
        ConnectionFormFixture fixture(storedsettings);
        fixture.open();
        // The captions switch to the language asked for. The database button's caption keeps the
        // stored database name at its end.
        fixture.form().changeinterface(language);
        QCOMPARE(fixture.form().windowTitle(), msgtext(146, language));
        const std::pair<const char *, int> captions[] = {{"btndbconnection", 147}, {"btnclose", 10},
                                                         {"btnsettings", 12},      {"btnsqlconnect", 148}};
        for (const auto &[name, message] : captions)
            QCOMPARE(fixture.button(name)->text(), msgtext(message, language));
        QVERIFY(fixture.button("btndbconnection")->text().endsWith("mirevolanta_a"));
        QCOMPARE(fixture.control<QLabel>("lblbases")->text(), msgtext(149, language));
        QCOMPARE(fixture.control<QLabel>("lbltables")->text(), msgtext(150, language));
    }

    // The time in the long time format with the program's time separator, whatever the
    // system's locale.
    void loglines()
    {
        ConnectionFormFixture fixture;
        fixture.open();
        fixture.form().ShowString("plain");
        fixture.form().ShowColorString("red one", linered);
        const auto &memo = *fixture.control<mv::ColourMemo>("RichMemo1");
        // Each line starts with the time and ": ". A line from ShowString carries no colour, while
        // linered stores 255 as that line's colour.
        QCOMPARE(memo.linetext(0), QString("14:05:09: plain"));
        QCOMPARE(memo.linecolour(0), std::nullopt);
        QCOMPARE(memo.linetext(1), QString("14:05:09: red one"));
        QCOMPARE(memo.linecolour(1), std::optional<quint32>(255));
    }

    void edits_data()
    {
        QTest::addColumn<QString>("edit");
        for (const char *edit : {"eduser", "edport", "medpassword"})
            QTest::newRow(edit) << edit;
        // The empty name stands for the host combo: its QLineEdit is taken from the combo because
        // the combo is no line edit itself.
        QTest::newRow("cbbhosts") << "";
    }
    void edits()
    {
        QFETCH(QString, edit);
        ConnectionFormFixture fixture;
        fixture.open();
        QLineEdit *field = edit.isEmpty() ? fixture.control<QComboBox>("cbbhosts")->lineEdit()
                                          : fixture.control<QLineEdit>(edit);
        QTest::keyClicks(field, "x");
        // One typed character in any connection parameter enables the settings button.
        QVERIFY(enabled(fixture, "btnsettings"));
    }

    void restoredfromsettings()
    {
        ConnectionFormFixture fixture(storedsettings);
        initdata->setpassword("stored pw");
        fixture.open();
        fixture.button("btnrestorfromini")->click();
        QCOMPARE(hosttext(fixture), QString("db.example"));
        // The restored host is added as the combo's last item.
        QCOMPARE(fixture.items("cbbhosts").last(), QString("db.example"));
        QCOMPARE(text(fixture, "eduser"), QString("ann"));
        QCOMPARE(text(fixture, "edport"), QString("3307"));
        // The password comes from initdata, not from the ini, whose password is empty.
        QCOMPARE(text(fixture, "medpassword"), QString("stored pw"));
        QCOMPARE(fixture.items("cbbdatabases"), QStringList());
        // With the fields matching what is stored, the settings button is disabled again and the
        // database list is emptied.
        QVERIFY(!enabled(fixture, "btnsettings"));
        QVERIFY(!restoringfromini);
    }

    // No to the password question saves none; with no database chosen the stored one
    // stays.
    void settingswithoutpassword()
    {
        ConnectionFormFixture fixture(storedsettings);
        fixture.open();
        // The No answer is queued before the click that asks the question.
        fixture.main.dialogs.answer(mv::DialogButton::No);
        QTest::keyClicks(fixture.control<QComboBox>("cbbhosts")->lineEdit(), "db2.example");
        QTest::keyClicks(fixture.control<QLineEdit>("eduser"), "bob");
        fixture.control<QLineEdit>("edport")->setText("3310");
        QTest::keyClicks(fixture.control<QLineEdit>("medpassword"), "typed secret");
        fixture.button("btnsettings")->click();
        QCOMPARE(fixture.main.dialogs.questions, QStringList{msgtext(152)});
        QCOMPARE(fixture.main.dialogs.questioncaptions, QStringList{msgtext(151)});
        // The password line is written empty because the answer was No. The stored database and
        // version stay since none was chosen.
        QCOMPARE(fixture.main.filecontent("mirevolanta.ini"),
                 QByteArray("[Mysql]\nhost=db2.example\nport=3310\nuser=bob\ndatabase=mirevolanta_a\npassword=\n"
                            "version=5.7\n"));
        // The typed password is still kept in memory after the save.
        QCOMPARE(initdata->password, QString("typed secret"));
        QVERIFY(!enabled(fixture, "btnsettings"));
    }

    // The first show of a run leaves the connection of the main window's command open
    // but says "not connected"; connecting again closes it first.
    void firstshow()
    {
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        ConnectionFormFixture fixture(server, scratch.name());
        // Connecting through the main window's command sets serverstate to "1". Opening the window
        // sets it back to "0" while that connection stays connected.
        QVERIFY(DataModule1->connect57());
        QCOMPARE(serverstate, QString("1"));
        fixture.open();
        QCOMPARE(serverstate, QString("0"));
        QVERIFY(DataModule1->Z57Connection.connected());
        fixture.connectadmin();
        QCOMPARE(serverstate, QString("1"));
        QVERIFY(fixture.items("cbbdatabases").contains(scratch.name()));
    }

    void reopened_data() { addmoderows(); }
    void reopened()
    {
        QFETCH(int, mode);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        // Mode 56 makes the fixture use server version "5.6"; any other mode uses "5.7".
        ConnectionFormFixture fixture(server, scratch.name(), mode == 56 ? "5.6" : "5.7");
        openonchosen(fixture, scratch);
        // What the window shows is recorded before closing, to compare with the reopened window.
        const QStringList lines = fixture.lines();
        const QStringList databases = fixture.items("cbbdatabases");
        const QStringList tables = fixture.items("cbbtables");
        fixture.close();
        QVERIFY(!connectionformopen);

        fixture.open();
        // On reopening, the state goes back to "1". The log equals connmemotext, which outlives
        // the window, and the lists come back with no database selected.
        QCOMPARE(serverstate, QString("1"));
        QCOMPARE(fixture.control<mv::ColourMemo>("RichMemo1")->toPlainText(), connmemotext);
        QCOMPARE(fixture.lines().size(), lines.size());
        QCOMPARE(fixture.items("cbbdatabases"), databases);
        QCOMPARE(fixture.items("cbbtables"), tables);
        QCOMPARE(fixture.control<QComboBox>("cbbdatabases")->currentIndex(), -1);
        QVERIFY(!shown(fixture, "btnsqlconnect") && shown(fixture, "btnsqldisconnect"));
        QVERIFY(enabled(fixture, "btndbconnection") && enabled(fixture, "btnsettings"));
        QVERIFY(enabled(fixture, "btnsqlconnect") && enabled(fixture, "btnsqldisconnect"));
        QCOMPARE(hosttext(fixture), server.host);
        QCOMPARE(text(fixture, "eduser"), server.user);
        QCOMPARE(text(fixture, "edport"), QString::number(server.port));
        QCOMPARE(text(fixture, "medpassword"), server.password);

        // What a disconnected window kept comes back as it was.
        fixture.button("btnsqldisconnect")->click();
        // Closing after the disconnect checks that a disconnected window's state also comes back.
        fixture.close();
        fixture.open();
        QVERIFY(shown(fixture, "btnsqlconnect") && !shown(fixture, "btnsqldisconnect"));
        QVERIFY(!enabled(fixture, "btndbconnection"));
        QCOMPARE(fixture.items("cbbdatabases"), QStringList());
    }

    // A server connection ended while the window was closed is not offered for logging
    // out again: the window comes back disconnected, its log kept.
    void reopenedwithoutserver_data()
    {
        // addmodecolumn adds the mode column and returns the modes, so each mode gets one row for
        // each way of losing the server.
        const QList<int> modes = addmodecolumn();
        QTest::addColumn<bool>("lost");  // found by the keep-alive, else Database > Deconnection
        for (int mode : modes) {
            QTest::addRow("Database > Deconnection, %d", mode) << mode << false;
            QTest::addRow("connection lost, %d", mode) << mode << true;
        }
    }
    void reopenedwithoutserver()
    {
        QFETCH(int, mode);
        QFETCH(bool, lost);
        REQUIRE_SANDBOX(server);
        ScratchDatabase scratch(server, "mirevolanta");
        ConnectionFormFixture fixture(server, scratch.name(), mode == 56 ? "5.6" : "5.7");
        openonchosen(fixture, scratch);
        fixture.button("btndbconnection")->click();
        // The database button sets databasestate to "1". Choosing the database again enables the
        // button before closing.
        QCOMPARE(databasestate, QString("1"));
        fixture.choosedatabase(scratch.name());
        QVERIFY(enabled(fixture, "btndbconnection"));
        fixture.close();
        // Both ways end the server connection while the window is closed, leaving serverstate at
        // "0".
        if (lost)
            QVERIFY(fixture.main.losesession(scratch));
        else
            Mainform->menuitem("mnudeconnection")->trigger();
        QCOMPARE(serverstate, QString("0"));

        fixture.open();
        // Reopening does not reconnect. The log is kept, but both lists come back empty and only
        // the connect button is offered.
        QCOMPARE(serverstate, QString("0"));
        QCOMPARE(fixture.control<mv::ColourMemo>("RichMemo1")->toPlainText(), connmemotext);
        QVERIFY(shown(fixture, "btnsqlconnect") && !shown(fixture, "btnsqldisconnect"));
        QVERIFY(enabled(fixture, "btnsqlconnect"));
        QVERIFY(!enabled(fixture, "btndbconnection"));
        QCOMPARE(fixture.items("cbbdatabases"), QStringList());
        QCOMPARE(fixture.items("cbbtables"), QStringList());
        // A new admin connection works again and fills the database list.
        fixture.connectadmin();
        QCOMPARE(serverstate, QString("1"));
        QVERIFY(fixture.items("cbbdatabases").contains(scratch.name()));
    }
};

QTEST_MAIN(TestConnect)
#include "tst_connect.moc"
