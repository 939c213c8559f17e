#pragma once

#include <QString>

class QWidget;

// Asks for a sound file, starting in the program folder. A file chosen there comes back by its
// bare name, one from elsewhere with its full path; nothing when the user cancels.
QString ChooseSoundFile(QWidget* parent, const QString& programFolder);
// What is kept of a chosen file: its bare name when it lies in the program folder.
QString SoundNameFor(const QString& chosenPath, const QString& programFolder);
