#pragma once

#include "chimes/ChimeRules.h"
#include "platform/MinuteTimer.h"

#include <QObject>

class Clock;
class MediaPlayer;

// The hourly and half-hourly chimes: a tick at the start of every minute, playing the hourly
// sound (struck as often as the hour when asked) and the half-hourly one.
class Chimes : public QObject {
    Q_OBJECT

public:
    Chimes(const Clock& clock, MediaPlayer& player, QObject* parent = nullptr);

    // Takes the chime settings; the tick runs exactly while they are enabled.
    void setSettings(const ChimeSettings& settings);
    bool isTicking() const { return m_minuteTick.isActive(); }
    void stop() { m_minuteTick.stop(); }
    // The system clock was set: the minute starts elsewhere.
    void realign() { m_minuteTick.realign(); }

    // Plays `fileName` struck for the current local hour, with the stored pause between strikes.
    void PlayHourChime(const QString& fileName);

public slots:
    // The minute tick: plays what is due; does nothing but compare two numbers unless the minute
    // is new.
    void chimeIfDue();

private:
    const Clock& m_clock;
    MediaPlayer& m_player;
    ChimeSettings m_settings;
    MinuteTick m_lastChimeMinute;
    MinuteTimer m_minuteTick;
};
