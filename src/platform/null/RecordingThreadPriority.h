#pragma once

#include "platform/ThreadPriority.h"

#include <QList>

// Records the levels it was asked to set.
class RecordingThreadPriority final : public ThreadPriority {
public:
    void setMainThreadPriority(int level) override { levels << level; }
    QList<int> levels;
};
