/*
 * Writes bytes so that an empty Failure means they reached the disk. WriteThrough checks the count
 * written, flushes, then syncs the handle. ReplaceFile does this into a QSaveFile's temporary file
 * and commits it over the target only after every check passed, so any failure leaves the old file
 * in place.
 */
#include "platform/CheckedSave.h"

#include "platform/FileSync.h"

#include <QSaveFile>

namespace CheckedSave {

Failure WriteThrough(QFileDevice& file, QByteArrayView bytes) {
    const qint64 written = file.write(bytes.data(), bytes.size());
    if (written < 0)
        return QStringLiteral("the bytes could not be written: %1").arg(file.errorString());
    // The system takes what fits on a full disk or under a size limit, and says no more.
    if (written != bytes.size())
        return QStringLiteral("the file took only %1 of %2 bytes (a full disk or a size limit)")
            .arg(written)
            .arg(bytes.size());
    if (!file.flush())
        return QStringLiteral("the last bytes could not be written: %1").arg(file.errorString());
    // Flushing only moves Qt's buffer to the system; the sync asks the system to put the data on
    // the disk.
    if (const std::optional<QString> refused = SyncFileToDisk(file.handle()))
        return QStringLiteral("the disk did not take the data: %1").arg(*refused);
    return std::nullopt;
}

Failure ReplaceFile(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("no temporary file beside it: %1").arg(file.errorString());
    if (Failure failure = WriteThrough(file, bytes))
        return failure; // the temporary file goes with `file`
    if (!file.commit())
        return QStringLiteral("the new file could not take the old one's place: %1")
            .arg(file.errorString());
    return std::nullopt;
}

} // namespace CheckedSave
