/*
 * A dialog that edits a clock look. The font, font colour and border colour live only in the kept
 * look and change through the font and colour dialogs. The style, shadow and picture values live
 * in the controls and are read back by look(). setLook loads both sides and redraws the sample.
 * The font dialog's applied signal and the Apply button pass only the font on at once through
 * fontApplied; the other values leave only through look().
 */
#include "themes/ThemeEditor.h"

#include "settings/ColorValue.h"
#include "widgets/ClockFontDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One picture's row of controls: the on and stretch flags, the file and its browse button.
struct PictureControls {
    QGroupBox* box;
    QCheckBox* on;
    QCheckBox* stretch;
    QLineEdit* edit;
    QToolButton* browse;
};

// Builds one picture's group box, with every control a child of the box and the box a child of
// parent. Object names come from prefix: "BG" gives "BGBitMapCheckBox", "BGBitMapEdit" and, from
// its first letter, "BStretchCheckBox".
PictureControls makePicture(QWidget* parent, const QString& title, const QString& onText,
                            const QString& stretchText, const QString& prefix, bool framed) {
    PictureControls c;
    c.box = new QGroupBox(title, parent);
    c.on = new QCheckBox(onText, c.box);
    c.on->setObjectName(prefix + QStringLiteral("BitMapCheckBox"));
    c.stretch = new QCheckBox(stretchText, c.box);
    c.stretch->setObjectName(prefix.left(1) + QStringLiteral("StretchCheckBox"));
    c.edit = new QLineEdit(c.box);
    c.edit->setObjectName(prefix + QStringLiteral("BitMapEdit"));
    // framed decides whether the edit draws a frame: the background picture's edit has none, and
    // the foreground's has one.
    c.edit->setFrame(framed);
    c.edit->setToolTip(ThemeEditor::tr("Path to picture"));
    c.edit->setAccessibleName(title + ThemeEditor::tr(" file"));
    auto* label = new QLabel(ThemeEditor::tr("File:"), c.box);
    label->setBuddy(c.edit);
    c.browse = new QToolButton(c.box);
    c.browse->setText(QStringLiteral("..."));
    c.browse->setToolTip(ThemeEditor::tr("Browse for picture..."));
    c.browse->setAccessibleName(ThemeEditor::tr("Browse for %1").arg(title.toLower()));
    // StrongFocus lets both Tab and a click give the browse button focus.
    c.browse->setFocusPolicy(Qt::StrongFocus);

    auto* flags = new QHBoxLayout;
    flags->addWidget(c.on);
    flags->addWidget(c.stretch);
    flags->addStretch();
    auto* file = new QHBoxLayout;
    file->addWidget(label);
    file->addWidget(c.edit, 1);
    file->addWidget(c.browse);
    // Setting this layout on the box also takes ownership of the two row layouts added to it.
    auto* layout = new QVBoxLayout(c.box);
    layout->addLayout(flags);
    layout->addLayout(file);
    return c;
}

QSpinBox* makeShadowBox(QWidget* parent, const char* name, const QString& hint) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The box clamps any stored distance outside -10..10 when it is set, so look() returns the
    // clamped value.
    box->setRange(-10, 10);
    box->setToolTip(hint);
    return box;
}

// The picture formats the face can load, for the open dialog's filter.
QString pictureFilter() {
    QStringList patterns;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    // Each reader format becomes one pattern: png and jpg give "*.png *.jpg" inside the filter's
    // brackets.
    for (const QByteArray& format : formats)
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return ThemeEditor::tr("Pictures (%1);;All files (*)").arg(patterns.join(QLatin1Char(' ')));
}

} // namespace

