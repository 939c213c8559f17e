#include "info/UpdateWaitPanel.h"

#include "widgets/BusyIndicator.h"

#include <QHBoxLayout>
#include <QLabel>

UpdateWaitPanel::UpdateWaitPanel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_indicator(new BusyIndicator(this)) {
    setWindowTitle(tr("Update checker"));
    auto* text = new QLabel(tr("Checking for a new version..."), this);
    text->setObjectName(QStringLiteral("Label1"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_indicator);
    layout->addWidget(text);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
