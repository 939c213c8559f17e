#include "app/ClockWindow.h"

#include "face/WindowRegion.h"
#include "format/DateTimeFormatter.h"
#include "platform/Clock.h"
#include "platform/WindowPlace.h"
#include "platform/WindowSurface.h"
#include "util/DateTimeValue.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>
#include <QWindow>
#include <cmath>

namespace {
// Each text the face puts on the screen, off unless asked for: with monotonic time stamps in the
// message pattern it shows from outside when a second was late (benchmarks/face-gaps.sh).
Q_LOGGING_CATEGORY(lcShown, "horvel.face.shown", QtWarningMsg)
} // namespace

ClockWindow::ClockWindow(const Clock& clock, const WindowPlace& place, WindowSurface& surface,
                         QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      m_clock(clock), m_place(place), m_surface(surface), m_locale(FormatLocale::fromSystem()) {
    setCursor(Qt::PointingHandCursor);
    setWindowTitle(QStringLiteral("Horvel"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent); // the face covers the window: nothing to erase
    m_refreshTimer.setInterval(1000);
    m_colonBlinker.setInterval(1000);
    connect(&m_refreshTimer, &QTimer::timeout, this, &ClockWindow::refresh);
    connect(&m_colonBlinker, &QTimer::timeout, this, &ClockWindow::blinkColon);
}

void ClockWindow::setFormat(const QString& format) {
    m_format = format;
}

void ClockWindow::setLook(const FaceLook& look) {
    m_face.setLook(look);
    m_face.setScale(devicePixelRatioF());
    FitToFace();
    if (m_shaped)
        redrawNow();
}

void ClockWindow::FitToFace() {
    // Before the first refresh the window takes the size the text has now, with the height of
    // "0"; afterwards the size of the text shown.
    const QSize device =
        m_shaped ? m_face.sizeFor(m_lastClockText) : m_face.initialSize(formattedNow());
    FitTo(device);
}

void ClockWindow::FitTo(QSize device) {
    const qreal scale = m_face.scale();
    if (scale == 1) {
        resize(device);
        m_face.resize(device);
        return;
    }
    // The window is sized in logical pixels, the face fills its device pixels: the smallest
    // logical size that holds the face, and the face as large as the window system makes it.
    const QSize logical(int(std::ceil(device.width() / scale)),
                        int(std::ceil(device.height() / scale)));
    resize(logical);
    m_face.resize(logical * scale);
}

bool ClockWindow::FollowScale() {
    if (devicePixelRatioF() == m_face.scale())
        return false;
    m_face.setScale(devicePixelRatioF());
    FitToFace();
    return true;
}

bool ClockWindow::event(QEvent* event) {
    const bool done = QWidget::event(event);
    // Moved to a screen with another scale: the face is drawn anew for it.
    if (event->type() == QEvent::ScreenChangeInternal && m_surfaceWindow != 0 && FollowScale())
        redrawNow();
    return done;
}

void ClockWindow::setRefreshInterval(int msecs) {
    m_refreshTimer.setInterval(msecs);
}

void ClockWindow::setBlinkColon(bool on) {
    if (on) {
        m_colonBlinker.start();
    } else {
        m_colonBlinker.stop();
        if (std::exchange(m_colonBlack, false))
            ShowArea(colonArea());
    }
}

void ClockWindow::setFastUpdate(bool on) {
    m_fastUpdate = on;
}

void ClockWindow::setLocked(bool locked) {
    m_locked = locked;
}

void ClockWindow::setHiddenMode(bool hidden) {
    m_hiddenMode = hidden;
    setVisible(!hidden && m_shaped);
}

void ClockWindow::start() {
    m_refreshTimer.start();
    // Draw as soon as the event loop runs rather than one whole interval later.
    QTimer::singleShot(0, this, &ClockWindow::refresh);
}

void ClockWindow::stopTimers() {
    m_refreshTimer.stop();
    m_colonBlinker.stop();
}

void ClockWindow::redrawNow() {
    m_forceRedraw = true;
    refresh();
}

QString ClockWindow::formattedNow() const {
    return FormatDateTime(m_format, DateTimeValues::FromQDateTime(m_clock.nowToShow()), m_locale);
}

void ClockWindow::refresh() {
    if (m_refreshing)
        return;
    m_refreshing = true;
    m_clockText = formattedNow();
    if (!m_forceRedraw && m_clockText == m_lastClockText && m_shaped) {
        m_refreshing = false;
        return;
    }
    if (m_clockText.size() != m_lastClockText.size())
        ResizeFace();
    if (m_forceRedraw)
        m_face.invalidate();
    m_forceRedraw = false;
    m_lastClockText = m_clockText;
    PresentFace();
    qCDebug(lcShown).noquote() << m_clockText;
    m_refreshing = false;
}

void ClockWindow::PresentFace() {
    if (m_surfaceWindow != winId()) {
        m_surfaceWindow = winId();
        FollowScale(); // the screen the window was made on decides the scale
        m_surfaceSize = QSize();
    }
    if (m_surfaceSize != m_face.faceSize()) {
        m_surfaceSize = m_face.faceSize();
        m_direct = m_surface.attach(m_surfaceWindow, m_surfaceSize);
        m_face.invalidate(); // what the surface held is gone
    }
    if (!m_direct) {
        ApplyRegion(FaceRegion());
        repaint(LogicalArea(m_face.DrawFace(m_clockText))); // only the glyphs that changed
        return;
    }
    // The picture before the shape: pixels a new shape uncovers show the new face at once. The
    // whole shape goes in one request, so the fast-update option has nothing to shorten here.
    const QRect faceChanged = m_face.DrawFace(m_clockText);
    const QRect shapeChanged = m_face.UpdateShape(m_clockText);
    m_shaped = true;
    if (!m_face.hasShape()) {
        hide();
        return;
    }
    PutFace(faceChanged);
    m_surface.setShape(m_face.shapeImage(), shapeChanged);
    m_surface.flush();
    ShowShapedWindow();
}

void ClockWindow::ResizeFace() {
    FitTo(m_face.sizeFor(m_clockText));
}

QRegion ClockWindow::FaceRegion() {
    if (m_face.scale() == 1)
        return m_face.BuildWindowRegion(m_clockText);
    // Qt cuts the window in logical pixels only: every one that holds a pixel of the shape.
    m_face.UpdateShape(m_clockText);
    return m_face.hasShape() ? CoveringRegion(m_face.shapeImage(), m_face.scale()) : QRegion();
}

QRect ClockWindow::LogicalArea(const QRect& device) const {
    const qreal scale = m_face.scale();
    if (scale == 1 || device.isEmpty())
        return device;
    return QRect(
        QPoint(int(std::floor(device.left() / scale)), int(std::floor(device.top() / scale))),
        QPoint(int(std::ceil((device.right() + 1) / scale)) - 1,
               int(std::ceil((device.bottom() + 1) / scale)) - 1));
}

QRect ClockWindow::DeviceArea(const QRect& logical) const {
    const qreal scale = m_face.scale();
    if (scale == 1 || logical.isEmpty())
        return logical & m_face.faceImage().rect();
    return QRect(QPoint(int(std::floor(logical.left() * scale)),
                        int(std::floor(logical.top() * scale))),
                 QPoint(int(std::ceil((logical.right() + 1) * scale)) - 1,
                        int(std::ceil((logical.bottom() + 1) * scale)) - 1)) &
           m_face.faceImage().rect();
}

void ClockWindow::ApplyRegion(const QRegion& region) {
    // The shape goes to the native window, not to the widget: a widget mask makes Qt clip every
    // flush to it and send the face as one image request per rectangle of the region (about 180
    // each second for the default face), where the window system clips a single one just as well.
    create();
    QWindow* window = windowHandle();
    if (!m_fastUpdate)
        window->setMask(QRegion());
    m_shaped = true;
    // An empty region would unset the mask and show the whole rectangle: hide instead.
    if (region.isEmpty()) {
        hide();
        return;
    }
    window->setMask(region);
    ShowShapedWindow();
}

void ClockWindow::ShowShapedWindow() {
    if (!m_hiddenMode && !isVisible())
        show();
}

void ClockWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = DeviceArea(event->rect());
    PaintPicture(painter, m_face.faceImage(), area, area.topLeft());
    const QRect colon = m_colonBlack ? colonArea() & area : QRect();
    if (!colon.isEmpty())
        PaintPicture(painter, ColonPicture(colon), QRect(QPoint(0, 0), colon.size()),
                     colon.topLeft());
}

void ClockWindow::PaintPicture(QPainter& painter, const QImage& picture, const QRect& area,
                               QPoint to) const {
    const qreal scale = m_face.scale();
    if (scale == 1) {
        painter.drawImage(to, picture, area);
        return;
    }
    // Device pixel for device pixel: the painter's scale undoes the division.
    painter.drawImage(
        QRectF(to.x() / scale, to.y() / scale, area.width() / scale, area.height() / scale),
        picture, QRectF(area));
}

QImage ClockWindow::ColonPicture(const QRect& colon) const {
    const QFont font = ClockFace::AtScale(m_face.look().font, m_face.scale());
    QImage part = m_face.faceImage().copy(colon);
    QPainter painter(&part);
    painter.translate(-colon.topLeft());
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(m_face.colonX(m_lastClockText), QFontMetrics(font).ascent()),
                     QStringLiteral(":"));
    painter.end();
    return part;
}

