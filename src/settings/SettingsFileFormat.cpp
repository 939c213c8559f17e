#include "settings/SettingsFileFormat.h"

#include "platform/CheckedSave.h"
#include "settings/SettingsIni.h"

#include <QFileDevice>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcSettingsFile, "horvel.settings", QtWarningMsg)

bool readFile(QIODevice& device, QSettings::SettingsMap& values) {
    values = SettingsIni::Read(device.readAll());
    return true; // like QSettings' own INI reader, whatever reads is kept
}

// QSettings hands over its QSaveFile and cancels it, old file untouched, when this fails.
bool writeFile(QIODevice& device, const QSettings::SettingsMap& values) {
    auto* file = qobject_cast<QFileDevice*>(&device);
    if (!file)
        return false;
    if (const CheckedSave::Failure failure =
            CheckedSave::WriteThrough(*file, SettingsIni::Write(values))) {
        qCWarning(lcSettingsFile) << "The settings were not saved to" << file->fileName() << "-"
                                  << *failure;
        return false;
    }
    return true;
}

} // namespace

QSettings::Format SettingsFileFormat() {
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("conf"), readFile, writeFile);
    return format;
}
