#pragma once

#include "alarms/AlarmRec.h"
#include "format/FormatLocale.h"
#include "options/OptionsPage.h"

#include <QPalette>
#include <QWidget>
#include <array>
#include <vector>

class AlarmEditing;
class AlarmList;
class QCheckBox;
class QListView;
class QPushButton;
class QSpinBox;
class TabLabel;

// The Options dialog's Alarms page: the master switch, the alarm list with New, Modify and Delete
// (buttons, the list's shortcut menu and a double click), and the seven lines that spell out the
// selected alarm, and how long a message's Snooze puts an alarm off. The list is edited in place:
// the dialog's Cancel puts it back as it was shown.
class AlarmsPage : public QWidget, public OptionsPage {
    Q_OBJECT

public:
    AlarmsPage(AlarmList& list, AlarmEditing& editing, QWidget* parent = nullptr);

    QString caption() const override { return tr("alarms"); }
    QString hint() const override { return tr("Alarms and remainders"); }
    QIcon icon() const override { return QIcon(QStringLiteral(":/icons/options/alarms.png")); }
    QString title() const override { return tr("Alarms"); }
    QWidget* widget() override { return this; }
    // The switch, the snooze length, the selected alarm's lines, and the list as Cancel puts it
    // back.
    void load(const Settings& settings) override;
    void store(Settings& settings) override;
    void cancel() override;

    void NewAlarm();
    void ModifyAlarm();
    void DeleteAlarm();
    // The lines of the selected alarm, or the bare captions.
    void ShowAlarmInfo();

private:
    int selectedIndex() const;
    void selectRow(int row);
    void updateButtons();
    void paintListWhite(bool white);

    AlarmList& m_list;
    AlarmEditing& m_editing;
    FormatLocale m_locale;
    QCheckBox* m_enabledBox;
    QSpinBox* m_snoozeBox;
    QListView* m_listView;
    QPushButton* m_modifyButton; // Modify
    std::array<TabLabel*, 7> m_info;
    std::vector<AlarmRec> m_shownRecords; // the list as the dialog was shown
    QPalette m_listPalette;               // its own, while the editor paints it white
};
