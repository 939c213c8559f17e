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

constexpr qint64 MsecsPerDay = 86400000;

} // namespace

TimerEditor::TimerEditor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm13"));
    setWindowTitle(QStringLiteral("Timer"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    auto* modeBox = new QGroupBox(QStringLiteral(" Timer mode: "), this);
    modeBox->setObjectName(QStringLiteral("edMode"));
    countdownButton = new QRadioButton(QStringLiteral("&Countdown"), modeBox);
    countdownButton->setObjectName(QStringLiteral("countdownButton"));
    stopwatchButton = new QRadioButton(QStringLiteral("&Stopwatch"), modeBox);
    stopwatchButton->setObjectName(QStringLiteral("stopwatchButton"));
    auto* modeLayout = new QHBoxLayout(modeBox);
    modeLayout->addWidget(countdownButton);
    modeLayout->addWidget(stopwatchButton);
    edMode = new QButtonGroup(this);
    edMode->addButton(countdownButton, 0);
    edMode->addButton(stopwatchButton, 1);
    countdownButton->setChecked(true);

    auto* captionLabel = new QLabel(QStringLiteral("Message:"), this);
    edCaption = new QLineEdit(this);
    edCaption->setObjectName(QStringLiteral("edCaption"));
    edCaption->setAccessibleName(QStringLiteral("Message"));
    captionLabel->setBuddy(edCaption);

    auto* timeLabel = new QLabel(QStringLiteral("Start &from:"), this);
    edTime = new QTimeEdit(this);
    edTime->setObjectName(QStringLiteral("edTime"));
    edTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    edTime->setAccessibleName(QStringLiteral("Start from"));
    timeLabel->setBuddy(edTime);
    auto* formatLabel = new QLabel(QStringLiteral("(HH:MM:SS)"), this);

    auto* buttons = new QDialogButtonBox(this);
    okButton = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* fields = new QGridLayout;
    fields->addWidget(captionLabel, 0, 0);
    fields->addWidget(edCaption, 0, 1, 1, 2);
    fields->addWidget(timeLabel, 1, 0);
    fields->addWidget(edTime, 1, 1);
    fields->addWidget(formatLabel, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(modeBox);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    setTabOrder(edCaption, edTime);
}

void TimerEditor::setTimer(const QString& caption, double value, int mode) {
    edCaption->setText(caption);
    // Only a time of day fits the field: a longer or negative value shows within one day.
    qint64 msecs = std::llround(std::fmod(value, 1.0) * MsecsPerDay) % MsecsPerDay;
    if (msecs < 0)
        msecs += MsecsPerDay;
    edTime->setTime(QTime::fromMSecsSinceStartOfDay(int(msecs)));
    (mode == 1 ? stopwatchButton : countdownButton)->setChecked(true);
}

QString TimerEditor::caption() const {
    return edCaption->text();
}

double TimerEditor::value() const {
    return double(edTime->time().msecsSinceStartOfDay()) / MsecsPerDay;
}

int TimerEditor::mode() const {
    return stopwatchButton->isChecked() ? 1 : 0;
}

void TimerEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    edCaption->setFocus();
}
