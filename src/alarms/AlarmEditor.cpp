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

QCheckBox* CheckBox(const char* caption, const char* name, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLabel* BuddyLabel(const char* caption, const char* name, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

// The folder the file chooser opens in: the command's own, or the program folder for a bare name
// or no command at all.
QString BrowseFolder(QString command, const QString& programFolder) {
    command.remove('"');
    if (command.isEmpty())
        return programFolder;
    const QString folder = QFileInfo(command).path();
    return folder == QLatin1String(".") ? programFolder : folder;
}

} // namespace

AlarmEditor::AlarmEditor(AlarmRec& record, CommandLauncher& launcher, QString programFolder,
                         QWidget* parent)
    : QDialog(parent), m_record(record), m_launcher(launcher),
      m_programFolder(std::move(programFolder)) {
    setWindowTitle(QStringLiteral("Alarm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* group = new QGroupBox(QStringLiteral(" Run this Alarm: "), this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1 = new QButtonGroup(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* radios = new QGridLayout(group);
    for (int item = AlarmRec::EveryDay; item <= AlarmRec::JustOnce; ++item) {
        auto* radio = new QRadioButton(RecurrenceText(item), group);
        RadioGroup1->addButton(radio, item);
        radios->addWidget(radio, item % 2, item / 2); // two columns, filled downwards
    }

    isTime = CheckBox("Alarm &Time", "isTime", this);
    isTime->setChecked(true);
    DateTimePicker1 = new QTimeEdit(this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setAccessibleName(QStringLiteral("Alarm time"));
    // Only the hour and the minute of an alarm count.
    DateTimePicker1->setDisplayFormat(QLocale::system().timeFormat(QLocale::ShortFormat));
    isDate = CheckBox("Alarm &Date", "isDate", this);
    DateTimePicker2 = new QDateEdit(this);
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
    DateTimePicker2->setAccessibleName(QStringLiteral("Alarm date"));
    DateTimePicker2->setDisplayFormat(QLocale::system().dateFormat(QLocale::LongFormat));
    DateTimePicker2->setCalendarPopup(true);
    DateTimePicker2->setEnabled(false);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setValidator(new Utf8LengthValidator(AlarmRec::MessageBytes, Edit1));
    QLabel* Label3 = BuddyLabel(
        "Alarm Message (leave empty to disable MessageBox popup):", "Label3", Edit1, this);

    Edit2 = new FileNameEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setValidator(new Utf8LengthValidator(AlarmRec::CommandBytes, Edit2));
    QLabel* Label1 = BuddyLabel(
        "Execute command (type here multimedia filename to play with Alarm, i.e. *.WAV):", "Label1",
        Edit2, this);
    Label1->setWordWrap(true);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    SpeedButton2->setToolTip(QStringLiteral("Test"));
    SpeedButton2->setAccessibleName(QStringLiteral("Test"));
    SpeedButton2->setAutoRaise(true);
    SpeedButton2->setFocusPolicy(Qt::StrongFocus);
    auto* Label2 = new QLabel(
        QStringLiteral("you may drag the file from the file manager into this field"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QPalette navy = Label2->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    Label2->setPalette(navy);

    ExecuteIfOverdue = CheckBox("Execute if overdue", "ExecuteIfOverdue", this);
    AutoClosingMessageBox = CheckBox("Auto-closing message box", "AutoClosingMessageBox", this);
    cbDelAfter = CheckBox("Delete after execution", "cbDelAfter", this);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* Button1 = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    QPushButton* Button2 =
        buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    Button2->setObjectName(QStringLiteral("Button2"));

    connect(RadioGroup1, &QButtonGroup::idClicked, this, &AlarmEditor::RadioGroup1Click);
    connect(isTime, &QCheckBox::clicked, this, &AlarmEditor::isTimeClick);
    connect(isDate, &QCheckBox::clicked, this, &AlarmEditor::isDateClick);
    connect(Edit2, &FileNameEdit::browseRequested, this, &AlarmEditor::BrowseCommand);
    connect(SpeedButton2, &QToolButton::clicked, this,
            [this] { m_launcher.RunCommand(Edit2->text()); });
    connect(Button1, &QPushButton::clicked, this, &AlarmEditor::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    auto* when = new QGridLayout;
    when->addWidget(isTime, 0, 0);
    when->addWidget(DateTimePicker1, 0, 1);
    when->addWidget(isDate, 1, 0);
    when->addWidget(DateTimePicker2, 1, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(group);
    top->addLayout(when, 1);
    auto* command = new QHBoxLayout;
    command->addWidget(Edit2, 1);
    command->addWidget(SpeedButton2);
    auto* flags = new QHBoxLayout;
    flags->addWidget(ExecuteIfOverdue);
    flags->addWidget(AutoClosingMessageBox);
    flags->addWidget(cbDelAfter);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addWidget(Label3);
    layout->addWidget(Edit1);
    layout->addWidget(Label1);
    layout->addLayout(command);
    layout->addWidget(Label2);
    layout->addLayout(flags);
    layout->addWidget(buttons);
}

void AlarmEditor::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

void AlarmEditor::FormActivate() {
    const AlarmRec& r = m_record;
    Edit1->setText(r.message());
    Edit2->setText(r.command());
    const DateTimeParts time = DateTimeValues::Decode(r.alarmTime());
    DateTimePicker1->setTime(QTime(time.hour, time.minute, time.second));
    const DateTimeParts date = DateTimeValues::Decode(r.alarmDate());
    DateTimePicker2->setDate(QDate(date.year, date.month, date.day));
    setRecurrence(r.recurrence());
    setTimeChecked(r.useTime());
    setDateChecked(r.useDate());
    ExecuteIfOverdue->setChecked(r.executeIfOverdue());
    AutoClosingMessageBox->setChecked(r.autoClosingMessage());
    cbDelAfter->setChecked(r.deleteAfterExecution());
    Edit1->setFocus();
}

void AlarmEditor::RadioGroup1Click() {
    // A daily alarm has no date to keep; any other one needs its date.
    const bool everyDay = RadioGroup1->checkedId() == AlarmRec::EveryDay;
    setDateChecked(!everyDay);
    isDate->setEnabled(!everyDay);
}

void AlarmEditor::isTimeClick() {
    DateTimePicker1->setEnabled(isTime->isChecked());
}

void AlarmEditor::isDateClick() {
    DateTimePicker2->setEnabled(isDate->isChecked());
    if (!isDate->isChecked())
        setRecurrence(AlarmRec::EveryDay);
}

void AlarmEditor::setRecurrence(int item) {
    if (RadioGroup1->checkedId() == item)
        return;
    RadioGroup1->button(item)->setChecked(true);
    RadioGroup1Click();
}

void AlarmEditor::setTimeChecked(bool on) {
    if (isTime->isChecked() == on)
        return;
    isTime->setChecked(on);
    isTimeClick();
}

void AlarmEditor::setDateChecked(bool on) {
    if (isDate->isChecked() == on)
        return;
    isDate->setChecked(on);
    isDateClick();
}

void AlarmEditor::Button1Click() {
    AlarmRec& r = m_record;
    // Each field is zeroed whole before the text goes in: no byte of a longer text stays behind.
    r.setMessage(Edit1->text());
    r.setCommand(Edit2->text());
    r.setUseTime(isTime->isChecked());
    r.setUseDate(isDate->isChecked());
    const QTime time = DateTimePicker1->time();
    r.setAlarmTime(DateTimeValues::EncodeTime(time.hour(), time.minute(), time.second()));
    const QDate date = DateTimePicker2->date();
    r.setAlarmDate(DateTimeValues::Encode(date.year(), date.month(), date.day()));
    r.setExecuteIfOverdue(ExecuteIfOverdue->isChecked());
    r.setAutoClosingMessage(AutoClosingMessageBox->isChecked());
    r.setRecurrence(AlarmRec::Recurrence(qMax(0, RadioGroup1->checkedId())));
    r.setDeleteAfterExecution(cbDelAfter->isChecked());
    accept();
}

void AlarmEditor::BrowseCommand() {
    QFileDialog dialog(this, QStringLiteral("Open file"),
                       BrowseFolder(Edit2->text(), m_programFolder));
    dialog.setObjectName(QStringLiteral("BrowseDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({
        QStringLiteral("All files (*)"),
        QStringLiteral("Applications (*.sh *.desktop *.AppImage)"),
        QStringLiteral("Documents (*.doc *.rtf *.xls *.txt *.pdf *.odt)"),
        QStringLiteral("Internet files (*.htm *.html)"),
        QStringLiteral("Sounds (*.wav *.mp3 *.mid *.WAV *.MP3 *.MID)"),
    });
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        Edit2->setFileName(dialog.selectedFiles().constFirst());
}
