#pragma once

#include <QSettings>

// The settings file's format for QSettings: the INI text of SettingsIni in a file ending in
// ".conf", so the file keeps its name and its bytes. Every save goes through the checked save: a
// save that fails (a full disk, a size limit) is logged under horvel.settings and leaves the old
// file as it was, and QSettings reports it as an access error.
QSettings::Format SettingsFileFormat();
