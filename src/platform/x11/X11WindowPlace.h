#pragma once

#include "platform/WindowPlace.h"

// Translates the window's origin to root coordinates on the application's own X connection,
// in Qt's logical pixels.
class X11WindowPlace final : public WindowPlace {
public:
    std::optional<QPoint> position(quintptr windowId) const override;
    // A window manager that announces itself but not the "above" state (an Xwayland one, for
    // instance) also places managed windows by its own rules.
    bool windowManagerFailsTopmost() const override;
};
