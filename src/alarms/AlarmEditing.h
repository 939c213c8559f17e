#pragma once

#include "alarms/AlarmRec.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QTime>
#include <memory>

class AlarmList;
class Clock;
class CommandLauncher;
class QWidget;
class AlarmEditor;

// New, Modify and Delete of the alarm list, wherever they are asked for: the Options dialog's
// Alarms page, the clock's "New Alarm" command and the calendar. One editor serves them all, on one
// edit buffer that lives for the whole run. Callers keep their own dialog guard.
class AlarmEditing : public QObject {
    Q_OBJECT

public:
    AlarmEditing(AlarmList& list, const Clock& clock, CommandLauncher& launcher,
                 QString programFolder, QObject* parent = nullptr);
    ~AlarmEditing() override;

    // The editor on a new alarm for now; on OK it goes at the end of the list. Returns its index,
    // or -1 when the user cancelled.
    int NewAlarm(QWidget* parent);
    // The same for a day picked in the calendar: that date, the time of now.
    int NewAlarmOn(QDate date, QWidget* parent);
    // A "Just once" alarm at `time` with the editor's other defaults, added without the editor:
    // today, or tomorrow when that minute has passed. An empty message keeps the default one.
    // Returns its index.
    int AddAlarmAt(QTime time, const QString& message);
    // The editor on the alarm at `index`; OK writes it back. Returns whether it was changed.
    bool ModifyAlarm(int index, QWidget* parent);
    // An index outside the list removes nothing.
    void DeleteAlarm(int index);

    const AlarmRec& editBuffer() const { return m_editBuffer; }

signals:
    void editorShown();
    void editorClosed();

private:
    void writeNewAlarm(double date, bool useDate);
    int addFromBuffer(QWidget* parent);
    bool runEditor(QWidget* parent);

    AlarmList& m_list;
    const Clock& m_clock;
    CommandLauncher& m_launcher;
    QString m_programFolder;
    AlarmRec m_editBuffer;
    std::unique_ptr<AlarmEditor> m_editor; // made when first needed, then reused
};
