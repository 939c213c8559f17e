#pragma once

#include "platform/RemoteRequest.h"

// What the running clock does with a request. It answers at once: work that opens a window is
// queued, so that the caller is not kept waiting for the window to close.
class RemoteHandler {
public:
    virtual ~RemoteHandler() = default;
    virtual RemoteAnswer handle(const RemoteRequest& request) = 0;
};

// The running clock's end of the channel.
class RemoteControl {
public:
    virtual ~RemoteControl() = default;
    // Starts taking requests for `handler`, which outlives this object. False when there is no
    // channel (no session bus) or another clock holds it; the clock then runs on without it.
    virtual bool listen(RemoteHandler& handler) = 0;
};

// The caller's end, in a second start of the program.
class RemoteCaller {
public:
    virtual ~RemoteCaller() = default;
    // Hands `request` to the running clock; when none runs, starts this program as the clock
    // and waits for it to take requests first. Failed when there is no channel to a clock.
    virtual RemoteAnswer call(const RemoteRequest& request) = 0;
};
