#pragma once

#include "platform/ProgramFolder.h"
#include "settings/LookSettings.h"

#include <QString>
#include <QStringList>

// The named themes in themes.ini: one section per theme, one key per look value. Every call goes
// to the file at once; nothing is cached. The file is read where the program folder finds it
// (a user's copy first, then the shipped one) and written to the user's writable copy.
class ThemeStore {
public:
    static constexpr const char* FileName = "themes.ini";

    enum class Result {
        Done,
        InvalidName,   // empty, blank at either end, a bracket or a control character
        FileNotUsable, // themes.ini is not a regular file or cannot be read as themes; left as is
        WriteFailed,
    };

    explicit ThemeStore(const ProgramFolder& folder);

    // The theme names, sorted alphabetically without regard to case; none when the file is
    // missing or not usable.
    QStringList names() const;
    // The theme's values; any value that is missing, not a number or outside the range the
    // settings give the value of that name, or a missing theme, gives the theme defaults
    // (LookSettings::themeDefaults).
    LookSettings read(const QString& name) const;
    // Writes the look into the theme's section (found without regard to case), keys in table
    // order; comments, other keys and other sections stay.
    Result write(const QString& name, const LookSettings& look);
    // Erases the theme's section; a missing one is not an error.
    Result remove(const QString& name);

    static bool isValidName(const QString& name);
    // A sentence for the user about a result other than Done.
    static QString describe(Result result);

private:
    ProgramFolder m_folder;
};
