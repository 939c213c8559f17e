#include "alarms/AlarmInfo.h"

#include "alarms/AlarmRec.h"
#include "format/DateTimeFormatter.h"

QString RecurrenceText(int recurrence) {
    static const char* const texts[] = {"Every day", "Every week", "Every year", "Just once"};
    return QString::fromLatin1(texts[qBound(0, recurrence, 3)]);
}

AlarmInfoLines AlarmInfo(const AlarmRec* record, const FormatLocale& locale) {
    AlarmInfoLines info;
    auto& l = info.lines;
    if (!record) {
        l = {QStringLiteral("Caption: "),
             QStringLiteral("Command line: "),
             QStringLiteral("Time: "),
             QStringLiteral("Date: "),
             {},
             {},
             {}};
        return info;
    }
    const AlarmRec& r = *record;
    const QString notUsed = QStringLiteral("Dont use");
    info.messageHint = r.message();
    info.commandHint = r.command();
    l[0] = QStringLiteral("Caption: \t") + info.messageHint;
    l[1] = QStringLiteral("Command line: \t") + info.commandHint;
    l[2] = QStringLiteral("Time: \t") +
           (r.useTime() ? FormatDateTime(QStringLiteral("tt"), r.alarmTime(), locale) : notUsed);
    l[3] = QStringLiteral("Date: \t") +
           (r.useDate() ? FormatDateTime(QStringLiteral("ddddd"), r.alarmDate(), locale) : notUsed);
    l[4] = RecurrenceText(r.recurrence());
    if (r.recurrence() == AlarmRec::EveryWeek)
        l[4] += '\t' + FormatDateTime(QStringLiteral("dddd"), r.alarmDate(), locale);
    // A flag that is off leaves its line empty, caption and all.
    if (r.executeIfOverdue())
        l[5] = QStringLiteral("ExecuteIfOverdue: True");
    if (r.autoClosingMessage())
        l[6] = QStringLiteral("AutoClosingMessage: True");
    return info;
}
