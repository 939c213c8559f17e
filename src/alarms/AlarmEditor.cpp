/*
 * A modal dialog that edits one AlarmRec held by reference. Every time it is shown it loads the
 * record into its widgets, and OK writes every widget back before accepting, while Cancel leaves
 * the record as it was. The recurrence radios and the two check boxes are linked: Every day clears
 * and disables the date box, and clearing the date box selects Every day. The set* helpers change
 * a control only when its state differs, then run the same handler a click would. The command
 * field has a file chooser, opened in the command's folder, and a Test button that runs the typed
 * command through the launcher.
 */
#include "alarms/AlarmEditor.h"

#include "alarms/AlarmInfo.h"
#include "alarms/FileNameEdit.h"
#include "alarms/Utf8LengthValidator.h"
#include "media/CommandLauncher.h"
#include "util/DateTimeValue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QCheckBox* CheckBox(const QString& caption, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLabel* BuddyLabel(const QString& caption, const char* name, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

// The folder the file chooser opens in: the command's own, or the program folder for a bare name
// or no command at all.
QString BrowseFolder(QString command, const QString& programFolder) {
    // Quotes are dropped so that a quoted path still yields its folder.
    command.remove('"');
    if (command.isEmpty())
        return programFolder;
    const QString folder = QFileInfo(command).path();
    // A bare name such as CAR.WAV gives the path ".", which is replaced by the program folder.
    return folder == QLatin1String(".") ? programFolder : folder;
}

} // namespace

