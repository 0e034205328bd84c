// The create-user window: the fields each request shows, the database name made
// acceptable on leaving its input, the validation of OK by role, Cancel and Escape,
// the masked password and the help text.

#include "creasqluser.h"
#include "formtyping.h"
#include "modal.h"
#include "msgcatalog.h"
#include "scripteddialogs.h"
#include "scriptedmodal.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

namespace {

// Looks the widget up by object name anywhere under the form. Callers dereference the result
// directly, so every name passed here must exist on the window.
QLineEdit *edit(QDialog &form, const QString &name) { return form.findChild<QLineEdit *>(name); }

// "text" of an enabled pair, "(text)" of a disabled one, "?" when the label disagrees.
QString pair(QDialog &form, const QString &label, const QString &name)
{
    // A disabled field is wrapped in brackets, and "?" is added when the label's enabled state
    // differs from the field's. For example, the administrator's request shows an enabled database
    // label beside a disabled input holding mirevolanta, which gives "(mirevolanta)?".
    const QLineEdit *field = edit(form, name);
    const QString shown = field->isEnabled() ? field->text() : "(" + field->text() + ")";
    return form.findChild<QLabel *>(label)->isEnabled() != field->isEnabled() ? shown + "?" : shown;
}

// The window run modally on the request's mode, the step played on it; its result.
int runwindow(const QString &mode, const ScriptedModal::Step &step)
{
    // The request's mode is a global, set before the window is built. The fields and the caption
    // depend on it, as opening checks for each mode.
    creamode = mode;
    ScriptedModal modal;
    // The step is queued to run once the window is shown modally; its checks run inside the modal
    // loop.
    modal.then(step);
    // The window is allocated without a parent and is not deleted here; freed shows that closing
    // it schedules its own deletion.
    return mv::showmodal(*new Tcreauserfrm(nullptr));
}

// The database typed and left for the name, as a click elsewhere does; the disabled
// input of the administrator's request takes the text and its exit as code gives them.
void typeandleavedatabase(QDialog &form, const QString &text)
{
    QLineEdit *database = edit(form, "edtdatabase");
    // A disabled input cannot take focus or typing. Its text is set directly, and the exit slot is
    // invoked by name, so that slot must stay invokable through the meta-object system.
    if (!database->isEnabled()) {
        database->setText(text);
        QMetaObject::invokeMethod(&form, "edtdatabaseExit");
        return;
    }
    // Focus changes, and with them the focus-out that runs the exit handler, only take effect in
    // the active window.
    QApplication::setActiveWindow(&form);
    database->setFocus();
    typeinto(form, "edtdatabase", text);
    // Moving focus to the name input is what leaves the database input and triggers its handler.
    edit(form, "edtname")->setFocus();
}

} // namespace

