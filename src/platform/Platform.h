#pragma once

#include "Clock.h"
#include "ProgramFolder.h"
#include "RunAtLogon.h"
#include "SingleInstanceMarker.h"
#include "ThreadPriority.h"
#include "TimeChangeWatcher.h"

#include <memory>

// Everything the program asks of the operating system, created once in main and handed to the
// windows that need it. Tests build one from the fakes instead.
struct Platform {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<RunAtLogon> runAtLogon;
    std::unique_ptr<ThreadPriority> threadPriority;
    std::unique_ptr<TimeChangeWatcher> timeChange;
    ProgramFolder folder;
};

// The implementations for the system the program was built for.
std::unique_ptr<SingleInstanceMarker> createSingleInstanceMarker();
// Needs the application object: some services watch the system through the event loop.
Platform createPlatform();
