/*
 * Builds the text that describes an alarm. RecurrenceText maps a recurrence number to its
 * translated caption. AlarmInfo fills the seven caption-and-value lines and the two hints from the
 * record's accessors, formatting the time and date with FormatDateTime in the given locale. A null
 * record yields the bare captions in the first four lines and leaves the other three empty.
 */
#include "alarms/AlarmInfo.h"

#include "alarms/AlarmRec.h"
#include "format/DateTimeFormatter.h"

#include <QCoreApplication>

QString RecurrenceText(int recurrence) {
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("AlarmInfo", "Every day"), QT_TRANSLATE_NOOP("AlarmInfo", "Every week"),
        QT_TRANSLATE_NOOP("AlarmInfo", "Every year"), QT_TRANSLATE_NOOP("AlarmInfo", "Just once")};
    // qBound clamps any out-of-range value into 0..3, so 7 shows "Just once" and -1 shows "Every
    // day". The texts are only marked by QT_TRANSLATE_NOOP and are translated here.
    return QCoreApplication::translate("AlarmInfo", texts[qBound(0, recurrence, 3)]);
}

AlarmInfoLines AlarmInfo(const AlarmRec* record, const FormatLocale& locale) {
    AlarmInfoLines info;
    auto& l = info.lines;
    if (!record) {
        l = {QCoreApplication::translate("AlarmInfo", "Caption: "),
             QCoreApplication::translate("AlarmInfo", "Command line: "),
             QCoreApplication::translate("AlarmInfo", "Time: "),
             QCoreApplication::translate("AlarmInfo", "Date: "),
             {},
             {},
             {}};
        return info;
    }
    const AlarmRec& r = *record;
    const QString notUsed = QCoreApplication::translate("AlarmInfo", "Dont use");
    info.messageHint = r.message();
    info.commandHint = r.command();
    l[0] = QCoreApplication::translate("AlarmInfo", "Caption: \t") + info.messageHint;
    l[1] = QCoreApplication::translate("AlarmInfo", "Command line: \t") + info.commandHint;
    l[2] = QCoreApplication::translate("AlarmInfo", "Time: \t") +
           (r.useTime() ? FormatDateTime(QStringLiteral("tt"), r.alarmTime(), locale) : notUsed);
    l[3] = QCoreApplication::translate("AlarmInfo", "Date: \t") +
           (r.useDate() ? FormatDateTime(QStringLiteral("ddddd"), r.alarmDate(), locale) : notUsed);
    l[4] = RecurrenceText(r.recurrence());
    // A weekly alarm adds the weekday name of its stored date, which is the weekday DateMatches
    // compares.
    if (r.recurrence() == AlarmRec::EveryWeek)
        l[4] += '\t' + FormatDateTime(QStringLiteral("dddd"), r.alarmDate(), locale);
    // A flag that is off leaves its line empty, caption and all.
    if (r.executeIfOverdue())
        l[5] = QCoreApplication::translate("AlarmInfo", "ExecuteIfOverdue: True");
    if (r.autoClosingMessage())
        l[6] = QCoreApplication::translate("AlarmInfo", "AutoClosingMessage: True");
    return info;
}
