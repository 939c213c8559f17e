// themes.ini as the theme list reads it from the program folder: the names, every theme's values,
// and a theme written into the file and read back.
#include "FuzzInput.h"
#include "themes/ThemeStore.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QTemporaryDir dir;
    static const ProgramFolder folder(dir.filePath(QStringLiteral("horvel")), dir.path(),
                                      dir.path(), ProgramFolder::Layout::Portable);
    const QString path = dir.filePath(QString::fromLatin1(ThemeStore::FileName));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(FuzzBytes(data, size));
    }
    ThemeStore store(folder);
    const QStringList names = store.names();
    for (const QString& name : names)
        (void)store.read(name);
    const QString name = names.isEmpty() ? QStringLiteral("Fuzz") : names.first();
    if (ThemeStore::isValidName(name) &&
        store.write(name, LookSettings::themeDefaults()) == ThemeStore::Result::Done &&
        store.read(name) != LookSettings::themeDefaults())
        __builtin_trap();
    return 0;
}
