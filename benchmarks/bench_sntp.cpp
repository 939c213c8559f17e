// How far the SNTP client's time is from this machine's clock: asks a server for the time a number
// of times, one request after the other, and compares each answer with the system clock read in
// the answer's handler. Against a server on this machine serving its own clock the truth is 0.
//
// Usage: bench_sntp [--host 127.0.0.1] [--port 123] [--count 100] [--timeout 1000] [--each]
// As in the program, 127.0.0.1 stands for this machine's own address when it has one besides
// loopback; sntp-accuracy.sh runs it where it has none.

#include "nettime/QtHostResolver.h"
#include "nettime/SntpClient.h"
#include "platform/linux/SystemClock.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <time.h>
#include <vector>

namespace {

constexpr double UnixEpochDays = 25569.0; // 1970-01-01 in days since 1899-12-30
constexpr double MicrosPerDay = 86400e6;

qint64 RealtimeMicros() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

// NetTime minus the clock reading. The days are taken down to the Unix epoch first (exact: both
// are near enough to each other), so the only rounding left is the value's own, below 1 µs.
double ErrorMicros(double netTime, qint64 nowMicros) {
    return (netTime - UnixEpochDays) * MicrosPerDay - double(nowMicros);
}

// The client's last reading of its monotonic clock; in the answer's handler, the moment it took
// the reply in, which is the moment NetTime stands for.
qint64 lastReading = 0;
qint64 RecordingMicros() {
    return lastReading = SntpClient::SteadyMicros();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs the requests in turn and collects the errors.
class Run : public QObject {
public:
    Run(SntpClient& client, int count, int timeout, bool each)
        : m_client(client), m_count(count), m_each(each) {
        connect(&client, &SntpClient::timeArrived, this, [this](QObject*, double netTime, quint16) {
            const qint64 now = RealtimeMicros();
            const qint64 sinceReceive = SntpClient::SteadyMicros() - lastReading;
            Answered(ErrorMicros(netTime, now), double(sinceReceive));
        });
        for (auto failure :
             {&SntpClient::requestTimedOut, &SntpClient::resolveFailed, &SntpClient::receiveFailed})
            connect(&client, failure, this, [this](QObject*) { Failed("no usable answer"); });
        connect(&client, &SntpClient::socketFailed, this, [this](QObject*, quint16 error) {
            Failed("socket error " + QString::number(error));
        });
        // A reply that came too late ends the request without an event, and so does a stray
        // datagram, which stops the client's time-out; this catches both.
        m_watchdog.setSingleShot(true);
        m_watchdog.setInterval(timeout + 1000);
        connect(&m_watchdog, &QTimer::timeout, this, [this] { Failed("no event"); });
    }

    void start() {
        QTimer::singleShot(0, this, [this] { Next(); });
    }
    const std::vector<double>& errors() const { return m_errors; }
    const std::vector<double>& sinceReceive() const { return m_sinceReceive; }
    int failures() const { return m_failures; }

private:
    void Next() {
        if (m_done == m_count) {
            QCoreApplication::quit();
            return;
        }
        m_waiting = true;
        m_watchdog.start();
        m_client.requestTime();
    }
    // The next request waits for the event loop: the client is still inside its handler here.
    void Finish() {
        m_waiting = false;
        m_watchdog.stop();
        ++m_done;
        QTimer::singleShot(0, this, [this] { Next(); });
    }
    // Only the first outcome of a request counts (a socket error may be followed by a time-out).
    void Answered(double error, double sinceReceive) {
        if (!m_waiting)
            return;
        m_errors.push_back(error);
        m_sinceReceive.push_back(sinceReceive);
        if (m_each)
            std::printf("%d %.1f us (round trip %u ms, handler %.0f us after the receive moment)\n",
                        m_done + 1, error, m_client.roundTrip(), sinceReceive);
        Finish();
    }
    void Failed(const QString& why) {
        if (!m_waiting)
            return;
        ++m_failures;
        if (m_each)
            std::printf("%d failed: %s\n", m_done + 1, qPrintable(why));
        Finish();
    }

    SntpClient& m_client;
    const int m_count;
    const bool m_each;
    QTimer m_watchdog;
    bool m_waiting = false;
    int m_done = 0;
    int m_failures = 0;
    std::vector<double> m_errors;
    std::vector<double> m_sinceReceive;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Error of the SNTP client's time against the system clock");
    parser.addHelpOption();
    const QCommandLineOption host("host", "Server address.", "address", "127.0.0.1");
    const QCommandLineOption port("port", "Server port.", "port", "123");
    const QCommandLineOption count("count", "Number of requests.", "n", "100");
    const QCommandLineOption timeout("timeout", "Time-out of one request.", "ms", "1000");
    const QCommandLineOption each("each", "Print every sample.");
    parser.addOptions({host, port, count, timeout, each});
    parser.process(app);

    const int requests = parser.value(count).toInt();
    const int timeoutMs = parser.value(timeout).toInt();
    if (requests < 1 || timeoutMs < 1) {
        std::fprintf(stderr, "bench_sntp: --count and --timeout must be positive\n");
        return 2;
    }

    SystemClock clock;
    QtHostResolver resolver;
    SntpClient client(clock, resolver, nullptr, &RecordingMicros);
    client.setHostAddr(parser.value(host));
    client.setHostPort(parser.value(port));
    client.setTimeout(timeoutMs);

    Run run(client, requests, timeoutMs, parser.isSet(each));
    run.start();
    app.exec();

    std::vector<double> magnitudes;
    std::vector<double> atReceive;
    for (size_t i = 0; i < run.errors().size(); ++i) {
        magnitudes.push_back(std::fabs(run.errors()[i]));
        atReceive.push_back(run.errors()[i] + run.sinceReceive()[i]);
    }
    std::printf("requests %d, answered %zu, failed %d\n", requests, run.errors().size(),
                run.failures());
    if (magnitudes.empty())
        return 1;
    std::printf("error (NetTime - system clock): median %.1f us, median |error| %.1f us, "
                "largest |error| %.1f us\n",
                Median(run.errors()), Median(magnitudes),
                *std::max_element(magnitudes.begin(), magnitudes.end()));
    // What of the error is the time the client took from its receive moment to the handler, and
    // what is left against the clock at that moment (the wake-up and the transit).
    std::printf("handler after the receive moment: median %.1f us; error at the receive moment: "
                "median %.1f us\n",
                Median(run.sinceReceive()), Median(atReceive));
    return 0;
}
