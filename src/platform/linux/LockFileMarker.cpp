#include "platform/linux/LockFileMarker.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcInstance, "horvel.instance", QtWarningMsg)

namespace {

// A marker that is not a regular file was not made by a running copy: reading a FIFO would wait
// for good, and a folder can never be locked. An empty folder or a FIFO is removed so that the
// marker can be made again; a folder with content is never emptied. False when it stays.
bool clearOddMarker(const QString& path) {
    struct stat info {}; // after following links, as every other file is judged
    if (stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return true;
    const bool removable = S_ISDIR(info.st_mode) || S_ISFIFO(info.st_mode);
    const bool removed =
        removable && (S_ISDIR(info.st_mode) ? QDir().rmdir(path) : QFile::remove(path));
    if (removed)
        qCWarning(lcInstance) << "the marker" << path
                              << "was not a regular file and has been taken over";
    else
        qCWarning(lcInstance) << "the marker" << path
                              << "is not a regular file and cannot be removed: started unmarked";
    return removed;
}

} // namespace

bool LockFileMarker::acquire(const QString& name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".lock"));
    if (!clearOddMarker(path))
        return true; // as for any other failure, the clock still starts
    m_lock = std::make_unique<QLockFile>(path);
    // A live owner keeps its lock however long it runs; only a dead owner's lock is taken over.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    // Anything but "another copy holds it" (an unwritable folder, say) must not stop the clock.
    return m_lock->error() != QLockFile::LockFailedError;
}
