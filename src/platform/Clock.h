#pragma once

#include <QDateTime>
#include <QtGlobal>

// The program's only source of time, handed in so that tests can drive a fake one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;    // local wall-clock time
    virtual QDateTime utcNow() const = 0; // the system clock in UTC
    // Milliseconds since an arbitrary start, wrapping at 2^32 like the system's tick counter.
    virtual quint32 tick() const = 0;
};
