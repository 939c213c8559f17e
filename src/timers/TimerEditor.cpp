/*
 * Builds the timer dialog, with a countdown or stopwatch choice, a message line and a start time.
 * setTimer fills the controls from a caption, a value in days and a mode number. caption, value
 * and mode read them back after the dialog closes. The start time holds only a time of day, so a
 * value is folded into one day on the way in and comes back as a fraction of a day.
 */
#include "timers/TimerEditor.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Value is in days, so a fraction of a day times this gives milliseconds.
constexpr qint64 MsecsPerDay = 86400000;

} // namespace

TimerEditor::TimerEditor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm13"));
    setWindowTitle(tr("Timer"));
    // CustomizeWindowHint drops the default decorations, leaving only the title bar and its close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    auto* modeBox = new QGroupBox(tr(" Timer mode: "), this);
    modeBox->setObjectName(QStringLiteral("edMode"));
    m_countdownButton = new QRadioButton(tr("&Countdown"), modeBox);
    m_countdownButton->setObjectName(QStringLiteral("countdownButton"));
    m_stopwatchButton = new QRadioButton(tr("&Stopwatch"), modeBox);
    m_stopwatchButton->setObjectName(QStringLiteral("stopwatchButton"));
    auto* modeLayout = new QHBoxLayout(modeBox);
    modeLayout->addWidget(m_countdownButton);
    modeLayout->addWidget(m_stopwatchButton);
    // The ids 0 and 1 are the same numbers mode() returns and setTimer takes.
    auto* modeGroup = new QButtonGroup(this);
    modeGroup->addButton(m_countdownButton, 0);
    modeGroup->addButton(m_stopwatchButton, 1);
    // With no timer set, the dialog opens in countdown mode.
    m_countdownButton->setChecked(true);

    auto* captionLabel = new QLabel(tr("Message:"), this);
    m_caption = new QLineEdit(this);
    m_caption->setObjectName(QStringLiteral("edCaption"));
    m_caption->setAccessibleName(tr("Message"));
    captionLabel->setBuddy(m_caption);

    // The & in the label text, with the buddy, lets Alt+F put focus in the time field.
    auto* timeLabel = new QLabel(tr("Start &from:"), this);
    m_startTime = new QTimeEdit(this);
    m_startTime->setObjectName(QStringLiteral("edTime"));
    // A 24-hour display with seconds and no day field, so the field runs from 00:00:00 to
    // 23:59:59.
    m_startTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_startTime->setAccessibleName(tr("Start from"));
    timeLabel->setBuddy(m_startTime);
    auto* formatLabel = new QLabel(tr("(HH:MM:SS)"), this);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* okButton = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("okButton"));
    // As the default button, OK accepts the dialog when Enter is pressed in a field.
    okButton->setDefault(true);
    QPushButton* cancelButton = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* fields = new QGridLayout;
    fields->addWidget(captionLabel, 0, 0);
    fields->addWidget(m_caption, 0, 1, 1, 2);
    fields->addWidget(timeLabel, 1, 0);
    fields->addWidget(m_startTime, 1, 1);
    fields->addWidget(formatLabel, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(modeBox);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    setTabOrder(m_caption, m_startTime);
}

void TimerEditor::setTimer(const QString& caption, double value, int mode) {
    m_caption->setText(caption);
    // Only a time of day fits the field: a longer or negative value shows within one day.
    qint64 msecs = std::llround(std::fmod(value, 1.0) * MsecsPerDay) % MsecsPerDay;
    if (msecs < 0)
        msecs += MsecsPerDay;
    m_startTime->setTime(QTime::fromMSecsSinceStartOfDay(int(msecs)));
    (mode == 1 ? m_stopwatchButton : m_countdownButton)->setChecked(true);
}

QString TimerEditor::caption() const {
    return m_caption->text();
}

double TimerEditor::value() const {
    // The result is always from 0 up to but not including 1. For example, 06:00:00 gives 0.25.
    return double(m_startTime->time().msecsSinceStartOfDay()) / MsecsPerDay;
}

int TimerEditor::mode() const {
    return m_stopwatchButton->isChecked() ? 1 : 0;
}

void TimerEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus is set after the base showEvent, so each showing starts in the message field.
    m_caption->setFocus();
}
