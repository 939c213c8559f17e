#pragma once

#include "alarms/AlarmRec.h"

#include <QDialog>

class CommandLauncher;
class FileNameEdit;
class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QTimeEdit;
class QToolButton;

// The alarm editor. It edits the record it was given: each showing fills the controls from it,
// OK writes them back, Cancel leaves it as it was. The trigger stamp and the reserved bytes are
// never touched.
class AlarmEditor : public QDialog {
    Q_OBJECT

public:
    AlarmEditor(AlarmRec& record, CommandLauncher& launcher, QString programFolder,
                QWidget* parent = nullptr);

    // OK: the controls into the record, then the dialog closes.
    void acceptEdits();
    // The file chooser for the command, starting where the command's file lies.
    void BrowseCommand();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadRecord();
    // The reactions to a click. A change made by the program runs the same reaction, and only
    // when it changes the control: that is what ends the chain between the two.
    void recurrenceClicked();
    void useTimeClicked();
    void useDateClicked();
    void setRecurrence(int item);
    void setTimeChecked(bool on);
    void setDateChecked(bool on);

    AlarmRec& m_record;
    CommandLauncher& m_launcher;
    QString m_programFolder;

    QButtonGroup* m_recurrence;
    QCheckBox* m_useTime;
    QTimeEdit* m_time;
    QCheckBox* m_useDate;
    QDateEdit* m_date;
    QLineEdit* m_message;
    FileNameEdit* m_command;
    QToolButton* m_testCommand;
    QCheckBox* m_executeIfOverdue;
    QCheckBox* m_autoClosingMessage;
    QCheckBox* m_deleteAfter;
};
