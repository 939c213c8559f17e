#pragma once

#include "platform/DateTimeSettingsTool.h"

// Finds what the test put in `command`; nothing at first.
class FixedDateTimeTool final : public DateTimeSettingsTool {
public:
    Command find() const override { return command; }

    Command command;
};
