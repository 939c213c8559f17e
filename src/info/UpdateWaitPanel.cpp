/*
 * Builds the wait panel: a frameless, always-on-top dialog whose whole face is one raised frame
 * holding the busy indicator and the waiting text. The indicator is a child of the dialog and is
 * exposed read-only through the header's accessor.
 */
#include "info/UpdateWaitPanel.h"

#include "widgets/BusyIndicator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

UpdateWaitPanel::UpdateWaitPanel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_indicator(new BusyIndicator(this)) {
    setWindowTitle(tr("Update checker"));
    // Without a border of its own, a raised edge sets the panel off from what lies behind.
    auto* edge = new QFrame(this);
    edge->setObjectName(QStringLiteral("Bevel1"));
    edge->setFrameStyle(QFrame::Panel | QFrame::Raised);
    edge->setLineWidth(2);
    auto* text = new QLabel(tr("Waiting for connection..."), edge);
    text->setObjectName(QStringLiteral("Label1"));
    auto* inside = new QHBoxLayout(edge);
    inside->addWidget(m_indicator);
    inside->addWidget(text);
    auto* layout = new QHBoxLayout(this);
    // With no margins the raised frame reaches the window's edges and serves as its border.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edge);
    // The panel keeps the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
