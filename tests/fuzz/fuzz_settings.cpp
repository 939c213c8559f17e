// A value of the "Options" section as the settings file holds it, read into every field, and the
// colour and shortcut words read from it as the clock shows them.
#include "FuzzInput.h"
#include "settings/ColorValue.h"
#include "settings/Settings.h"
#include "settings/SettingsFields.h"
#include "settings/ShortcutWords.h"

#include <QGuiApplication>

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
    return 0;
}
