/*
 * Shows a picture and a shape on an X window by keeping both as server-side pixmaps on the
 * application's XCB connection. attach() checks once per window that the server's formats let
 * 32-bit host-order pixels go out untouched, then creates a pixmap of the window's size as its
 * background, a 1-bit shape pixmap and a graphics context for each. setShape() and putPicture()
 * then write only the changed part, in requests cut to the server's maximum length, and flush()
 * sends what is buffered. restoreWindow() and freePixmaps() undo attach() when the size no longer
 * fits or the window or connection changes.
 */
#include "platform/x11/X11WindowSurface.h"

#include <QGuiApplication>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* ApplicationConnection() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Replies from XCB are malloc'ed, so the owning pointer frees them with std::free.
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPointer<Reply> Owned(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

// The images the face draws hold one pixel in a native 32-bit word, 0xAARRGGBB.
bool IsPlainTrueColor(const xcb_setup_t* setup, xcb_visualid_t visual) {
    // The first visual with this id decides; a visual id that no screen lists is refused.
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens))
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem;
             xcb_depth_next(&depths))
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
                 xcb_visualtype_next(&visuals)) {
                const xcb_visualtype_t* type = visuals.data;
                if (type->visual_id == visual)
                    return type->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                           type->red_mask == 0xff0000 && type->green_mask == 0xff00 &&
                           type->blue_mask == 0xff;
            }
    return false;
}

// Returns 0 when the server lists no pixmap format of that depth, which canDrawOn treats as not 32
// bits and refuses.
int BitsPerPixel(const xcb_setup_t* setup, std::uint8_t depth) {
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats))
        if (formats.data->depth == depth)
            return formats.data->bits_per_pixel;
    return 0;
}

constexpr std::size_t PutImageHeader = 24; // bytes of a PutImage request before its data

} // namespace

X11WindowSurface::~X11WindowSurface() {
    // The window may be gone already; the pixmaps are the surface's own.
    if (ApplicationConnection() == m_connection)
        freePixmaps();
}

// Needs the SHAPE extension and both the window's geometry and attributes; only when every check
// passes are the depth, event mask and bitmap layout stored for attach() and the writers to use.
bool X11WindowSurface::canDrawOn(std::uint32_t window) {
    xcb_connection_t* c = m_connection;
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c, &xcb_shape_id);
    if (!shape || !shape->present)
        return false;
    const auto geometry = Owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    const auto attributes =
        Owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    if (!geometry || !attributes)
        return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const std::uint8_t hostOrder =
        Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    // A bitmap row's bits are filled byte by byte; with wider units that only holds where the
    // bit order and the byte order agree.
    const bool bitmapBytewise = setup->bitmap_format_scanline_unit == 8 ||
                                setup->bitmap_format_bit_order == setup->image_byte_order;
    // Pixels are sent as they lie in memory, so the server must take the host's byte order, 32
    // bits per pixel and 8-bit red, green and blue at 0xAARRGGBB's places.
    if (setup->image_byte_order != hostOrder || !bitmapBytewise ||
        BitsPerPixel(setup, geometry->depth) != 32 || !IsPlainTrueColor(setup, attributes->visual))
        return false;
    m_depth = geometry->depth;
    m_eventMask = attributes->your_event_mask;
    // At least 8, so that setShape's row size always comes out in whole bytes.
    m_bitmapPad = std::max<int>(8, setup->bitmap_format_scanline_pad);
    m_bitmapLsbFirst = setup->bitmap_format_bit_order == XCB_IMAGE_ORDER_LSB_FIRST;
    // The server counts its maximum request length in 4-byte units; it is kept in bytes.
    m_maxRequest = std::size_t(xcb_get_maximum_request_length(c)) * 4;
    return true;
}

