#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
struct Settings;

// The Options dialog's General page: refresh interval and priority, the tray and the clock's
// behaviour, the desktop anchor.
class GeneralPage : public QWidget {
    Q_OBJECT

public:
    explicit GeneralPage(QWidget* parent = nullptr);

    // What is loaded when the dialog is made, and kept as the user leaves it afterwards.
    void loadOnce(const Settings& settings);
    // `locked`, `hidden` and `priority` are the running clock's, which the record lags behind.
    void load(const Settings& settings, bool locked, bool hidden, int priority);
    void store(Settings& settings) const;
    bool hiddenChecked() const;

    // "0.5 sec" for position 0: the text under a track bar of tenths or thousandths.
    static QString SecondsText(double seconds);

signals:
    // The refresh track bar moved: the sample follows at once, the clock only on Apply.
    void refreshIntervalChanged(int msecs);

private:
    QCheckBox* addCheck(const QString& caption, const char* name);

    QSlider* tbTime;
    QLabel* Label5;
    QComboBox* tPriorityCombo;
    QCheckBox* CheckShowTrayIcon;
    QCheckBox* cbTrayOneClick;
    QCheckBox* cbFlashAlarm;
    QCheckBox* cbLocked;
    QCheckBox* cbHidden;
    QCheckBox* cbAskMessage;
    QCheckBox* CheckBox4;
    QCheckBox* StartWithWindowsCheckBox;
    QCheckBox* cbShowHints;
    QCheckBox* cbShowHotQuick;
    QButtonGroup* AnchorsGroup;
    QWidget* m_misc;
};
