/*
 * Creates, changes and removes entries of an alarm list through one edit buffer that every request
 * shares. New alarms get their defaults in writeNewAlarm. They then either go through the editor
 * and are appended on OK (addFromBuffer, then runEditor), or, in AddAlarmAt, get their time set
 * and are appended at once. ModifyAlarm copies an entry into the buffer, runs the editor and
 * writes the buffer back only when it was accepted. The editor is built on a reference to the
 * buffer, so it loads from it and writes to it directly, and editorShown and editorClosed bracket
 * each modal showing.
 */
#include "alarms/AlarmEditing.h"

#include "alarms/AlarmEditor.h"
#include "alarms/AlarmList.h"
#include "platform/Clock.h"
#include "util/DateTimeValue.h"

AlarmEditing::AlarmEditing(AlarmList& list, const Clock& clock, CommandLauncher& launcher,
                           QString programFolder, QObject* parent)
    : QObject(parent), m_list(list), m_clock(clock), m_launcher(launcher),
      m_programFolder(std::move(programFolder)) {}

AlarmEditing::~AlarmEditing() = default;

int AlarmEditing::NewAlarm(QWidget* parent) {
    // The date gets all of now but useDate is false, so it only matters if the user ticks the date
    // box; the time is also set to now in writeNewAlarm.
    writeNewAlarm(DateTimeValues::FromQDateTime(m_clock.now()), false);
    return addFromBuffer(parent);
}

int AlarmEditing::NewAlarmOn(QDate date, QWidget* parent) {
    // Encoded from year, month and day only, with the date box ticked; the time of day still comes
    // from now in writeNewAlarm.
    writeNewAlarm(DateTimeValues::Encode(date.year(), date.month(), date.day()), true);
    return addFromBuffer(parent);
}

int AlarmEditing::AddAlarmAt(QTime time, const QString& message) {
    const QDateTime now = m_clock.now();
    // Now is cut to its minute first. At 14:30:45, a time of 14:30 stays today and 14:29 goes to
    // tomorrow, so an alarm for the current minute is never pushed a day ahead.
    const QDate day =
        time < QTime(now.time().hour(), now.time().minute()) ? now.date().addDays(1) : now.date();
    writeNewAlarm(DateTimeValues::Encode(day.year(), day.month(), day.day()), true);
    m_editBuffer.setAlarmTime(
        DateTimeValues::Encode(day.year(), day.month(), day.day(), time.hour(), time.minute()));
    if (!message.isEmpty())
        m_editBuffer.setMessage(message);
    // Appended straight from the buffer: no editor runs, so neither editorShown nor editorClosed
    // is emitted.
    m_list.append(m_editBuffer);
    return m_list.count() - 1;
}

bool AlarmEditing::ModifyAlarm(int index, QWidget* parent) {
    if (index < 0 || index >= m_list.count())
        return false;
    // The buffer takes the entry; the editor reloads the buffer when shown, and the list entry
    // changes only after OK.
    m_editBuffer = m_list.at(index);
    if (!runEditor(parent))
        return false;
    m_list.replace(index, m_editBuffer);
    return true;
}

void AlarmEditing::DeleteAlarm(int index) {
    m_list.removeAt(index);
}

// The reserved bytes stay as the last edit left them; the stamp starts empty, or a new alarm
// could take the stamp of the one modified before it and keep quiet in its first minute.
void AlarmEditing::writeNewAlarm(double date, bool useDate) {
    AlarmRec& r = m_editBuffer;
    r.setLastTrigger({});
    r.setMessage(tr("<Alarm Message!>"));
    r.setCommand(QStringLiteral("CAR.WAV"));
    r.setAlarmDate(date);
    r.setAlarmTime(DateTimeValues::FromQDateTime(m_clock.now()));
    r.setUseTime(true);
    r.setUseDate(useDate);
    r.setRecurrence(AlarmRec::JustOnce);
    r.setExecuteIfOverdue(true);
    r.setAutoClosingMessage(false);
    r.setDeleteAfterExecution(true);
}

int AlarmEditing::addFromBuffer(QWidget* parent) {
    if (!runEditor(parent))
        return -1;
    m_list.append(m_editBuffer);
    return m_list.count() - 1;
}

bool AlarmEditing::runEditor(QWidget* parent) {
    if (!m_editor)
        m_editor = std::make_unique<AlarmEditor>(m_editBuffer, m_launcher, m_programFolder);
    // Over the window that asked, for this showing only: the editor outlives every one of them.
    m_editor->setParent(parent, m_editor->windowFlags());
    emit editorShown();
    const bool accepted = m_editor->exec() == QDialog::Accepted;
    // Detached after exec so that closing the asking window cannot delete the editor that the
    // unique_ptr owns. The two-argument setParent keeps the dialog's window flags, which the
    // one-argument form would reset.
    m_editor->setParent(nullptr, m_editor->windowFlags());
    emit editorClosed();
    return accepted;
}
