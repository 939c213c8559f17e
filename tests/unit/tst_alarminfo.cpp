/*
 * Checks that AlarmInfo turns an optional alarm record into seven text lines plus a message hint
 * and a command hint, formatted with the English locale. lines_data builds one row per case by
 * changing the flags and recurrence of a single base record, and lines fetches each row, passes a
 * null pointer when nothing is selected, and compares all seven lines and both hints.
 */
#include "alarms/AlarmInfo.h"
#include "alarms/AlarmRec.h"
#include "util/DateTimeValue.h"

#include <QtTest>

// Declaring AlarmRec a metatype lets it serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(AlarmRec)

// The seven lines under the alarm list, with the fixed English regional values.
class TestAlarmInfo : public QObject {
    Q_OBJECT

    // Tea at 9:05:30 on Saturday 3 February 2001, every week, with both tests and no flags.
    static AlarmRec tea() {
        AlarmRec r;
        r.setMessage("Tea");
        r.setCommand("tea.wav --loud");
        r.setUseTime(true);
        r.setUseDate(true);
        r.setAlarmTime(DateTimeValues::EncodeTime(9, 5, 30));
        r.setAlarmDate(DateTimeValues::Encode(2001, 2, 3));
        r.setRecurrence(AlarmRec::EveryWeek);
        return r;
    }

private slots:
    void lines_data() {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<AlarmRec>("record");
        QTest::addColumn<QStringList>("lines");
        const QString caption = "Caption: \tTea";
        const QString command = "Command line: \ttea.wav --loud";
        // With no record only the four labels remain, and the last three lines are empty strings.
        QTest::newRow("no selection")
            << false << AlarmRec()
            << QStringList{"Caption: ", "Command line: ", "Time: ", "Date: ", "", "", ""};
        // The weekly line adds the weekday of the stored date after a tab, so 2/3/2001 gives
        // Saturday.
        QTest::newRow("weekly, time and date")
            << true << tea() << QStringList{caption,
                                            command,
                                            "Time: \t9:05:30 AM",
                                            "Date: \t2/3/2001",
                                            "Every week\tSaturday",
                                            "",
                                            ""};
        // Clearing both use flags turns the time and date lines into "Dont use", although the
        // stored values are still set.
        AlarmRec daily = tea();
        daily.setUseDate(false);
        daily.setUseTime(false);
        daily.setRecurrence(AlarmRec::EveryDay);
        daily.setExecuteIfOverdue(true);
        QTest::newRow("daily, neither time nor date")
            << true << daily << QStringList{caption,
                                            command,
                                            "Time: \tDont use",
                                            "Date: \tDont use",
                                            "Every day",
                                            "ExecuteIfOverdue: True",
                                            ""};
        AlarmRec yearly = tea();
        // The seconds are left out here and print as zero, so 21:40 shows as 9:40:00 PM.
        yearly.setAlarmTime(DateTimeValues::EncodeTime(21, 40));
        yearly.setRecurrence(AlarmRec::EveryYear);
        yearly.setAutoClosingMessage(true);
        // Each flag has its own slot, the overdue flag the sixth line and auto-closing the
        // seventh, so an unset flag leaves its slot empty.
        QTest::newRow("yearly, evening, auto-closing")
            << true << yearly
            << QStringList{caption,      command, "Time: \t9:40:00 PM",      "Date: \t2/3/2001",
                           "Every year", "",      "AutoClosingMessage: True"};
        AlarmRec once = tea();
        once.setRecurrence(AlarmRec::JustOnce);
        once.setUseTime(false);
        QTest::newRow("once, date only")
            << true << once
            << QStringList{caption, command, "Time: \tDont use", "Date: \t2/3/2001", "Just once",
                           "",      ""};
    }
    void lines() {
        QFETCH(bool, selected);
        QFETCH(AlarmRec, record);
        QFETCH(QStringList, lines);
        const AlarmInfoLines info =
            AlarmInfo(selected ? &record : nullptr, FormatLocale::english());
        QCOMPARE(QStringList(info.lines.begin(), info.lines.end()), lines);
        // The hints hold the bare message and command with no label, and are empty when nothing is
        // selected.
        QCOMPARE(info.messageHint, selected ? QString("Tea") : QString());
        QCOMPARE(info.commandHint, selected ? QString("tea.wav --loud") : QString());
    }
};

QTEST_MAIN(TestAlarmInfo)
#include "tst_alarminfo.moc"
