/*
 * A font dialog for the clock that picks family, style, size, strikeout, underline and either a
 * named color or a custom one, with a live sample. currentFont rebuilds the font from m_font plus
 * the widgets, so any property the dialog has no control for stays as the caller gave it. Typed
 * size text reaches m_pointSize only through commitSize, which runs when editing finishes, when a
 * size is chosen from the list, on Apply and on OK. Every widget change calls updateSample. Apply
 * emits applied without closing the dialog.
 */
#include "widgets/ClockFontDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace {

// These sizes are offered in the drop-down list, and any other whole size can still be typed.
const int StandardSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24};

// The name is marked for translation and is translated when the color box is filled.
struct NamedColor {
    const char* name;
    QRgb rgb;
};

const NamedColor ClassicColors[] = {
    {QT_TRANSLATE_NOOP("ClockFontDialog", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("ClockFontDialog", "Maroon"), 0x800000},
    {QT_TRANSLATE_NOOP("ClockFontDialog", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("ClockFontDialog", "Olive"), 0x808000},
    {QT_TRANSLATE_NOOP("ClockFontDialog", "Navy"), 0x000080},
    {QT_TRANSLATE_NOOP("ClockFontDialog", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("ClockFontDialog", "Teal"), 0x008080},
    {QT_TRANSLATE_NOOP("ClockFontDialog", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("ClockFontDialog", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("ClockFontDialog", "Red"), 0xFF0000},
    {QT_TRANSLATE_NOOP("ClockFontDialog", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("ClockFontDialog", "Yellow"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("ClockFontDialog", "Blue"), 0x0000FF},
    {QT_TRANSLATE_NOOP("ClockFontDialog", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("ClockFontDialog", "Aqua"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("ClockFontDialog", "White"), 0xFFFFFF},
};
// This is also the index of the Custom entry whenever it exists, because that entry always sits
// right after the named colors.
constexpr int ClassicColorCount = int(std::size(ClassicColors));

// Rows of the style list: bit 0 is italic, bit 1 is bold.
enum StyleRow { Regular = 0, Italic = 1, Bold = 2, BoldItalic = 3 };

// Besides being the preview text, its width at MaxPointSize in bold sets the minimum size of the
// sample area.
const char SampleText[] = "AaBbYyZz";

// The size typed into the box. Only whole numbers count: anything else, zero included, keeps the
// previous size, and a larger number is cut down to what the clock can show.
int parseSize(const QString& text, int previous) {
    // Worked: " 14 " gives 14, "0" and "12.5" keep the previous size, and any number above
    // MaxPointSize gives MaxPointSize.
    const QString t = text.trimmed();
    const bool digitsOnly = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!digitsOnly)
        return previous;
    bool ok = false;
    const qlonglong value = t.toLongLong(&ok);
    if (!ok) // too many digits for any integer: certainly too large
        return ClockFontDialog::MaxPointSize;
    if (value < 1)
        return previous;
    return int(std::min<qlonglong>(value, ClockFontDialog::MaxPointSize));
}

QIcon swatch(const QColor& color) {
    // Draws a filled rectangle with a dark gray frame as the icon of a color entry. The rect is
    // shrunk by one so that the right and bottom edges of the frame fall inside the pixmap.
    QPixmap pixmap(16, 12);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

ClockFontDialog::ClockFontDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Font"));

    m_familyBox = new QFontComboBox(this);
    m_familyBox->setObjectName(QStringLiteral("familyBox"));

    m_styleList = new QListWidget(this);
    m_styleList->setObjectName(QStringLiteral("styleList"));
    m_styleList->addItems({tr("Regular"), tr("Italic"), tr("Bold"), tr("Bold Italic")});
    // Caps the list at the height of its four rows plus the frame, so it never grows taller than
    // its items.
    m_styleList->setMaximumHeight(m_styleList->sizeHintForRow(0) * m_styleList->count() +
                                  2 * m_styleList->frameWidth());

    m_sizeBox = new QComboBox(this);
    m_sizeBox->setObjectName(QStringLiteral("sizeBox"));
    m_sizeBox->setEditable(true);
    // NoInsert keeps typed sizes out of the list, so they are only parsed into m_pointSize.
    m_sizeBox->setInsertPolicy(QComboBox::NoInsert);
    // Inline completion would turn a typed "1" into "10".
    m_sizeBox->setCompleter(nullptr);
    for (int size : StandardSizes)
        m_sizeBox->addItem(QString::number(size));

    // The ampersand in each label gives a shortcut that moves focus to the label's buddy widget.
    auto* familyLabel = new QLabel(tr("&Font:"), this);
    familyLabel->setBuddy(m_familyBox);
    auto* styleLabel = new QLabel(tr("Font st&yle:"), this);
    styleLabel->setBuddy(m_styleList);
    auto* sizeLabel = new QLabel(tr("&Size:"), this);
    sizeLabel->setBuddy(m_sizeBox);

    auto* choices = new QGridLayout;
    choices->addWidget(familyLabel, 0, 0);
    choices->addWidget(styleLabel, 0, 1);
    choices->addWidget(sizeLabel, 0, 2);
    choices->addWidget(m_familyBox, 1, 0, Qt::AlignTop);
    choices->addWidget(m_styleList, 1, 1, Qt::AlignTop);
    choices->addWidget(m_sizeBox, 1, 2, Qt::AlignTop);
    // Only the family column takes extra width.
    choices->setColumnStretch(0, 1);

    m_strikeOutBox = new QCheckBox(tr("Stri&keout"), this);
    m_strikeOutBox->setObjectName(QStringLiteral("strikeOutBox"));
    m_underlineBox = new QCheckBox(tr("&Underline"), this);
    m_underlineBox->setObjectName(QStringLiteral("underlineBox"));
    m_colorBox = new QComboBox(this);
    m_colorBox->setObjectName(QStringLiteral("colorBox"));
    for (const NamedColor& c : ClassicColors)
        m_colorBox->addItem(swatch(QColor(c.rgb)), tr(c.name), QColor(c.rgb));
    auto* colorLabel = new QLabel(tr("&Color:"), this);
    colorLabel->setBuddy(m_colorBox);

    auto* effects = new QGroupBox(tr("Effects"), this);
    auto* effectsLayout = new QVBoxLayout(effects);
    effectsLayout->addWidget(m_strikeOutBox);
    effectsLayout->addWidget(m_underlineBox);
    effectsLayout->addWidget(colorLabel);
    effectsLayout->addWidget(m_colorBox);
    effectsLayout->addStretch();

    m_sampleLabel = new QLabel(QString::fromLatin1(SampleText), this);
    m_sampleLabel->setObjectName(QStringLiteral("sampleLabel"));
    m_sampleLabel->setAlignment(Qt::AlignCenter);
    // Room for the largest sample up front, so that changing the font never resizes the dialog.
    QFont largest = font();
    largest.setPointSize(MaxPointSize);
    largest.setBold(true);
    const QFontMetrics metrics(largest);
    // The largest bold sample gets half as much width again and two lines of height as room.
    m_sampleLabel->setMinimumSize(metrics.horizontalAdvance(m_sampleLabel->text()) * 3 / 2,
                                  metrics.height() * 2);
    // The Ignored policy stops the label's size hint, which follows the current font, from
    // resizing the layout, so the minimum size set above governs instead.
    m_sampleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* sample = new QGroupBox(tr("Sample"), this);
    auto* sampleLayout = new QVBoxLayout(sample);
    sampleLayout->addWidget(m_sampleLabel);

    auto* lower = new QHBoxLayout;
    lower->addWidget(effects);
    lower->addWidget(sample, 1);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    QPushButton* apply = buttons->button(QDialogButtonBox::Apply);
    apply->setObjectName(QStringLiteral("applyButton"));
    apply->setText(tr("&Apply"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(lower);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &ClockFontDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ClockFontDialog::reject);
    // Apply first commits a typed size so the emitted font matches what the box shows. It then
    // reports the font and color without closing the dialog.
    connect(apply, &QPushButton::clicked, this, [this] {
        commitSize();
        emit applied(currentFont(), currentColor());
    });
    // The size is committed both when typing ends and when a size is chosen from the list. Typing
    // alone does not update the sample.
    connect(m_sizeBox->lineEdit(), &QLineEdit::editingFinished, this, &ClockFontDialog::commitSize);
    connect(m_sizeBox, &QComboBox::textActivated, this, &ClockFontDialog::commitSize);
    connect(m_familyBox, &QFontComboBox::currentFontChanged, this, &ClockFontDialog::updateSample);
    connect(m_styleList, &QListWidget::currentRowChanged, this, &ClockFontDialog::updateSample);
    connect(m_strikeOutBox, &QCheckBox::toggled, this, &ClockFontDialog::updateSample);
    connect(m_underlineBox, &QCheckBox::toggled, this, &ClockFontDialog::updateSample);
    connect(m_colorBox, &QComboBox::currentIndexChanged, this, &ClockFontDialog::updateSample);

    // These are the defaults until the caller sets its own, the application font and black, and
    // they also fill the sample.
    setCurrentFont(QFont());
    setCurrentColor(Qt::black);
}

void ClockFontDialog::setCurrentFont(const QFont& font) {
    m_font = font;
    m_familyBox->setCurrentFont(font);
    // The style row comes from the bit values, bold giving 2 and italic adding 1, so a bold italic
    // font selects row 3.
    m_styleList->setCurrentRow((font.bold() ? Bold : Regular) | (font.italic() ? Italic : Regular));
    // A font sized in pixels reports a point size of -1, so the size is taken from what the font
    // resolves to and then clamped to 1 to MaxPointSize.
    const int size = font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
    m_pointSize = std::clamp(size, 1, int(MaxPointSize));
    // showSize follows the clamp so that the box shows the size actually kept.
    showSize();
    m_strikeOutBox->setChecked(font.strikeOut());
    m_underlineBox->setChecked(font.underline());
    // This is called directly because a widget set to the value it already holds emits no change
    // signal, while m_font itself may still have changed.
    updateSample();
}

QFont ClockFontDialog::currentFont() const {
    QFont font = m_font;
    font.setFamily(m_familyBox->currentFont().family());
    // With no row selected, currentRow returns -1, which is treated as Regular.
    const int style = std::max(0, m_styleList->currentRow());
    // Set only on a change, so that a light or oblique font is not turned into a plain one.
    if (font.bold() != bool(style & Bold))
        font.setBold(style & Bold);
    if (font.italic() != bool(style & Italic))
        font.setItalic(style & Italic);
    // The size comes from m_pointSize and not from the box's text, so typing that has not been
    // committed is ignored.
    font.setPointSize(m_pointSize);
    font.setStrikeOut(m_strikeOutBox->isChecked());
    font.setUnderline(m_underlineBox->isChecked());
    return font;
}

void ClockFontDialog::setCurrentColor(const QColor& color) {
    // An invalid color leaves the selection as it was.
    if (!color.isValid())
        return;
    int index = 0;
    // Colors are compared by their full RGBA value, and the named entries are fully opaque, so a
    // color that is partly transparent always becomes Custom.
    while (index < ClassicColorCount && QColor(ClassicColors[index].rgb).rgba() != color.rgba())
        ++index;
    if (index < ClassicColorCount) {
        m_colorBox->setCurrentIndex(index);
        // Choosing a named color drops the Custom entry, so at most one entry ever follows the
        // named colors.
        if (m_colorBox->count() > ClassicColorCount)
            m_colorBox->removeItem(ClassicColorCount);
    } else {
        // The Custom entry is added only once and then reused, with its icon and data replaced by
        // the new color.
        if (m_colorBox->count() == ClassicColorCount)
            m_colorBox->addItem(tr("Custom"));
        m_colorBox->setItemIcon(ClassicColorCount, swatch(color));
        m_colorBox->setItemData(ClassicColorCount, color);
        m_colorBox->setCurrentIndex(ClassicColorCount);
    }
    updateSample();
}

QColor ClockFontDialog::currentColor() const {
    return m_colorBox->currentData().value<QColor>();
}

void ClockFontDialog::accept() {
    // The typed size is committed before closing, so OK keeps what the box shows even while the
    // box still has focus.
    commitSize();
    QDialog::accept();
}

void ClockFontDialog::commitSize() {
    // Worked: with 12 in effect, typing "abc" keeps 12, and showSize then writes "12" back over
    // the typed text.
    m_pointSize = parseSize(m_sizeBox->currentText(), m_pointSize);
    showSize();
    updateSample();
}

// Puts the size in effect back into the box, replacing whatever was typed.
void ClockFontDialog::showSize() {
    const QString text = QString::number(m_pointSize);
    // When a list entry matches, it is selected so the list's highlight keeps in step. setEditText
    // then sets the text even for a size that is not in the list.
    const int index = m_sizeBox->findText(text);
    if (index >= 0)
        m_sizeBox->setCurrentIndex(index);
    m_sizeBox->setEditText(text);
}

void ClockFontDialog::updateSample() {
    // The sample shows exactly what currentFont and currentColor would return at this moment.
    m_sampleLabel->setFont(currentFont());
    QPalette palette = m_sampleLabel->palette();
    palette.setColor(QPalette::WindowText, currentColor());
    m_sampleLabel->setPalette(palette);
}
