#pragma once

#include "platform/Clock.h"

// A clock that stands still until a test sets or advances it.
class FakeClock final : public Clock {
public:
    explicit FakeClock(const QDateTime& start = QDateTime(QDate(2000, 8, 1), QTime(14, 0, 56)))
        : m_now(start) {}

    QDateTime now() const override { return m_now; }
    QDateTime utcNow() const override { return m_now.toUTC(); }
    qint64 utcMicros() const override { return m_now.toMSecsSinceEpoch() * 1000; }
    quint32 tick() const override { return m_tick; }

    void set(const QDateTime& now) { m_now = now; }
    void advance(qint64 msecs);

private:
    QDateTime m_now;
    quint32 m_tick = 1000;
};
