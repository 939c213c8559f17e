#pragma once

#include "platform/TimeChangeWatcher.h"

class QSocketNotifier;

// A timerfd armed far in the future with TFD_TIMER_CANCEL_ON_SET: any setting of the real-time
// clock cancels it, which wakes the event loop.
class TimerFdTimeChangeWatcher final : public TimeChangeWatcher {
public:
    TimerFdTimeChangeWatcher();
    ~TimerFdTimeChangeWatcher() override;

private:
    void arm();
    void onReadable();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};
