#include "options/InterfacePage.h"

#include "format/DateTimeFormatter.h"
#include "format/FormatDesigner.h"
#include "format/FormatHistory.h"
#include "format/FormatTemplateMenu.h"
#include "options/OptionsHost.h"
#include "options/ThemeControls.h"
#include "platform/Clock.h"
#include "util/DateTimeValue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

InterfacePage::InterfacePage(OptionsHost& host, FormatHistory& history, QWidget* parent)
    : QWidget(parent), m_host(host), m_locale(FormatLocale::fromSystem()), m_history(history),
      m_designerRows(FormatsFile::Read(host.shippedFile(QStringLiteral("formats.ini")))) {
    auto* format = new QGroupBox(QStringLiteral(" Time and Date format: "), this);
    auto* formatLayout = new QFormLayout(format);
    FormatComboBox = new QComboBox(format);
    FormatComboBox->setObjectName(QStringLiteral("FormatComboBox"));
    FormatComboBox->setEditable(true);
    FormatComboBox->setInsertPolicy(QComboBox::NoInsert);
    FormatComboBox->installEventFilter(this);
    FormatComboBox->lineEdit()->installEventFilter(this);
    auto* formatLabel = new QLabel(QStringLiteral("Format:"), format);
    formatLabel->setBuddy(FormatComboBox);
    auto* insert = new QToolButton(format);
    insert->setObjectName(QStringLiteral("RxSpeedButton1"));
    insert->setText(QStringLiteral("Insert"));
    insert->setToolTip(QStringLiteral("Click to access menu with format templates"));
    insert->setPopupMode(QToolButton::InstantPopup);
    auto* templates = new FormatTemplateMenu(FormatComboBox->lineEdit(), insert);
    insert->setMenu(templates);
    // A quick template starts the box afresh, and the history with it.
    connect(templates, &FormatTemplateMenu::quickTemplateChosen, this, [this] {
        m_history.clear();
        showHistory();
    });
    Button5 = new QPushButton(QStringLiteral("&Designer..."), format);
    Button5->setObjectName(QStringLiteral("Button5"));
    Button5->setToolTip(QStringLiteral("Click to easy setup Date & Time format"));
    Button5->setEnabled(!m_designerRows.isEmpty());
    connect(Button5, &QPushButton::clicked, this, &InterfacePage::Button5Click);
    auto* formatRow = new QHBoxLayout;
    formatRow->addWidget(FormatComboBox, 1);
    formatRow->addWidget(insert);
    formatRow->addWidget(Button5);
    formatLayout->addRow(formatLabel, formatRow);
    SmpleLabel = new QLabel(format);
    SmpleLabel->setObjectName(QStringLiteral("SmpleLabel"));
    SmpleLabel->setTextFormat(Qt::PlainText);
    auto* sampleLabel = new QLabel(QStringLiteral("Sample:"), format);
    sampleLabel->setBuddy(SmpleLabel);
    formatLayout->addRow(sampleLabel, SmpleLabel);
    connect(FormatComboBox, &QComboBox::currentTextChanged, this, &InterfacePage::showSample);
    connect(&m_sampleTimer, &QTimer::timeout, this, &InterfacePage::showSample);

    m_themes = new ThemeControls(host, this);
    cbBlinkColon = new QCheckBox(QStringLiteral("Blink colon"), this);
    cbBlinkColon->setObjectName(QStringLiteral("cbBlinkColon"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(format);
    layout->addWidget(m_themes);
    layout->addWidget(cbBlinkColon);
    layout->addStretch(1);
    showHistory();
}

InterfacePage::~InterfacePage() = default;

QStringList InterfacePage::formatHistory() const {
    return m_history.entries();
}

void InterfacePage::showHistory() {
    const QString text = FormatComboBox->currentText();
    FormatComboBox->clear();
    FormatComboBox->addItems(m_history.entries());
    FormatComboBox->setCurrentText(text);
}

void InterfacePage::rememberFormat(const QString& format) {
    m_history.add(format);
    showHistory();
}

void InterfacePage::Button5Click() {
    if (!m_designer)
        m_designer =
            std::make_unique<FormatDesigner>(m_designerRows, m_host.clock(), m_locale, this);
    m_designer->setFormatItems(m_formatItems);
    if (m_designer->exec() != QDialog::Accepted)
        return;
    m_formatItems = m_designer->formatItems();
    FormatComboBox->setCurrentText(m_designer->joinedFormat());
}

void InterfacePage::load(const Settings& s, int refreshMsecs) {
    FormatComboBox->setCurrentText(s.TimeandDateFormat);
    SmpleLabel->setText(m_host.clockText());
    cbBlinkColon->setChecked(s.BlinkColon);
    m_formatItems = s.FormatItems;
    m_themes->loadLook(s);
    setSampleInterval(refreshMsecs);
}

void InterfacePage::store(Settings& s) const {
    s.TimeandDateFormat = FormatComboBox->currentText();
    s.BlinkColon = cbBlinkColon->isChecked();
    s.FormatItems = m_formatItems;
    m_themes->store(s);
}

void InterfacePage::setSampleInterval(int msecs) {
    m_sampleTimer.start(msecs);
}

QString InterfacePage::sampleText() const {
    return SmpleLabel->text();
}

void InterfacePage::showSample() {
    SmpleLabel->setText(FormatDateTime(FormatComboBox->currentText(),
                                       DateTimeValues::FromQDateTime(m_host.clock().now()),
                                       m_locale));
}

bool InterfacePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FormatComboBox || watched == FormatComboBox->lineEdit()) {
        if (event->type() == QEvent::FocusIn)
            emit formatFocusChanged(true);
        else if (event->type() == QEvent::FocusOut)
            emit formatFocusChanged(false);
    }
    return QWidget::eventFilter(watched, event);
}
