/*
 * Runs the clock window. On creation it loads the settings, applies them to the window, menu,
 * hotkeys and timers, sizes the face to the current formatted time and starts the refresh. On
 * destruction it saves the settings, unless the end of the session set SkipSave, and then
 * unregisters the hotkeys. Each refresh formats the time, but it reshapes and repaints the window
 * only when the text changed, a redraw was forced, or the window has no shape yet. DialogBusy
 * keeps the Options dialog, hotkeys and guarded commands from nesting, and RedrawGuard keeps a
 * refresh from running inside another. Menu, tray, mouse and hotkeys all lead into the same
 * handlers.
 */
#include "THorvel.h"

#include "ClockFontDialog.h"
#include "ClockLook.h"
#include "ColorValue.h"
#include "DateTimeFormatter.h"
#include "DateTimeValue.h"
#include "Platform.h"
#include "ScreenAnchor.h"
#include "SettingsStore.h"
#include "ShortcutWords.h"
#include "TrayIcon.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

// Maps the refresh-rate setting to milliseconds. An index outside 0..5 is clamped, so -1 gives 500
// and 9 gives 5000.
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

// Maps the priority setting to the level handed to the platform. Indexes are clamped to 0..6, so
// index 3 gives level 0 and any index of 7 or more gives 15.
int PriorityLevel(int index) {
    static constexpr int levels[] = {-15, -2, -1, 0, 1, 2, 15};
    return levels[qBound(0, index, 6)];
}

// m_launcher is built from m_player, which the header declares before it, so the player is already
// constructed when the launcher takes it.
THorvel::THorvel(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      m_platform(platform), m_locale(FormatLocale::fromSystem()),
      m_player(*platform.sound, platform.folder), m_launcher(m_player, *platform.shell) {
    FormCreate();
}

THorvel::~THorvel() {
    FormDestroy();
}

void THorvel::FormCreate() {
    SkipSave = HotkeyDispatching = HintShown = DialogBusy = RedrawGuard = false;
    setCursor(Qt::PointingHandCursor);
    setWindowTitle(QStringLiteral("Horvel"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent); // the face covers the window: nothing to erase

    // The tray must exist before CreateMenu, which hands it the context menu.
    m_tray = new TrayIcon(this);
    CreateMenu();
    // Whether one click or a double click opens Options depends on TrayOneClick. For any value of
    // the setting, exactly one of these two connections acts.
    connect(m_tray, &TrayIcon::clicked, this, [this] {
        if (m_settings.TrayOneClick)
            TimeandDateformat1Click();
    });
    connect(m_tray, &TrayIcon::doubleClicked, this, [this] {
        if (!m_settings.TrayOneClick)
            TimeandDateformat1Click();
    });

    // The timers must exist before ApplyLoadedSettings, which sets Timer1's interval and enables
    // Timer5, Timer7 and Timer8.
    CreateTimers();
    {
        // The key lives only inside this block, so it is released before the settings are applied.
        const std::unique_ptr<QSettings> key = SettingsStore::OpenKey();
        m_settings = SettingsStore::LoadSettings(*key);
    }
    ApplyLoadedSettings();

    // The window stays unmapped until the first refresh has given it its region, so there is no
    // flash of an unshaped rectangle at start.
    m_face.setLook(LookFromSettings(m_settings));
    // The first size comes from the text as formatted right now. KeepPictureOptions then records
    // whether the look switched a picture off.
    const QSize first = m_face.initialSize(formattedNow());
    resize(first);
    m_face.resize(first);
    KeepPictureOptions();

    Enable(Timer2, m_settings.HBeepEnabled);
    Enable(Timer3, m_settings.AlarmEnabled);
    // A position saved under another screen size is moved to fit the current one, by way of its
    // anchor. Without a primary screen the saved position stays as it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        AdjustToResolution(QSize(m_settings.ScreenResolutionX, m_settings.ScreenResolutionY),
                           screen->size());
    WatchScreen();
    // A change of the system time redraws at once instead of at the next tick. ForceRedraw gets
    // the refresh past its unchanged-text check.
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
    // Timer8 and Timer9 fire once, after 8 s and 10 s. Timer13 is the 1 s hover delay. The others
    // repeat.
    Timer1 = makeTimer(1000, false);
    Timer2 = makeTimer(1000, false);
    Timer3 = makeTimer(1000, false);
    Timer5 = makeTimer(5000, false);
    Timer7 = makeTimer(1000, false);
    Timer8 = makeTimer(8000, true);
    Timer9 = makeTimer(10000, true);
    Timer13 = makeTimer(1000, true);
    connect(Timer1, &QTimer::timeout, this, &THorvel::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &THorvel::Timer2Timer);
    connect(Timer7, &QTimer::timeout, this, &THorvel::Timer7Timer);
    connect(Timer8, &QTimer::timeout, this, &THorvel::Timer8Timer);
    connect(Timer13, &QTimer::timeout, this, &THorvel::Timer13Timer);
}

void THorvel::CreateMenu() {
    PopupMenu1 = new ClockMenu(this);
    Lockid1 = PopupMenu1->Lockid1; // the check is the lock; only dragging reads it
    Hide1 = PopupMenu1->Hide1;
    connect(Hide1, &QAction::triggered, this, &THorvel::Hide1Click);
    connect(PopupMenu1->Exit1, &QAction::triggered, this, &THorvel::Exit1Click);
    connect(PopupMenu1->TimeandDateformat1, &QAction::triggered, this,
            &THorvel::TimeandDateformat1Click);
    connect(PopupMenu1->Velmonthomepage1, &QAction::triggered, this,
            &THorvel::Velmonthomepage1Click);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &THorvel::PopupMenu1Popup);
    m_tray->setContextMenu(PopupMenu1);
    // Each hotkey press arrives here with the id it was registered under.
    connect(m_platform.hotkeys.get(), &GlobalHotkeys::activated, this, &THorvel::HotkeyMessage);
}

