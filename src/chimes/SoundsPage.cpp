/*
 * Builds the Sounds options page and moves the chime settings between it and Settings. load
 * refills both file boxes from the program folder and then shows the stored values; store copies
 * everything back, while storeForTrial copies only the two switches and the derived HBeepEnabled.
 * The Play buttons and Ctrl+Down in a box's text field sound a file at once through Chimes or
 * MediaPlayer, storing nothing.
 */
#include "chimes/SoundsPage.h"

#include "chimes/Chimes.h"
#include "chimes/SoundFileDialog.h"
#include "media/MediaPlayer.h"
#include "options/SecondsText.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

SoundsPage::SoundsPage(Chimes& chimes, MediaPlayer& player, QString programFolder, QWidget* parent)
    : QWidget(parent), m_chimes(chimes), m_player(player),
      m_programFolder(std::move(programFolder)) {
    // The striking options: whether the hour is struck as often as its number, the 12 or 24-hour
    // count, and the pause between strikes.
    auto* strike = new QWidget(this);
    auto* strikeLayout = new QFormLayout(strike);
    m_proportionalBox = new QCheckBox(tr("Time proportional"), strike);
    m_proportionalBox->setObjectName(QStringLiteral("CheckBox2"));
    m_twentyFourHoursBox = new QCheckBox(tr("24 hours format (only for play!!!)"), strike);
    m_twentyFourHoursBox->setObjectName(QStringLiteral("CheckBox3"));
    strikeLayout->addRow(m_proportionalBox);
    strikeLayout->addRow(m_twentyFourHoursBox);
    m_delaySlider = new QSlider(Qt::Horizontal, strike);
    m_delaySlider->setObjectName(QStringLiteral("tbDelay"));
    // Tenths of a second, so 0 to 2 seconds; the stored HBeepInterval uses the same unit.
    m_delaySlider->setRange(0, 20);
    m_delaySlider->setPageStep(5);
    m_delaySlider->setTickPosition(QSlider::TicksBelow);
    m_delayText = new QLabel(SecondsText(0), strike);
    auto* delayRow = new QHBoxLayout;
    delayRow->addWidget(m_delaySlider, 1);
    delayRow->addWidget(m_delayText);
    auto* delayLabel = new QLabel(tr("Repeat delay:"), strike);
    delayLabel->setBuddy(m_delaySlider);
    strikeLayout->addRow(delayLabel, delayRow);
    // Keeps the label in step while dragging: 15 tenths shows as SecondsText(1.5).
    connect(m_delaySlider, &QSlider::valueChanged, this,
            [this](int tenths) { m_delayText->setText(SecondsText(tenths / 10.0)); });

    auto* play = new QGroupBox(tr(" Play sound "), this);
    m_play = play;
    // m_play and this QFormLayout must exist before addFileRow, which parents its widgets to
    // m_play and casts m_play->layout() to QFormLayout to add its row.
    new QFormLayout(play);
    // addFileRow fills m_hourlyBox and m_halfHourlyBox through its reference parameter; the bool
    // decides how Play sounds the file.
    m_hourlyFile = addFileRow(tr("Every hour (file name):"), m_hourlyBox, true,
                              QStringLiteral("SpeedButton5"));
    m_halfHourlyFile = addFileRow(tr("Every 30 min (file name):"), m_halfHourlyBox, false,
                                  QStringLiteral("SpeedButton6"));
    m_hourlyFile->setObjectName(QStringLiteral("Edit2"));
    m_halfHourlyFile->setObjectName(QStringLiteral("Edit3"));
    m_hourlyBox->setObjectName(QStringLiteral("cbHour"));
    m_halfHourlyBox->setObjectName(QStringLiteral("cbHalfHour"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(strike);
    layout->addWidget(play);
    layout->addStretch(1);
}

QComboBox* SoundsPage::addFileRow(const QString& caption, QCheckBox*& enabled, bool hourly,
                                  const QString& playName) {
    auto* row = new QHBoxLayout;
    enabled = new QCheckBox(m_play);
    enabled->setAccessibleName(caption);
    auto* box = new QComboBox(m_play);
    box->setEditable(true);
    // Any path may be typed; pressing Enter does not add it to the list, which stays the folder's
    // files.
    box->setInsertPolicy(QComboBox::NoInsert);
    // Lets eventFilter see Ctrl+Down in the text field before the field handles it.
    box->lineEdit()->installEventFilter(this);
    auto* browseButton = new QToolButton(m_play);
    browseButton->setText(QStringLiteral("..."));
    browseButton->setToolTip(tr("Browse..."));
    browseButton->setAccessibleName(tr("Browse..."));
    auto* playButton = new QToolButton(m_play);
    playButton->setObjectName(playName);
    playButton->setText(QStringLiteral("\u25B6"));
    playButton->setToolTip(tr("Play"));
    playButton->setAccessibleName(tr("Play"));
    row->addWidget(enabled);
    row->addWidget(box, 1);
    row->addWidget(browseButton);
    row->addWidget(playButton);
    auto* label = new QLabel(caption, m_play);
    label->setBuddy(box);
    static_cast<QFormLayout*>(m_play->layout())->addRow(label, row);
    connect(browseButton, &QToolButton::clicked, this, [this, box] { browse(box); });
    connect(playButton, &QToolButton::clicked, this, [this, box, hourly] {
        // Plays what the box shows now, typed or picked, not what is stored.
        const QString file = box->currentText();
        if (file.isEmpty())
            return;
        // The hourly sound plays as the stored settings strike it; the half-hourly once.
        if (hourly)
            m_chimes.PlayHourChime(file);
        else
            m_player.PlaySoundFile(file, 1, 0);
    });
    return box;
}

void SoundsPage::browse(QComboBox* box) {
    const QString chosen = ChooseSoundFile(this, m_programFolder);
    if (!chosen.isEmpty())
        box->setCurrentText(chosen);
}

bool SoundsPage::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+Down plays the box's sound once, and goes no further.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must equal Control alone, so Ctrl+Shift+Down passes on to the field.
        if (key->key() == Qt::Key_Down && key->modifiers() == Qt::ControlModifier) {
            const auto* edit = qobject_cast<QLineEdit*>(watched);
            if (edit)
                m_player.PlaySoundFile(edit->text(), 1, 0);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QStringList SoundsPage::ListSoundFiles(const QString& folder) {
    QStringList names;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        const qsizetype dot = name.lastIndexOf(u'.');
        if (name.isEmpty() || dot < 0)
            continue;
        // A plain substring test of the upper-cased extension, dot included.
        if (QStringLiteral(".WAV.MID.MP3").contains(name.mid(dot).toUpper()))
            names << name;
    }
    return names;
}

void SoundsPage::load(const Settings& s) {
    const QStringList files = ListSoundFiles(m_programFolder);
    for (QComboBox* box : {m_hourlyFile, m_halfHourlyFile}) {
        // Cleared first so each load lists the folder as it is now, without the entries of an
        // earlier load.
        box->clear();
        box->addItems(files);
    }
    m_proportionalBox->setChecked(s.chimes.HBeepTimeProportional);
    m_twentyFourHoursBox->setChecked(s.chimes.HBeep24HoursFormat);
    // qBound puts a stored value outside 0 to 20 on the slider's nearer end, e.g. 35 shows as 20.
    m_delaySlider->setValue(qBound(0, s.chimes.HBeepInterval, 20));
    // Set directly: setValue emits no valueChanged when the slider already holds the value, which
    // would leave the label as it was.
    m_delayText->setText(SecondsText(m_delaySlider->value() / 10.0));
    m_hourlyBox->setChecked(s.chimes.PlayHourly);
    m_halfHourlyBox->setChecked(s.chimes.PlayHalfHourly);
    // An editable box shows a name missing from its list as typed text, so a file from elsewhere
    // still appears.
    m_hourlyFile->setCurrentText(s.chimes.FileName1);
    m_halfHourlyFile->setCurrentText(s.chimes.FileName2);
}

void SoundsPage::storeForTrial(Settings& s) {
    s.chimes.PlayHourly = m_hourlyBox->isChecked();
    s.chimes.PlayHalfHourly = m_halfHourlyBox->isChecked();
    // Derived, not shown on the page: Chimes::setSettings runs the tick only while either chime is
    // on.
    s.chimes.HBeepEnabled = s.chimes.PlayHourly || s.chimes.PlayHalfHourly;
}

void SoundsPage::store(Settings& s) {
    storeForTrial(s);
    s.chimes.FileName1 = m_hourlyFile->currentText();
    s.chimes.FileName2 = m_halfHourlyFile->currentText();
    s.chimes.HBeepTimeProportional = m_proportionalBox->isChecked();
    s.chimes.HBeep24HoursFormat = m_twentyFourHoursBox->isChecked();
    s.chimes.HBeepInterval = m_delaySlider->value();
}
