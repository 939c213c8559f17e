#include "platform/linux/LockFileMarker.h"

#include <QDir>
#include <QStandardPaths>

bool LockFileMarker::acquire(const QString& name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(name + QStringLiteral(".lock")));
    // A live owner keeps its lock however long it runs; only a dead owner's lock is taken over.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    // Anything but "another copy holds it" (an unwritable folder, say) must not stop the clock.
    return m_lock->error() != QLockFile::LockFailedError;
}
