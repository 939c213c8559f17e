#pragma once

#include <QObject>
#include <QTimer>

class Clock;

// Ticks at the start of every minute of a clock, a few milliseconds after it, for the checks
// that act once a minute (alarms, chimes): an idle clock then wakes for them once a minute
// instead of every second. The first tick comes a second after start(), so that what is due
// at start is not kept waiting. Each tick is timed from the clock anew; a tick that comes late
// (a suspended machine, a busy one) is followed by one at the next minute, and one that came too
// early finds the old minute, which the checks pass over. realign() after the system clock was
// set ticks at once.
class MinuteTimer : public QObject {
    Q_OBJECT

public:
    static constexpr int FirstTickMs = 1000;

    explicit MinuteTimer(const Clock& clock, QObject* parent = nullptr);

    void start();
    void stop() { m_timer.stop(); }
    bool isActive() const { return m_timer.isActive(); }
    // The minute starts somewhere else now: tick once at once and time the next tick anew.
    void realign();
    // Milliseconds from the clock's time to the next tick.
    int msecsToNextTick() const;

signals:
    void timeout();

private:
    void tick();

    const Clock& m_clock;
    QTimer m_timer;
};
