#pragma once

#include "platform/ThreadPriority.h"

// Linux keeps a nice value per thread; the calling thread's is set. Call it on the main thread.
class NiceThreadPriority final : public ThreadPriority {
public:
    void setMainThreadPriority(int level) override;
    static int niceValue(int level);
};