QRect ClockWindow::colonArea() const {
    const QFontMetrics metrics(ClockFace::AtScale(m_face.look().font, m_face.scale()));
    const QRect ink =
        metrics.boundingRect(u':').translated(m_face.colonX(m_lastClockText), metrics.ascent());
    // Room for antialiased edges and hinting the box does not count.
    return ink.adjusted(-2, -2, 2, 2) & m_face.faceImage().rect();
}

void ClockWindow::PutFace(const QRect& area) {
    if (area.isEmpty())
        return;
    m_surface.putPicture(m_face.faceImage(), area, area.topLeft());
    const QRect colon = m_colonBlack ? colonArea() & area : QRect();
    if (colon.isEmpty())
        return;
    const QImage part = ColonPicture(colon);
    m_surface.putPicture(part, part.rect(), colon.topLeft());
}

void ClockWindow::ShowArea(const QRect& area) {
    if (!m_direct) {
        repaint(LogicalArea(area));
        return;
    }
    PutFace(area);
    m_surface.flush();
}

void ClockWindow::blinkColon() {
    if (!m_lastClockText.contains(u':'))
        return;
    m_colonBlack = !m_colonBlack;
    ShowArea(m_direct ? colonArea() : m_face.faceImage().rect());
}

void ClockWindow::placeAt(QPoint position) {
    m_dragFrom.reset(); // the program's place wins over a drag it interrupts
    m_requestedPosition = position;
    m_position = position;
    move(position);
}