ThemeEditor::ThemeEditor(const QString& pictureFolder, QWidget* parent)
    : QDialog(parent), m_pictureFolder(pictureFolder) {
    setWindowTitle(tr("Theme"));
    // Removes the title-bar help button from the dialog's flags.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_fontDialog = new ClockFontDialog(this);
    // The font dialog can report a font before it closes. That font and colour go into the kept
    // look and the sample, and on to the clock at once.
    connect(m_fontDialog, &ClockFontDialog::applied, this,
            [this](const QFont& font, const QColor& color) {
                m_look.setFont(font);
                m_look.FColor = ColorValues::FromQColor(color);
                updateSample();
                emit fontApplied(font, color);
            });

    // Sample and the font and colour buttons.
    m_sample = new QLabel(this);
    m_sample->setObjectName(QStringLiteral("Panel2"));
    m_sample->setToolTip(tr("Font sample"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setAutoFillBackground(true);
    m_sample->setFrameShape(QFrame::Panel);
    m_sample->setFrameShadow(QFrame::Sunken);
    m_sample->setMinimumSize(260, 60);
    auto* fontButton = new QPushButton(tr("&Font..."), this);
    fontButton->setObjectName(QStringLiteral("Button3"));
    fontButton->setToolTip(tr("Click to select Font (Name, Color, Style)"));
    // Not auto-default, so Enter goes to the dialog's default button instead of whichever of these
    // two has focus.
    fontButton->setAutoDefault(false);
    auto* colorButton = new QPushButton(tr("Border &color..."), this);
    colorButton->setObjectName(QStringLiteral("Button4"));
    colorButton->setToolTip(tr("Click to select color of border"));
    colorButton->setAutoDefault(false);
    auto* sampleButtons = new QVBoxLayout;
    sampleButtons->addWidget(fontButton);
    sampleButtons->addWidget(colorButton);
    sampleButtons->addStretch();
    auto* sampleRow = new QHBoxLayout;
    sampleRow->addWidget(m_sample, 1);
    sampleRow->addLayout(sampleButtons);

    // Style and shadow.
    auto* styleBox = new QGroupBox(tr("Style:"), this);
    styleBox->setObjectName(QStringLiteral("StyleRadioGroup"));
    m_style = new QButtonGroup(this);
    auto* styleLayout = new QHBoxLayout(styleBox);
    const QString styleNames[] = {tr("&Outline"), tr("&Background"), tr("&Shadow")};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(styleNames[i], styleBox);
        // The group ids are the style numbers, 0 outline, 1 background and 2 shadow, which setLook
        // and look() use directly.
        m_style->addButton(radio, i);
        styleLayout->addWidget(radio);
    }
    m_shadowX = makeShadowBox(this, "SDW1", tr("Size of shadow width in pixels"));
    m_shadowY = makeShadowBox(this, "SDW2", tr("Size of shadow height in pixels"));
    auto* shadowXLabel = new QLabel(tr("Shadow &X distance:"), this);
    shadowXLabel->setBuddy(m_shadowX);
    auto* shadowYLabel = new QLabel(tr("Shadow &Y distance:"), this);
    shadowYLabel->setBuddy(m_shadowY);
    auto* shadow = new QGridLayout;
    shadow->addWidget(shadowXLabel, 0, 0);
    shadow->addWidget(m_shadowX, 0, 1);
    shadow->addWidget(shadowYLabel, 1, 0);
    shadow->addWidget(m_shadowY, 1, 1);
    shadow->setColumnStretch(2, 1);

    // The two pictures.
    const PictureControls bg =
        makePicture(this, tr("Background picture"), tr("Enable &background picture"),
                    tr("&Stretch picture"), QStringLiteral("BG"), false);
    bg.browse->setObjectName(QStringLiteral("SpeedButton1"));
    const PictureControls fg =
        makePicture(this, tr("Foreground picture"), tr("Enable fo&reground picture"),
                    tr("Stretch &picture"), QStringLiteral("FG"), true);
    fg.browse->setObjectName(QStringLiteral("SpeedButton2"));
    m_bgCheck = bg.on;
    m_bgStretch = bg.stretch;
    m_bgEdit = bg.edit;
    m_fgCheck = fg.on;
    m_fgStretch = fg.stretch;
    m_fgEdit = fg.edit;

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Button1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Button2"));
    QPushButton* apply = buttons->button(QDialogButtonBox::Apply);
    apply->setObjectName(QStringLiteral("Button5"));
    apply->setText(tr("&Apply"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sampleRow);
    layout->addWidget(styleBox);
    layout->addLayout(shadow);
    layout->addWidget(bg.box);
    layout->addWidget(fg.box);
    layout->addWidget(buttons);
    // The dialog keeps the size its contents need and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(fontButton, &QPushButton::clicked, this, &ThemeEditor::chooseFont);
    connect(colorButton, &QPushButton::clicked, this, &ThemeEditor::chooseBorderColor);
    // Each browse button fills only its own picture's edit.
    connect(bg.browse, &QToolButton::clicked, this,
            [this] { browse(m_bgEdit, tr("Open background picture")); });
    connect(fg.browse, &QToolButton::clicked, this,
            [this] { browse(m_fgEdit, tr("Open foreground picture")); });
    connect(buttons, &QDialogButtonBox::accepted, this, &ThemeEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ThemeEditor::reject);
    // Apply here hands only the font to the clock; the Options dialog applies the rest.
    connect(apply, &QPushButton::clicked, this,
            [this] { emit fontApplied(m_look.font(), m_look.fontColor()); });

    // Called last, once every control exists, so the controls and the sample start from the theme
    // defaults.
    setLook(LookSettings::themeDefaults());
}

void ThemeEditor::setLook(const LookSettings& look) {
    // The whole look is kept, so values the controls do not show, such as the font and colours,
    // come back unchanged from look().
    m_look = look;
    m_bgCheck->setChecked(look.BGBitMapChecked);
    m_bgStretch->setChecked(look.BStretch);
    m_bgEdit->setText(look.BGBitMapFileName);
    m_fgCheck->setChecked(look.FGBitMapChecked);
    m_fgStretch->setChecked(look.FStretch);
    m_fgEdit->setText(look.FGBitMapFileName);
    // A style number outside 0..2 has no button and falls back to outline. One button is then
    // checked, so look() gets a real style id.
    if (QAbstractButton* style = m_style->button(look.TimerStyle))
        style->setChecked(true);
    else
        m_style->button(0)->setChecked(true);
    m_shadowX->setValue(look.ShadowX);
    m_shadowY->setValue(look.ShadowY);
    updateSample();
}

LookSettings ThemeEditor::look() const {
    // Starts from the kept look for the font and colours, then overrides every value the controls
    // show.
    LookSettings look = m_look;
    look.BGBitMapChecked = m_bgCheck->isChecked();
    look.BStretch = m_bgStretch->isChecked();
    look.BGBitMapFileName = m_bgEdit->text();
    look.FGBitMapChecked = m_fgCheck->isChecked();
    look.FStretch = m_fgStretch->isChecked();
    look.FGBitMapFileName = m_fgEdit->text();
    look.TimerStyle = m_style->checkedId();
    look.ShadowX = m_shadowX->value();
    look.ShadowY = m_shadowY->value();
    return look;
}

void ThemeEditor::chooseFont() {
    m_fontDialog->setCurrentFont(m_look.font());
    m_fontDialog->setCurrentColor(m_look.fontColor());
    // On cancel the kept look stays as it was, apart from anything the applied signal has already
    // put into it.
    if (m_fontDialog->exec() == QDialog::Accepted) {
        m_look.setFont(m_fontDialog->currentFont());
        m_look.FColor = ColorValues::FromQColor(m_fontDialog->currentColor());
    }
    // The sample is redrawn either way, so fonts applied before a cancel still show.
    updateSample();
}

void ThemeEditor::chooseBorderColor() {
    QColorDialog dialog(m_look.borderColor(), this);
    dialog.setWindowTitle(tr("Border color"));
    if (dialog.exec() == QDialog::Accepted) {
        m_look.Color = ColorValues::FromQColor(dialog.selectedColor());
        updateSample();
    }
}

void ThemeEditor::browse(QLineEdit* edit, const QString& title) {
    // Opens in the picture folder given at construction. A cancelled dialog returns empty text,
    // and the edit keeps its path.
    const QString file =
        QFileDialog::getOpenFileName(this, title, m_pictureFolder, pictureFilter());
    if (!file.isEmpty())
        edit->setText(file);
}

// The font's name and size, drawn in the font on the border colour.
void ThemeEditor::updateSample() {
    const QFont font = m_look.font();
    m_sample->setFont(font);
    // The text reads like "Arial, 14". The size shown is at least 1, because font() clamps it.
    m_sample->setText(QStringLiteral("%1, %2").arg(font.family()).arg(font.pointSize()));
    QPalette palette = m_sample->palette();
    // The label fills its own background, so the Window role shows the border colour behind the
    // text.
    palette.setColor(QPalette::Window, m_look.borderColor());
    palette.setColor(QPalette::WindowText, m_look.fontColor());
    m_sample->setPalette(palette);
}
