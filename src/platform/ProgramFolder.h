#pragma once

#include <QString>
#include <QStringList>

// The folder of the executable, where the shipped files (sounds, themes, help) live beside it.
// When that folder is not writable (an installed copy), the files the program writes go to the
// user's data folder, and shipped files are also looked up in the installed data folder.
class ProgramFolder {
public:
    ProgramFolder(const QString& executablePath, const QString& folder,
                  const QString& writableFallback, const QStringList& sharedDataDirs);

    QString executablePath() const { return m_executablePath; }
    QString folder() const { return m_folder; }
    // Where a file named without a path is read from: the first folder that holds it, else the
    // place it would be written to.
    QString shippedFile(const QString& name) const;
    // Where a file named without a path is written.
    QString writableFile(const QString& name) const;

private:
    QString m_executablePath;
    QString m_folder;
    QString m_writableFolder;
    QStringList m_searchFolders;
};
