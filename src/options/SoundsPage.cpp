/*
 * Builds the Sounds page in two parts. A striking section holds two check boxes and a repeat-delay
 * slider in tenths of a second. A group holds one row per chime: an enable box, an editable file
 * box, and browse and play buttons. load refills both file boxes from the program folder and then
 * sets every control from the settings. storeSwitches and storeFiles copy the controls back in two
 * halves, so a caller can store one without the other.
 */
#include "options/SoundsPage.h"

#include "options/GeneralPage.h"
#include "options/OptionsHost.h"
#include "options/SoundFileDialog.h"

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

SoundsPage::SoundsPage(OptionsHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    auto* strike = new QWidget(this);
    auto* strikeLayout = new QFormLayout(strike);
    CheckBox2 = new QCheckBox(QStringLiteral("Time proportional"), strike);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3 = new QCheckBox(QStringLiteral("24 hours format (only for play!!!)"), strike);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    strikeLayout->addRow(CheckBox2);
    strikeLayout->addRow(CheckBox3);
    tbDelay = new QSlider(Qt::Horizontal, strike);
    tbDelay->setObjectName(QStringLiteral("tbDelay"));
    // Tenths of a second: 0 to 20 covers 0.0 to 2.0 seconds, and a page step of 5 moves half a
    // second.
    tbDelay->setRange(0, 20);
    tbDelay->setPageStep(5);
    tbDelay->setTickPosition(QSlider::TicksBelow);
    Label11 = new QLabel(GeneralPage::SecondsText(0), strike);
    auto* delayRow = new QHBoxLayout;
    delayRow->addWidget(tbDelay, 1);
    delayRow->addWidget(Label11);
    auto* delayLabel = new QLabel(QStringLiteral("Repeat delay:"), strike);
    delayLabel->setBuddy(tbDelay);
    strikeLayout->addRow(delayLabel, delayRow);
    // The label follows the slider: a value of 7 shows 0.7 seconds.
    connect(tbDelay, &QSlider::valueChanged, this,
            [this](int tenths) { Label11->setText(GeneralPage::SecondsText(tenths / 10.0)); });

    auto* play = new QGroupBox(QStringLiteral(" Play sound "), this);
    m_play = play;
    // The group owns this layout, and addFileRow finds it again through m_play->layout(), so
    // m_play must be set before any row is added.
    new QFormLayout(play);
    // -1 marks the hourly row and -2 the half-hourly one, for browse and the play button; the
    // enable boxes cbHour and cbHalfHour are set through the reference parameter.
    Edit2 = addFileRow(QStringLiteral("Every hour (file name):"), cbHour, -1,
                       QStringLiteral("SpeedButton5"));
    Edit3 = addFileRow(QStringLiteral("Every 30 min (file name):"), cbHalfHour, -2,
                       QStringLiteral("SpeedButton6"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3->setObjectName(QStringLiteral("Edit3"));
    cbHour->setObjectName(QStringLiteral("cbHour"));
    cbHalfHour->setObjectName(QStringLiteral("cbHalfHour"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(strike);
    layout->addWidget(play);
    layout->addStretch(1);
}

// Makes one row's widgets inside m_play and adds them under the caption to the group's form
// layout; the enable box comes back through `enabled`, the file box as the result.
QComboBox* SoundsPage::addFileRow(const QString& caption, QCheckBox*& enabled, int browseTag,
                                  const QString& playName) {
    auto* row = new QHBoxLayout;
    enabled = new QCheckBox(m_play);
    enabled->setAccessibleName(caption);
    auto* box = new QComboBox(m_play);
    box->setEditable(true);
    // NoInsert keeps typed names out of the list, so the items stay those that load put there,
    // while currentText still carries what was typed.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The filter sits on the line edit, the widget that holds the focus and receives the key
    // presses.
    box->lineEdit()->installEventFilter(this);
    auto* browseButton = new QToolButton(m_play);
    browseButton->setText(QStringLiteral("..."));
    browseButton->setToolTip(QStringLiteral("Browse..."));
    browseButton->setAccessibleName(QStringLiteral("Browse..."));
    auto* playButton = new QToolButton(m_play);
    playButton->setObjectName(playName);
    playButton->setText(QStringLiteral("\u25B6"));
    playButton->setToolTip(QStringLiteral("Play"));
    playButton->setAccessibleName(QStringLiteral("Play"));
    row->addWidget(enabled);
    row->addWidget(box, 1);
    row->addWidget(browseButton);
    row->addWidget(playButton);
    auto* label = new QLabel(caption, m_play);
    label->setBuddy(box);
    static_cast<QFormLayout*>(m_play->layout())->addRow(label, row);
    connect(browseButton, &QToolButton::clicked, this, [this, browseTag] { browse(browseTag); });
    connect(playButton, &QToolButton::clicked, this, [this, box, browseTag] {
        const QString file = box->currentText();
        if (file.isEmpty())
            return;
        // The hourly sound plays as the stored settings strike it; the half-hourly once.
        if (browseTag == -1)
            m_host.PlayHourChime(file);
        else
            m_host.PlaySoundFile(file, 1, 0);
    });
    return box;
}

// Tag -1 chooses the hourly box and any other tag the half-hourly one; an empty result from the
// chooser leaves the box's text as it was.
void SoundsPage::browse(int tag) {
    QComboBox* box = tag == -1 ? Edit2 : Edit3;
    const QString chosen = ChooseSoundFile(this, m_host.programFolder());
    if (!chosen.isEmpty())
        box->setCurrentText(chosen);
}

bool SoundsPage::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+Down plays the box's sound once, and goes no further.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down && key->modifiers() == Qt::ControlModifier) {
            const auto* edit = qobject_cast<QLineEdit*>(watched);
            if (edit)
                m_host.PlaySoundFile(edit->text(), 1, 0);
            // True even when the watched object is not a line edit, so Ctrl+Down is consumed in
            // every case.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Hidden files are listed too. Names without a dot are skipped. "Chime.wav" gives ".WAV" and is
// kept; "notes.txt" gives ".TXT" and is not.
QStringList SoundsPage::ListSoundFiles(const QString& folder) {
    QStringList names;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        // The last dot, so only the final extension counts: "a.mp3.bak" is tested as ".BAK".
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
    const QStringList files = ListSoundFiles(m_host.programFolder());
    // Refilled at every load, so files added while the dialog was hidden appear; the stored names
    // are set as text afterwards, whether the folder holds them or not.
    for (QComboBox* box : {Edit2, Edit3}) {
        box->clear();
        box->addItems(files);
    }
    CheckBox2->setChecked(s.HBeepTimeProportional);
    CheckBox3->setChecked(s.HBeep24HoursFormat);
    // qBound brings a stored delay outside 0 to 20 into the slider's range, so 35 shows as 20.
    // setValue emits nothing when the value is unchanged, which is why the label is set explicitly
    // below.
    tbDelay->setValue(qBound(0, s.HBeepInterval, 20));
    Label11->setText(GeneralPage::SecondsText(tbDelay->value() / 10.0));
    cbHour->setChecked(s.PlayHourly);
    cbHalfHour->setChecked(s.PlayHalfHourly);
    Edit2->setCurrentText(s.FileName1);
    Edit3->setCurrentText(s.FileName2);
}

void SoundsPage::storeSwitches(Settings& s) const {
    s.PlayHourly = cbHour->isChecked();
    s.PlayHalfHourly = cbHalfHour->isChecked();
    // Derived, not edited: true when either chime is on.
    s.HBeepEnabled = s.PlayHourly || s.PlayHalfHourly;
}

void SoundsPage::storeFiles(Settings& s) const {
    s.FileName1 = Edit2->currentText();
    s.FileName2 = Edit3->currentText();
    s.HBeepTimeProportional = CheckBox2->isChecked();
    s.HBeep24HoursFormat = CheckBox3->isChecked();
    // Stored in tenths of a second, as the slider counts.
    s.HBeepInterval = tbDelay->value();
}
