/*
 * Turns settings of the real-time clock into timeChanged: the constructor arms a timerfd watched
 * by a socket notifier, and each wake-up reads it, re-arms it and emits only when the read failed
 * with ECANCELED. Without a timerfd nothing is emitted.
 */
#include "platform/linux/TimerFdTimeChangeWatcher.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

TimerFdTimeChangeWatcher::TimerFdTimeChangeWatcher() {
    m_fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0)
        return; // no notification on this system; the clock still refreshes on its own timer
    arm();
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TimerFdTimeChangeWatcher::onReadable);
}

TimerFdTimeChangeWatcher::~TimerFdTimeChangeWatcher() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void TimerFdTimeChangeWatcher::arm() {
    itimerspec farFuture{};
    farFuture.it_value.tv_sec = INT32_MAX; // never expires; only a clock change wakes it
    ::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &farFuture, nullptr);
}

void TimerFdTimeChangeWatcher::onReadable() {
    std::uint64_t expirations = 0;
    const bool clockWasSet =
        ::read(m_fd, &expirations, sizeof expirations) < 0 && errno == ECANCELED;
    // Re-armed after every read, whatever it returned, so the next setting of the clock finds a
    // live timer.
    arm();
    if (clockWasSet)
        emit timeChanged();
}