// Each window is run through runwindow, which reads the shared crea* globals. The tests then
// compare what the window left in those globals and which messages ScriptedDialogs recorded.
class TestCreaSqlUser : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, because the window writes these globals,
    // as ok checks. Host and role start empty.
    void init()
    {
        creaname = QStringLiteral("dbumirevolanta");
        creapassword = QStringLiteral("kept-secret");
        creadatabase = QStringLiteral("mirevolanta");
        creahost.clear();
        crearole.clear();
    }

    // The pair columns follow pair(): "text" for enabled, "(text)" for disabled, "?" for a label
    // mismatch. Caption is a message-catalog number.
    void opening_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("caption");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("role");
        // In the user request the role is fixed and disabled, showing "user"; the password and
        // database stay editable.
        QTest::newRow("grtmvx") << "grtmvx" << 1347 << "kept-secret" << "mirevolanta" << "(user)";
        // The database label stays enabled beside its disabled input.
        QTest::newRow("grtadmvx") << "grtadmvx" << 1347 << "kept-secret" << "(mirevolanta)?" << "(admin)";
        // Only the grant-tables request leaves the role editable, pre-filled with "ADMIN/USER".
        QTest::newRow("grtmsql") << "grtmsql" << 1348 << "kept-secret" << "mirevolanta" << "ADMIN/USER";
        // Revoke and rename disable the password, and it shows empty, so pair gives "()".
        QTest::newRow("revmvx") << "revmvx" << 1349 << "()" << "(mirevolanta)" << "(ADMIN/USER)";
        QTest::newRow("renusr") << "renusr" << 1350 << "()" << "(mirevolanta)" << "(ADMIN/USER)";
    }
    void opening()
    {
        QFETCH(QString, mode);
        QFETCH(int, caption);
        QFETCH(QString, password);
        QFETCH(QString, database);
        QFETCH(QString, role);
        runwindow(mode, [&](QDialog &form) {
            QCOMPARE(form.windowTitle(), msgtext(caption));
            QCOMPARE(pair(form, "lblname", "edtname"), QString("dbumirevolanta"));
            // The host is disabled and shows "%" in every mode, since init leaves the name without
            // "@" and the host empty.
            QCOMPARE(pair(form, "lblhost", "edthost"), QString("(%)"));
            QCOMPARE(pair(form, "lblpassword", "edtpw"), password);
            QCOMPARE(pair(form, "lbldatabase", "edtdatabase"), database);
            QCOMPARE(pair(form, "lblrole", "edtrole"), role);
            // The password is masked in every mode, including those that disable it.
            QCOMPARE(edit(form, "edtpw")->echoMode(), QLineEdit::Password);
            QCOMPARE(form.findChild<QPushButton *>("btncancel")->text(), msgtext(11));
            QCOMPARE(form.findChild<QPushButton *>("btnhelp")->text(), msgtext(48));
        });
    }

    // The host comes from the name the window was given, also after typing another.
    void host()
    {
        // With two "@" in the name, the host is everything after the first one.
        creaname = QStringLiteral("bob@somehost@lan");
        runwindow("revmvx", [](QDialog &form) {
            QCOMPARE(edit(form, "edthost")->text(), QString("somehost@lan"));
            // The host is not recomputed from typed text, so it keeps "somehost@lan".
            typeinto(form, "edtname", "alice@elsewhere");
            QCOMPARE(edit(form, "edthost")->text(), QString("somehost@lan"));
        });
    }

    // Typed text becomes name when the database input is left; told says whether catalog message
    // 1344 was shown.
    void databasename_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("told");
        QTest::newRow("admin: any name") << "grtadmvx" << "test" << "%mirevolanta%" << true;
        QTest::newRow("admin: the pattern") << "grtadmvx" << "%mirevolanta%" << "%mirevolanta%" << false;
        // The administrator's name loses "_" and is wrapped in "%": "mymirevolanta_2" becomes
        // "%mymirevolanta2%".
        QTest::newRow("admin: a name holding the word") << "grtadmvx" << "mymirevolanta_2" << "%mymirevolanta2%"
                                                        << true;
        QTest::newRow("user: _ removed") << "grtmvx" << "mirevolanta_x" << "mirevolantax" << true;
        QTest::newRow("user: accepted") << "grtmvx" << "testmirevolantab" << "testmirevolantab" << false;
        // A user database without mirevolanta in it is replaced by mirevolanta itself.
        QTest::newRow("user: the word put in") << "grtmvx" << "shutters" << "mirevolanta" << true;
        QTest::newRow("grant tables: % removed") << "grtmsql" << "%mirevolanta%" << "mirevolanta" << true;
        // The word is matched case-sensitively, so "MIREVOLANTA" does not count and is replaced.
        QTest::newRow("word in capitals is no word") << "grtmvx" << "MIREVOLANTA" << "mirevolanta" << true;
    }
    void databasename()
    {
        QFETCH(QString, mode);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(bool, told);
        // ScriptedDialogs records the messages shown while it lives, including those shown inside
        // the modal step.
        ScriptedDialogs dialogs;
        runwindow(mode, [&](QDialog &form) {
            typeandleavedatabase(form, typed);
            QCOMPARE(edit(form, "edtdatabase")->text(), name);
        });
        QCOMPARE(dialogs.messages(), told ? QStringList{msgtext(1344)} : QStringList());
        // The mode is set again before calling the free function directly, so it is checked under
        // the same mode the window used.
        creamode = mode;
        QCOMPARE(generalizedbname(typed), name);
    }

    // OK by role: (role, database) → accepted, and the message of a refusal.
    void ok_data()
    {
        // Role matching ignores case ("user", "USER", "Admin"); any other role checks only the
        // name, and "ADMIN/USER" with an empty database passes.
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("database");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("message");
        QTest::newRow("user in lower case") << "user" << "mirevolanta" << true << 0;
        QTest::newRow("user: a wildcard database") << "user" << "%mirevolanta%" << false << 1323;
        QTest::newRow("USER: a database without the word") << "USER" << "shutters" << false << 1343;
        QTest::newRow("Admin: the pattern") << "Admin" << "%mirevolanta%" << true << 0;
        QTest::newRow("admin: a database without the word") << "admin" << "shutters" << false << 1343;
        QTest::newRow("another role: only the name") << "boss" << "shutters" << true << 0;
        QTest::newRow("role left unset") << "ADMIN/USER" << "" << true << 0;
    }
    void ok()
    {
        QFETCH(QString, role);
        QFETCH(QString, database);
        QFETCH(bool, accepted);
        QFETCH(int, message);
        ScriptedDialogs dialogs;
        // The database starts empty here, so the values read back afterwards must be exactly what
        // was typed.
        creadatabase.clear();
        const int result = runwindow("grtmsql", [&](QDialog &form) {
            typeinto(form, "edtname", "carol");
            typeinto(form, "edtpw", "typed-pw");
            typeinto(form, "edtrole", role);
            typeinto(form, "edtdatabase", database);
            press(form, "btnok");
            // A refused OK leaves the window shown; an accepted one closes it.
            QCOMPARE(form.isVisible(), !accepted);
        });
        QCOMPARE(result, accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(dialogs.messages(), message ? QStringList{msgtext(message)} : QStringList());
        // Even a refused OK leaves the typed role, name, password and database in the globals. The
        // host becomes "%" because "carol" holds no "@".
        QCOMPARE(crearole, role);
        QCOMPARE(creaname, QString("carol"));
        QCOMPARE(creapassword, QString("typed-pw"));
        QCOMPARE(creadatabase, database);
        QCOMPARE(creahost, QString("%"));
    }

    // A name or host beyond the Basic Multilingual Plane, which the account tables would
    // store as "?", is refused in every request but a revoke; a password may hold one.
    void beyondaccounttables_data()
    {
        // A four-byte UTF-8 sequence, which becomes a surrogate pair in QString and so lies
        // outside the Basic Multilingual Plane.
        const QString camera = QString::fromUtf8("\xF0\x9F\x93\xB7");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("message");  // 0 accepted
        QTest::newRow("user account") << "grtmvx" << "cam" + camera << "pw" << 1395;
        QTest::newRow("admin account") << "grtadmvx" << "cam" + camera << "pw" << 1395;
        QTest::newRow("grant-table access") << "grtmsql" << "cam" + camera << "pw" << 1395;
        // The "<given>" prefix marks rows whose name is handed to the window before it opens; the
        // character then reaches only the derived host.
        QTest::newRow("host of the name given") << "grtmsql" << "<given>cam@h" + camera << "pw" << 1395;
        QTest::newRow("rename") << "renusr" << "cam-:-cam" + camera << "" << 1395;
        QTest::newRow("revoke: looked up, not refused") << "revmvx" << "cam" + camera << "" << 0;
        QTest::newRow("in the password only") << "grtadmvx" << "cam" << "pw" + camera << 0;
    }
    void beyondaccounttables()
    {
        QFETCH(QString, mode);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(int, message);
        ScriptedDialogs dialogs;
        // The host shown comes from the name the window was given, whatever is typed.
        const bool given = name.startsWith("<given>");
        // mid(7) strips the seven-character "<given>" prefix, so "<given>cam@h…" opens the window
        // with "cam@h…" and host "h…".
        creaname = given ? name.mid(7) : QString();
        const int result = runwindow(mode, [&](QDialog &form) {
            // Given rows type a plain "cam", so only the host carries the character outside the
            // plane.
            if (!given)
                edit(form, "edtname")->setText(name);
            else
                edit(form, "edtname")->setText("cam");
            // Revoke and rename disable the password, so it is typed only where the window allows
            // it.
            if (edit(form, "edtpw")->isEnabled())
                edit(form, "edtpw")->setText(password);
            press(form, "btnok");
        });
        QCOMPARE(result, message ? int(QDialog::Rejected) : int(QDialog::Accepted));
        QCOMPARE(dialogs.messages(), message ? QStringList{msgtext(message)} : QStringList());
    }

    // A name holding a wildcard is refused in every request.
    void wildcardname()
    {
        ScriptedDialogs dialogs;
        const int result = runwindow("revmvx", [](QDialog &form) {
            // The "_" in "db_user" counts as a wildcard; it is refused with catalog message 1319
            // even in the revoke request.
            typeinto(form, "edtname", "db_user");
            press(form, "btnok");
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(dialogs.messages(), QStringList{msgtext(1319)});
    }

    void cancel_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("cancel") << false;
        QTest::newRow("escape") << true;
    }
    void cancel()
    {
        QFETCH(bool, escape);
        // The role is set to a value the window never fills in, so any write to it would show.
        crearole = QStringLiteral("USER/ADMIN");
        const int result = runwindow("grtmsql", [&](QDialog &form) {
            typeinto(form, "edtname", "carol");
            typeinto(form, "edtpw", "typed-pw");
            typeinto(form, "edtrole", "admin");
            typeinto(form, "edtdatabase", "testmirevolanta");
            // On a QDialog, Escape pressed in a child input rejects the dialog, just as Cancel
            // does.
            if (escape)
                QTest::keyClick(edit(form, "edtrole"), Qt::Key_Escape);
            else
                press(form, "btncancel");
            QVERIFY(!form.isVisible());
        });
        QCOMPARE(result, int(QDialog::Rejected));
        // Each global keeps its value from before the window opened: cancelling writes none of
        // them.
        QCOMPARE(creaname, QString("dbumirevolanta"));
        QCOMPARE(creapassword, QString("kept-secret"));
        QCOMPARE(crearole, QString("USER/ADMIN"));
        QCOMPARE(creadatabase, QString("mirevolanta"));
        QCOMPARE(creahost, QString());
    }

    void help()
    {
        QString shown;
        creamode = QStringLiteral("grtmvx");
        ScriptedModal modal;
        // The first step presses Help, which opens the help window modally and blocks until that
        // window closes; Cancel then runs.
        modal.then([&](QDialog &form) {
            press(form, "btnhelp");
            press(form, "btncancel");
        });
        // The second step runs in the nested help window, reads its text, and closes it so the
        // first step can go on.
        modal.then([&](QDialog &help) {
            shown = help.findChild<QTextEdit *>("RichMemo1")->toPlainText();
            help.close();
        });
        mv::showmodal(*new Tcreauserfrm(nullptr));
        // Both the form and the help window were shown modally.
        QCOMPARE(modal.shown, 2);
        QCOMPARE(shown.split('\n'),
                 (QStringList{"1) Check the user name (pre-filled name is only an example)",
                              "2) if the role field is activated choose ADMIN or USER (in upper case or not)",
                              "3) if the database field is activated fill in the name",
                              "For the admin role a generic name such as mirevolanta is recommended (the wildcards "
                              "\"%\"  and \"_\" are automatically positioned)",
                              "For the user role the real name of the database is to be used (already existing or "
                              "not)",
                              "",
                              "ADMIN is a role of administrator for the database mirevolanta with extended privileges",
                              "USER is a role of simple user of the mirevolanta database and this program with limited "
                              "privileges"}));
    }

    void freed()
    {
        // Constructing the window stores it in the global creauserfrm; QPointer turns null when
        // the object is deleted.
        QPointer<Tcreauserfrm> form = new Tcreauserfrm(nullptr);
        QCOMPARE(creauserfrm, form.data());
        // Running and cancelling a second window leaves this one alive, so the QPointer is still
        // usable below.
        runwindow("grtmvx", [](QDialog &shown) { press(shown, "btncancel"); });
        form->show();
        press(*form, "btncancel");
        // No event loop runs here, so the deletion posted by closing is delivered explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.isNull());
        // Destroying the window clears the global that pointed to it.
        QCOMPARE(creauserfrm, nullptr);
    }
};

QTEST_MAIN(TestCreaSqlUser)
#include "tst_creasqluser.moc"
