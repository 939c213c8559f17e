#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// A translator lives as long as the application object, its parent.
void InstallTranslator(QCoreApplication& app, const QLocale& locale, const QString& name,
                       const QString& folder) {
    auto* translator = new QTranslator(&app);
    // Tries each of the user's interface languages in turn (de-DE, then de, ...).
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void InstallTranslations(QCoreApplication& app, const QString& programFolder,
                         const QLocale& locale) {
    InstallTranslator(app, locale, QStringLiteral("qtbase"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    InstallTranslator(app, locale, QStringLiteral("horvel"),
                      programFolder + QStringLiteral("/translations"));
}
