#pragma once

#include <QDateTime>
#include <QtGlobal>

// The program's only source of time, handed in so that tests can drive a fake one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0; // local wall-clock time
    // The moment now() gives, for showing it every second: its fields and its offset from UTC,
    // without the local-time code of a QDateTime in local time, which looks the zone file up on
    // every call. Not for arithmetic across a daylight-saving change.
    virtual QDateTime nowToShow() const { return now(); }
    virtual QDateTime utcNow() const = 0; // the system clock in UTC
    // The system clock as microseconds since 1970-01-01 00:00 UTC, for a correction that must be
    // finer than a millisecond.
    virtual qint64 utcMicros() const = 0;
    // Milliseconds since an arbitrary start, wrapping at 2^32 like the system's tick counter; it
    // counts on while the machine sleeps and does not move when the clock is set.
    virtual quint32 tick() const = 0;
};
