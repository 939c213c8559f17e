#pragma once

#include "platform/RemoteControl.h"

class ClockSession;

// Requests from scripts and second starts, carried out by the running clock. A timer or an alarm
// is added at once; a command runs through the command table, with its guard, from the event loop,
// so that a window it opens does not keep the caller waiting. A guarded command while a dialog
// of the clock is up is refused, not queued.
class ClockRequests : public RemoteHandler {
public:
    explicit ClockRequests(ClockSession& session) : m_session(session) {}
    RemoteAnswer handle(const RemoteRequest& request) override;

private:
    ClockSession& m_session;
};
