// The toolkit's box buttons in the program's language, from the system's installed Qt
// translations: set, changed, and back to English; its other texts untranslated.

#include "requirement.h"
#include "toolkitlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtTest>

class TestToolkitLanguage : public QObject {
    Q_OBJECT
private slots:
    void buttons_data();
    void buttons();
};

namespace {

// The text of a box button as the toolkit's standard buttons take it.
QString button(const char *english) { return QCoreApplication::translate("QPlatformTheme", english); }

bool installed(const QString &language)
{
    QTranslator probe;
    return probe.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace

void TestToolkitLanguage::buttons_data()
{
    QTest::addColumn<QStringList>("languages");  // set one after the other
    QTest::addColumn<QStringList>("buttons");    // Cancel, Yes, No after the last
    QTest::addRow("French") << QStringList{"fr"} << QStringList{"Annuler", "&Oui", "&Non"};
    QTest::addRow("German") << QStringList{"de"} << QStringList{"Abbrechen", "&Ja", "&Nein"};
    QTest::addRow("French, then German") << QStringList{"fr", "de"} << QStringList{"Abbrechen", "&Ja", "&Nein"};
    QTest::addRow("German, then English") << QStringList{"de", "en"} << QStringList{"Cancel", "&Yes", "&No"};
}

void TestToolkitLanguage::buttons()
{
    QFETCH(QStringList, languages);
    QFETCH(QStringList, buttons);
    if (!installed("fr") || !installed("de"))
        REQUIREMENT_MISSING("Qt's translations are not installed", "no Qt translations (qt6-translations-l10n)");
    for (const QString &language : languages)
        QVERIFY(mv::settoolkitlanguage(language) || language == "en");
    QCOMPARE((QStringList{button("Cancel"), button("&Yes"), button("&No")}), buttons);
    // The driver's errors the program quotes stay as they are.
    QCOMPARE(QCoreApplication::translate("QSQLiteResult", "Unable to fetch row"), QString("Unable to fetch row"));
    mv::settoolkitlanguage("en");
}

QTEST_GUILESS_MAIN(TestToolkitLanguage)
#include "tst_toolkitlanguage.moc"
