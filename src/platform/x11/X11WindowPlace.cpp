/*
 * Finds where a window's top-left corner lies on the X server and returns it in Qt's logical
 * pixels, over the application's own XCB connection taken from Qt's native interface. position()
 * asks for the window's geometry only to learn its root window, translates the window's origin (0,
 * 0) into that root's coordinates, and hands the device-pixel result to LogicalPosition.
 * LogicalPosition picks the screen whose device-pixel rectangle holds the point and scales the
 * offset from that screen's corner by its ratio.
 */
#include "platform/x11/X11WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// The server counts device pixels; Qt counts logical ones, from the corner of each screen, which
// both share, at that screen's scale.
QPoint LogicalPosition(QPoint device) {
    const QScreen* on = QGuiApplication::primaryScreen();
    // A later matching screen wins over an earlier one; the primary screen stays the answer when
    // none holds the point.
    for (const QScreen* screen : QGuiApplication::screens())
        if (QRect(screen->geometry().topLeft(),
                  screen->geometry().size() * screen->devicePixelRatio())
                .contains(device))
            on = screen;
    if (!on || on->devicePixelRatio() == 1)
        return device;
    const QPoint corner = on->geometry().topLeft();
    // For a screen at (1920, 0) with ratio 2, the device point (2920, 100) is offset (1000, 100),
    // halved to (500, 50), giving (2420, 50).
    return corner + (device - corner) / on->devicePixelRatio();
}

} // namespace

std::optional<QPoint> X11WindowPlace::position(quintptr windowId) const {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || windowId == 0)
        return std::nullopt;
    const auto window = xcb_window_t(windowId);
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return std::nullopt;
    const xcb_window_t root = geometry->root;
    // The reply is malloc'ed by XCB and only the root is needed from it, so it is freed before the
    // next round trip.
    std::free(geometry);
    xcb_translate_coordinates_reply_t* translated = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
    if (!translated)
        return std::nullopt;
    const QPoint position(translated->dst_x, translated->dst_y);
    std::free(translated);
    return LogicalPosition(position);
}