// Before the menu opens, any hotkey hint is withdrawn and the clock is raised.
void THorvel::PopupMenu1Popup() {
    DismissHint();
    activateWindow();
    BringToTop();
}

void THorvel::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu1->exec(event->globalPos());
}

// The command runs with DialogBusy set. While it runs, hotkeys, Options and further guarded
// commands return at once. A second call is dropped, not queued.
void THorvel::Guarded(const std::function<void()>& command) {
    if (DialogBusy)
        return;
    DialogBusy = true;
    command();
    DialogBusy = false;
}

// Works like Guarded, and also pauses Timer3. The emit returns only once the modal dialog closes,
// so the re-enabling below reads the edited HBeepEnabled and AlarmEnabled.
void THorvel::TimeandDateformat1Click() {
    if (DialogBusy)
        return;
    DialogBusy = true;
    Timer3->stop(); // alarm checks pause while the options are edited
    emit showOptionsDialog();
    DialogBusy = false;
    BringToTop();
    Enable(Timer2, m_settings.HBeepEnabled);
    Enable(Timer3, m_settings.AlarmEnabled);
}

void THorvel::Velmonthomepage1Click() {
    // Only a web address: the setting is text in a file, not a way to open anything else.
    const QUrl url(m_settings.HomePage);
    // Any other scheme, as well as an empty or unparsable setting, does nothing.
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        m_platform.shell->openUrl(url);
}

void THorvel::RegisterHotkeys() {
    // Slot n is registered under id FirstHotkeyId + n. A zero word means the slot has no shortcut.
    // A nonzero word carries both the key and the modifiers.
    for (int n = 0; n < HotkeyCount; ++n) {
        if (const int word = m_settings.HotKeyTable[size_t(n)])
            m_platform.hotkeys->registerHotkey(FirstHotkeyId + n, ShortcutWord::Key(quint16(word)),
                                               ShortcutWord::Modifiers(quint16(word)));
    }
    BuildHotkeyHintTexts();
}

void THorvel::UnregisterHotkeys() {
    for (int n = 0; n < HotkeyCount; ++n)
        m_platform.hotkeys->unregisterHotkey(FirstHotkeyId + n);
}

void THorvel::BuildHotkeyHintTexts() {
    MainHotkeysText.clear();
    QuickHotkeysText.clear();
    for (int n = 0; n < HotkeyCount; ++n) {
        // The first seven slots match cases 0 to 6 of HotkeyMessage, and the other seven are the
        // quick reminders. Each slot adds one line, empty slots too, so a line's position matches
        // its slot.
        QString& text = n < 7 ? MainHotkeysText : QuickHotkeysText;
        text += ShortcutText(quint16(m_settings.HotKeyTable[size_t(n)])) + u'\r';
    }
}

