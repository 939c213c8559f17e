// A value of the "Options" section as the settings file holds it, read into every field, and the
// colour and shortcut words read from it as the clock shows them. The same bytes as a whole
// settings file: the program's reader takes from it what QSettings' INI format takes, and what it
// writes back reads to the same.
#include "FuzzInput.h"
#include "settings/ColorValue.h"
#include "settings/Settings.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsFileFormat.h"
#include "settings/SettingsIni.h"
#include "settings/ShortcutWords.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// The values as the program looks them up. A new file name every time, since QSettings keeps
// what it read of a file by its name.
QSettings::SettingsMap ReadFile(const QByteArray& bytes, QSettings::Format format) {
    static const QTemporaryDir folder;
    static int files = 0;
    const QString path = folder.filePath(QStringLiteral("%1.conf").arg(++files));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            __builtin_trap();
    }
    QSettings::SettingsMap values;
    {
        QSettings key(path, format);
        for (const QString& name : key.allKeys())
            values.insert(name, key.value(name));
    }
    QFile::remove(path);
    return values;
}

void CompareWithQtReader(const QByteArray& bytes) {
    const QSettings::SettingsMap own = ReadFile(bytes, SettingsFileFormat());
    const QSettings::SettingsMap qt = ReadFile(bytes, QSettings::IniFormat);
    if (own.keys() != qt.keys())
        __builtin_trap();
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        if (it.value().typeId() != qt.value(it.key()).typeId())
            __builtin_trap();
    // Compared as written, which also holds for values that are not equal to themselves (NaN).
    if (SettingsIni::Write(own) != SettingsIni::Write(qt))
        __builtin_trap();
    // What is written reads back to the same, for the keys a program can name (not "/a", "a/"
    // or "a//b", which a hand-edited file can hold).
    QSettings::SettingsMap named;
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        if (!it.key().startsWith(u'/') && !it.key().endsWith(u'/') &&
            !it.key().contains(QStringLiteral("//")))
            named.insert(it.key(), it.value());
    const QByteArray written = SettingsIni::Write(named);
    if (SettingsIni::Write(SettingsIni::Read(written)) != written)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The system colours come from the application's palette.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(FuzzBytes(data, size));
    Settings settings;
    for (const SettingField& field : OptionFields()) {
        SetFieldFromText(field, text, settings);
        // What the save writes reads back as the same value.
        const QString stored = FieldText(field, settings);
        Settings again;
        SetFieldFromText(field, stored, again);
        if (FieldText(field, again) != stored)
            __builtin_trap();
    }
    for (int color : {settings.look.Color, settings.look.FColor, settings.calendar.CalFColor})
        (void)ColorValues::ToQColor(color);
    for (int word : settings.hotkeys.HotKeyTable)
        (void)ShortcutText(quint16(word));
    // Qt's own reader answers some hand-edited oddities (one key under two spellings of a
    // section) by the order of the lookups: the comparison runs only where
    // HORVEL_FUZZ_COMPARE_QT=1 asks for it, until the program's reader follows that too.
    static const bool compare = qEnvironmentVariableIntValue("HORVEL_FUZZ_COMPARE_QT") == 1;
    if (compare)
        CompareWithQtReader(FuzzBytes(data, size));
    return 0;
}
