#pragma once

#include <QDialog>

class BusyIndicator;

// "Waiting for connection...": a borderless panel on top while the update check waits for the
// server. Esc cancels the check, and the check's end closes it.
class UpdateWaitPanel : public QDialog {
    Q_OBJECT

public:
    explicit UpdateWaitPanel(QWidget* parent = nullptr);

    const BusyIndicator& indicator() const { return *m_indicator; }

private:
    BusyIndicator* m_indicator;
};
