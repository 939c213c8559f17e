#include "platform/MinuteTimer.h"

#include "platform/Clock.h"

#include <QDateTime>

namespace {

// After the minute's start: a tick that comes exactly on it may read the minute before.
constexpr int AfterMinuteMs = 5;

} // namespace

MinuteTimer::MinuteTimer(const Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {
    m_timer.setSingleShot(true);
    // A coarse timer may come early by a twentieth of its interval: three seconds before the
    // minute it aims at.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &MinuteTimer::tick);
}

void MinuteTimer::start() {
    m_timer.start(FirstTickMs);
}

void MinuteTimer::realign() {
    if (!m_timer.isActive())
        return;
    m_timer.start(0);
}

int MinuteTimer::msecsToNextTick() const {
    const QTime now = m_clock.now().time();
    return 60000 - (now.second() * 1000 + now.msec()) + AfterMinuteMs;
}

void MinuteTimer::tick() {
    // Timed before the checks run, so that however long they take, the next minute keeps its place.
    m_timer.start(msecsToNextTick());
    emit timeout();
}
