#include "toolkitlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace mv {

namespace {

// Only the contexts of the box buttons: the toolkit's other texts (a driver's error,
// quoted in the program's messages and logs) stay as they always were.
class BoxButtonsTranslator final : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        for (const char *buttons : {"QPlatformTheme", "QMessageBox", "QDialogButtonBox"})
            if (qstrcmp(context, buttons) == 0)
                return QTranslator::translate(context, source, disambiguation, n);
        return {};
    }
};

std::unique_ptr<QTranslator> &installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

bool settoolkitlanguage(const QString &language)
{
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
    auto translator = std::make_unique<BoxButtonsTranslator>();
    if (!translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed() = std::move(translator);
    return true;
}

} // namespace mv
