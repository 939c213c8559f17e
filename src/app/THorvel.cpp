#include "THorvel.h"

#include "ClockFontDialog.h"
#include "ClockLook.h"
#include "ColorValue.h"
#include "DateTimeFormatter.h"
#include "DateTimeValue.h"
#include "Platform.h"
#include "ScreenAnchor.h"
#include "SettingsStore.h"
#include "TrayIcon.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

int RefreshInterval(int index) {
    static constexpr int intervals[] = {500, 1000, 2000, 3000, 4000, 5000};
    return intervals[qBound(0, index, 5)];
}

namespace {

// A window timer is either running or not; enabling it (re)starts its interval.
void Enable(QTimer* timer, bool on) {
    if (on)
        timer->start();
    else
        timer->stop();
}

} // namespace

int PriorityLevel(int index) {
    static constexpr int levels[] = {-15, -2, -1, 0, 1, 2, 15};
    return levels[qBound(0, index, 6)];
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
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent); // the face covers the window: nothing to erase

    Lockid1 = new QAction(QStringLiteral("&Lock position"), this);
    Lockid1->setCheckable(true); // the check is the lock; only dragging reads it
    Hide1 = new QAction(QStringLiteral("Hidden"), this);
    Hide1->setCheckable(true);
    connect(Hide1, &QAction::triggered, this, &THorvel::Hide1Click);

    m_tray = new TrayIcon(this);
    connect(m_tray, &TrayIcon::clicked, this, [this] {
        if (m_settings.TrayOneClick)
            emit optionsRequested();
    });
    connect(m_tray, &TrayIcon::doubleClicked, this, [this] {
        if (!m_settings.TrayOneClick)
            emit optionsRequested();
    });

    CreateTimers();
    {
        const std::unique_ptr<QSettings> key = SettingsStore::OpenKey();
        m_settings = SettingsStore::LoadSettings(*key);
    }
    ApplyLoadedSettings();

    // The window stays unmapped until the first refresh has given it its region, so there is no
    // flash of an unshaped rectangle at start.
    m_face.setLook(LookFromSettings(m_settings));
    const QSize first = m_face.initialSize(formattedNow());
    resize(first);
    m_face.resize(first);
    KeepPictureOptions();

    Enable(Timer2, m_settings.HBeepEnabled);
    Enable(Timer3, m_settings.AlarmEnabled);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        AdjustToResolution(QSize(m_settings.ScreenResolutionX, m_settings.ScreenResolutionY),
                           screen->size());
    WatchScreen();
    connect(m_platform.timeChange.get(), &TimeChangeWatcher::timeChanged, this, [this] {
        ForceRedraw = true;
        Timer1Timer();
    });
    Timer1->start();
    Timer9->start();
    // Draw as soon as the event loop runs rather than one whole interval later.
    QTimer::singleShot(0, this, &THorvel::Timer1Timer);
}

void THorvel::CreateTimers() {
    const auto makeTimer = [this](int interval, bool singleShot) {
        auto* timer = new QTimer(this);
        timer->setInterval(interval);
        timer->setSingleShot(singleShot);
        return timer;
    };
    Timer1 = makeTimer(1000, false);
    Timer2 = makeTimer(1000, false);
    Timer3 = makeTimer(1000, false);
    Timer5 = makeTimer(5000, false);
    Timer7 = makeTimer(1000, false);
    Timer8 = makeTimer(8000, true);
    Timer9 = makeTimer(10000, true);
    Timer13 = makeTimer(1000, true);
    connect(Timer1, &QTimer::timeout, this, &THorvel::Timer1Timer);
    connect(Timer7, &QTimer::timeout, this, &THorvel::Timer7Timer);
    connect(Timer8, &QTimer::timeout, this, &THorvel::Timer8Timer);
    connect(Timer13, &QTimer::timeout, this, &THorvel::Timer13Timer);
}

void THorvel::Timer8Timer() {
    Timer8->stop();
    m_tray->setVisible(m_settings.ShowTrayIcon);
}

void THorvel::Timer13Timer() {
    Timer13->stop();
    HintShown = true;
    emit hintRequested();
}

void THorvel::ApplyLoadedSettings() {
    move(m_settings.Left, m_settings.Top);
    Timer1->setInterval(RefreshInterval(m_settings.TInterval));
    ApplyThreadPriority(m_settings.TimerPriority);
    Lockid1->setChecked(m_settings.Locked);
    setFont(ClockFontFromSettings(m_settings));
    Hide1->setVisible(m_settings.ShowTrayIcon);
    Enable(Timer7, m_settings.BlinkColon);
    Enable(Timer5, m_settings.inet_enabled);
    Enable(Timer8, m_settings.ShowTrayIcon);
}

void THorvel::ApplyThreadPriority(int index) {
    if (index == m_appliedPriority)
        return;
    m_appliedPriority = index;
    m_platform.threadPriority->setMainThreadPriority(PriorityLevel(index));
}

