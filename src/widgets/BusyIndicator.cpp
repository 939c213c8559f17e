/*
 * Draws a ring of Dots dots whose brightness follows a step counter. An 80 ms timer advances the
 * step and repaints. The show and hide events start and stop that timer, so the step moves only
 * while the widget is shown.
 */
#include "widgets/BusyIndicator.h"

#include <QPainter>
#include <QtMath>

BusyIndicator::BusyIndicator(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Busy"));
    m_turn.setInterval(80);
    connect(&m_turn, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % Dots;
        update();
    });
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal side = qMin(width(), height());
    // The dot radius is an eighth of the smaller side, and the ring is inset by one dot radius, so
    // radius + dot equals half the side and the outer dots touch the edge.
    const qreal dot = side / 8;
    const qreal radius = side / 2 - dot;
    painter.translate(width() / 2.0, height() / 2.0);
    QColor color = palette().color(QPalette::WindowText);
    for (int i = 0; i < Dots; ++i) {
        // The bright dot leads; the ones behind it fade.
        const int behind = (m_step - i + Dots) % Dots;
        // Alpha falls from 1.0 on the leading dot to 0.2 on the dot furthest behind it: behind =
        // 11 gives 1 - 0.8 * 11 / 11 = 0.2.
        color.setAlphaF(1.0 - 0.8 * behind / (Dots - 1));
        painter.setBrush(color);
        // Angle 0 is at the top and the angle grows clockwise, because the y offset is negated to
        // suit screen coordinates.
        const qreal angle = 2 * M_PI * i / Dots;
        painter.drawEllipse(QPointF(radius * qSin(angle), -radius * qCos(angle)), dot, dot);
    }
}

void BusyIndicator::showEvent(QShowEvent*) {
    m_turn.start();
}

void BusyIndicator::hideEvent(QHideEvent*) {
    m_turn.stop();
}
