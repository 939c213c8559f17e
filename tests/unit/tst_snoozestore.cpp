#include "alarms/AlarmRules.h"
#include "alarms/AlarmSnoozes.h"
#include "alarms/SnoozeStore.h"

#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

// The pending snoozes: when one rings, which ones a pass takes or drops, and the stored value
// "Snooze", read back whole or, from a damaged file, without what does not read.
class TestSnoozeStore : public QObject {
    Q_OBJECT

    static QDateTime wall(QDate day, QTime time) {
        return AlarmRules::Minute(QDateTime(day, time));
    }

    static AlarmRec alarm(const QString& message) {
        AlarmRec r;
        r.setMessage(message);
        r.setCommand(QStringLiteral("CAR.WAV"));
        return r;
    }

    // An entry as the program writes one, its minute given word by word.
    static QByteArray entry(std::array<quint16, 5> words, const AlarmRec& record) {
        QByteArray bytes;
        for (const quint16 word : words) {
            char two[2];
            qToLittleEndian(word, two);
            bytes.append(two, 2);
        }
        return bytes + record.bytes();
    }

private slots:
    // At the start of the first minute at least the length after the press, never sooner.
    void dueMinute_data() {
        QTest::addColumn<QDateTime>("pressed");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QDateTime>("due");
        const QDate day(2026, 12, 16);
        QTest::newRow("on a minute's start")
            << QDateTime(day, QTime(7, 0)) << 1 << wall(day, QTime(7, 1));
        QTest::newRow("a millisecond after")
            << QDateTime(day, QTime(7, 0, 0, 1)) << 1 << wall(day, QTime(7, 2));
        QTest::newRow("ten minutes")
            << QDateTime(day, QTime(7, 0, 59)) << 10 << wall(day, QTime(7, 11));
        QTest::newRow("past midnight")
            << QDateTime(day, QTime(23, 59, 30)) << 1 << wall(day.addDays(1), QTime(0, 1));
        QTest::newRow("a day") << QDateTime(day, QTime(7, 0, 5)) << 1440
                               << wall(day.addDays(1), QTime(7, 1));
    }
    void dueMinute() {
        QFETCH(QDateTime, pressed);
        QFETCH(int, minutes);
        QFETCH(QDateTime, due);
        AlarmSnoozes snoozes;
        QSignalSpy changed(&snoozes, &AlarmSnoozes::changed);
        snoozes.add(alarm("tea"), pressed, minutes);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(snoozes.next().due, due);
        QCOMPARE(snoozes.next().alarm.message(), QStringLiteral("tea"));
    }

    // The next one first, whatever the order of the presses; a pass takes those due by its
    // minute, rings those at most an hour late and drops older ones; cancel takes the next.
    void orderTakeAndCancel() {
        const QDate day(2026, 12, 16);
        AlarmSnoozes snoozes;
        snoozes.add(alarm("late"), QDateTime(day, QTime(9, 0)), 30);   // 09:30
        snoozes.add(alarm("early"), QDateTime(day, QTime(7, 0)), 10);  // 07:10
        snoozes.add(alarm("middle"), QDateTime(day, QTime(8, 0)), 10); // 08:10
        snoozes.add(alarm("last"), QDateTime(day, QTime(10, 0)), 10);  // 10:10
        QCOMPARE(snoozes.next().alarm.message(), QStringLiteral("early"));
        QSignalSpy changed(&snoozes, &AlarmSnoozes::changed);
        QVERIFY(snoozes.takeDue(wall(day, QTime(7, 9))).empty());
        QCOMPARE(changed.size(), 0);
        // 07:10 is 61 minutes old at 08:11 and goes unrung; 08:10 rings a minute late.
        const std::vector<AlarmRec> due = snoozes.takeDue(wall(day, QTime(8, 11)));
        QCOMPARE(due.size(), size_t(1));
        QCOMPARE(due.front().message(), QStringLiteral("middle"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(snoozes.pending().size(), size_t(2));
        snoozes.cancelNext();
        QCOMPARE(snoozes.next().alarm.message(), QStringLiteral("last"));
        // Exactly an hour late still rings.
        QCOMPARE(snoozes.takeDue(wall(day, QTime(11, 10))).size(), size_t(1));
        QVERIFY(snoozes.isEmpty());
        snoozes.cancelNext();
        QCOMPARE(changed.size(), 3);
    }

    void roundTrip() {
        const QDate day(2026, 12, 16);
        const std::vector<Snooze> written = {{wall(day, QTime(7, 11)), alarm("Wake up")},
                                             {wall(day.addDays(1), QTime(0, 5)), alarm("tea")}};
        const QByteArray value = SnoozeStore::Serialise(written);
        QCOMPARE(value.size(), 2 * SnoozeStore::EntrySize);
        QCOMPARE(SnoozeStore::Parse(value), written);
        QVERIFY(SnoozeStore::Serialise({}).isEmpty());
    }

    // A damaged value keeps what reads and leaves out the rest, never more.
    void malformedValue_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QStringList>("kept");
        const QByteArray good = entry({2026, 12, 16, 7, 11}, alarm("good"));
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("text") << QByteArray("07:11 Wake up") << QStringList();
        QTest::newRow("cut short") << good.left(SnoozeStore::EntrySize - 1) << QStringList();
        QTest::newRow("whole one and a part") << good + good.left(20) << QStringList{"good"};
        QTest::newRow("zero minute")
            << entry({0, 0, 0, 0, 0}, alarm("zero")) + good << QStringList{"good"};
        QTest::newRow("month 13") << entry({2026, 13, 1, 7, 0}, alarm("bad")) << QStringList();
        QTest::newRow("30 February") << entry({2026, 2, 30, 7, 0}, alarm("bad")) << QStringList();
        QTest::newRow("hour 24") << good + entry({2026, 12, 16, 24, 0}, alarm("bad"))
                                 << QStringList{"good"};
        QTest::newRow("minute 60") << entry({2026, 12, 16, 7, 60}, alarm("bad")) << QStringList();
    }
    void malformedValue() {
        QFETCH(QByteArray, value);
        QFETCH(QStringList, kept);
        QStringList read;
        for (const Snooze& snooze : SnoozeStore::Parse(value))
            read << snooze.alarm.message();
        QCOMPARE(read, kept);
    }
};

QTEST_GUILESS_MAIN(TestSnoozeStore)
#include "tst_snoozestore.moc"
