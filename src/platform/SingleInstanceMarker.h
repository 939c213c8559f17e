#pragma once

#include <QString>

// A named marker that exists while one copy of the program runs in this session.
class SingleInstanceMarker {
public:
    virtual ~SingleInstanceMarker() = default;
    // True when this process now holds the marker; false when another running copy holds it.
    // A marker left behind by a process that has ended does not count.
    virtual bool acquire(const QString& name) = 0;
};
