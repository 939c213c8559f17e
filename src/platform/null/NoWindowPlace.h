#pragma once

#include "platform/WindowPlace.h"

// For systems and tests where Qt's own window positions are right.
class NoWindowPlace final : public WindowPlace {
public:
    std::optional<QPoint> position(quintptr) const override { return std::nullopt; }
};
