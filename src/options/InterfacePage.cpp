/*
 * Builds the Interface page: an editable format box with a template menu, an optional designer
 * dialog and a live sample, plus theme controls and the blink-colon box. The sample is redrawn
 * when the text changes and on each tick of m_sampleTimer, whose interval load takes from the host
 * and setSampleInterval changes. The box's drop-down mirrors FormatHistory, which store extends
 * when the applied format differs from the record and saveAtExit writes to the settings key. The
 * event filter reports the box's focus changes and adjusts Return handling.
 */
#include "options/InterfacePage.h"

#include "format/DateTimeFormatter.h"
#include "format/FormatDesigner.h"
#include "format/FormatHistory.h"
#include "format/FormatTemplateMenu.h"
#include "options/OptionsHost.h"
#include "options/ThemeControls.h"
#include "platform/Clock.h"
#include "settings/SettingsStore.h"
#include "util/DateTimeValue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// m_history is built on *m_key in this initializer list, so m_key must stay declared before
// m_history.
InterfacePage::InterfacePage(OptionsHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_locale(FormatLocale::fromSystem()),
      m_key(SettingsStore::OpenKey()), m_history(std::make_unique<FormatHistory>(*m_key)),
      m_designerRows(FormatsFile::Read(host.shippedFile(QStringLiteral("formats.ini")))) {
    auto* format = new QGroupBox(tr(" Time and Date format: "), this);
    auto* formatLayout = new QFormLayout(format);
    m_formatBox = new QComboBox(format);
    m_formatBox->setObjectName(QStringLiteral("FormatComboBox"));
    m_formatBox->setEditable(true);
    // NoInsert keeps Return from adding typed text to the list, which holds only history entries.
    m_formatBox->setInsertPolicy(QComboBox::NoInsert);
    m_formatBox->installEventFilter(this);
    // Both the combo and its line edit are filtered, since focus and key events reach the line
    // edit while typing.
    m_formatBox->lineEdit()->installEventFilter(this);
    auto* formatLabel = new QLabel(tr("Format:"), format);
    formatLabel->setBuddy(m_formatBox);
    auto* insert = new QToolButton(format);
    insert->setObjectName(QStringLiteral("RxSpeedButton1"));
    insert->setText(tr("Insert"));
    insert->setToolTip(tr("Click to access menu with format templates"));
    insert->setPopupMode(QToolButton::InstantPopup);
    auto* templates = new FormatTemplateMenu(m_formatBox->lineEdit(), insert);
    insert->setMenu(templates);
    // A quick template starts the box afresh, and the history with it.
    connect(templates, &FormatTemplateMenu::quickTemplateChosen, this, [this] {
        m_history->clear();
        showHistory();
    });
    m_designerButton = new QPushButton(tr("&Designer..."), format);
    m_designerButton->setObjectName(QStringLiteral("Button5"));
    m_designerButton->setToolTip(tr("Click to easy setup Date & Time format"));
    // Without rows from formats.ini the designer has nothing to offer, so its button stays
    // disabled.
    m_designerButton->setEnabled(!m_designerRows.isEmpty());
    connect(m_designerButton, &QPushButton::clicked, this, &InterfacePage::openDesigner);
    auto* formatRow = new QHBoxLayout;
    formatRow->addWidget(m_formatBox, 1);
    formatRow->addWidget(insert);
    formatRow->addWidget(m_designerButton);
    formatLayout->addRow(formatLabel, formatRow);
    m_sampleLabel = new QLabel(format);
    m_sampleLabel->setObjectName(QStringLiteral("SmpleLabel"));
    m_sampleLabel->setTextFormat(Qt::PlainText);
    auto* sampleLabel = new QLabel(tr("Sample:"), format);
    sampleLabel->setBuddy(m_sampleLabel);
    formatLayout->addRow(sampleLabel, m_sampleLabel);
    connect(m_formatBox, &QComboBox::currentTextChanged, this, &InterfacePage::showSample);
    connect(&m_sampleTimer, &QTimer::timeout, this, &InterfacePage::showSample);

    m_themes = new ThemeControls(host, this);
    m_blinkColonBox = new QCheckBox(tr("Blink colon"), this);
    m_blinkColonBox->setObjectName(QStringLiteral("cbBlinkColon"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(format);
    layout->addWidget(m_themes);
    layout->addWidget(m_blinkColonBox);
    layout->addStretch(1);
    // Fills the drop-down from the stored history once the box exists.
    showHistory();
}

InterfacePage::~InterfacePage() = default;

void InterfacePage::saveAtExit() {
    m_history->save();
}

QStringList InterfacePage::formatHistory() const {
    return m_history->entries();
}

void InterfacePage::showHistory() {
    // Clearing the combo also clears its edit text, so the current text is kept and put back
    // around the refill.
    const QString text = m_formatBox->currentText();
    m_formatBox->clear();
    m_formatBox->addItems(m_history->entries());
    m_formatBox->setCurrentText(text);
}

void InterfacePage::rememberFormat(const QString& format) {
    m_history->add(format);
    showHistory();
}

void InterfacePage::openDesigner() {
    // The designer is made on first use and reused afterwards.
    if (!m_designer)
        m_designer =
            std::make_unique<FormatDesigner>(m_designerRows, m_host.clock(), m_locale, this);
    m_designer->setFormatItems(m_formatItems);
    // A cancelled designer changes neither the items nor the box.
    if (m_designer->exec() != QDialog::Accepted)
        return;
    m_formatItems = m_designer->formatItems();
    m_formatBox->setCurrentText(m_designer->joinedFormat());
}

void InterfacePage::load(const Settings& s) {
    m_formatBox->setCurrentText(s.window.TimeandDateFormat);
    // The host's clock text replaces the sample that the text change above just produced, until
    // the next timer tick.
    m_sampleLabel->setText(m_host.clockText());
    m_blinkColonBox->setChecked(s.window.BlinkColon);
    m_formatItems = s.window.FormatItems;
    m_themes->loadLook(s);
    setSampleInterval(m_host.refreshInterval());
}

void InterfacePage::store(Settings& s) {
    const QString format = m_formatBox->currentText();
    // Only a format that differs from the record joins the history, so applying unchanged settings
    // adds nothing.
    if (format != s.window.TimeandDateFormat)
        rememberFormat(format);
    s.window.TimeandDateFormat = format;
    s.window.BlinkColon = m_blinkColonBox->isChecked();
    s.window.FormatItems = m_formatItems;
    m_themes->store(s);
}

void InterfacePage::setSampleInterval(int msecs) {
    // QTimer::start restarts an already running timer with the new interval.
    m_sampleTimer.start(msecs);
}

QString InterfacePage::sampleText() const {
    return m_sampleLabel->text();
}

void InterfacePage::showSample() {
    m_sampleLabel->setText(FormatDateTime(
        m_formatBox->currentText(), DateTimeValues::FromQDateTime(m_host.clock().now()), m_locale));
}

bool InterfacePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_formatBox || watched == m_formatBox->lineEdit()) {
        if (event->type() == QEvent::FocusIn)
            emit formatFocusChanged(true);
        else if (event->type() == QEvent::FocusOut)
            emit formatFocusChanged(false);
        else if (event->type() == QEvent::KeyPress)
            takeSelectionOnEnter(*static_cast<QKeyEvent*>(event));
    }
    // The base filter returns false, so the box still receives every event, the Return press
    // included.
    return QWidget::eventFilter(watched, event);
}

void InterfacePage::takeSelectionOnEnter(const QKeyEvent& event) {
    // With text selected (a completion offered, or the whole text as Tab leaves it) the box keeps
    // Return to itself; taken as shown, the key goes on to the dialog's default button, Apply.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        m_formatBox->lineEdit()->end(false);
}
