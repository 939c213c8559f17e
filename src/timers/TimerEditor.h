#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;
class QTimeEdit;

// The timer editor ("Timer"): its mode, message and start time.
class TimerEditor : public QDialog {
    Q_OBJECT
public:
    explicit TimerEditor(QWidget* parent = nullptr);

    // `value` in days; shown as a time of day.
    void setTimer(const QString& caption, double value, int mode);
    QString caption() const;
    double value() const;
    int mode() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QRadioButton* m_countdownButton;
    QRadioButton* m_stopwatchButton;
    QLineEdit* m_caption;
    QTimeEdit* m_startTime;
};
