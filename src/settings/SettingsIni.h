#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSettings>

// The settings file's text: the INI syntax that QSettings' own INI format writes and reads, so
// that a file written here reads the same in QSettings' IniFormat and the other way round (the
// same escaping of keys and values, "@ByteArray(...)", "@Variant(...)", lists, "[General]" for
// the keys without a section, sections and keys sorted). Written in full here so that the whole
// text is known before the file is touched, and so that the long binary values (the alarm list)
// are read and written without going through a string character by character.
namespace SettingsIni {

QByteArray Write(const QSettings::SettingsMap& values);

// Takes every key it can, as QSettings does: lines that do not read are skipped.
QSettings::SettingsMap Read(QByteArrayView text);

} // namespace SettingsIni
