#pragma once

#include <QWidget>

class QCheckBox;
struct Settings;

// The Options dialog's Alarms page: the master switch, and the places of the alarm list, its
// three buttons and the seven lines that spell out the selected alarm. The list and its editor
// come with the alarms; until then the list is empty and its buttons are disabled.
class AlarmsPage : public QWidget {
    Q_OBJECT

public:
    explicit AlarmsPage(QWidget* parent = nullptr);

    void load(const Settings& settings);
    void store(Settings& settings) const;

private:
    QCheckBox* AlarmEnabledCheckBox;
};
