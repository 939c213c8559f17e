#pragma once

#include "format/FormatLocale.h"
#include "util/DateTimeValue.h"

#include <QDialog>
#include <QTimer>

class BusyIndicator;
class Clock;
class ClockSetter;
class HostResolver;
class QLabel;
class SntpClient;
class TimeProtocolClient;
class TimeClient;
struct InternetSettings;

// "Getting Time from the Internet": each showing is one synchronisation. It asks the time server
// of the settings, checks the answer against the system clock, corrects the clock, tells how it
// went and hides itself. The only place where the program changes the system clock.
class SyncWindow : public QDialog {
    Q_OBJECT

public:
    SyncWindow(const InternetSettings& settings, const Clock& clock, ClockSetter& setter,
               const HostResolver& resolver, QWidget* parent = nullptr);
    ~SyncWindow() override;

    SntpClient& sntp() { return *m_sntp; }
    TimeProtocolClient& timeProtocol() { return *m_timeProtocol; }
    QString message() const;
    bool inSession() const { return m_client != nullptr; }

    // The answer `netTime` (UTC) against the system clock: refused when the times of day are more
    // than 30 minutes apart, otherwise the clock is corrected. The window then closes.
    void CorrectClock(DateTimeValue netTime);
    // Esc, or the window manager's close: the session is abandoned, unless its result is up.
    void reject() override;
    // A failure: `text` for a second, then the window closes.
    void EndSession(const QString& text);

    // "Data error #00FF": `prefix` and the error as four upper-case hexadecimal digits.
    static QString ErrorText(const QString& prefix, quint16 error);
    // The window's own time-out for a client time-out of `timeoutMs`; a client without a time-out
    // still gets one, so that a session always ends.
    static int WindowTimeout(int timeoutMs);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void askServer();
    void onAnswer(QObject* sender, double netTime, quint16 error);
    void onTimeout();
    void onSocketError(QObject* sender, quint16 error);
    void onReceiveError(QObject* sender);
    void onResolveError(QObject* sender);
    void ConnectClient(TimeClient* client);
    // Whether an event belongs to the request of this session; a late one is ignored.
    bool IsCurrent(const QObject* sender) const;
    void StopSession();
    void SetMessage(const QString& text);
    void ShowError(const QString& text);
    void Finish();

    const InternetSettings& m_settings;
    const Clock& m_clock;
    ClockSetter& m_setter;
    FormatLocale m_locale;
    QLabel* m_status;
    BusyIndicator* m_busy;
    TimeProtocolClient* m_timeProtocol;
    SntpClient* m_sntp;
    QTimer m_startDelay;            // lets the window paint before the request
    QTimer m_timeout;               // the window's own, whatever the client does
    QTimer m_endTimer;              // the second a result stays up
    TimeClient* m_client = nullptr; // the client asked in this session, until it ends
    bool m_ending = false;          // the closing second: input is ignored
};
