#include "SettingsStore.h"

#include "RunAtLogon.h"
#include "SettingsFields.h"
#include "TextLines.h"

namespace SettingsStore {
namespace {

// A value as text, or nothing when it is missing. A hand-edited INI line with unquoted commas
// comes back as a list; it is taken as the text it was.
std::optional<QString> readText(const QSettings& key, const QString& name) {
    const QVariant value = key.value(name);
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

} // namespace

std::unique_ptr<QSettings> OpenKey() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Organisation,
                                       Application);
}

Settings LoadSettings(QSettings& key) {
    Settings s;
    key.beginGroup(OptionsSection);
    for (const SettingField& field : OptionFields())
        if (const std::optional<QString> text = readText(key, field.name))
            SetFieldFromText(field, *text, s);
    key.endGroup();
    const QByteArray items = key.value(FormatItemsValue).toByteArray();
    if (!items.isEmpty())
        s.FormatItems = TextLines::Split(items);
    return s;
}

void SaveSettings(QSettings& key, const Settings& settings, RunAtLogon& runAtLogon,
                  const QString& executablePath) {
    key.beginGroup(OptionsSection);
    for (const SettingField& field : OptionFields())
        key.setValue(field.name, FieldText(field, settings));
    key.endGroup();
    WriteRunEntry(settings.StartWithWindows, runAtLogon, executablePath);
    key.remove(FormatItemsValue);
    if (!settings.FormatItems.isEmpty())
        key.setValue(FormatItemsValue, TextLines::Join(settings.FormatItems));
    key.sync(); // written through at once; QSettings replaces the file atomically
}

void WriteRunEntry(bool startWithWindows, RunAtLogon& runAtLogon, const QString& executablePath) {
    runAtLogon.remove(RunEntryName);
    if (startWithWindows)
        runAtLogon.write(RunEntryName, executablePath);
}

} // namespace SettingsStore
