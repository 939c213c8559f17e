#pragma once

#include "face/ClockFace.h"
#include "format/FormatLocale.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <optional>

class Clock;
class WindowPlace;
class WindowSurface;

// The clock window: a frameless, always-on-top window cut to the shape of the formatted time. It
// shows the text in the look it is given, refreshing on its own timer, and reports what the user
// does with it: presses, drags, double clicks, the menu button, the pointer coming and going. It
// keeps no settings; the session tells it what to show and where.
class ClockWindow : public QWidget {
    Q_OBJECT

public:
    ClockWindow(const Clock& clock, const WindowPlace& place, WindowSurface& surface,
                QWidget* parent = nullptr);

    // What the face shows: the format of its text and its look. A new look is drawn at once;
    // face().look() then tells which pictures could be used.
    void setFormat(const QString& format);
    void setLook(const FaceLook& look);
    void setRefreshInterval(int msecs);
    void setBlinkColon(bool on);
    // Off: each new region replaces an empty one first, which some window systems show sooner.
    void setFastUpdate(bool on);
    // A locked clock moves only on a drag with Ctrl held.
    void setLocked(bool locked);
    // While hidden, a refresh does not show the window.
    void setHiddenMode(bool hidden);

    // Starts the refresh timer; the first refresh comes as soon as the event loop runs.
    void start();
    // Stops the refresh and the colon blinker, as at Exit.
    void stopTimers();
    // Redraws the whole face now, changed text or not (a set system clock, a new font).
    void redrawNow();

    // Puts the window at `position`. The window system may take a while to carry the move out;
    // until it has, what it reports of the old place does not undo the move.
    void placeAt(QPoint position);
    // Where the window is: asked of the window system, unless a move of the program's own is
    // still on its way.
    QPoint currentPosition() const;
    // Where the clock shows on the screen, for windows that open beside it.
    QRect screenRect() const { return QRect(m_position, size()); }
    void BringToTop();

    QString clockText() const { return m_clockText; }
    const ClockFace& face() const { return m_face; }
    int refreshInterval() const { return m_refreshTimer.interval(); }
    bool isRefreshing() const { return m_refreshTimer.isActive(); }
    bool isBlinking() const { return m_colonBlinker.isActive(); }

signals:
    // The user dragged the clock to `position`. Moves of the program's own and of the window
    // manager (which may move windows when the monitors change) never come here.
    void dragged(QPoint position);
    // Any mouse button went down on the clock.
    void pressed();
    void doubleClicked();
    void menuRequested(QPoint globalPosition);
    void pointerEntered();
    void pointerLeft();
    // The window manager asked to close the clock: the user's Exit.
    void closeRequested();

public slots:
    // The refresh: formats the time and, when the text changed, reshapes and redraws the face.
    void refresh();
    // Blinks the first colon.
    void blinkColon();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString formattedNow() const;
    void ResizeFace();
    // Sizes the window and the face for the text shown, or the text of now before the first
    // refresh.
    void FitToFace();
    // Sizes the window to hold a face of `device` pixels, and the face to the whole window.
    void FitTo(QSize device);
    // Draws the face at the scale of the window's screen; true when that scale is new.
    bool FollowScale();
    // The window region Qt can cut, in logical pixels.
    QRegion FaceRegion();
    // The logical pixels that hold any of the face's pixels in `device`, and the other way round.
    QRect LogicalArea(const QRect& device) const;
    QRect DeviceArea(const QRect& logical) const;
    // Shows the face for m_clockText: through the surface where it can take the window, else
    // through Qt's mask and repaint.
    void PresentFace();
    void ApplyRegion(const QRegion& region);
    void ShowShapedWindow();
    // Puts `area` of the face, with the black colon when it blinks, through the surface.
    void PutFace(const QRect& area);
    // Shows `area` of the window again as the face and the colon have it now.
    void ShowArea(const QRect& area);
    // Where the blinking colon can paint, in the face's pixels.
    QRect colonArea() const;
    // `colon` of the face with the black colon over it.
    QImage ColonPicture(const QRect& colon) const;
    // Paints `area` of `picture`, in the face's pixels, with its corner at `to`.
    void PaintPicture(QPainter& painter, const QImage& picture, const QRect& area, QPoint to) const;
    void TakeReportedPosition(QPoint position);

    const Clock& m_clock;
    const WindowPlace& m_place;
    WindowSurface& m_surface;
    bool m_direct = false;        // the surface shows the face
    quintptr m_surfaceWindow = 0; // the native window and the face size the surface was given
    QSize m_surfaceSize;
    FormatLocale m_locale;
    QString m_format;
    ClockFace m_face;
    QTimer m_refreshTimer; // refresh the face
    QTimer m_colonBlinker; // blink the colon
    QString m_clockText;
    QString m_lastClockText;
    bool m_forceRedraw = false;
    bool m_refreshing = false;
    bool m_fastUpdate = true;
    bool m_locked = false;
    bool m_hiddenMode = false;
    bool m_colonBlack = false;
    bool m_shaped = false;                     // the first refresh has given the window its region
    QPoint m_position;                         // where the window is, as far as the program knows
    std::optional<QPoint> m_requestedPosition; // a move of our own the system has not shown yet
    QPoint m_dragOffset;                       // for a drag without the window manager's move loop
    bool m_manualDrag = false;
    std::optional<QPoint> m_dragFrom; // where the drag under way started
    QElapsedTimer m_lastPress;        // the left press before, for a double click
    QPoint m_lastPressAt;
    bool m_doubleClickSent = false;
};