void THorvel::AdjustToResolution(QSize saved, QSize current) {
    move(AdjustedPosition(pos(), m_settings.Anchor, saved, current));
    m_settings.ScreenResolutionX = current.width();
    m_settings.ScreenResolutionY = current.height();
}

void THorvel::WatchScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    connect(screen, &QScreen::geometryChanged, this, [this](const QRect& geometry) {
        AdjustToResolution(QSize(m_settings.ScreenResolutionX, m_settings.ScreenResolutionY),
                           geometry.size());
    });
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
    if (!ForceRedraw && m_clockText == m_lastClockText && m_shaped) {
        RedrawGuard = false;
        return;
    }
    if (m_clockText.size() != m_lastClockText.size())
        ResizeFace();
    ForceRedraw = false;
    m_lastClockText = m_clockText;
    ApplyRegion(m_face.BuildWindowRegion(m_clockText));
    m_face.DrawFace(m_clockText);
    repaint();
    RedrawGuard = false;
}

void THorvel::ResizeFace() {
    const QSize size = m_face.sizeFor(m_clockText);
    resize(size);
    m_face.resize(size);
    KeepPictureOptions();
}

void THorvel::KeepPictureOptions() {
    m_settings.BGBitMapChecked = m_face.look().backgroundOn;
    m_settings.FGBitMapChecked = m_face.look().foregroundOn;
}

void THorvel::ApplyRegion(const QRegion& region) {
    if (!m_settings.FastUpdate)
        clearMask();
    m_shaped = true;
    // An empty region would unset the mask and show the whole rectangle: hide instead.
    if (region.isEmpty()) {
        hide();
        return;
    }
    setMask(region);
    if (!Hide1->isChecked() && !isVisible())
        show();
}

void THorvel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_face.faceImage());
    if (m_colonBlack) {
        painter.setFont(m_face.look().font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(m_face.colonX(m_lastClockText), fontMetrics().ascent()),
                         QStringLiteral(":"));
    }
}

void THorvel::Timer7Timer() {
    if (!m_settings.BlinkColon || !m_lastClockText.contains(u':'))
        return;
    m_colonBlack = m_blinkPhase == 0;
    update();
    m_blinkPhase = 1 - m_blinkPhase;
}

bool THorvel::Font1Click() {
    ClockFontDialog dialog(this);
    dialog.setCurrentFont(m_face.look().font);
    dialog.setCurrentColor(m_face.look().fontColor);
    connect(&dialog, &ClockFontDialog::applied, this, &THorvel::FontDialog1Apply);
    return dialog.exec() == QDialog::Accepted;
}

void THorvel::FontDialog1Apply(const QFont& font, const QColor& color) {
    StoreClockFont(font, color, m_settings);
    FaceLook look = m_face.look();
    look.font = font;
    look.fontColor = color;
    m_face.setLook(look);
    setFont(font);
    ResizeFace();
    ForceRedraw = true;
    Timer1Timer();
}

void THorvel::SetTrayFlashing(bool on) { m_tray->setFlashing(on); }

void THorvel::BringToTop() { raise(); }

void THorvel::showEvent(QShowEvent*) { BringToTop(); }

void THorvel::DismissHint() {
    Timer13->stop();
    if (HintShown) {
        HintShown = false;
        emit hintDismissed();
    }
}

void THorvel::mousePressEvent(QMouseEvent* event) {
    DismissHint();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool canDrag = event->buttons() == Qt::LeftButton &&
                         !(mods & (Qt::ShiftModifier | Qt::AltModifier)) &&
                         (!Lockid1->isChecked() || (mods & Qt::ControlModifier));
    if (canDrag && !(windowHandle() && windowHandle()->startSystemMove())) {
        // No window manager move loop: follow the pointer ourselves.
        m_manualDrag = true;
        m_dragOffset = event->globalPosition().toPoint() - pos();
    }
    BringToTop();
}

void THorvel::mouseMoveEvent(QMouseEvent* event) {
    if (m_manualDrag)
        move(event->globalPosition().toPoint() - m_dragOffset);
}

void THorvel::mouseReleaseEvent(QMouseEvent*) { m_manualDrag = false; }

void THorvel::mouseDoubleClickEvent(QMouseEvent*) {
    DismissHint();
    emit optionsRequested();
}

void THorvel::enterEvent(QEnterEvent*) {
    if (!DialogBusy && m_settings.ShowHotkeysHint && !HintShown)
        Timer13->start();
}

void THorvel::leaveEvent(QEvent*) { DismissHint(); }

void THorvel::Hide1Click() {
    setVisible(!isVisible());
    Hide1->setChecked(!isVisible());
}

void THorvel::stopTimers() {
    for (QTimer* timer : {Timer1, Timer2, Timer3, Timer5, Timer7, Timer8, Timer9})
        timer->stop();
}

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
    m_settings.Locked = Lockid1->isChecked();
    m_settings.TimerPriority = m_appliedPriority;
    const std::unique_ptr<QSettings> key = SettingsStore::OpenKey();
    SettingsStore::SaveSettings(*key, m_settings, *m_platform.runAtLogon,
                                m_platform.folder.executablePath());
}
