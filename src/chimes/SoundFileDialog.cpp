/*
 * Lets the user pick one existing sound file, starting in the program folder, and turns the choice
 * into the name kept in the settings.
 */
#include "chimes/SoundFileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString SoundNameFor(const QString& chosenPath, const QString& programFolder) {
    const QFileInfo chosen(chosenPath);
    // Compared as directories, so with program folder /app, /app/chime.wav gives chime.wav while
    // /sounds/chime.wav keeps its full path.
    if (QDir(chosen.absolutePath()) == QDir(programFolder))
        return chosen.fileName();
    return chosen.absoluteFilePath();
}

QString ChooseSoundFile(QWidget* parent, const QString& programFolder) {
    QFileDialog dialog(
        parent, QCoreApplication::translate("SoundFileDialog", "Open file"), programFolder,
        QCoreApplication::translate("SoundFileDialog", "Sound files (*.wav *.mid *.rmi *.mp3)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancel, or an empty selection, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return SoundNameFor(dialog.selectedFiles().constFirst(), programFolder);
}
