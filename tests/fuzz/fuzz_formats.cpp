// formats.ini as the format designer reads it from the program folder.
#include "FuzzInput.h"
#include "format/FormatsFile.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("formats.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(FuzzBytes(data, size));
    }
    (void)FormatsFile::Read(path);
    return 0;
}
