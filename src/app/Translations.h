#pragma once

#include <QString>

class QCoreApplication;

// Loads the program's translation for the user's interface languages from the translations
// folder under the program folder, and Qt's own for its standard buttons and dialogs. Under the C
// or an English locale nothing is loaded: the texts in the code are the English ones.
void InstallTranslations(QCoreApplication& app, const QString& programFolder);
