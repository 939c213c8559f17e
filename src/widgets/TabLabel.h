#pragma once

#include <QLabel>

// A one-line label whose tab moves the rest of the line to a fixed column, so that the values of
// several lines stand one under the other. text() stays the line as it was given. A line wider
// than the label is cut, never widens the window.
class TabLabel : public QLabel {
    Q_OBJECT

public:
    explicit TabLabel(QWidget* parent = nullptr);

    void setTabStop(int pixels);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_tabStop = 80;
};
