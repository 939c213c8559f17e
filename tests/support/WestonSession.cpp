/*
 * Starts weston as a nested compositor that draws into a window on the host X display, using the
 * pixman renderer and Xwayland, inside a temporary folder that also holds its private runtime
 * directory, its merged output and its log. The constructor stops at the first obstacle and
 * records why in m_unavailable. Otherwise it polls the log until Xwayland's display appears, then
 * reads the version from the same log. logTail() and health() only read files in that folder, and
 * the destructor ends weston only if it still runs.
 */
#include "WestonSession.h"

#include "ChildOfTest.h"
#include "XDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr int kStartTimeoutMs = 60000;
// A loaded machine may take long to end it; the ceiling is only for a weston that hangs.
constexpr int kEndTimeoutMs = 30000;

} // namespace

WestonSession::WestonSession(const QString& host, QSize screen)
    : m_folder(QDir::tempPath() + QStringLiteral("/horvel-weston.XXXXXX")) {
    // Both programs are checked before anything is created; the first missing one is named, e.g.
    // "Xwayland is not installed".
    for (const char* program : {"weston", "Xwayland"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
            m_unavailable = QStringLiteral("%1 is not installed").arg(QLatin1String(program));
            return;
        }
    }
    if (!m_folder.isValid()) {
        m_unavailable = QStringLiteral("no folder for the compositor");
        return;
    }
    // Wayland clients find the compositor's socket in XDG_RUNTIME_DIR, which must be private.
    m_runtime = m_folder.filePath(QStringLiteral("runtime"));
    QDir().mkpath(m_runtime);
    // Mode 0700: read, write and search for the owner only.
    QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The test's process id keeps the socket name distinct among tests that run at the same time.
    m_socket = QStringLiteral("horvel-test-%1").arg(QCoreApplication::applicationPid());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only `host` is passed on: the outer session's Wayland socket and X authority are not
    // inherited.
    for (const char* name : {"WAYLAND_DISPLAY", "XAUTHORITY"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("DISPLAY"), host);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    m_weston = std::make_unique<QProcess>();
    m_weston->setProcessEnvironment(env);
    // Output and errors go together into weston.out, which health() shows once weston has ended.
    m_weston->setProcessChannelMode(QProcess::MergedChannels);
    m_weston->setStandardOutputFile(m_folder.filePath(QStringLiteral("weston.out")));
    endWithTheTest(*m_weston);
    // The software renderer: there is no GPU here. An idle time of 0 keeps the screen from
    // locking during a long run.
    m_weston->start(QStringLiteral("weston"),
                    {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
                     QStringLiteral("--width=%1").arg(screen.width()),
                     QStringLiteral("--height=%1").arg(screen.height()),
                     QStringLiteral("--xwayland"), QStringLiteral("--idle-time=0"),
                     QStringLiteral("--no-config"), QStringLiteral("--socket=") + m_socket,
                     QStringLiteral("--log=") + m_folder.filePath(QStringLiteral("weston.log"))});
    // This only confirms that the program was launched; readiness is judged from the log below.
    if (!m_weston->waitForStarted(kStartTimeoutMs)) {
        m_unavailable = QStringLiteral("weston did not start: ") + m_weston->errorString();
        return;
    }
    // It names the X display once it listens there, e.g. "xserver listening on display :2".
    static const QRegularExpression listening(QStringLiteral("listening on display (:\\d+)"));
    static const QRegularExpression version(QStringLiteral("(weston \\d+\\.\\d+\\.\\d+)"));
    // The wait also stops as soon as weston is no longer running, so a crash does not cost the
    // full minute.
    XDisplay::waitFor(
        [this] {
            const QString log = logTail();
            const QRegularExpressionMatch m = listening.match(log);
            if (m.hasMatch())
                m_xDisplay = m.captured(1);
            return m.hasMatch() || m_weston->state() != QProcess::Running;
        },
        kStartTimeoutMs);
    m_version = version.match(logTail()).captured(1);
    // An empty display means weston either ended, in which case health() adds its log, or still
    // runs without having named a display in time, in which case health() adds nothing.
    if (m_xDisplay.isEmpty())
        m_unavailable = QStringLiteral("weston gave no X display; ") + health();
}

WestonSession::~WestonSession() {
    // m_weston is null when the constructor returned before creating it.
    if (!m_weston || m_weston->state() == QProcess::NotRunning)
        return;
    m_weston->terminate();
    // A weston that ignores SIGTERM for 30 s is killed and waited for again.
    if (!m_weston->waitForFinished(kEndTimeoutMs)) {
        m_weston->kill();
        m_weston->waitForFinished(kEndTimeoutMs);
    }
}

// Only the last 20000 bytes are searched; empty until weston has created the log file.
QString WestonSession::logTail() const {
    QFile file(m_folder.filePath(QStringLiteral("weston.log")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(file.readAll().right(20000));
}

QString WestonSession::health() const {
    if (m_weston && m_weston->state() == QProcess::Running)
        return QString();
    QFile out(m_folder.filePath(QStringLiteral("weston.out")));
    // A missing output file gives an empty text; the exit code is -1 when the process was never
    // created.
    const QByteArray output = out.open(QIODevice::ReadOnly) ? out.readAll().right(2000) : "";
    return QStringLiteral("weston ended (%1); its log:\n%2\n%3")
        .arg(m_weston ? m_weston->exitCode() : -1)
        .arg(logTail().right(3000), QString::fromLocal8Bit(output));
}
