/*
 * Draws a ring of twelve dots in which, while the timer runs, a bright dot steps round every 90 ms
 * with a fading tail. Start and stop only switch the timer and the frame; paintEvent works out
 * every colour from those two.
 */
#include "BusyAnimation.h"

#include <QPainter>
#include <QtMath>

BusyAnimation::BusyAnimation(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
    // Not opaque, so whatever lies under the widget shows between the dots.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_timer.setInterval(90);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_frame = (m_frame + 1) % Frames;
        update();
    });
}

void BusyAnimation::start() {
    m_timer.start();
}

void BusyAnimation::stop() {
    m_timer.stop();
    // While stopped every dot is painted dim, so this frame only sets where the next start
    // resumes.
    m_frame = RestingFrame;
    update();
}

void BusyAnimation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const qreal radius = qMin(width(), height()) / 2.0 - 6.0;
    const QColor lit = palette().color(QPalette::Highlight);
    const QColor dim = palette().color(QPalette::Mid);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < Frames; ++i) {
        // The dots behind the bright one fade back to the resting colour.
        const int behind = (m_frame - i + Frames) % Frames;
        // The strength falls by a quarter for each dot behind the bright one (1, 0.75, 0.5, 0.25,
        // then 0), so four dots are lit at a time.
        const qreal strength = isRunning() ? qMax(0.0, 1.0 - behind / 4.0) : 0.0;
        QColor colour = dim;
        colour.setRedF(dim.redF() + (lit.redF() - dim.redF()) * strength);
        colour.setGreenF(dim.greenF() + (lit.greenF() - dim.greenF()) * strength);
        colour.setBlueF(dim.blueF() + (lit.blueF() - dim.blueF()) * strength);
        painter.setBrush(colour);
        // Dot 0 sits at the top; since y points down, rising i goes clockwise.
        const qreal angle = 2.0 * M_PI * i / Frames - M_PI / 2.0;
        const QPointF at(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        painter.drawEllipse(at, 3.5, 3.5);
    }
}
