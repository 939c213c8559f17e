/*
 * A frameless, always-on-top tooltip window of two stacked panels, each listing hotkey captions
 * beside their current key texts: the main panel, and a quick-reminder panel that can appear
 * later. ShowUnder fills in the values, refits the columns and places the window 10 pixels below
 * the clock. Three single-shot timers then drive it: after 2 s the quick panel shows for 5 s, and
 * after 10 s the popup hides and emits expired. Hiding by any route stops all three timers.
 */
#include "app/HotkeyHintPopup.h"

#include "settings/ColorValue.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

namespace {

// The classic layout in pixels; fitPanels only grows from these sizes.
constexpr int PanelWidth = 177;
constexpr int CaptionWidth = 70;
constexpr int ColumnGap = 5;
constexpr int Bevel = 2;
constexpr int PanelHeight = 102;

// The values are one line per hotkey, each ended by CR.
QString lines(const QString& crText) {
    QString text = crText;
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

HotkeyHintPopup::HotkeyHintPopup(const QStringList& mainCaptions, const QStringList& quickCaptions,
                                 QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::ToolTip) {
    // The popup appears without taking focus from the window under it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);

    // Both panels hold seven lines, the Exit hotkey's included.
    mainPanel =
        makePanel(ColorValues::ToQColor(14024703), mainCaptions, m_mainCaptions, m_mainValues);
    quickPanel =
        makePanel(ColorValues::ToQColor(15724527), quickCaptions, m_quickCaptions, m_quickValues);
    // A first fit with empty values sizes the caption column before anything is shown.
    fitPanels();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mainPanel);
    layout->addWidget(quickPanel);

    const auto makeTimer = [this](int interval) {
        auto* timer = new QTimer(this);
        timer->setInterval(interval);
        timer->setSingleShot(true);
        return timer;
    };
    // The timers are children of the popup and go with it.
    quickPanelDelay = makeTimer(2000);
    quickPanelTime = makeTimer(5000);
    closeDelay = makeTimer(10000);
    connect(quickPanelDelay, &QTimer::timeout, this, [this] {
        quickPanel->show();
        // The panels have fixed sizes, so adjustSize recomputes the window's height whenever the
        // quick panel shows or hides.
        adjustSize();
        quickPanelTime->start();
    });
    connect(quickPanelTime, &QTimer::timeout, this, [this] {
        quickPanel->hide();
        adjustSize();
    });
    connect(closeDelay, &QTimer::timeout, this, [this] {
        hide();
        emit expired();
    });
}

QFrame* HotkeyHintPopup::makePanel(const QColor& color, const QStringList& captions,
                                   QLabel*& captionLabel, QLabel*& values) {
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(Bevel);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(palette);

    captionLabel = new QLabel(captions.join(u'\n'), panel);
    captionLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);

    values = new QLabel(panel);
    values->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette navy = values->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    values->setPalette(navy);
    return panel;
}

// The panels keep their classic size, and grow where a translation or a long combination needs
// more: the caption column to the widest caption, the panel to the widest value. Both panels
// share the columns, so they stay one table.
void HotkeyHintPopup::fitPanels() {
    const int captionWidth = std::max({CaptionWidth, m_mainCaptions->sizeHint().width(),
                                       m_quickCaptions->sizeHint().width()});
    const int left = Bevel + captionWidth + ColumnGap;
    // With the classic sizes: 177 - (2 + 70 + 5) - 2 = 98 pixels for the values.
    const int classicValues = PanelWidth - (Bevel + CaptionWidth + ColumnGap) - Bevel;
    const int valueWidth = std::max({classicValues, m_mainValues->sizeHint().width(),
                                     m_quickValues->sizeHint().width()});
    // With the classic sizes, left = 77 and width = 77 + 98 + 2 = 177, which is PanelWidth again.
    const int width = left + valueWidth + Bevel;
    // 102 - 2 * 2 = 98 pixels of label height inside the bevels.
    const int inner = PanelHeight - 2 * Bevel;
    for (auto [panel, captions, values] :
         {std::tuple{mainPanel, m_mainCaptions, m_mainValues},
          std::tuple{quickPanel, m_quickCaptions, m_quickValues}}) {
        panel->setFixedSize(width, PanelHeight);
        captions->setGeometry(Bevel, Bevel, captionWidth, inner);
        values->setGeometry(left, Bevel, valueWidth, inner);
    }
}

void HotkeyHintPopup::ShowUnder(const QRect& clockGeometry, const QString& mainHotkeysText,
                                const QString& quickHotkeysText, bool showQuick) {
    m_mainValues->setText(lines(mainHotkeysText));
    m_quickValues->setText(lines(quickHotkeysText));
    fitPanels();
    // The quick panel is hidden on every show, so it appears only through the delay, and only when
    // showQuick is set.
    quickPanel->hide();
    adjustSize();
    // Left-aligned with the clock, 10 pixels below its bottom edge.
    move(clockGeometry.left(), clockGeometry.top() + clockGeometry.height() + 10);
    show();
    if (showQuick)
        quickPanelDelay->start();
    // Restarted on each call, so a repeated show gets its full 10 s.
    closeDelay->start();
}

// Pairs each caption with the value on the same line as "caption|value"; a missing value leaves
// nothing after the bar. There are as many lines as captions.
static QStringList PanelLines(const QLabel* captions, const QLabel* values) {
    const QStringList names = captions->text().split(u'\n');
    const QStringList texts = values->text().split(u'\n');
    QStringList lines;
    for (qsizetype i = 0; i < names.size(); ++i)
        lines << names.at(i) + u'|' + texts.value(i);
    return lines;
}

QStringList HotkeyHintPopup::mainLines() const {
    return PanelLines(m_mainCaptions, m_mainValues);
}

QStringList HotkeyHintPopup::quickLines() const {
    return PanelLines(m_quickCaptions, m_quickValues);
}

void HotkeyHintPopup::hideEvent(QHideEvent* event) {
    // Stopping the timers keeps a pending one from changing the panels or emitting expired after
    // the popup is gone.
    quickPanelDelay->stop();
    quickPanelTime->stop();
    closeDelay->stop();
    QWidget::hideEvent(event);
}
