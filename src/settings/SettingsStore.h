#pragma once

#include "settings/Settings.h"

#include <QSettings>
#include <memory>

class RunAtLogon;

// Reads and writes the settings under the program's key: the main values in the section
// "Options" as text, the format designer's list as the binary value "Format_Items" at the root.
// A missing or malformed value gives its default; nothing is ever reported.
namespace SettingsStore {

inline const QString Organisation = QStringLiteral("VelmontDev");
inline const QString Application = QStringLiteral("Timer");
inline const QString OptionsSection = QStringLiteral("Options");
inline const QString FormatItemsValue = QStringLiteral("Format_Items");
inline const QString RunEntryName = QStringLiteral("Horvel");

// The user's settings key (on Linux an INI file in the user's config folder). Should that file
// exist and not be a regular file (a FIFO, a device, a folder, or a link to one), or should its
// lock companion ("Timer.conf.lock") exist and not be a regular file, it is left alone: the key is
// then a stand-in that starts empty and lasts until the program ends.
std::unique_ptr<QSettings> OpenKey();

Settings LoadSettings(QSettings& key);
// Writes every value, updates the run-at-logon entry and commits the key to disk at once.
void SaveSettings(QSettings& key, const Settings& settings, RunAtLogon& runAtLogon,
                  const QString& executablePath);
// The run-at-logon entry exists exactly when StartWithWindows is set.
void WriteRunEntry(bool startWithWindows, RunAtLogon& runAtLogon, const QString& executablePath);

} // namespace SettingsStore
