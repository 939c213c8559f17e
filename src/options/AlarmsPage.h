#pragma once

#include "format/FormatLocale.h"

#include <QPalette>
#include <QWidget>
#include <array>

class AlarmEditing;
class AlarmList;
class QCheckBox;
class QListView;
class QPushButton;
class TabLabel;
struct Settings;

// The Options dialog's Alarms page: the master switch, the alarm list with New, Modify and Delete
// (buttons, the list's shortcut menu and a double click), and the seven lines that spell out the
// selected alarm. The list is edited in place: the dialog's Cancel puts it back.
class AlarmsPage : public QWidget {
    Q_OBJECT

public:
    AlarmsPage(AlarmList& list, AlarmEditing& editing, QWidget* parent = nullptr);

    void load(const Settings& settings);
    void store(Settings& settings) const;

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
    QCheckBox* AlarmEnabledCheckBox;
    QListView* ListBox1;
    QPushButton* Button8; // Modify
    std::array<TabLabel*, 7> m_info;
    QPalette m_listPalette; // its own, while the editor paints it white
};
