#pragma once

#include <QPoint>
#include <optional>

// Where the window system has put a top-level window. Qt's own idea of a window's position can
// lag behind when a window manager reparents the window into its frame; this asks the window
// system itself.
class WindowPlace {
public:
    virtual ~WindowPlace() = default;
    // The window's top-left corner on the screen, or nothing where the system cannot tell.
    virtual std::optional<QPoint> position(quintptr windowId) const = 0;
};
