#pragma once

// Priority of the main (window) thread, in the levels of the program's priority list:
// -15 idle, -2 lowest, -1 below normal, 0 normal, 1 above normal, 2 highest, 15 time critical.
class ThreadPriority {
public:
    virtual ~ThreadPriority() = default;
    // Where the system refuses (raising it usually needs a privilege), the priority stays as it is.
    virtual void setMainThreadPriority(int level) = 0;
};
