#pragma once

#include "platform/Clock.h"
#include "platform/linux/ZoneChangeWatch.h"

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    QDateTime nowToShow() const override;
    QDateTime utcNow() const override;
    qint64 utcMicros() const override;
    quint32 tick() const override;

private:
    mutable ZoneChangeWatch m_zoneWatch; // nowToShow() is called on the GUI thread only
};
