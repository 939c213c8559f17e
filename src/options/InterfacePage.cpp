#include "InterfacePage.h"

#include "DateTimeFormatter.h"
#include "DateTimeValue.h"
#include "OptionsHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

InterfacePage::InterfacePage(OptionsHost& host, QWidget* parent)
    : QWidget(parent), m_host(host),
      m_locale(FormatLocale::fromSystem()), m_history{QStringLiteral("hh:nn:ss dd:mm:yy dddd")} {
    auto* format = new QGroupBox(QStringLiteral(" Time and Date format: "), this);
    auto* formatLayout = new QFormLayout(format);
    FormatComboBox = new QComboBox(format);
    FormatComboBox->setObjectName(QStringLiteral("FormatComboBox"));
    FormatComboBox->setEditable(true);
    FormatComboBox->setInsertPolicy(QComboBox::NoInsert);
    FormatComboBox->lineEdit()->installEventFilter(this);
    auto* formatLabel = new QLabel(QStringLiteral("Format:"), format);
    formatLabel->setBuddy(FormatComboBox);
    formatLayout->addRow(formatLabel, FormatComboBox);
    SmpleLabel = new QLabel(format);
    SmpleLabel->setObjectName(QStringLiteral("SmpleLabel"));
    SmpleLabel->setTextFormat(Qt::PlainText);
    auto* sampleLabel = new QLabel(QStringLiteral("Sample:"), format);
    sampleLabel->setBuddy(SmpleLabel);
    formatLayout->addRow(sampleLabel, SmpleLabel);
    connect(FormatComboBox, &QComboBox::currentTextChanged, this, &InterfacePage::showSample);
    connect(&m_sampleTimer, &QTimer::timeout, this, &InterfacePage::showSample);

    cbBlinkColon = new QCheckBox(QStringLiteral("Blink colon"), this);
    cbBlinkColon->setObjectName(QStringLiteral("cbBlinkColon"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(format);
    layout->addWidget(cbBlinkColon);
    layout->addStretch(1);
    setFormatHistory(m_history);
}

void InterfacePage::setFormatHistory(const QStringList& history) {
    m_history = history.mid(0, HistoryLimit);
    const QString text = FormatComboBox->currentText();
    FormatComboBox->clear();
    FormatComboBox->addItems(m_history);
    FormatComboBox->setCurrentText(text);
}

void InterfacePage::AddToHistory(QStringList& history, const QString& format) {
    if (history.size() >= HistoryLimit)
        history.removeLast();
    if (!history.contains(format, Qt::CaseInsensitive))
        history.prepend(format);
}

void InterfacePage::rememberFormat(const QString& format) {
    QStringList history = m_history;
    AddToHistory(history, format);
    setFormatHistory(history);
}

void InterfacePage::load(const Settings& s, int refreshMsecs) {
    FormatComboBox->setCurrentText(s.TimeandDateFormat);
    SmpleLabel->setText(m_host.clockText());
    cbBlinkColon->setChecked(s.BlinkColon);
    setSampleInterval(refreshMsecs);
}

void InterfacePage::store(Settings& s) const {
    s.TimeandDateFormat = FormatComboBox->currentText();
    s.BlinkColon = cbBlinkColon->isChecked();
}

void InterfacePage::setSampleInterval(int msecs) {
    m_sampleTimer.start(msecs);
}

QString InterfacePage::sampleText() const {
    return SmpleLabel->text();
}

void InterfacePage::showSample() {
    SmpleLabel->setText(FormatDateTime(FormatComboBox->currentText(),
                                       DateTimeValues::FromQDateTime(m_host.now()), m_locale));
}

bool InterfacePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FormatComboBox->lineEdit()) {
        if (event->type() == QEvent::FocusIn)
            emit formatFocusChanged(true);
        else if (event->type() == QEvent::FocusOut)
            emit formatFocusChanged(false);
    }
    return QWidget::eventFilter(watched, event);
}
