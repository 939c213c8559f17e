#include "timers/TimerMoment.h"

TimerMoment TimerMoment::of(const QDateTime& moment) {
    return {DateTimeValues::FromQDateTime(moment), moment.toMSecsSinceEpoch()};
}

TimerMoment TimerMoment::fromLocal(DateTimeValue local) {
    const DateTimeParts p = DateTimeValues::Decode(local);
    const QDate date(p.year, p.month, p.day);
    const QTime time(p.hour, p.minute, p.second, p.msec);
    const QDateTime moment(date, time, Qt::LocalTime);
    if (moment.isValid())
        return {local, moment.toMSecsSinceEpoch()};
    // A time the clocks skipped in spring (never written by the program) counts with the offset
    // of the day before, as if the clocks had not gone forward yet.
    const QDateTime asUtc(date, time, Qt::UTC);
    const int offset = asUtc.addDays(-1).toLocalTime().offsetFromUtc();
    return {local, asUtc.toMSecsSinceEpoch() - qint64(offset) * 1000};
}

TimerMoment TimerMoment::fromUtc(qint64 utcMsecs) {
    return of(QDateTime::fromMSecsSinceEpoch(utcMsecs, Qt::LocalTime));
}
