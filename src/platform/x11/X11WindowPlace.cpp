#include "platform/x11/X11WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* AppConnection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The values of a root window property of 32-bit items (atoms, window ids).
std::vector<std::uint32_t> RootProperty(xcb_connection_t* connection, xcb_window_t root,
                                        xcb_atom_t property, xcb_atom_t type) {
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<std::uint32_t>(values,
                                      values + xcb_get_property_value_length(reply.get()) / 4);
}

// The server counts device pixels; Qt counts logical ones, from the corner of each screen, which
// both share, at that screen's scale.
QPoint LogicalPosition(QPoint device) {
    const QScreen* on = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens())
        if (QRect(screen->geometry().topLeft(),
                  screen->geometry().size() * screen->devicePixelRatio())
                .contains(device))
            on = screen;
    if (!on || on->devicePixelRatio() == 1)
        return device;
    const QPoint corner = on->geometry().topLeft();
    return corner + (device - corner) / on->devicePixelRatio();
}

} // namespace

std::optional<QPoint> X11WindowPlace::position(quintptr windowId) const {
    xcb_connection_t* connection = AppConnection();
    if (!connection || windowId == 0)
        return std::nullopt;
    const auto window = xcb_window_t(windowId);
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return std::nullopt;
    const xcb_window_t root = geometry->root;
    std::free(geometry);
    xcb_translate_coordinates_reply_t* translated = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
    if (!translated)
        return std::nullopt;
    const QPoint position(translated->dst_x, translated->dst_y);
    std::free(translated);
    return LogicalPosition(position);
}

bool X11WindowPlace::windowManagerFailsTopmost() const {
    xcb_connection_t* connection = AppConnection();
    if (!connection)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Without a window manager the program places and raises its windows itself anyway.
    if (RootProperty(connection, root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"),
                     XCB_ATOM_WINDOW)
            .empty())
        return false;
    const std::vector<std::uint32_t> supported =
        RootProperty(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    const xcb_atom_t above = Atom(connection, "_NET_WM_STATE_ABOVE");
    return std::find(supported.begin(), supported.end(), above) == supported.end();
}
