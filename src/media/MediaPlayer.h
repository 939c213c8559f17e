#pragma once

#include "ProgramFolder.h"
#include "SoundDevice.h"

#include <QObject>
#include <QString>

// Plays the alarm and chime sounds. One per clock window, used from the main thread.
class MediaPlayer : public QObject {
    Q_OBJECT

public:
    MediaPlayer(SoundDevice& device, ProgramFolder folder, QObject* parent = nullptr);

    // Plays the file `count` times, sleeping `delayMs` after each play. A single play runs in the
    // background and closes the device when it ends; several plays block the caller until the
    // last delay is over (the hour strikes are meant to hold the clock). Count 0 only opens the
    // file. Anything that cannot be played is ignored.
    void PlaySoundFile(const QString& fileName, int count, int delayMs);

    // The file a sound name stands for: quotes removed, and a name without an absolute path
    // looked up in the program folder.
    QString soundPath(const QString& fileName) const;

private:
    void onFinished();

    SoundDevice& m_device;
    ProgramFolder m_folder;
    bool m_closeWhenFinished = false;
};
