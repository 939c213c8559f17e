#pragma once

#include "settings/SettingsStore.h"

#include <QString>

// A value of the settings' "Options" section, written as a user's file would hold it before a
// test starts the clock, and read back as the clock saved it.
inline void StoreOption(const QString& name, const QString& value) {
    SettingsStore::OpenKey()->setValue(SettingsStore::OptionsSection + u'/' + name, value);
}

inline QString StoredOption(const QString& name) {
    return SettingsStore::OpenKey()->value(SettingsStore::OptionsSection + u'/' + name).toString();
}