AlarmEditor::AlarmEditor(AlarmRec& record, CommandLauncher& launcher, QString programFolder,
                         QWidget* parent)
    : QDialog(parent), m_record(record), m_launcher(launcher),
      m_programFolder(std::move(programFolder)) {
    setWindowTitle(tr("Alarm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* group = new QGroupBox(tr(" Run this Alarm: "), this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    m_recurrence = new QButtonGroup(this);
    m_recurrence->setObjectName(QStringLiteral("RadioGroup1"));
    auto* radios = new QGridLayout(group);
    // The radio ids are the recurrence values, so checkedId maps straight back to one. Item 3, for
    // example, lands in row 1, column 1.
    for (int item = AlarmRec::EveryDay; item <= AlarmRec::JustOnce; ++item) {
        auto* radio = new QRadioButton(RecurrenceText(item), group);
        m_recurrence->addButton(radio, item);
        radios->addWidget(radio, item % 2, item / 2); // two columns, filled downwards
    }

    m_useTime = CheckBox(tr("Alarm &Time"), "isTime", this);
    m_useTime->setChecked(true);
    m_time = new QTimeEdit(this);
    m_time->setObjectName(QStringLiteral("DateTimePicker1"));
    m_time->setAccessibleName(tr("Alarm time"));
    // Only the hour and the minute of an alarm count.
    m_time->setDisplayFormat(QLocale::system().timeFormat(QLocale::ShortFormat));
    m_useDate = CheckBox(tr("Alarm &Date"), "isDate", this);
    m_date = new QDateEdit(this);
    m_date->setObjectName(QStringLiteral("DateTimePicker2"));
    m_date->setAccessibleName(tr("Alarm date"));
    m_date->setDisplayFormat(QLocale::system().dateFormat(QLocale::LongFormat));
    m_date->setCalendarPopup(true);
    // Starts disabled to match the unticked date box: setDateChecked runs useDateClicked only on a
    // change, so the initial enabled state must already agree with the box.
    m_date->setEnabled(false);

    m_message = new QLineEdit(this);
    m_message->setObjectName(QStringLiteral("Edit1"));
    // The length limit counts the UTF-8 bytes of the text against the record's message field size,
    // not its characters.
    m_message->setValidator(new Utf8LengthValidator(AlarmRec::MessageBytes, m_message));
    QLabel* messageLabel = BuddyLabel(
        tr("Alarm Message (leave empty to disable MessageBox popup):"), "Label3", m_message, this);

    m_command = new FileNameEdit(this);
    m_command->setObjectName(QStringLiteral("Edit2"));
    m_command->setValidator(new Utf8LengthValidator(AlarmRec::CommandBytes, m_command));
    QLabel* commandLabel = BuddyLabel(
        tr("Execute command (type here multimedia filename to play with Alarm, i.e. *.WAV):"),
        "Label1", m_command, this);
    commandLabel->setWordWrap(true);
    m_testCommand = new QToolButton(this);
    m_testCommand->setObjectName(QStringLiteral("SpeedButton2"));
    m_testCommand->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    m_testCommand->setToolTip(tr("Test"));
    m_testCommand->setAccessibleName(tr("Test"));
    m_testCommand->setAutoRaise(true);
    m_testCommand->setFocusPolicy(Qt::StrongFocus);
    auto* dropHint =
        new QLabel(tr("you may drag the file from the file manager into this field"), this);
    dropHint->setObjectName(QStringLiteral("Label2"));
    QPalette navy = dropHint->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    dropHint->setPalette(navy);

    m_executeIfOverdue = CheckBox(tr("Execute if overdue"), "ExecuteIfOverdue", this);
    m_autoClosingMessage = CheckBox(tr("Auto-closing message box"), "AutoClosingMessageBox", this);
    m_deleteAfter = CheckBox(tr("Delete after execution"), "cbDelAfter", this);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* okButton = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("Button1"));
    okButton->setDefault(true);
    QPushButton* cancelButton = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("Button2"));

    // idClicked and clicked fire only for user clicks, not for setChecked. That is why
    // setRecurrence, setTimeChecked and setDateChecked call the handlers themselves.
    connect(m_recurrence, &QButtonGroup::idClicked, this, &AlarmEditor::recurrenceClicked);
    connect(m_useTime, &QCheckBox::clicked, this, &AlarmEditor::useTimeClicked);
    connect(m_useDate, &QCheckBox::clicked, this, &AlarmEditor::useDateClicked);
    connect(m_command, &FileNameEdit::browseRequested, this, &AlarmEditor::BrowseCommand);
    // Runs whatever is typed in the field at that moment, not the command stored in the record.
    connect(m_testCommand, &QToolButton::clicked, this,
            [this] { m_launcher.RunCommand(m_command->text()); });
    // OK goes through acceptEdits so the record is written before accept; Cancel rejects without
    // touching it.
    connect(okButton, &QPushButton::clicked, this, &AlarmEditor::acceptEdits);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* when = new QGridLayout;
    when->addWidget(m_useTime, 0, 0);
    when->addWidget(m_time, 0, 1);
    when->addWidget(m_useDate, 1, 0);
    when->addWidget(m_date, 1, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(group);
    top->addLayout(when, 1);
    auto* command = new QHBoxLayout;
    command->addWidget(m_command, 1);
    command->addWidget(m_testCommand);
    auto* flags = new QHBoxLayout;
    flags->addWidget(m_executeIfOverdue);
    flags->addWidget(m_autoClosingMessage);
    flags->addWidget(m_deleteAfter);
    auto* layout = new QVBoxLayout(this);
    // The dialog takes the size of its layout and cannot be resized, in line with the fixed-size
    // window hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addWidget(messageLabel);
    layout->addWidget(m_message);
    layout->addWidget(commandLabel);
    layout->addLayout(command);
    layout->addWidget(dropHint);
    layout->addLayout(flags);
    layout->addWidget(buttons);
}

void AlarmEditor::showEvent(QShowEvent* event) {
    // Loaded before the base class shows the dialog, so it never appears with stale values. The
    // editor is reused, so each showing picks up whatever the buffer holds now.
    loadRecord();
    QDialog::showEvent(event);
}

void AlarmEditor::loadRecord() {
    const AlarmRec& r = m_record;
    m_message->setText(r.message());
    m_command->setText(r.command());
    const DateTimeParts time = DateTimeValues::Decode(r.alarmTime());
    // The stored time may carry seconds; the short display format shows only the hour and minute.
    m_time->setTime(QTime(time.hour, time.minute, time.second));
    const DateTimeParts date = DateTimeValues::Decode(r.alarmDate());
    m_date->setDate(QDate(date.year, date.month, date.day));
    // The date box is set last, so the record's own useDate wins. A record with an unticked date
    // and a non-daily recurrence ends up on Every day, because clearing the box selects it.
    setRecurrence(r.recurrence());
    setTimeChecked(r.useTime());
    setDateChecked(r.useDate());
    m_executeIfOverdue->setChecked(r.executeIfOverdue());
    m_autoClosingMessage->setChecked(r.autoClosingMessage());
    m_deleteAfter->setChecked(r.deleteAfterExecution());
    m_message->setFocus();
}

void AlarmEditor::recurrenceClicked() {
    // A daily alarm has no date to keep; any other one needs its date.
    const bool everyDay = m_recurrence->checkedId() == AlarmRec::EveryDay;
    // Picking any other recurrence ticks and enables the date box again.
    setDateChecked(!everyDay);
    m_useDate->setEnabled(!everyDay);
}

void AlarmEditor::useTimeClicked() {
    m_time->setEnabled(m_useTime->isChecked());
}

void AlarmEditor::useDateClicked() {
    m_date->setEnabled(m_useDate->isChecked());
    // This may call recurrenceClicked, which may call setDateChecked again. The state guards stop
    // that loop after one round.
    if (!m_useDate->isChecked())
        setRecurrence(AlarmRec::EveryDay);
}

void AlarmEditor::setRecurrence(int item) {
    // Without this guard, setRecurrence and setDateChecked would call each other's handlers
    // without end.
    if (m_recurrence->checkedId() == item)
        return;
    m_recurrence->button(item)->setChecked(true);
    recurrenceClicked();
}

void AlarmEditor::setTimeChecked(bool on) {
    if (m_useTime->isChecked() == on)
        return;
    m_useTime->setChecked(on);
    useTimeClicked();
}

void AlarmEditor::setDateChecked(bool on) {
    if (m_useDate->isChecked() == on)
        return;
    m_useDate->setChecked(on);
    useDateClicked();
}

void AlarmEditor::acceptEdits() {
    AlarmRec& r = m_record;
    // Each field is zeroed whole before the text goes in: no byte of a longer text stays behind.
    r.setMessage(m_message->text());
    r.setCommand(m_command->text());
    r.setUseTime(m_useTime->isChecked());
    r.setUseDate(m_useDate->isChecked());
    const QTime time = m_time->time();
    // Only the time of day is encoded here; the date goes into its own field below.
    r.setAlarmTime(DateTimeValues::EncodeTime(time.hour(), time.minute(), time.second()));
    const QDate date = m_date->date();
    r.setAlarmDate(DateTimeValues::Encode(date.year(), date.month(), date.day()));
    r.setExecuteIfOverdue(m_executeIfOverdue->isChecked());
    r.setAutoClosingMessage(m_autoClosingMessage->isChecked());
    // checkedId is -1 when no radio is checked, and that is stored as 0.
    r.setRecurrence(AlarmRec::Recurrence(qMax(0, m_recurrence->checkedId())));
    r.setDeleteAfterExecution(m_deleteAfter->isChecked());
    accept();
}

void AlarmEditor::BrowseCommand() {
    // The chooser opens in the command's own folder, or in the program folder when the command is
    // empty or has no folder.
    QFileDialog dialog(this, tr("Open file"), BrowseFolder(m_command->text(), m_programFolder));
    dialog.setObjectName(QStringLiteral("BrowseDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({
        tr("All files (*)"),
        tr("Applications (*.sh *.desktop *.AppImage)"),
        tr("Documents (*.doc *.rtf *.xls *.txt *.pdf *.odt)"),
        tr("Internet files (*.htm *.html)"),
        tr("Sounds (*.wav *.mp3 *.mid *.WAV *.MP3 *.MID)"),
    });
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        m_command->setFileName(dialog.selectedFiles().constFirst());
}
