/*
 * Shows one rich-text anchor whose click and whose activation keys both end in the single
 * `activated` signal, carrying the stored URL rather than the anchor's href. While focused, the
 * label paints its own focus frame.
 */
#include "info/LinkLabel.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

LinkLabel::LinkLabel(const QUrl& url, const QString& text, QWidget* parent)
    : QLabel(parent), m_url(url) {
    setTextFormat(Qt::RichText);
    // Both the address and the text are HTML-escaped, so a '&', '<' or '"' in either cannot break
    // the anchor markup.
    setText(QStringLiteral("<a href=\"%1\">%2</a>")
                .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped()));
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The desktop gets the address only through `activated`, never from the label itself.
    setOpenExternalLinks(false);
    setFocusPolicy(Qt::StrongFocus);
    // The href string passed by linkActivated is ignored; m_url is what gets emitted.
    connect(this, &QLabel::linkActivated, this, [this] { emit activated(m_url); });
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit activated(m_url);
        break;
    default:
        // Every other key, Tab included, keeps the plain label's handling.
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    // The frame is drawn after the label's contents, so it lies on top, and only while the label
    // has the focus.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
