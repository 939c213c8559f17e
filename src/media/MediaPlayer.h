#pragma once

#include "platform/ProgramFolder.h"
#include "platform/SoundDevice.h"

#include <QObject>
#include <QString>
#include <QTimer>

// Plays the alarm and chime sounds. One per clock window, used from the main thread, which it
// never holds up: the strikes of a chime follow one another through the event loop.
class MediaPlayer : public QObject {
    Q_OBJECT

public:
    MediaPlayer(SoundDevice& device, ProgramFolder folder, QObject* parent = nullptr);

    // Ends the sound still playing, then plays the file `count` times and returns at once. Each
    // of several strikes is followed by a pause of `delayMs`; a single play closes the device
    // when it ends. Count 0 only opens the file. Anything that cannot be played is ignored.
    void PlaySoundFile(const QString& fileName, int count, int delayMs);

    // Ends the sound playing now, if any, without finishedPlaying: the user silenced it.
    void stop();
    // Counts the PlaySoundFile calls: while isPlaying() and the count is still the one a call
    // left, the sound playing is that call's.
    quint64 soundsStarted() const { return m_soundsStarted; }

    // The file a sound name stands for: quotes removed, and a name without an absolute path
    // looked up in the program folder.
    QString soundPath(const QString& fileName) const;

    // From a PlaySoundFile that got its first play going until its sound has ended: the end of
    // a single play, or the pause after the last strike.
    bool isPlaying() const { return m_step != Step::Idle; }
    // Runs only during the pause after a strike.
    const QTimer& strikePause() const { return m_pause; }

signals:
    // isPlaying() has turned false by itself: the sound has ended or a later strike failed to
    // play. Not sent when a new PlaySoundFile cuts the sound short.
    void finishedPlaying();

private:
    enum class Step {
        Idle,
        Single, // its end closes the device
        Strike, // its end starts the pause, or the next strike when there is none
        Pause,  // the strike is over; m_pause runs
    };

    void onDeviceFinished();
    void onPauseOver();
    void end();

    SoundDevice& m_device;
    ProgramFolder m_folder;
    QTimer m_pause;
    Step m_step = Step::Idle;
    int m_strikesLeft = 0; // counting the one playing or pausing
    int m_delayMs = 0;
    quint64 m_soundsStarted = 0;
};
