#pragma once

#include "platform/WindowPlace.h"

// Translates the window's origin to root coordinates on the application's own X connection,
// in Qt's logical pixels.
class X11WindowPlace final : public WindowPlace {
public:
    std::optional<QPoint> position(quintptr windowId) const override;
};