// The window is activated even when a dialog is up. Only the dispatch is skipped.
void THorvel::HotkeyMessage(int id) {
    activateWindow();
    if (DialogBusy)
        return;
    BringToTop();
    HotkeyDispatching = true;
    // Commands whose windows are not built yet are disabled menu items: triggering one does
    // nothing, so the hotkey is silently ineffective until they arrive.
    const QList<QAction*> quick = PopupMenu1->quickReminders();
    // The offset from FirstHotkeyId selects the command. 0xB001 is Options and 0xB007 is Exit.
    // 0xB008 to 0xB00E are the quick reminders in menu order, so 0xB009 triggers quick.at(1).
    switch (id - FirstHotkeyId) {
    case 0:
        TimeandDateformat1Click();
        break;
    case 1:
        PopupMenu1->Addalarm1->trigger();
        break;
    case 2:
        PopupMenu1->Setnewtimer1->trigger();
        break;
    case 3:
        PopupMenu1->BrowseCalendar1->trigger();
        break;
    case 4:
        PopupMenu1->Internettimesynchronization1->trigger();
        break;
    case 5:
        PopupMenu1->AdjusttimeviaControlPanel1->trigger();
        break;
    case 6:
        Exit1Click();
        break;
    default:
        // Ids outside the fourteen slots are ignored.
        if (id - FirstHotkeyId >= 7 && id - FirstHotkeyId < HotkeyCount)
            quick.at(id - FirstHotkeyId - 7)->trigger();
        break;
    }
    HotkeyDispatching = false;
}

ChimeSettings THorvel::chimeSettings() const {
    ChimeSettings c;
    c.playHourly = m_settings.PlayHourly;
    c.playHalfHourly = m_settings.PlayHalfHourly;
    c.hourlyFile = m_settings.FileName1;
    c.halfHourlyFile = m_settings.FileName2;
    c.timeProportional = m_settings.HBeepTimeProportional;
    c.twentyFourHours = m_settings.HBeep24HoursFormat;
    c.intervalTenths = m_settings.HBeepInterval;
    return c;
}

// Timer2 ticks every second, but IsNewMinute lets only the first tick of each minute through, so a
// chime plays once per minute.
void THorvel::Timer2Timer() {
    const QTime now = m_platform.clock->now().time();
    if (!m_lastChimeMinute.IsNewMinute(now.hour(), now.minute()))
        return;
    if (now.hour() == 0 && now.minute() == 0)
        Enable(Timer5, m_settings.inet_enabled); // the schedule is re-armed at midnight
    // No value from ChimeFor means this minute has no chime.
    if (const std::optional<ChimePlay> chime = ChimeFor(now.hour(), now.minute(), chimeSettings()))
        m_player.PlaySoundFile(chime->file, chime->count, chime->delayMs);
}

// Strikes once per hour as StrikeCount works it out. The interval setting is in tenths of a
// second, so 15 becomes a 1500 ms delay.
void THorvel::PlayHourChime(const QString& fileName) {
    const ChimeSettings c = chimeSettings();
    m_player.PlaySoundFile(
        fileName,
        StrikeCount(m_platform.clock->now().time().hour(), c.timeProportional, c.twentyFourHours),
        c.intervalTenths * 100);
}

// Timer8 is enabled only when ShowTrayIcon is on. It fires once, 8 s after start.
void THorvel::Timer8Timer() {
    Timer8->stop();
    m_tray->setVisible(m_settings.ShowTrayIcon);
}

// Setting HintShown lets DismissHint later announce the dismissal, and keeps enterEvent from
// starting the delay again.
void THorvel::Timer13Timer() {
    Timer13->stop();
    HintShown = true;
    emit hintRequested();
}

// Hide1 is offered only with a tray icon. Hotkeys are registered only when HotKeys is on. The home
// page item is disabled when no page is set.
void THorvel::ApplyLoadedSettings() {
    move(m_settings.Left, m_settings.Top);
    Timer1->setInterval(RefreshInterval(m_settings.TInterval));
    ApplyThreadPriority(m_settings.TimerPriority);
    Lockid1->setChecked(m_settings.Locked);
    setFont(ClockFontFromSettings(m_settings));
    Hide1->setVisible(m_settings.ShowTrayIcon);
    if (m_settings.HotKeys)
        RegisterHotkeys();
    Enable(Timer7, m_settings.BlinkColon);
    Enable(Timer5, m_settings.inet_enabled);
    Enable(Timer8, m_settings.ShowTrayIcon);
    PopupMenu1->Velmonthomepage1->setEnabled(!m_settings.HomePage.isEmpty());
}

// m_appliedPriority starts at 65535, so the first real index is always applied. The same index
// again does not touch the thread.
void THorvel::ApplyThreadPriority(int index) {
    if (index == m_appliedPriority)
        return;
    m_appliedPriority = index;
    m_platform.threadPriority->setMainThreadPriority(PriorityLevel(index));
}

