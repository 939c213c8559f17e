#include "THorvel.h"

#include "ColorValue.h"
#include "DateTimeFormatter.h"
#include "DateTimeValue.h"
#include "Platform.h"
#include "ScreenAnchor.h"
#include "SettingsStore.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

int RefreshInterval(int index) {
    static constexpr int intervals[] = {500, 1000, 2000, 3000, 4000, 5000};
    return intervals[qBound(0, index, 5)];
}

THorvel::THorvel(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      m_platform(platform), m_locale(FormatLocale::fromSystem()) {
    FormCreate();
}

THorvel::~THorvel() { FormDestroy(); }

void THorvel::FormCreate() {
    SkipSave = HotkeyDispatching = HintShown = DialogBusy = RedrawGuard = false;
    setCursor(Qt::PointingHandCursor);
    setWindowTitle(QStringLiteral("Horvel"));
    // The window stays unmapped until the first refresh has given it its shape, so there is no
    // flash of an unshaped rectangle at start.
    setAttribute(Qt::WA_ShowWithoutActivating);

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &THorvel::Timer1Timer);

    {
        const std::unique_ptr<QSettings> key = SettingsStore::OpenKey();
        m_settings = SettingsStore::LoadSettings(*key);
    }
    ApplySettings();

    const QFontMetrics metrics(m_clockFont);
    resize(metrics.horizontalAdvance(formattedNow()) + m_settings.ShadowX,
           metrics.height() + m_settings.ShadowX);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        AdjustToResolution(QSize(m_settings.ScreenResolutionX, m_settings.ScreenResolutionY),
                           screen->size());
    Timer1->start();
}

void THorvel::ApplySettings() {
    move(m_settings.Left, m_settings.Top);
    Timer1->setInterval(RefreshInterval(m_settings.TInterval));
    m_clockFont = QFont(m_settings.FName);
    m_clockFont.setPointSize(qMax(1, m_settings.FSize));
    m_clockFont.setBold(m_settings.FontStyle & 1);
    m_clockFont.setItalic(m_settings.FontStyle & 2);
    m_clockFont.setUnderline(m_settings.FontStyle & 4);
    m_clockFont.setStrikeOut(m_settings.FontStyle & 8);
    setFont(m_clockFont);
}

void THorvel::AdjustToResolution(QSize saved, QSize current) {
    move(AdjustedPosition(pos(), m_settings.Anchor, saved, current));
    m_settings.ScreenResolutionX = current.width();
    m_settings.ScreenResolutionY = current.height();
}

QString THorvel::formattedNow() const {
    return FormatDateTime(m_settings.TimeandDateFormat,
                          DateTimeValues::FromQDateTime(m_platform.clock->now()), m_locale);
}

void THorvel::Timer1Timer() {
    if (RedrawGuard)
        return;
    RedrawGuard = true;
    m_clockText = formattedNow();
    if (!ForceRedraw && m_clockText == m_lastClockText) {
        RedrawGuard = false;
        return;
    }
    if (m_clockText.size() != m_lastClockText.size()) {
        const QFontMetrics metrics(m_clockFont);
        resize(metrics.horizontalAdvance(m_clockText) + m_settings.ShadowX,
               metrics.height() + m_settings.ShadowX);
    }
    ForceRedraw = false;
    m_lastClockText = m_clockText;
    if (!isVisible())
        show();
    update();
    RedrawGuard = false;
}

void THorvel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColorValues::ToQColor(m_settings.Color));
    painter.setFont(m_clockFont);
    painter.setPen(ColorValues::ToQColor(m_settings.FColor));
    painter.drawText(QPoint(0, QFontMetrics(m_clockFont).ascent()), m_lastClockText);
}

void THorvel::stopTimers() { Timer1->stop(); }

void THorvel::Exit1Click() {
    m_exiting = true;
    stopTimers();
    close();
    QCoreApplication::quit();
}

void THorvel::closeEvent(QCloseEvent* event) {
    if (!m_exiting)
        Exit1Click();
    event->accept();
}

void THorvel::EndSession() {
    SkipSave = true;
    m_exiting = true;
    stopTimers();
    QCoreApplication::quit();
}

void THorvel::FormDestroy() {
    if (SkipSave)
        return;
    m_settings.Left = x();
    m_settings.Top = y();
    const std::unique_ptr<QSettings> key = SettingsStore::OpenKey();
    SettingsStore::SaveSettings(*key, m_settings, *m_platform.runAtLogon,
                                m_platform.folder.executablePath());
}
