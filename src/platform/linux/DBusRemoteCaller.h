#pragma once

#include "platform/RemoteControl.h"

// A second start's call to the running clock over the session bus.
class DBusRemoteCaller : public RemoteCaller {
public:
    RemoteAnswer call(const RemoteRequest& request) override;
};
