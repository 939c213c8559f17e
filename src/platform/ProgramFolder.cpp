/*
 * Decides where the program's files are read from and written to. The constructor fixes one
 * writable folder and an ordered list of folders to search, and both lookups use only those.
 */
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

ProgramFolder::ProgramFolder(const QString& executablePath, const QString& folder,
                             const QString& writableFallback, Layout layout)
    : m_executablePath(executablePath), m_folder(folder) {
    // Only a portable copy whose own folder is writable writes there. Otherwise writes go to the
    // fallback, and the own folder is searched second, after it.
    const bool writable = layout == Layout::Portable && QFileInfo(m_folder).isWritable();
    m_writableFolder = writable ? m_folder : writableFallback;
    m_searchFolders << m_writableFolder;
    if (!writable)
        m_searchFolders << m_folder;
}

QString ProgramFolder::shippedFile(const QString& name) const {
    for (const QString& dir : m_searchFolders) {
        const QString path = QDir(dir).filePath(name);
        if (QFileInfo::exists(path))
            return path;
    }
    // A name found in no folder resolves to its writable path.
    return writableFile(name);
}

QString ProgramFolder::writableFile(const QString& name) const {
    // The user's data folder does not exist before an installed copy's first write.
    if (!m_writableFolder.isEmpty())
        QDir().mkpath(m_writableFolder);
    return QDir(m_writableFolder).filePath(name);
}
