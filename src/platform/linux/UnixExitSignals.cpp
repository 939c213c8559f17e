#include "platform/ExitSignals.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

// SIGINT (Ctrl+C in a terminal) is the user's Exit; SIGTERM and SIGHUP are what the system sends
// when the session ends or the machine shuts down. The handler only writes the signal number
// into a pipe; the event loop reads it.
namespace {

int g_pipe[2] = {-1, -1};

void onSignal(int signal) {
    const char byte = char(signal);
    const ssize_t written = ::write(g_pipe[1], &byte, 1);
    (void)written; // a full pipe already holds a pending request
}

class UnixExitSignals final : public ExitSignals {
public:
    UnixExitSignals() : m_notifier(g_pipe[0], QSocketNotifier::Read) {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] {
            char byte = 0;
            if (::read(g_pipe[0], &byte, 1) != 1)
                return;
            if (byte == SIGINT)
                emit exitRequested();
            else
                emit sessionEnding();
        });
    }

private:
    QSocketNotifier m_notifier;
};

} // namespace

void InstallExitSignalHandlers() {
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

std::unique_ptr<ExitSignals> createExitSignals() {
    InstallExitSignalHandlers();
    return std::make_unique<UnixExitSignals>();
}
