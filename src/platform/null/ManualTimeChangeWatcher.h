#pragma once

#include "platform/TimeChangeWatcher.h"

// A watcher that reports a change only when a test says so.
class ManualTimeChangeWatcher final : public TimeChangeWatcher {
public:
    void simulateChange() { emit timeChanged(); }
};
