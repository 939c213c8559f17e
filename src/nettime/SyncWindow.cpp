/*
 * Runs one synchronisation per showing. Half a second after the window appears, `askServer` picks
 * the SNTP or time-protocol client by the settings and starts the window's own time-out. Client
 * events pass only while `IsCurrent` matches the client of this session. An answer goes to
 * `CorrectClock`, which checks it, moves the system clock through the setter, logs the move and
 * shows the correction. Every failure goes to `EndSession`, which shows its text for a second
 * while `m_ending` blocks Esc, after which `Finish` hides the window. `StopSession` clears
 * `m_client`, so every later event is ignored.
 */
#include "nettime/SyncWindow.h"

#include "nettime/ClockCorrection.h"
#include "nettime/SntpClient.h"
#include "nettime/TimeProtocolClient.h"
#include "platform/Clock.h"
#include "platform/ClockSetter.h"
#include "settings/Settings.h"
#include "widgets/BusyIndicator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

// Every change of the system clock, and every failed one, goes into the session's log.
Q_LOGGING_CATEGORY(lcNetTime, "horvel.nettime", QtInfoMsg)

namespace {

constexpr double UnixEpochDay = 25569.0; // 1970-01-01 as a date-time value
constexpr double MicrosPerDay = 86400e6;
// Without a client time-out the window still gives up, after twice the default one.
constexpr int FallbackWindowTimeoutMs = 2 * 5000;

// One day of microseconds adds 1.0, so 86400e6 gives 25570.0.
DateTimeValue FromUnixMicros(qint64 micros) {
    return UnixEpochDay + double(micros) / MicrosPerDay;
}

} // namespace

SyncWindow::SyncWindow(const InternetSettings& settings, const Clock& clock, ClockSetter& setter,
                       const HostResolver& resolver, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_settings(settings), m_clock(clock), m_setter(setter), m_locale(FormatLocale::fromSystem()) {
    setWindowTitle(tr("Getting Time from the Internet"));
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_busy = new BusyIndicator(panel); // turns while the window is up
    m_busy->setFixedSize(48, 45);
    m_status = new QLabel(panel);
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText); // a server name is shown as typed, never as markup
    m_status->setMinimumSize(361, 37);
    // No accessible name: screen readers read the outcome itself.
    auto* row = new QHBoxLayout(panel);
    row->addWidget(m_busy, 0, Qt::AlignTop);
    row->addWidget(m_status, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(panel);
    setFixedSize(460, 86);

    // These time-outs are replaced in `askServer` by the one from the settings.
    m_timeProtocol = new TimeProtocolClient(clock, resolver, this);
    m_timeProtocol->setHostPort(QStringLiteral("37"));
    m_timeProtocol->setTimeout(1000);
    m_sntp = new SntpClient(clock, resolver, this);
    m_sntp->setHostPort(QStringLiteral("123"));
    m_sntp->setTimeout(500);
    ConnectClient(m_timeProtocol);
    ConnectClient(m_sntp);

    m_startDelay.setSingleShot(true);
    m_startDelay.setInterval(500);
    connect(&m_startDelay, &QTimer::timeout, this, &SyncWindow::askServer);
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &SyncWindow::onTimeout);
    m_endTimer.setSingleShot(true);
    m_endTimer.setInterval(1000);
    connect(&m_endTimer, &QTimer::timeout, this, &SyncWindow::Finish);
}

SyncWindow::~SyncWindow() = default;

void SyncWindow::ConnectClient(TimeClient* client) {
    connect(client, &TimeClient::timeArrived, this, &SyncWindow::onAnswer);
    // The lambda filters on the sender because `onTimeout` takes none, as it also serves the
    // window's own timer.
    connect(client, &TimeClient::requestTimedOut, this, [this](QObject* sender) {
        if (IsCurrent(sender))
            onTimeout();
    });
    connect(client, &TimeClient::socketFailed, this, &SyncWindow::onSocketError);
    connect(client, &TimeClient::receiveFailed, this, &SyncWindow::onReceiveError);
    connect(client, &TimeClient::resolveFailed, this, &SyncWindow::onResolveError);
}

bool SyncWindow::IsCurrent(const QObject* sender) const {
    // A null `m_client` means no session is running, so any event arriving then is refused.
    return m_client && sender == static_cast<const QObject*>(m_client);
}

QString SyncWindow::message() const {
    return m_status->text();
}

QString SyncWindow::ErrorText(const QString& prefix, quint16 error) {
    // Width 4, base 16, zero-filled and then upper-cased; for example, 255 gives "00FF".
    return prefix + QStringLiteral("%1").arg(error, 4, 16, QLatin1Char('0')).toUpper();
}

int SyncWindow::WindowTimeout(int timeoutMs) {
    if (timeoutMs <= 0)
        return FallbackWindowTimeoutMs;
    // Doubled in 64 bits and then clamped, so 500 gives 1000 and a huge setting gives the largest
    // int rather than overflowing.
    return int(qMin(2 * qint64(timeoutMs), qint64(std::numeric_limits<int>::max())));
}

void SyncWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each showing starts from a clean state, whatever the last one left running.
    m_ending = false;
    m_endTimer.stop();
    m_timeout.stop();
    m_startDelay.start();
    SetMessage(tr("Connecting to %1 ...").arg(m_settings.server));
}

void SyncWindow::hideEvent(QHideEvent* event) {
    // Hiding by any route stops the timers and the name lookup.
    StopSession();
    QDialog::hideEvent(event);
}

void SyncWindow::reject() {
    // During the closing second, Esc does nothing; `m_endTimer` calls `Finish` instead.
    if (m_ending)
        return;
    Finish();
}

void SyncWindow::Finish() {
    StopSession();
    m_ending = false;
    QDialog::reject();
}

void SyncWindow::StopSession() {
    m_startDelay.stop();
    m_timeout.stop();
    m_endTimer.stop();
    // A name server that answers after the session is over must not send a request then.
    if (m_client)
        m_client->stopLookup();
    m_client = nullptr;
}

void SyncWindow::SetMessage(const QString& text) {
    m_status->setText(text);
    // Paints at once rather than at the next pass of the event loop.
    m_status->repaint();
}

void SyncWindow::askServer() {
    SetMessage(tr("Connecting to %1 ...").arg(m_settings.server));
    m_timeout.setInterval(WindowTimeout(m_settings.inet_timeout));
    m_timeout.start();
    // The cast gives the conditional operator one common pointer type.
    m_client = m_settings.use_SNTP ? static_cast<TimeClient*>(m_sntp) : m_timeProtocol;
    m_client->setHostAddr(m_settings.server);
    // The client's own time-out, while the window waits twice as long.
    m_client->setTimeout(m_settings.inet_timeout);
    m_client->requestTime();
}

void SyncWindow::onAnswer(QObject* sender, double netTime, quint16 error) {
    if (!IsCurrent(sender))
        return;
    if (error != 0)
        EndSession(ErrorText(tr("Data error #"), error));
    else
        CorrectClock(netTime);
}

void SyncWindow::onTimeout() {
    // After the session has ended, a second time-out finds no client and changes nothing.
    if (m_client)
        EndSession(tr("Time out"));
}

void SyncWindow::onSocketError(QObject* sender, quint16 error) {
    if (IsCurrent(sender))
        EndSession(ErrorText(tr("Winsock error #"), error));
}

void SyncWindow::onReceiveError(QObject* sender) {
    if (IsCurrent(sender))
        EndSession(tr("Receive error"));
}

void SyncWindow::onResolveError(QObject* sender) {
    if (IsCurrent(sender))
        EndSession(tr("Host name resolve error"));
}

void SyncWindow::EndSession(const QString& text) {
    StopSession();
    SetMessage(text);
    // The result stays up for a second; the window takes no input meanwhile, the clock goes on.
    m_ending = true;
    m_endTimer.start();
}

void SyncWindow::CorrectClock(DateTimeValue netTime) {
    // Stopped first, so that neither a timer nor a client event acts while a message box runs its
    // modal loop.
    StopSession();
    const qint64 systemMicros = m_clock.utcMicros();
    const DateTimeValue systemTime = FromUnixMicros(systemMicros);
    // A refused answer closes the window straight after the message, without the one-second
    // result.
    if (!ClockCorrection::Believable(netTime, systemTime)) {
        ShowError(tr(
            "The difference is greate than 30 minutes. It is probably incorrect time returned by "
            "the server or you have incorrect regional settings. Try to change the server or "
            "correct regional settings via the control panel."));
        Finish();
        return;
    }
    // The difference in days is turned into microseconds; for example, a net time 1 s ahead is
    // 1/86400 day, which gives an offset of 1000000.
    const qint64 offset = std::llround((netTime - systemTime) * MicrosPerDay);
    // Zero means the clock was moved; any other value is the system's error number.
    const int error = m_setter.moveSystemClock(offset);
    if (error != 0)
        qCWarning(lcNetTime, "The system clock could not be set: system error %d", error);
    else
        qCInfo(lcNetTime, "The system clock was moved by %lld microseconds",
               static_cast<long long>(offset));
    if (error != 0) {
        ShowError(tr("Unable to set system time. System error [%1]. Make sure you "
                     "have enough rights to change the system time.")
                      .arg(error));
        Finish();
        return;
    }
    // Success stays up for a second, just as a failure does, before `Finish` closes the window.
    SetMessage(tr("Time synchronized! The correction time was ") +
               ClockCorrection::CorrectionText(netTime, systemTime, m_locale));
    m_ending = true;
    m_endTimer.start();
}

void SyncWindow::ShowError(const QString& text) {
    // `exec` blocks in its own event loop until OK, while the session's timers are already
    // stopped.
    QMessageBox box(QMessageBox::Information, tr("Error"), text, QMessageBox::Ok, this);
    box.exec();
}
