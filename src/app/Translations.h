#pragma once

#include <QString>

class QCoreApplication;
class QLocale;

// Loads the program's translation for the interface languages of `locale` (the system's follows
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG) from the translations folder under the program folder,
// and Qt's own for its standard buttons and dialogs. Under the C or an English locale nothing is
// loaded: the texts in the code are the English ones.
void InstallTranslations(QCoreApplication& app, const QString& programFolder,
                         const QLocale& locale);