// Storing the new resolution makes the next screen change measure from this one.
void THorvel::AdjustToResolution(QSize saved, QSize current) {
    const QPoint position = AdjustedPosition(QPoint(m_settings.Left, m_settings.Top),
                                             m_settings.Anchor, saved, current);
    m_settings.Left = position.x();
    m_settings.Top = position.y();
    move(position);
    m_settings.ScreenResolutionX = current.width();
    m_settings.ScreenResolutionY = current.height();
}

void THorvel::WatchScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The saved size passed here is the one AdjustToResolution stored last.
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
    // A refresh that starts while another is running, for instance from the time-change
    // connection, returns at once.
    if (RedrawGuard)
        return;
    RedrawGuard = true;
    m_clockText = formattedNow();
    // m_shaped is false until ApplyRegion has run, so the first refresh always goes through.
    if (!ForceRedraw && m_clockText == m_lastClockText && m_shaped) {
        RedrawGuard = false;
        return;
    }
    // Only a change of length resizes the face, for example "9:59" to "10:00". Text of the same
    // length keeps the current size.
    if (m_clockText.size() != m_lastClockText.size())
        ResizeFace();
    // invalidate makes DrawFace redraw every glyph rather than only the changed ones.
    if (ForceRedraw)
        m_face.invalidate();
    ForceRedraw = false;
    m_lastClockText = m_clockText;
    // The region is set before the repaint, so the new glyphs are drawn inside the matching shape.
    ApplyRegion(m_face.BuildWindowRegion(m_clockText));
    repaint(m_face.DrawFace(m_clockText)); // only the glyphs that changed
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
    // The shape goes to the native window, not to the widget: a widget mask makes Qt clip every
    // flush to it and send the face as one image request per rectangle of the region (about 180
    // each second for the default face), where the window system clips a single one just as well.
    create();
    // The create() call above ensures the native window exists, so windowHandle() is not null
    // here.
    QWindow* window = windowHandle();
    if (!m_settings.FastUpdate)
        window->setMask(QRegion());
    m_shaped = true;
    // An empty region would unset the mask and show the whole rectangle: hide instead.
    if (region.isEmpty()) {
        hide();
        return;
    }
    window->setMask(region);
    // The first show happens here, once the window has a shape. A window that the user has marked
    // Hidden stays hidden.
    if (!Hide1->isChecked() && !isVisible())
        show();
}

void THorvel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    // Copies only the exposed rectangle of the prepared face image.
    painter.drawImage(area.topLeft(), m_face.faceImage(), area);
    // During the black phase of the blink, a black colon is drawn over the face at the colon's x
    // and at the font's baseline.
    if (m_colonBlack) {
        painter.setFont(m_face.look().font);
        painter.setPen(Qt::black);
        painter.drawText(
            QPoint(m_face.colonX(m_lastClockText), QFontMetrics(m_face.look().font).ascent()),
            QStringLiteral(":"));
    }
}

// Phase 0 paints the colon black and phase 1 paints the plain face, alternating on every tick.
// Text without a colon is left alone.
void THorvel::Timer7Timer() {
    if (!m_settings.BlinkColon || !m_lastClockText.contains(u':'))
        return;
    m_colonBlack = m_blinkPhase == 0;
    repaint();
    m_blinkPhase = 1 - m_blinkPhase;
}

// The dialog's Apply goes to FontDialog1Apply, so the face changes while the dialog is still open.
bool THorvel::Font1Click() {
    ClockFontDialog dialog(this);
    dialog.setCurrentFont(m_face.look().font);
    dialog.setCurrentColor(m_face.look().fontColor);
    connect(&dialog, &ClockFontDialog::applied, this, &THorvel::FontDialog1Apply);
    return dialog.exec() == QDialog::Accepted;
}

// A new font can change the face's size, so the face is resized and then fully redrawn.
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

void THorvel::SetTrayFlashing(bool on) {
    m_tray->setFlashing(on);
}

void THorvel::BringToTop() {
    raise();
}

void THorvel::showEvent(QShowEvent*) {
    BringToTop();
}

// Stops a pending hover delay. hintDismissed is emitted only if the hint was actually up.
void THorvel::DismissHint() {
    Timer13->stop();
    if (HintShown) {
        HintShown = false;
        emit hintDismissed();
    }
}

