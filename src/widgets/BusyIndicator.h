#pragma once

#include <QTimer>
#include <QWidget>

// A ring of dots with a bright one going round, while something is under way. It turns only
// while it is shown.
class BusyIndicator : public QWidget {
    Q_OBJECT

public:
    static constexpr int Dots = 12;

    explicit BusyIndicator(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {32, 32}; }
    // The bright dot, 0 to Dots - 1.
    int step() const { return m_step; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer m_turn;
    int m_step = 0;
};
