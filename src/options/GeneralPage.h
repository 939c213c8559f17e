#pragma once

#include "options/OptionsPage.h"

#include <QWidget>

class OptionsHost;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

// The Options dialog's General page: refresh interval and priority, the tray and the clock's
// behaviour, the desktop anchor.
class GeneralPage : public QWidget, public OptionsPage {
    Q_OBJECT

public:
    // Some boxes are loaded from the clock only here, and kept as the user leaves them.
    explicit GeneralPage(OptionsHost& host, QWidget* parent = nullptr);

    QString caption() const override { return tr("general"); }
    QString hint() const override { return tr("General settings"); }
    QIcon icon() const override { return QIcon(QStringLiteral(":/icons/options/general.png")); }
    QString title() const override { return tr("General"); }
    QWidget* widget() override { return this; }
    // The lock, the hidden state and the priority come from the running clock, which the record
    // lags behind.
    void load(const Settings& settings) override;
    void store(Settings& settings) override;
    // The "Hidden" box, which the record does not hold.
    bool hiddenChecked() const;

signals:
    // The refresh track bar moved: the sample follows at once, the clock only on Apply.
    void refreshIntervalChanged(int msecs);

private:
    QCheckBox* addCheck(const QString& caption, const char* name);

    OptionsHost& m_host;
    QSlider* m_refreshSlider;
    QLabel* m_refreshText;
    QComboBox* m_priorityBox;
    QCheckBox* m_trayIconBox;
    QCheckBox* m_trayOneClickBox;
    QCheckBox* m_flashAlarmBox;
    QCheckBox* m_lockedBox;
    QCheckBox* m_hiddenBox;
    QCheckBox* m_askMessageBox;
    QCheckBox* m_fastUpdateBox;
    QCheckBox* m_runAtLogonBox;
    QCheckBox* m_hintBox;
    QCheckBox* m_quickHintBox;
    QButtonGroup* m_anchorButtons;
    QWidget* m_misc;
};
