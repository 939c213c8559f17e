#pragma once

#include "platform/Clock.h"
#include "platform/ClockSetter.h"
#include "platform/DateTimeSettingsTool.h"
#include "platform/GlobalHotkeys.h"
#include "platform/ProgramFolder.h"
#include "platform/RemoteControl.h"
#include "platform/RunAtLogon.h"
#include "platform/Shell.h"
#include "platform/SingleInstanceMarker.h"
#include "platform/SoundDevice.h"
#include "platform/ThreadPriority.h"
#include "platform/TimeChangeWatcher.h"
#include "platform/WindowPlace.h"
#include "platform/WindowSurface.h"

#include <memory>

// Everything the program asks of the operating system, created once in main and handed to the
// windows that need it. Tests build one from the fakes instead.
struct Platform {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<ClockSetter> clockSetter;
    std::unique_ptr<RunAtLogon> runAtLogon;
    std::unique_ptr<ThreadPriority> threadPriority;
    std::unique_ptr<TimeChangeWatcher> timeChange;
    std::unique_ptr<GlobalHotkeys> hotkeys;
    std::unique_ptr<SoundDevice> sound; // only one may exist: the sound library is process-wide
    std::unique_ptr<Shell> shell;
    std::unique_ptr<WindowPlace> windowPlace;
    std::unique_ptr<WindowSurface> windowSurface;
    std::unique_ptr<DateTimeSettingsTool> dateTimeSettings;
    ProgramFolder folder;
};

// The implementations for the system the program was built for.
std::unique_ptr<SingleInstanceMarker> createSingleInstanceMarker();
// The channel that requests from scripts and second starts come through; both need the
// application object.
std::unique_ptr<RemoteControl> createRemoteControl();
std::unique_ptr<RemoteCaller> createRemoteCaller();
// Before the application object: the window system the program talks to.
void PrepareWindowSystem();
// Needs the application object: some services watch the system through the event loop.
Platform createPlatform();
