#pragma once

#include <QObject>
#include <QString>

// Plays one sound file at a time. Calls come from the main thread; finished() arrives there too.
class SoundDevice : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Loads the file, ready to play from its start. False when it cannot be played (not a sound
    // this device knows, an empty or broken file, no audio output).
    virtual bool open(const QString& path) = 0;
    // Plays the open file from its start. Returns at once; finished() follows when it has played
    // through. False when nothing is open or the output refuses.
    virtual bool play() = 0;
    virtual void stop() = 0;
    // Stops and forgets the open file. Safe when nothing is open.
    virtual void close() = 0;

signals:
    // A play has come to its end by itself. Never sent for stop() or close(), nor for a play that
    // a later call has replaced.
    void finished();
};
