/*
 * Gives a test a Platform whose services are fakes it can drive or inspect. Each fake is made
 * first and a raw pointer to it is kept. Only then is it moved into the Platform that the
 * constructor assigns over the placeholder. The pointers therefore name objects owned by platform
 * and dangle once it is destroyed.
 */
#pragma once

#include "TestRoot.h"
#include "platform/Platform.h"
#include "platform/null/FakeClock.h"
#include "platform/null/FakeGlobalHotkeys.h"
#include "platform/null/FixedDateTimeTool.h"
#include "platform/null/ManualTimeChangeWatcher.h"
#include "platform/null/MemoryRunAtLogon.h"
#include "platform/null/NoWindowPlace.h"
#include "platform/null/NoWindowSurface.h"
#include "platform/null/RecordingClockSetter.h"
#include "platform/null/RecordingShell.h"
#include "platform/null/RecordingSoundDevice.h"
#include "platform/null/RecordingThreadPriority.h"

// A platform made of fakes, with the program folder in the test's temporary directory. The
// pointers stay valid while `platform` lives; `sound` is null when another device was handed in.
struct FakePlatform {
    // Pointers are taken before each std::move, because the unique_ptr is empty afterwards.
    explicit FakePlatform(const QDateTime& now, std::unique_ptr<SoundDevice> device = {}) {
        const QString folder = TestRoot();
        auto fakeClock = std::make_unique<FakeClock>(now);
        auto fakeSetter = std::make_unique<RecordingClockSetter>();
        clockSetter = fakeSetter.get();
        auto fakePriority = std::make_unique<RecordingThreadPriority>();
        auto fakeTimeChange = std::make_unique<ManualTimeChangeWatcher>();
        auto fakeHotkeys = std::make_unique<FakeGlobalHotkeys>();
        auto fakeDateTimeTool = std::make_unique<FixedDateTimeTool>();
        clock = fakeClock.get();
        priority = fakePriority.get();
        timeChange = fakeTimeChange.get();
        hotkeys = fakeHotkeys.get();
        dateTimeTool = fakeDateTimeTool.get();
        // Only when no device is passed does the recording fake take its place, so sound stays
        // null for a device the caller made.
        if (!device) {
            auto recording = std::make_unique<RecordingSoundDevice>();
            sound = recording.get();
            device = std::move(recording);
        }
        // Assignment replaces the placeholder from the member declaration, so Platform has to be
        // move-assignable.
        platform = Platform{std::move(fakeClock),
                            std::move(fakeSetter),
                            std::make_unique<MemoryRunAtLogon>(),
                            std::move(fakePriority),
                            std::move(fakeTimeChange),
                            std::move(fakeHotkeys),
                            std::move(device),
                            std::make_unique<RecordingShell>(),
                            std::make_unique<NoWindowPlace>(),
                            std::make_unique<NoWindowSurface>(),
                            std::move(fakeDateTimeTool),
                            ProgramFolder(folder + "/horvel", folder, folder, {})};
    }

    // Non-owning views into platform's parts, for the test to set or read.
    FakeClock* clock = nullptr;
    RecordingClockSetter* clockSetter = nullptr;
    RecordingThreadPriority* priority = nullptr;
    ManualTimeChangeWatcher* timeChange = nullptr;
    FakeGlobalHotkeys* hotkeys = nullptr;
    FixedDateTimeTool* dateTimeTool = nullptr;
    RecordingSoundDevice* sound = nullptr;
    // An all-null placeholder, there only so the member exists before the constructor body assigns
    // the real one.
    Platform platform{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, ProgramFolder({}, {}, {}, {})};
};
