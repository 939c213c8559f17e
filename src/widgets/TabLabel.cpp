/*
 * Draws one line of text with a fixed tab column: sizeHint measures the part before the tab,
 * widened to the tab stop, plus the rest, and paintEvent draws with that same stop so both agree.
 */
#include "widgets/TabLabel.h"

#include <QPainter>
#include <QTextOption>

TabLabel::TabLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // Ignored width lets layouts disregard the hint, so a long line is clipped instead of widening
    // the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void TabLabel::setTabStop(int pixels) {
    m_tabStop = pixels;
    update();
}

QSize TabLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    const QString line = text();
    const qsizetype tab = line.indexOf('\t');
    int width = metrics.horizontalAdvance(line);
    // E.g. stop 80, prefix 30px, rest 50px gives 130; a 100px prefix gives 150.
    if (tab >= 0)
        width = qMax(m_tabStop, metrics.horizontalAdvance(line.left(tab))) +
                metrics.horizontalAdvance(line.mid(tab + 1));
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), metrics.height() + m.top() + m.bottom());
}

QSize TabLabel::minimumSizeHint() const {
    // Zero width lets the label shrink to nothing.
    return QSize(0, sizeHint().height());
}

void TabLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(m_tabStop);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(QRectF(contentsRect()), text(), option);
}
