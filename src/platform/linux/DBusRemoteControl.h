#pragma once

#include "platform/RemoteControl.h"

#include <memory>

class DBusClockObject;

// The running clock's object and name on the session bus.
class DBusRemoteControl : public RemoteControl {
public:
    DBusRemoteControl();
    ~DBusRemoteControl() override;
    bool listen(RemoteHandler& handler) override;

private:
    std::unique_ptr<DBusClockObject> m_object;
};
