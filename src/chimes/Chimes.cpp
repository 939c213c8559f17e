/*
 * Plays the chimes on a minute timer: each timeout reads the clock, MinuteTick drops ticks from a
 * minute already handled, and ChimeFor picks what MediaPlayer plays. setSettings starts or stops
 * the timer by HBeepEnabled, and PlayHourChime strikes any file with the stored striking settings.
 */
#include "chimes/Chimes.h"

#include "media/MediaPlayer.h"
#include "platform/Clock.h"

Chimes::Chimes(const Clock& clock, MediaPlayer& player, QObject* parent)
    : QObject(parent), m_clock(clock), m_player(player), m_minuteTick(clock) {
    connect(&m_minuteTick, &MinuteTimer::timeout, this, &Chimes::chimeIfDue);
}

void Chimes::setSettings(const ChimeSettings& settings) {
    m_settings = settings;
    if (!settings.HBeepEnabled)
        m_minuteTick.stop();
    else if (!m_minuteTick.isActive())
        m_minuteTick.start();
}

void Chimes::chimeIfDue() {
    const QTime now = m_clock.now().time();
    if (!m_lastChimeMinute.IsNewMinute(now.hour(), now.minute()))
        return;
    if (const std::optional<ChimePlay> chime = ChimeFor(now.hour(), now.minute(), m_settings))
        m_player.PlaySoundFile(chime->file, chime->count, chime->delayMs);
}

void Chimes::PlayHourChime(const QString& fileName) {
    // The count comes from the hour now, so with time-proportional striking a try at 15:20 strikes
    // 3 times in 12-hour counting.
    m_player.PlaySoundFile(fileName,
                           StrikeCount(m_clock.now().time().hour(),
                                       m_settings.HBeepTimeProportional,
                                       m_settings.HBeep24HoursFormat),
                           m_settings.HBeepInterval * 100);
}
