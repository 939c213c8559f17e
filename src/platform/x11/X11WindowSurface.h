#pragma once

#include "platform/WindowSurface.h"

#include <cstdint>
#include <vector>

struct xcb_connection_t;

// The window's picture lives in a pixmap on the X server that is also the window's background,
// so the server itself paints whatever a new shape or a departing window uncovers, and the window
// stops asking for expose events. The shape is a 1-bit pixmap of the window's size, changed in
// the part that changed and set with one SHAPE mask request. Everything goes over the
// application's own X connection, whose other requests it stays in order with.
class X11WindowSurface final : public WindowSurface {
public:
    X11WindowSurface() = default;
    ~X11WindowSurface() override;
    X11WindowSurface(const X11WindowSurface&) = delete;
    X11WindowSurface& operator=(const X11WindowSurface&) = delete;

    bool attach(quintptr windowId, QSize size) override;
    void setShape(const QImage& shape, const QRect& changed) override;
    void putPicture(const QImage& picture, const QRect& area, QPoint to) override;
    void flush() override;

private:
    // What the server's formats and the window's visual allow; false where the images the face
    // draws cannot be sent as they are.
    bool canDrawOn(std::uint32_t window);
    // Gives the window back to the toolkit: no background picture, expose events wanted again.
    void restoreWindow();
    void freePixmaps();
    // Sends `rows` rows of `rowBytes` bytes each from `data` into `drawable` at x, y, split into
    // requests the server takes.
    void putRows(std::uint32_t drawable, std::uint32_t gc, std::uint8_t depth,
                 const std::uint8_t* data, int x, int y, int width, int rows, int rowBytes);

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_window = 0;
    QSize m_size;
    std::uint8_t m_depth = 0;
    std::uint32_t m_eventMask = 0; // the window's own, with exposures
    std::uint32_t m_picture = 0;
    std::uint32_t m_pictureGc = 0;
    std::uint32_t m_shape = 0;
    std::uint32_t m_shapeGc = 0;
    int m_bitmapPad = 32;         // bits each bitmap row is padded to
    bool m_bitmapLsbFirst = true; // the leftmost pixel in a byte's lowest bit
    std::size_t m_maxRequest = 0; // bytes
    std::vector<std::uint8_t> m_buffer;
};
