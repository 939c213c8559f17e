/*
 * Paints the timer list's state and toolbar icons at run time, each into a 16 by 16 transparent
 * pixmap. drawn sets up the pixmap and an antialiased painter. The small helpers draw shared
 * parts, such as a round dial with its centre at (8, 9), hands from that centre, a play triangle
 * and pause bars. state and tool pick a drawing by number or enum.
 */
#include "timers/TimerIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The side of every icon in pixels. The shapes below are laid out in this 16 by 16 grid.
constexpr int Size = 16;

// The transparent fill lets unpainted pixels show what is behind the icon. The painter is ended
// before the pixmap goes into the icon, so all painting is done by then.
template <typename Draw> QIcon drawn(Draw draw) {
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return QIcon(pixmap);
}

// A 13 pixel circle from (1.5, 2.5) to (14.5, 15.5). Its centre is (8, 9), which leaves the top
// two rows free for the stopwatch's crown.
void dial(QPainter& p, const QColor& face) {
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(face);
    p.drawEllipse(QRectF(1.5, 2.5, 13, 13));
}

// Each hand starts at the dial's centre (8, 9), so two calls draw two hands of one clock.
void hands(QPainter& p, QPointF tip) {
    p.setPen(QPen(QColor(30, 30, 30), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 9), tip);
}

// A filled triangle pointing right, from x 4 to 13 and y 3 to 13.
void triangle(QPainter& p, const QColor& color) {
    QPainterPath path;
    path.moveTo(4, 3);
    path.lineTo(13, 8);
    path.lineTo(4, 13);
    path.closeSubpath();
    p.fillPath(path, color);
}

// Two bars, each 3 wide and 10 tall, with a 2 pixel gap between them.
void pauseBars(QPainter& p, const QColor& color) {
    p.fillRect(QRectF(4, 3, 3, 10), color);
    p.fillRect(QRectF(9, 3, 3, 10), color);
}

} // namespace

namespace TimerIcons {

// Any number other than the three named states gives the finished icon.
QIcon state(int state) {
    switch (state) {
    case RunningCountdown: // an hourglass
        return drawn([](QPainter& p) {
            QPainterPath path;
            // Two triangles meeting at (8, 8) form the hourglass's waist. The path crosses there,
            // so both halves are filled.
            path.moveTo(3, 1.5);
            path.lineTo(13, 1.5);
            path.lineTo(8, 8);
            path.lineTo(13, 14.5);
            path.lineTo(3, 14.5);
            path.lineTo(8, 8);
            path.closeSubpath();
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.setBrush(QColor(250, 215, 110));
            p.drawPath(path);
        });
    case RunningStopwatch:
        return drawn([](QPainter& p) {
            // The crown spans rows 0 to 2, just above the dial's top at 2.5.
            p.fillRect(QRectF(6.5, 0, 3, 2), QColor(40, 40, 40));
            dial(p, QColor(170, 225, 170));
            hands(p, QPointF(11, 5.5));
        });
    case Paused:
        return drawn([](QPainter& p) { pauseBars(p, QColor(110, 110, 130)); });
    default: // finished
        return drawn([](QPainter& p) {
            dial(p, QColor(240, 120, 110));
            // Hands pointing straight up and to the right.
            hands(p, QPointF(8, 4.5));
            hands(p, QPointF(11, 9));
        });
    }
}

// A value outside the listed tools draws nothing and falls through to a null icon.
QIcon tool(Tool tool) {
    switch (tool) {
    case New:
        return drawn([](QPainter& p) {
            dial(p, Qt::white);
            p.setPen(QPen(QColor(20, 120, 20), 2));
            // A plus sign centred on the dial's centre (8, 9).
            p.drawLine(QPointF(8, 6), QPointF(8, 12));
            p.drawLine(QPointF(5, 9), QPointF(11, 9));
        });
    case Edit:
        return drawn([](QPainter& p) {
            p.setPen(QPen(QColor(70, 70, 160), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(3, 13), QPointF(12, 4));
            p.setPen(QPen(QColor(40, 40, 40), 1));
            p.drawLine(QPointF(2, 15), QPointF(14, 15));
        });
    case Delete:
        return drawn([](QPainter& p) {
            p.setPen(QPen(QColor(190, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
        });
    case StartPause:
        return drawn([](QPainter& p) {
            triangle(p, QColor(30, 140, 30));
            // The pause bars sit at x 11 to 13 and 14 to 16, in rows 9 to 15, below and to the
            // right of the triangle's tip at (13, 8).
            p.fillRect(QRectF(11, 9, 2, 6), QColor(90, 90, 110));
            p.fillRect(QRectF(14, 9, 2, 6), QColor(90, 90, 110));
        });
    case Reset:
        return drawn([](QPainter& p) {
            p.setPen(QPen(QColor(30, 90, 170), 1.8));
            // Angles are in sixteenths of a degree. The arc starts at the top (90°) and runs 270°
            // counter-clockwise to the right side, leaving the upper-right quarter open. The head
            // drawn next sits at the arc's top end and points right.
            p.drawArc(QRectF(3, 3, 10, 10), 90 * 16, 270 * 16);
            QPainterPath head;
            head.moveTo(8, 0.5);
            head.lineTo(11.5, 3);
            head.lineTo(8, 5.5);
            head.closeSubpath();
            p.fillPath(head, QColor(30, 90, 170));
        });
    case HideList:
        return drawn([](QPainter& p) {
            p.setPen(QPen(QColor(60, 60, 60), 1));
            p.setBrush(QColor(235, 235, 235));
            // A light square with a dark bar near its bottom edge.
            p.drawRect(QRectF(2.5, 2.5, 11, 11));
            p.fillRect(QRectF(5, 10, 6, 2), QColor(40, 40, 40));
        });
    }
    return {};
}

} // namespace TimerIcons
