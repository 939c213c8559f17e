/*
 * Carries out remote requests on the running clock: a checked request either adds a countdown or
 * an alarm at once, returns the listing text, or is matched to a menu command that then runs later
 * from the event loop.
 */
#include "app/ClockRequests.h"

#include "app/ClockListText.h"
#include "app/ClockSession.h"
#include "app/RemoteRequestCheck.h"
#include "platform/Clock.h"
#include "timers/TimersWindow.h"
#include "util/RequestTimes.h"

#include <QAction>
#include <QTimer>
#include <utility>

namespace {

// Remote methods that only run a menu command, each with the command it runs; a method found
// neither here nor above is answered as unknown.
const std::pair<const QString*, Command> MethodCommands[] = {
    {&RemoteMethod::Sync, Command::SyncViaInternet},
    {&RemoteMethod::Options, Command::Options},
    {&RemoteMethod::Calendar, Command::Calendar},
    {&RemoteMethod::Timers, Command::ShowTimersList},
    {&RemoteMethod::NewAlarm, Command::NewAlarm},
    {&RemoteMethod::NewTimer, Command::NewTimer},
    {&RemoteMethod::Quit, Command::Exit},
};

} // namespace

RemoteAnswer ClockRequests::handle(const RemoteRequest& request) {
    // The argument parses below are dereferenced without a check, so they rely on this check
    // having accepted the request.
    if (const QString error = RemoteRequestError(request); !error.isEmpty())
        return {RemoteAnswer::BadArguments, error};
    const QStringList& a = request.arguments;
    if (request.method == RemoteMethod::AddTimer) {
        m_session.timersWindow().addCountdown(*ParseDuration(a[0]), a[1]);
        return {};
    }
    if (request.method == RemoteMethod::AddAlarm) {
        m_session.alarmEditing().AddAlarmAt(*ParseClockTime(a[0]), a[1]);
        return {};
    }
    if (request.method == RemoteMethod::List)
        return {RemoteAnswer::Taken,
                ClockListText(m_session.alarmList(), m_session.alarms().snoozes(),
                              m_session.timers(), m_session.clock().now())};
    for (const auto& [method, command] : MethodCommands) {
        if (request.method != *method)
            continue;
        CommandTable& commands = m_session.commands();
        // A guarded command is refused while a dialog is busy, rather than waiting for it.
        if (CommandTable::info(command).guarded && commands.dialogBusy())
            return {RemoteAnswer::Failed, QStringLiteral("a window of the clock is open")};
        // Queued with zero delay, so this answer returns before a window the command opens can
        // hold up the caller.
        QTimer::singleShot(0, &m_session, [&commands, command = command] {
            // The timers list is shown, never hidden, by its request.
            if (command == Command::ShowTimersList)
                commands.action(command)->setChecked(true);
            commands.run(command);
        });
        return {};
    }
    return {RemoteAnswer::BadArguments, QStringLiteral("no method %1").arg(request.method)};
}
