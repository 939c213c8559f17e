#pragma once

#include <QString>
#include <QStringList>

// The folder of the program's shipped files (sounds, themes, help) and where the files it writes
// go. A portable copy (the build folder, or a copy unpacked anywhere) keeps both in one folder
// beside the executable, and writes elsewhere only when that folder is not writable. An installed
// copy reads its shipped files from the installed data folder and always writes into the user's
// data folder, so that even a copy run by root leaves the installed files as they were shipped.
class ProgramFolder {
public:
    enum class Layout { Portable, Installed };

    ProgramFolder(const QString& executablePath, const QString& folder,
                  const QString& writableFallback, Layout layout);

    QString executablePath() const { return m_executablePath; }
    // Where the shipped files are: the executable's folder, or the installed data folder.
    QString folder() const { return m_folder; }
    // Where a file named without a path is read from: the first folder that holds it, else the
    // place it would be written to.
    QString shippedFile(const QString& name) const;
    // Where a file named without a path is written; its folder is made when missing.
    QString writableFile(const QString& name) const;

private:
    QString m_executablePath;
    QString m_folder;
    QString m_writableFolder;
    QStringList m_searchFolders;
};
