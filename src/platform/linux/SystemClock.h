#pragma once

#include "Clock.h"

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    QDateTime utcNow() const override;
    qint64 utcMicros() const override;
    quint32 tick() const override;
};
