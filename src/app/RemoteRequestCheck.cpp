/*
 * Checks a RemoteRequest's method name and arguments without carrying the request out, and returns
 * a message for the first problem it finds.
 */
#include "app/RemoteRequestCheck.h"

#include "util/RequestTimes.h"

namespace {

// Methods that accept only an empty argument list.
const QString* const NoArgumentMethods[] = {&RemoteMethod::Sync,     &RemoteMethod::Options,
                                            &RemoteMethod::Calendar, &RemoteMethod::Timers,
                                            &RemoteMethod::NewAlarm, &RemoteMethod::NewTimer,
                                            &RemoteMethod::Quit,     &RemoteMethod::List};

} // namespace

QString RemoteRequestError(const RemoteRequest& request) {
    const QStringList& a = request.arguments;
    if (request.method == RemoteMethod::AddTimer || request.method == RemoteMethod::AddAlarm) {
        // Both methods take exactly two arguments. The first is read as a duration or a clock
        // time; the second is not checked.
        if (a.size() != 2)
            return QStringLiteral("%1 takes a time and a message").arg(request.method);
        // Text from the request is echoed back cut to 40 characters.
        if (request.method == RemoteMethod::AddTimer && !ParseDuration(a[0]))
            return QStringLiteral("'%1' is not a duration such as 90s, 10m, 1h30m or 1:30:00 "
                                  "(1 second to 99:59:59)")
                .arg(a[0].left(40));
        if (request.method == RemoteMethod::AddAlarm && !ParseClockTime(a[0]))
            return QStringLiteral("'%1' is not a time of day HH:MM (00:00 to 23:59)")
                .arg(a[0].left(40));
        return {};
    }
    for (const QString* method : NoArgumentMethods)
        if (request.method == *method)
            return a.isEmpty() ? QString() : QStringLiteral("%1 takes no arguments").arg(*method);
    // The unknown method's name is also cut to 40 characters.
    return QStringLiteral("no method %1").arg(request.method.left(40));
}