void THorvel::mousePressEvent(QMouseEvent* event) {
    DismissHint();
    // The press itself tells where the window really is; Qt's own idea can still be the frame's
    // origin right after the window manager has framed the window, and the move loop starts
    // from it.
    const QPoint actual = (event->globalPosition() - event->position()).toPoint();
    if (actual != pos())
        move(actual);
    const Qt::KeyboardModifiers mods = event->modifiers();
    // A drag needs the left button alone, with no Shift or Alt. While the position is locked, Ctrl
    // must be held as well.
    const bool canDrag = event->buttons() == Qt::LeftButton &&
                         !(mods & (Qt::ShiftModifier | Qt::AltModifier)) &&
                         (!Lockid1->isChecked() || (mods & Qt::ControlModifier));
    // When the window manager runs the move, nothing more is done here. Otherwise m_dragOffset
    // keeps the pointer's distance from the window origin for mouseMoveEvent.
    if (canDrag && !(windowHandle() && windowHandle()->startSystemMove())) {
        // No window manager move loop: follow the pointer ourselves.
        m_manualDrag = true;
        m_dragOffset = event->globalPosition().toPoint() - pos();
    }
    BringToTop();
}

void THorvel::moveEvent(QMoveEvent*) {
    // Every move, whether from a drag, a screen change or code, updates the saved position.
    RememberPosition();
}

void THorvel::RememberPosition() {
    if (!isVisible())
        return; // an unmapped window's position is not its own
    // After a window manager has put the window into its frame, Qt may take the frame-relative
    // origin for the window's position; the window system knows better. Moving the window to
    // where it already is brings Qt back in line.
    const QPoint position = m_platform.windowPlace->position(winId()).value_or(pos());
    if (position != pos())
        move(position);
    // These are the values SaveSettingsNow writes.
    m_settings.Left = position.x();
    m_settings.Top = position.y();
}

void THorvel::mouseMoveEvent(QMouseEvent* event) {
    // Keeps the window's offset from the pointer. A press 10,5 inside the window keeps the origin
    // 10,5 up and to the left of the pointer.
    if (m_manualDrag)
        move(event->globalPosition().toPoint() - m_dragOffset);
}

void THorvel::mouseReleaseEvent(QMouseEvent*) {
    m_manualDrag = false;
}

void THorvel::mouseDoubleClickEvent(QMouseEvent*) {
    DismissHint();
    TimeandDateformat1Click();
}

void THorvel::enterEvent(QEnterEvent*) {
    // The hint delay starts only when the hint is enabled, no dialog is busy and the hint is not
    // already shown.
    if (!DialogBusy && m_settings.ShowHotkeysHint && !HintShown)
        Timer13->start();
}

void THorvel::leaveEvent(QEvent*) {
    DismissHint();
}

void THorvel::Hide1Click() {
    setVisible(!isVisible());
    // The check mark means "hidden". ApplyRegion reads it before showing the window again.
    Hide1->setChecked(!isVisible());
}

void THorvel::stopTimers() {
    for (QTimer* timer : {Timer1, Timer2, Timer3, Timer5, Timer7, Timer8, Timer9})
        timer->stop();
}

void THorvel::Exit1Click() {
    // m_exiting is set first, so the closeEvent raised by close() does not call Exit1Click again.
    m_exiting = true;
    stopTimers();
    // RememberPosition ignores a hidden window, so it has to run before close() hides it.
    RememberPosition(); // while the window is still shown
    close();
    QCoreApplication::quit();
}

void THorvel::closeEvent(QCloseEvent* event) {
    // A close from the window manager goes through Exit. A close that comes from Exit itself is
    // just accepted.
    if (!m_exiting)
        Exit1Click();
    event->accept();
}

void THorvel::EndSession() {
    // SkipSave makes the destructor skip saving, and the position is not recorded either.
    SkipSave = true;
    m_exiting = true;
    stopTimers();
    QCoreApplication::quit();
}

// Runs from the destructor, after EndSession or Exit has stopped the timers.
void THorvel::FormDestroy() {
    if (!SkipSave)
        SaveSettingsNow();
    UnregisterHotkeys();
}

void THorvel::SaveSettingsNow() {
    // The lock state and the applied priority are copied into the settings here. The position is
    // already kept there by RememberPosition.
    m_settings.Locked = Lockid1->isChecked();
    m_settings.TimerPriority = m_appliedPriority;
    const std::unique_ptr<QSettings> key = SettingsStore::OpenKey();
    SettingsStore::SaveSettings(*key, m_settings, *m_platform.runAtLogon,
                                m_platform.folder.executablePath());
}
