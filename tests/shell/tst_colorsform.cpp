// The colour form on the settings of a temporary run folder: its captions and the
// kind's colour at the show, what ok shows, apply putting the colour in use, record
// writing it to the settings, and the kinds no colour belongs to.

#include "colorsedited.h"
#include "colorsform.h"
#include "colorsgetters.h"
#include "mainresultcolors.h"
#include "mainstartup.h"
#include "msgcatalog.h"
#include "settingsfixture.h"
#include "widgetcolours.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Index 0, 1 and 2 give the in-range, alert and problem colour, the same order as the form's
// kinds. Any other index reads past the array, so callers loop over 0 to 2 only.
Tinterpretcolor *colorofkind(int kind)
{
    Tinterpretcolor *colors[] = {colorinrange, coloralert, colorproblem};
    return colors[kind];
}

// The form of a kind, shown.
class ShownColorform {
public:
    // The kind is set before show, so the title and the integer field filled at the show belong to
    // that kind.
    explicit ShownColorform(qint32 kind)
    {
        form.setkind(kind);
        form.show();
    }
    QLineEdit *edit(const char *name) const { return form.findChild<QLineEdit *>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return form.findChild<QPushButton *>(QLatin1String(name)); }
    // Clearing first makes the key clicks replace what the form already shows, for example the
    // kind's integer, instead of adding to it.
    void type(const char *name, const QString &text) const
    {
        edit(name)->clear();
        QTest::keyClicks(edit(name), text);
    }
    void click(const char *name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    QStringList fields() const
    {
        return {edit("edred")->text(), edit("edgreen")->text(), edit("edblue")->text(), edit("ednumvalue")->text()};
    }
    // The colour Panel1 shows; nullopt while it keeps its own.
    std::optional<QColor> panelcolour() const
    {
        // While autoFillBackground is off, the panel paints no colour of its own choosing. Once it
        // is on, the Window role of its palette holds the colour the form set.
        const auto *panel = form.findChild<QFrame *>(QStringLiteral("Panel1"));
        if (!panel->autoFillBackground())
            return std::nullopt;
        return panel->palette().color(QPalette::Window);
    }

    // The form has no parent and lives exactly as long as this helper, so it is destroyed when the
    // enclosing scope ends.
    TColorform form{nullptr};
};

} // namespace

