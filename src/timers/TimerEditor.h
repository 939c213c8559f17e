#pragma once

#include <QDialog>

class QButtonGroup;
class QLineEdit;
class QPushButton;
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
    QButtonGroup* edMode;
    QRadioButton* countdownButton;
    QRadioButton* stopwatchButton;
    QLineEdit* edCaption;
    QTimeEdit* edTime;
    QPushButton* okButton;
    QPushButton* cancelButton;
};
