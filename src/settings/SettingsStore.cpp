#include "settings/SettingsStore.h"

#include "platform/RunAtLogon.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsFileFormat.h"
#include "settings/TextLines.h"
#include "util/RegularFile.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <utility>

Q_LOGGING_CATEGORY(lcSettings, "horvel.settings", QtWarningMsg)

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

// A file QSettings reads for the user's key, which is in use when the file exists and is not a
// regular one (after following links): a FIFO would block the read for good, and a save would put
// a regular file in the place of a device or a FIFO.
bool isUnusable(const QString& path) {
    return QFileInfo::exists(path) && !IsRegularFile(path);
}

// While the user's key cannot be used, the program works on defaults kept in a file of its own
// that goes when the program ends.
QString standInPath() {
    static const QTemporaryDir folder;
    return folder.filePath(QStringLiteral("settings.conf"));
}

} // namespace

std::unique_ptr<QSettings> OpenKey() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString own = config + u'/' + Organisation + u'/' + Application + QStringLiteral(".conf");
    const QString shared = config + u'/' + Organisation + QStringLiteral(".conf");
    // QSettings locks the file it saves through this companion and waits for it without end:
    // a FIFO would block the save in open(), a folder would be retried for good.
    const QString lock = own + QStringLiteral(".lock");
    for (const QString& path : {own, shared, lock}) {
        if (!isUnusable(path))
            continue;
        static bool reported = false;
        if (!std::exchange(reported, true))
            qCWarning(lcSettings) << (path == lock ? "the settings lock" : "the settings file")
                                  << path
                                  << "is not a regular file: defaults are used, nothing is saved";
        return std::make_unique<QSettings>(standInPath(), SettingsFileFormat());
    }
    return std::make_unique<QSettings>(SettingsFileFormat(), QSettings::UserScope, Organisation,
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
        s.window.FormatItems = TextLines::Split(items);
    return s;
}

void SaveSettings(QSettings& key, const Settings& settings, RunAtLogon& runAtLogon,
                  const QString& executablePath) {
    key.beginGroup(OptionsSection);
    for (const SettingField& field : OptionFields())
        key.setValue(field.name, FieldText(field, settings));
    key.endGroup();
    WriteRunEntry(settings.general.StartWithWindows, runAtLogon, executablePath);
    key.remove(FormatItemsValue);
    if (!settings.window.FormatItems.isEmpty())
        key.setValue(FormatItemsValue, TextLines::Join(settings.window.FormatItems));
    key.sync(); // written through at once, through the checked save
}

void WriteRunEntry(bool startWithWindows, RunAtLogon& runAtLogon, const QString& executablePath) {
    runAtLogon.remove(RunEntryName);
    if (startWithWindows)
        runAtLogon.write(RunEntryName, executablePath);
}

} // namespace SettingsStore