// Goes the full way (check, create) for a new window or connection, returns early when the same
// window keeps its size and picture, and otherwise only remakes the pixmaps for the new size.
bool X11WindowSurface::attach(quintptr windowId, QSize size) {
    const auto window = std::uint32_t(windowId);
    xcb_connection_t* connection = ApplicationConnection();
    if (connection != m_connection || window != m_window) {
        // Another window, or a connection that is new: what was held belonged to the old one.
        if (connection == m_connection)
            freePixmaps();
        m_picture = m_pictureGc = m_shape = m_shapeGc = 0;
        m_connection = connection;
        // Zero until canDrawOn succeeds, so a refused window is never handed to restoreWindow.
        m_window = 0;
        if (!m_connection || window == 0 || !canDrawOn(window))
            return false;
        m_window = window;
    } else if (size == m_size && m_picture != 0) {
        return true;
    }
    freePixmaps();
    m_size = size;
    // A row of the picture has to fit into one request.
    const bool fits = !size.isEmpty() && size.width() <= 32767 && size.height() <= 32767 &&
                      PutImageHeader + std::size_t(size.width()) * 4 <= m_maxRequest;
    if (!fits) {
        // The pixmaps are gone, so the window must stop using one as its background.
        restoreWindow();
        return false;
    }
    xcb_connection_t* c = m_connection;
    const auto w = std::uint16_t(size.width());
    const auto h = std::uint16_t(size.height());
    m_picture = xcb_generate_id(c);
    // The one round trip of a new size: a picture too large for the server's memory must leave
    // the window to the toolkit rather than show nothing.
    if (auto error = Owned(xcb_request_check(
            c, xcb_create_pixmap_checked(c, m_depth, m_picture, m_window, w, h)))) {
        m_picture = 0;
        restoreWindow();
        return false;
    }
    m_shape = xcb_generate_id(c);
    // Unlike the picture, the shape pixmap and the graphics contexts are created unchecked; only
    // the picture's creation waits for the server.
    xcb_create_pixmap(c, 1, m_shape, m_window, w, h);
    const std::uint32_t noExposures = 0;
    m_pictureGc = xcb_generate_id(c);
    xcb_create_gc(c, m_pictureGc, m_picture, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    m_shapeGc = xcb_generate_id(c);
    xcb_create_gc(c, m_shapeGc, m_shape, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    // Values in the order of their bits: the background, then the event mask.
    const std::uint32_t values[] = {m_picture,
                                    m_eventMask & ~std::uint32_t(XCB_EVENT_MASK_EXPOSURE)};
    // m_eventMask still holds the window's own mask with exposures, which restoreWindow puts back.
    xcb_change_window_attributes(c, m_window, XCB_CW_BACK_PIXMAP | XCB_CW_EVENT_MASK, values);
    return true;
}

// Zeroing m_window sends the next attach() for the same id through the full check again.
void X11WindowSurface::restoreWindow() {
    if (!m_connection || m_window == 0)
        return;
    const std::uint32_t values[] = {XCB_BACK_PIXMAP_NONE, m_eventMask};
    xcb_change_window_attributes(m_connection, m_window, XCB_CW_BACK_PIXMAP | XCB_CW_EVENT_MASK,
                                 values);
    m_window = 0;
}

// The graphics contexts go before the pixmaps they draw on; std::exchange zeroes each id, so a
// second call frees nothing twice.
void X11WindowSurface::freePixmaps() {
    if (!m_connection)
        return;
    for (std::uint32_t* gc : {&m_pictureGc, &m_shapeGc})
        if (*gc != 0)
            xcb_free_gc(m_connection, std::exchange(*gc, 0));
    for (std::uint32_t* pixmap : {&m_picture, &m_shape})
        if (*pixmap != 0)
            xcb_free_pixmap(m_connection, std::exchange(*pixmap, 0));
    m_size = QSize();
}

void X11WindowSurface::putRows(std::uint32_t drawable, std::uint32_t gc, std::uint8_t depth,
                               const std::uint8_t* data, int x, int y, int width, int rows,
                               int rowBytes) {
    // With a limit of 262140 bytes and 4000-byte rows, (262140 − 24) / 4000 = 65 rows go in each
    // request, so 1000 rows take 16 requests, the last of 25 rows; the floor of 1 keeps the loop
    // moving.
    const int perRequest =
        std::max(1, int((m_maxRequest - PutImageHeader) / std::size_t(rowBytes)));
    for (int done = 0; done < rows; done += perRequest) {
        const int band = std::min(perRequest, rows - done);
        xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, gc, std::uint16_t(width),
                      std::uint16_t(band), std::int16_t(x), std::int16_t(y + done), 0, depth,
                      std::uint32_t(band * rowBytes),
                      data + std::size_t(done) * std::size_t(rowBytes));
    }
}

// Only Format_RGB16 shapes are taken: a non-zero pixel is inside the window, a zero one outside.
// Only the changed area is rewritten in the shape pixmap, yet the whole pixmap is set as the mask,
// so bits from earlier calls stay in force.
void X11WindowSurface::setShape(const QImage& shape, const QRect& changed) {
    const QRect area = changed & shape.rect() & QRect(QPoint(0, 0), m_size);
    if (m_shape == 0 || area.isEmpty() || shape.format() != QImage::Format_RGB16)
        return;
    // Rows are padded to m_bitmapPad bits: a width of 100 with a pad of 32 gives (100 + 31) / 32 ×
    // 32 = 128 bits, 16 bytes.
    const int rowBytes = (area.width() + m_bitmapPad - 1) / m_bitmapPad * m_bitmapPad / 8;
    // Cleared first, because the loop only sets bits.
    m_buffer.assign(std::size_t(rowBytes) * std::size_t(area.height()), 0);
    std::uint8_t* out = m_buffer.data();
    for (int y = area.top(); y <= area.bottom(); ++y, out += rowBytes) {
        const auto* line = reinterpret_cast<const quint16*>(shape.constScanLine(y)) + area.left();
        for (int x = 0; x < area.width(); ++x)
            if (line[x] != 0)
                out[x >> 3] |= std::uint8_t(m_bitmapLsbFirst ? 1u << (x & 7) : 0x80u >> (x & 7));
    }
    putRows(m_shape, m_shapeGc, 1, m_buffer.data(), area.left(), area.top(), area.width(),
            area.height(), rowBytes);
    xcb_shape_mask(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, m_window, 0, 0, m_shape);
}

// area is in the picture's coordinates and to is where its top-left lands in the window. Other
// formats are converted once to RGB32 and sent through the same path.
void X11WindowSurface::putPicture(const QImage& picture, const QRect& area, QPoint to) {
    if (m_picture == 0)
        return;
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32) {
        putPicture(picture.convertToFormat(QImage::Format_RGB32), area, to);
        return;
    }
    const QPoint shift = to - area.topLeft(); // from the picture to the window
    // For area (10, 10, 50, 50), to (0, 0) and a 40×40 picture, the shift is (−10, −10) and the
    // clipped area (10, 10, 30, 30) becomes (0, 0, 30, 30); from is then (10, 10).
    const QRect target = (area & picture.rect()).translated(shift) & QRect(QPoint(0, 0), m_size);
    if (target.isEmpty())
        return;
    const QPoint from = target.topLeft() - shift;
    const int rowBytes = target.width() * 4;
    const std::uint8_t* data = picture.constScanLine(from.y()) + from.x() * 4;
    // The picture's own rows can be sent directly only when they start at x 0 and span the whole
    // scan line, so that each row follows the last.
    if (from.x() != 0 || rowBytes != picture.bytesPerLine()) {
        // Rows of a part of the picture are not next to each other: gather them.
        m_buffer.resize(std::size_t(rowBytes) * std::size_t(target.height()));
        for (int row = 0; row < target.height(); ++row)
            std::memcpy(m_buffer.data() + std::size_t(row) * std::size_t(rowBytes),
                        picture.constScanLine(from.y() + row) + from.x() * 4,
                        std::size_t(rowBytes));
        data = m_buffer.data();
    }
    putRows(m_picture, m_pictureGc, m_depth, data, target.x(), target.y(), target.width(),
            target.height(), rowBytes);
    // The window shows its background: let it show the new one there.
    xcb_clear_area(m_connection, 0, m_window, std::int16_t(target.x()), std::int16_t(target.y()),
                   std::uint16_t(target.width()), std::uint16_t(target.height()));
}

// The requests above are only buffered by XCB until this call.
void X11WindowSurface::flush() {
    if (m_connection)
        xcb_flush(m_connection);
}