QPoint ClockWindow::currentPosition() const {
    if (m_requestedPosition || !isVisible())
        return m_position; // an unmapped window's position is not its own
    return m_place.position(winId()).value_or(m_position);
}

void ClockWindow::moveEvent(QMoveEvent* event) {
    // Moves of the program's own (placeAt, a drag without a window manager) come as they are;
    // the window system's reports come as spontaneous events.
    if (!event->spontaneous()) {
        if (!m_requestedPosition)
            m_position = pos();
        return;
    }
    if (!isVisible())
        return;
    // After a window manager has put the window into its frame, Qt may take the frame-relative
    // origin for the window's position; the window system itself knows better.
    TakeReportedPosition(m_place.position(winId()).value_or(pos()));
}

void ClockWindow::TakeReportedPosition(QPoint position) {
    if (m_requestedPosition) {
        // Until the window system shows our own move, what it reports is where the window was.
        if (position != *m_requestedPosition)
            return;
        m_requestedPosition.reset();
    }
    if (position != pos())
        QWidget::move(position); // brings Qt back in line with where the window is
    m_position = position;
}

void ClockWindow::BringToTop() {
    raise();
}

void ClockWindow::showEvent(QShowEvent*) {
    BringToTop();
}

void ClockWindow::mousePressEvent(QMouseEvent* event) {
    emit pressed();
    // A window manager's move loop, started by the first press, takes the release, and Qt then
    // never sees a double click: two presses close in time and place make one here.
    const QPoint at = event->globalPosition().toPoint();
    if (event->button() == Qt::LeftButton && m_lastPress.isValid() &&
        m_lastPress.elapsed() <= QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
        (at - m_lastPressAt).manhattanLength() <=
            QGuiApplication::styleHints()->startDragDistance()) {
        m_lastPress.invalidate();
        m_doubleClickSent = true;
        emit doubleClicked();
        return;
    }
    m_lastPress.start();
    m_lastPressAt = at;
    // The user takes over: whatever the window system reports from now on is the truth. The press
    // itself tells where the window really is; Qt's own idea can still be the frame's origin right
    // after the window manager has framed the window, and the move loop starts from it.
    m_requestedPosition.reset();
    TakeReportedPosition((event->globalPosition() - event->position()).toPoint());
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool canDrag = event->buttons() == Qt::LeftButton &&
                         !(mods & (Qt::ShiftModifier | Qt::AltModifier)) &&
                         (!m_locked || (mods & Qt::ControlModifier));
    if (canDrag)
        m_dragFrom = m_position;
    if (canDrag && !(windowHandle() && windowHandle()->startSystemMove())) {
        // No window manager move loop: follow the pointer ourselves.
        m_manualDrag = true;
        m_dragOffset = event->globalPosition().toPoint() - pos();
    }
    BringToTop();
}

void ClockWindow::mouseMoveEvent(QMouseEvent* event) {
    if (m_manualDrag)
        move(event->globalPosition().toPoint() - m_dragOffset);
}

void ClockWindow::mouseReleaseEvent(QMouseEvent*) {
    const bool manual = std::exchange(m_manualDrag, false);
    const std::optional<QPoint> from = std::exchange(m_dragFrom, std::nullopt);
    if (!from)
        return;
    // A window manager's move loop ends with this release, and may report the window's new
    // place only after it: the window system is asked where the drag left the window.
    if (!manual && isVisible())
        TakeReportedPosition(m_place.position(winId()).value_or(pos()));
    if (m_position != *from)
        emit dragged(m_position);
}

void ClockWindow::mouseDoubleClickEvent(QMouseEvent*) {
    // Without a move loop Qt reports the double click too, after the press that made it one.
    if (!std::exchange(m_doubleClickSent, false))
        emit doubleClicked();
}

void ClockWindow::contextMenuEvent(QContextMenuEvent* event) {
    emit menuRequested(event->globalPos());
}

void ClockWindow::enterEvent(QEnterEvent*) {
    emit pointerEntered();
}

void ClockWindow::leaveEvent(QEvent*) {
    emit pointerLeft();
}

void ClockWindow::closeEvent(QCloseEvent* event) {
    emit closeRequested();
    event->accept();
}
