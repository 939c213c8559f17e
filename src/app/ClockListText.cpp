/*
 * Builds a tab-separated text listing with one newline-terminated line per alarm, then per pending
 * snooze, then per timer. Each kind is numbered from 1. Free text passes through oneLine, so a
 * field can never split a line or add a column. All timers are read at a single TimerMoment taken
 * from `now`.
 */
#include "app/ClockListText.h"

#include "alarms/AlarmList.h"
#include "alarms/AlarmSnoozes.h"
#include "timers/Timers.h"
#include "util/DateTimeValue.h"

#include <cmath>

namespace {

// Tabs, line feeds and carriage returns become spaces, which keeps each record on one line with a
// fixed number of fields.
QString oneLine(QString text) {
    for (QChar& c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return text;
}

QString recurrenceWord(AlarmRec::Recurrence recurrence) {
    switch (recurrence) {
    case AlarmRec::EveryDay:
        return QStringLiteral("daily");
    case AlarmRec::EveryWeek:
        return QStringLiteral("weekly");
    case AlarmRec::EveryYear:
        return QStringLiteral("yearly");
    case AlarmRec::JustOnce:
        break;
    }
    // JustOnce, and any value outside the listed cases, gives "once".
    return QStringLiteral("once");
}

QString alarmLine(int number, const AlarmRec& r) {
    const DateTimeParts date = DateTimeValues::Decode(r.alarmDate());
    const DateTimeParts time = DateTimeValues::Decode(r.alarmTime());
    // Zero-padded year-month-day, so month 3 and day 7 give "03" and "07". An alarm without a date
    // shows "-".
    const QString dateText = r.useDate() ? QStringLiteral("%1-%2-%3")
                                               .arg(date.year, 4, 10, QLatin1Char('0'))
                                               .arg(date.month, 2, 10, QLatin1Char('0'))
                                               .arg(date.day, 2, 10, QLatin1Char('0'))
                                         : QStringLiteral("-");
    // Hours and minutes are zero-padded, so 9:05 gives "09:05". An alarm without a time shows "-".
    const QString timeText = r.useTime() ? QStringLiteral("%1:%2")
                                               .arg(time.hour, 2, 10, QLatin1Char('0'))
                                               .arg(time.minute, 2, 10, QLatin1Char('0'))
                                         : QStringLiteral("-");
    return QStringList{QStringLiteral("alarm"),
                       QString::number(number),
                       recurrenceWord(r.recurrence()),
                       dateText,
                       timeText,
                       oneLine(r.message())}
               .join(u'\t') +
           u'\n';
}

// The numbers follow due order, because pending() is kept sorted.
QString snoozeLine(int number, const Snooze& snooze) {
    return QStringList{QStringLiteral("snooze"), QString::number(number),
                       snooze.due.toString(QStringLiteral("yyyy-MM-dd")),
                       snooze.due.toString(QStringLiteral("hh:mm")),
                       oneLine(snooze.alarm.message())}
               .join(u'\t') +
           u'\n';
}

QString timerLine(int number, const TimerRec& timer, const TimerMoment& now) {
    // A running timer shows its value at `now`, never below zero; a stopped timer shows its stored
    // Value.
    const double shown = timer.running() ? std::max(0.0, ShownValue(timer, now)) : timer.Value;
    // The value is in days, and rounding to whole seconds turns 0.5 into 43200.
    const qint64 seconds = std::llround(shown * 86400.0);
    // A stopped countdown whose value is over reads "finished". Any other stopped timer, including
    // every stopwatch, reads "paused".
    const QString state = timer.running() ? QStringLiteral("running")
                          : timer.Mode == TimerRec::Countdown && CountdownOver(timer.Value)
                              ? QStringLiteral("finished")
                              : QStringLiteral("paused");
    // Hours are neither padded nor wrapped at 24, so 90061 seconds give "25:01:01".
    const QString shownText = QStringLiteral("%1:%2:%3")
                                  .arg(seconds / 3600)
                                  .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                  .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return QStringList{QStringLiteral("timer"),
                       QString::number(number),
                       timer.Mode == TimerRec::Stopwatch ? QStringLiteral("stopwatch")
                                                         : QStringLiteral("countdown"),
                       state,
                       shownText,
                       oneLine(timer.Caption)}
               .join(u'\t') +
           u'\n';
}

} // namespace

QString ClockListText(const AlarmList& alarms, const AlarmSnoozes& snoozes, const Timers& timers,
                      const QDateTime& now) {
    QString text;
    for (int i = 0; i < alarms.count(); ++i)
        text += alarmLine(i + 1, alarms.at(i));
    // Snoozes have their own counter, so their numbering also starts at 1.
    int number = 0;
    for (const Snooze& snooze : snoozes.pending())
        text += snoozeLine(++number, snooze);
    // One moment is used for every timer, so all running timers are read at the same instant.
    const TimerMoment moment = TimerMoment::of(now);
    for (int i = 0; i < timers.count(); ++i)
        text += timerLine(i + 1, timers.at(i), moment);
    return text;
}
