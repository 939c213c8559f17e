#pragma once

#include <QTimer>
#include <QWidget>

// A small "working on it" picture: a ring of dots with one bright dot going round. It costs
// nothing while stopped, when it shows its resting frame.
class BusyAnimation : public QWidget {
    Q_OBJECT

public:
    explicit BusyAnimation(QWidget* parent = nullptr);

    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }
    QSize sizeHint() const override { return {48, 45}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int Frames = 12;
    static constexpr int RestingFrame = 8;

    QTimer m_timer;
    int m_frame = RestingFrame;
};