class TestColorsform : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh settings fixture whose ini sets only the alert colour, so the alert
    // kind starts from $00C0C0 and the other kinds keep the values they get without an ini entry.
    void init()
    {
        settings.emplace();
        settings->writeini("[Settings]\nalert-color=$00C0C0\n");
        settings->readini();
        initdata->setloading(false);
    }
    // Resetting the optional runs the fixture's destructor between tests.
    void cleanup() { settings.reset(); }

    void formshow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("kindname");
        QTest::addColumn<QString>("number");
        // The alert row expects the ini's $00C0C0 shown in decimal. The other kinds' numbers are
        // not in the ini.
        QTest::newRow("in range") << 0 << 186 << QStringLiteral("32768");
        QTest::newRow("alert") << 1 << 184 << QString::number(0x00C0C0);
        QTest::newRow("problem") << 2 << 185 << QStringLiteral("255");
    }

    void formshow()
    {
        QFETCH(int, kind);
        QFETCH(int, kindname);
        QFETCH(QString, number);
        currentlanguage = QStringLiteral("en");
        const ShownColorform shown(kind);
        QCOMPARE(shown.form.size(), QSize(400, 290));
        QCOMPARE(shown.form.windowTitle(), msgtext(178) + " : " + msgtext(kindname));
        QCOMPARE(shown.form.findChild<QLabel *>("lblgreen")->text(), msgtext(180));
        QCOMPARE(shown.form.findChild<QGroupBox *>("gpbrgb")->toolTip(), msgtext(190));
        QCOMPARE(shown.button("btnsave")->text(), msgtext(12));
        // At the show only the integer field is filled; the components stay empty, Apply and Save
        // are disabled, focus is on ok and the panel keeps its own colour.
        QCOMPARE(shown.fields(), QStringList({"", "", "", number}));
        QVERIFY(!shown.button("btnapply")->isEnabled());
        QVERIFY(!shown.button("btnsave")->isEnabled());
        QCOMPARE(shown.form.focusWidget(), shown.button("btnok"));
        QCOMPARE(shown.panelcolour(), std::nullopt);
    }

    // What ok leaves in the fields and the panel; the cases of the computation
    // itself are the edited colour's.
    void ok_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("message");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<qint32>("color");
        QTest::newRow("components") << QStringList({"0", "128", "0", "255"}) << 0
                                    << QStringList({"0", "128", "0", "32768"}) << 32768;
        QTest::newRow("integer") << QStringList({"", "", "", "-1"}) << 0
                                 << QStringList({"255", "255", "255", "-1"}) << 0xFFFFFF;
        QTest::newRow("too big") << QStringList({"300", "1", "", ""}) << 188
                                 << QStringList({"", "1", "", ""}) << 0;
        QTest::newRow("negative") << QStringList({"-1", "", "", ""}) << 164
                                  << QStringList({"-1", "", "", ""}) << 0;
    }

    void ok()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, message);
        QFETCH(QStringList, shown);
        QFETCH(qint32, color);
        const ShownColorform form(1);
        const char *names[] = {"edred", "edgreen", "edblue", "ednumvalue"};
        for (int k = 0; k < 4; ++k)
            form.type(names[k], typed[k]);
        form.click("btnok");
        QCOMPARE(form.fields(), shown);
        // On a refusal, the message is the only dialog, the panel is not painted and Apply stays
        // off. The early return skips the checks meant for accepted rows.
        if (message) {
            QCOMPARE(settings->dialogs.messages(), QStringList{msgtext(message)});
            QCOMPARE(form.panelcolour(), std::nullopt);
            QVERIFY(!form.button("btnapply")->isEnabled());
            return;
        }
        QCOMPARE(settings->dialogs.messages(), QStringList());
        // Ok computes editedcolor and paints the panel with it, going through mv::bgrcolour from
        // the red-in-low-byte integer. It enables Apply but does not change the colour in use.
        QCOMPARE(editedcolor, color);
        QCOMPARE(form.panelcolour(), std::optional(mv::bgrcolour(quint32(color))));
        QVERIFY(form.button("btnapply")->isEnabled());
        QVERIFY(!form.button("btnsave")->isEnabled());
        QCOMPARE(coloralert->getcolor(), 0x00C0C0);
    }

    void resetthennumber()
    {
        const ShownColorform form(0);
        form.type("edred", "12");
        form.type("edblue", "34");
        form.click("btnreset");
        form.type("ednumvalue", "$123456");
        form.click("btnok");
        // Without the reset, red 12 and blue 34 would win over the integer. With them emptied,
        // $123456 fills the components from its bytes: 0x56 = 86 red, 0x34 = 52 green, 0x12 = 18
        // blue.
        QCOMPARE(form.fields(), QStringList({"86", "52", "18", "$123456"}));
    }

    void applyputsthecolourinuse()
    {
        const ShownColorform form(1);
        form.type("ednumvalue", "$123456");
        form.click("btnok");
        form.click("btnapply");
        QCOMPARE(alertcolor(), 0x123456);
        // The light alert colour adds 25 to the two low bytes and 150 to the top one: 0x56+25 =
        // 111, 0x34+25 = 77, 0x12+150 = 168.
        QCOMPARE(alertlightcolor(), (0x56 + 25) + (0x34 + 25) * 256 + (0x12 + 150) * 65536);
        QVERIFY(form.button("btnsave")->isEnabled());
        QVERIFY(!form.button("btnapply")->isEnabled());
        // Apply only puts the colour in use. The ini holds it neither as hex nor as 1193046, the
        // decimal of 0x123456, until Save.
        QVERIFY(!settings->inicontent().contains("123456") && !settings->inicontent().contains("1193046"));
        // Applying the alert colour leaves the other two kinds at their own values.
        QCOMPARE(inrangecolor(), 0x00FC7C);
        QCOMPARE(problemcolor(), 0x4763FF);
    }

    void recordwritesthekind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("line");
        // Save writes the colour in decimal under the kind's own key: 0x123456 is 1193046.
        QTest::newRow("in range") << 0 << QByteArray("inrange-color=1193046");
        QTest::newRow("alert") << 1 << QByteArray("alert-color=1193046");
        QTest::newRow("problem") << 2 << QByteArray("problem-color=1193046");
    }

    void recordwritesthekind()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, line);
        {
            const ShownColorform form(kind);
            form.type("ednumvalue", "$123456");
            form.click("btnok");
            form.click("btnapply");
            form.click("btnsave");
        }
        QVERIFY2(settings->inicontent().contains(line), settings->inicontent().constData());
        // Rebuilding the settings and reading the ini again proves that the written value loads
        // back. The top byte 0x12 is the blue component.
        freesettings();
        createsettings();
        settings->readini();
        QCOMPARE(colorofkind(kind)->getcolor(), 0x123456);
        QCOMPARE(colorofkind(kind)->getblue(), quint8(0x12));
        QCOMPARE(settings->dialogs.messages(), QStringList());
    }

    void endwithoutapplykeepsthecolour()
    {
        const QByteArray before = settings->inicontent();
        const ShownColorform form(1);
        form.type("edgreen", "200");
        form.click("btnok");
        form.click("btnend");
        // End hides the form. Without Apply, the alert colour in use and the ini bytes stay as
        // they were.
        QVERIFY(!form.form.isVisible());
        QCOMPARE(coloralert->getcolor(), 0x00C0C0);
        QCOMPARE(coloralert->getgreen(), quint8(0xC0));
        QCOMPARE(settings->inicontent(), before);
    }

    void unknownkind()
    {
        const QByteArray before = settings->inicontent();
        // Kind 3 belongs to no colour, so even the integer field starts empty.
        const ShownColorform form(3);
        QCOMPARE(form.fields(), QStringList({"", "", "", ""}));
        form.type("edred", "9");
        form.click("btnok");
        form.click("btnapply");
        form.click("btnsave");
        // Only one message is recorded across ok, apply and save.
        QCOMPARE(settings->dialogs.messages(), QStringList{"incorrect parameter"});
        QCOMPARE(settings->inicontent(), before);
        // Each kind is compared with what colorfromtext makes of the text the ini gives it, the
        // alert's $00C0C0 and nothing for the other two, so the check holds whatever value that
        // conversion yields.
        for (int kind = 0; kind < 3; ++kind)
            QCOMPARE(colorofkind(kind)->getcolor(), colorofkind(kind)->colorfromtext(kind == 1 ? "$00C0C0" : ""));
    }

private:
    // An optional, so that init and cleanup can build and destroy a fixture per test.
    std::optional<SettingsFixture> settings;
};

QTEST_MAIN(TestColorsform)
#include "tst_colorsform.moc"
