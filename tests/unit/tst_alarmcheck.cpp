#include "alarms/AlarmCheck.h"
#include "alarms/AlarmList.h"
#include "alarms/AlarmRules.h"
#include "alarms/AlarmStore.h"
#include "platform/null/FakeClock.h"
#include "util/DateTimeValue.h"

#include <QSettings>
#include <QtTest>
#include <cmath>
#include <ctime>
#include <limits>

namespace {

const QDate Monday(2026, 12, 14);

AlarmRec Alarm(const QString& message, QTime at, bool overdue = false) {
    AlarmRec r;
    r.setMessage(message);
    r.setUseTime(true);
    r.setAlarmTime(DateTimeValues::EncodeTime(at.hour(), at.minute(), 17)); // seconds never count
    r.setRecurrence(AlarmRec::EveryDay);
    r.setExecuteIfOverdue(overdue);
    return r;
}

AlarmRec Dated(const QString& message, QTime at, QDate date, AlarmRec::Recurrence recurrence) {
    AlarmRec r = Alarm(message, at);
    r.setUseDate(true);
    r.setAlarmDate(DateTimeValues::Encode(date.year(), date.month(), date.day(), 13, 5));
    r.setRecurrence(recurrence);
    return r;
}

// A list, a fake clock and a checker that records what it fires.
struct Bench {
    explicit Bench(const QDateTime& start) : clock(start) {}

    void runEverySecond(const QDateTime& from, const QDateTime& to) {
        for (QDateTime t = from; t <= to; t = t.addSecs(1))
            passAt(t);
    }
    void passAt(const QDateTime& t) {
        clock.set(t);
        checker.Execute();
    }

    FakeClock clock;
    AlarmList list;
    QStringList fired;
    std::function<void(const AlarmRec&)> onFire;
    AlarmCheck checker{list, clock, [this](const std::vector<AlarmRec>& due) {
                           for (const AlarmRec& r : due) {
                               fired << r.message();
                               if (onFire)
                                   onFire(r);
                           }
                       }};
};

QDateTime At(QDate day, int hour, int minute, int second = 0) {
    return QDateTime(day, QTime(hour, minute, second));
}

QDateTime Utc(QDate day, int hour, int minute) {
    return QDateTime(day, QTime(hour, minute), Qt::UTC);
}

// Berlin's rules written out, so that no zone database is needed: summer time from 02:00 on the
// last Sunday of March to 03:00 on the last Sunday of October.
constexpr const char* Berlin = "CET-1CEST,M3.5.0,M10.5.0/3";
const QDate SpringChange(2026, 3, 29);
const QDate AutumnChange(2026, 10, 25);

// The local zone for one test; the one before comes back after it.
class LocalZone {
public:
    explicit LocalZone(const char* zone) {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone() {
        if (m_before.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_before);
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    const QByteArray m_before = qgetenv("TZ");
};

// The stored alarms as another program would read the settings file now: from a copy, so that
// nothing this process keeps of the file can stand in for what is on the disk.
std::vector<AlarmRec> OnDisk(const QString& path) {
    const QString copy = path + QStringLiteral(".read");
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return {};
    const QSettings key(copy, QSettings::IniFormat);
    return AlarmStore::Parse(key.value(AlarmStore::AlarmValue).toByteArray());
}

} // namespace

class TestAlarmCheck : public QObject {
    Q_OBJECT

private slots:
    // A pass every second: an alarm fires once in its minute, on the days its rule allows.
    void firesOncePerDueMinute_data() {
        QTest::addColumn<AlarmRec>("alarm");
        QTest::addColumn<QList<QDate>>("days");
        QTest::addColumn<QList<QDate>>("firingDays");
        const QList<QDate> week = {Monday,
                                   Monday.addDays(1),
                                   Monday.addDays(2),
                                   Monday.addDays(3),
                                   Monday.addDays(4),
                                   Monday.addDays(5),
                                   Monday.addDays(6),
                                   Monday.addDays(7)};
        const QTime seven(7, 0);
        QTest::newRow("every day") << Alarm("daily", seven) << week << week;
        QTest::newRow("weekly on Mondays")
            << Dated("weekly", seven, QDate(2020, 1, 6), AlarmRec::EveryWeek) << week
            << QList<QDate>{Monday, Monday.addDays(7)};
        const QList<QDate> christmasEves = {QDate(2026, 12, 23), QDate(2026, 12, 24),
                                            QDate(2027, 12, 24), QDate(2028, 12, 24)};
        const QList<QDate> onlyEves = {QDate(2026, 12, 24), QDate(2027, 12, 24),
                                       QDate(2028, 12, 24)};
        QTest::newRow("yearly on 24 December")
            << Dated("yearly", seven, QDate(2001, 12, 24), AlarmRec::EveryYear) << christmasEves
            << onlyEves;
        QTest::newRow("just once, year not compared")
            << Dated("once", seven, QDate(2001, 12, 24), AlarmRec::JustOnce) << christmasEves
            << onlyEves;
        QTest::newRow("every day ignores the date")
            << Dated("daily dated", seven, QDate(2001, 12, 24), AlarmRec::EveryDay) << week << week;
    }
    void firesOncePerDueMinute() {
        QFETCH(AlarmRec, alarm);
        QFETCH(QList<QDate>, days);
        QFETCH(QList<QDate>, firingDays);
        Bench bench(At(days.first(), 6, 0));
        bench.checker.Execute(); // the first pass is behind us
        bench.list.append(alarm);
        for (const QDate& day : days) {
            bench.fired.clear();
            bench.runEverySecond(At(day, 6, 59, 57), At(day, 7, 1, 2));
            QCOMPARE(bench.fired.size(), firingDays.contains(day) ? 1 : 0);
        }
        QCOMPARE(bench.list.count(), 1);
    }

    // The list changes in the middle of a minute whose pass has run: the next pass in that minute
    // rings what the change made due, and nothing that rang in it already or is not due.
    void changeWithinTheMinute_data() {
        QTest::addColumn<QList<AlarmRec>>("listed"); // at the minute's pass, then changed
        QTest::addColumn<AlarmRec>("changedTo");
        QTest::addColumn<int>("rings");
        const QDateTime now = At(Monday, 7, 0, 12);
        // As New and OK without a change store it: the time of now, no date, so "Every day".
        AlarmRec asNew = Alarm("<Alarm Message!>", QTime(7, 0), true);
        asNew.setAlarmTime(DateTimeValues::FromQDateTime(now));
        asNew.setCommand("CAR.WAV");
        asNew.setDeleteAfterExecution(true);
        // As the calendar stores a day picked there: "Just once", on that date.
        const auto picked = [&](QDate day) {
            AlarmRec r = asNew;
            r.setUseDate(true);
            r.setAlarmDate(DateTimeValues::Encode(day.year(), day.month(), day.day()));
            r.setRecurrence(AlarmRec::JustOnce);
            return r;
        };
        const AlarmRec seven = Alarm("seven", QTime(7, 0));
        const AlarmRec eight = Alarm("eight", QTime(8, 0));
        AlarmRec allDay = Alarm("all day", QTime(0, 0));
        allDay.setUseTime(false);
        const auto renamed = [](AlarmRec r) {
            r.setMessage("renamed");
            return r;
        };
        QTest::newRow("new alarm, OK without changes") << QList<AlarmRec>() << asNew << 1;
        QTest::newRow("calendar, today") << QList<AlarmRec>() << picked(Monday) << 1;
        QTest::newRow("calendar, another day")
            << QList<AlarmRec>() << picked(Monday.addDays(1)) << 0;
        QTest::newRow("modified to this minute") << QList{eight} << seven << 1;
        QTest::newRow("modified, still not due")
            << QList{eight} << Alarm("later", QTime(8, 30)) << 0;
        QTest::newRow("rang in this minute, saved again") << QList{seven} << renamed(seven) << 0;
        QTest::newRow("rang today without a time, saved again")
            << QList{allDay} << renamed(allDay) << 0;
    }
    void changeWithinTheMinute() {
        QFETCH(QList<AlarmRec>, listed);
        QFETCH(AlarmRec, changedTo);
        QFETCH(int, rings);
        Bench bench(At(Monday, 6, 59, 58));
        bench.checker.Execute();
        for (const AlarmRec& r : listed)
            bench.list.append(r);
        bench.passAt(At(Monday, 7, 0, 0));
        bench.fired.clear();
        bench.clock.set(At(Monday, 7, 0, 12));
        if (listed.isEmpty()) {
            bench.list.append(changedTo);
        } else {
            // The editor keeps the stamp the entry had.
            AlarmRec edited = changedTo;
            edited.setLastTrigger(bench.list.at(0).lastTrigger());
            bench.list.replace(0, edited);
        }
        bench.runEverySecond(At(Monday, 7, 0, 12), At(Monday, 7, 0, 59));
        QCOMPARE(bench.fired.size(), rings);
        if (rings == 1)
            QCOMPARE(bench.fired.first(), changedTo.message());
    }

    void deleteAfterExecutionRemovesBeforeFiring() {
        Bench bench(At(Monday, 6, 59, 59));
        AlarmRec gone = Alarm("gone", QTime(7, 0));
        gone.setDeleteAfterExecution(true);
        bench.list.append(Alarm("kept", QTime(7, 0)));
        bench.list.append(gone);
        QStringList listedWhenFired;
        bench.onFire = [&](const AlarmRec&) {
            QStringList lines;
            for (int i = 0; i < bench.list.count(); ++i)
                lines << bench.list.at(i).message();
            listedWhenFired << lines.join('|');
        };
        bench.runEverySecond(At(Monday, 7, 0), At(Monday, 7, 0, 5));
        // The last entry fires first, already out of the list; the other stays.
        QCOMPARE(bench.fired, QStringList({"gone", "kept"}));
        QCOMPARE(listedWhenFired, QStringList({"kept", "kept"}));
        QCOMPARE(bench.list.count(), 1);
    }

    // A stamp from an earlier run that ended in this very minute keeps the alarm quiet.
    void stampOfTheCurrentMinute() {
        Bench bench(At(Monday, 7, 0, 30));
        AlarmRec r = Alarm("daily", QTime(7, 0), true);
        r.setLastTrigger({2026, 12, 14, 7, 0});
        bench.list.append(r);
        bench.runEverySecond(At(Monday, 7, 0, 31), At(Monday, 7, 1, 0));
        QVERIFY(bench.fired.isEmpty());
    }

    void timeStampedEvenWhenTheDateFails() {
        Bench bench(At(Monday, 6, 0));
        bench.list.append(Dated("yearly", QTime(7, 0), QDate(2000, 1, 1), AlarmRec::EveryYear));
        bench.passAt(At(Monday, 7, 0));
        QVERIFY(bench.fired.isEmpty());
        QCOMPARE(bench.list.at(0).lastTrigger(), AlarmRec::Stamp({2026, 12, 14, 7, 0}));
    }

    // Without a time an alarm would match every second of its day: it rings once a day.
    void withoutATimeOncePerDay() {
        Bench bench(At(Monday, 10, 0));
        AlarmRec r = Alarm("all day", QTime(0, 0));
        r.setUseTime(false);
        bench.list.append(r);
        bench.runEverySecond(At(Monday, 10, 0), At(Monday, 10, 3));
        bench.runEverySecond(At(Monday.addDays(1), 0, 0), At(Monday.addDays(1), 0, 1));
        QCOMPARE(bench.fired.size(), 2);
    }

    // An alarm without a time and its stored stamp: a stamp of today holds it back, any other,
    // or one that names no real minute, does not.
    void withoutATimeAndItsStamp_data() {
        QTest::addColumn<AlarmRec::Stamp>("stamp");
        QTest::addColumn<int>("fires");
        QTest::newRow("today") << AlarmRec::Stamp{2026, 12, 14, 0, 0} << 0;
        QTest::newRow("yesterday") << AlarmRec::Stamp{2026, 12, 13, 10, 0} << 1;
        QTest::newRow("none") << AlarmRec::Stamp{} << 1;
        QTest::newRow("hour 24 today") << AlarmRec::Stamp{2026, 12, 14, 24, 0} << 1;
        QTest::newRow("minute 60 today") << AlarmRec::Stamp{2026, 12, 14, 9, 60} << 1;
    }
    void withoutATimeAndItsStamp() {
        QFETCH(AlarmRec::Stamp, stamp);
        QFETCH(int, fires);
        Bench bench(At(Monday, 10, 0));
        AlarmRec r = Alarm("all day", QTime(0, 0));
        r.setUseTime(false);
        r.setLastTrigger(stamp);
        bench.list.append(r);
        bench.runEverySecond(At(Monday, 10, 0), At(Monday, 10, 1));
        QCOMPARE(bench.fired.size(), fires);
    }

    // Values that name no time never ring: not a number, infinite, beyond year 9999.
    void unreadableTimesNeverRing() {
        Bench bench(At(Monday, 0, 0));
        bench.checker.Execute();
        for (const double bad : {std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(), -1e300, 1e300}) {
            AlarmRec time = Alarm("bad time", QTime(0, 0), true);
            time.setAlarmTime(bad);
            AlarmRec date = Dated("bad date", QTime(12, 0), Monday, AlarmRec::EveryWeek);
            date.setAlarmDate(bad);
            bench.list.append(time);
            bench.list.append(date);
        }
        for (QDateTime t = At(Monday, 0, 0); t < At(Monday.addDays(1), 0, 0); t = t.addSecs(60))
            bench.passAt(t);
        QVERIFY(bench.fired.isEmpty());
    }

    // Alarms due in the same minute ring last entry first.
    void sameMinuteInReverseOrder() {
        Bench bench(At(Monday, 6, 0));
        for (const char* name : {"first", "second", "third"})
            bench.list.append(Alarm(name, QTime(7, 0)));
        bench.passAt(At(Monday, 7, 0));
        QCOMPARE(bench.fired, QStringList({"third", "second", "first"}));
    }

    // A pass hands on its due alarms only when it has stamped them all and removed the ones to
    // delete: a pass that runs while the earlier pass's alarms still ring sees those stamps and
    // removals, rings only its own and fires nothing twice.
    void passWhileAnEarlierPassRings() {
        Bench bench(At(Monday, 6, 0));
        bench.checker.Execute();
        for (const char* name : {"X", "Y"}) {
            AlarmRec r = Alarm(name, QTime(7, 1));
            r.setDeleteAfterExecution(true);
            bench.list.append(r);
        }
        for (const char* name : {"A", "B", "C"})
            bench.list.append(Alarm(name, QTime(7, 0)));
        bool nested = false;
        QList<AlarmRec::Stamp> stampsWhileCRings;
        bench.onFire = [&](const AlarmRec& r) {
            if (r.message() == "C" && !std::exchange(nested, true)) {
                for (int i = 0; i < bench.list.count(); ++i)
                    stampsWhileCRings << bench.list.at(i).lastTrigger();
                bench.passAt(At(Monday, 7, 1, 5)); // C's message window is still up
                bench.passAt(At(Monday, 7, 1, 6));
            }
        };
        bench.passAt(At(Monday, 7, 0, 59));
        QCOMPARE(bench.fired, QStringList({"C", "Y", "X", "B", "A"}));
        const AlarmRec::Stamp none, seven{2026, 12, 14, 7, 0};
        QCOMPARE(stampsWhileCRings, (QList<AlarmRec::Stamp>{none, none, seven, seven, seven}));
        QCOMPARE(bench.list.count(), 3);
    }

    // A later pass in the minute, while the earlier pass's alarms still ring, hands on only what
    // it found new; every alarm handed on carries the minute of its pass as its stamp, by which
    // the ringing tells the alarms of a minute still waiting.
    void laterPassInTheMinuteHandsOnOnlyTheNew() {
        Bench bench(At(Monday, 6, 0));
        bench.checker.Execute();
        for (const char* name : {"A", "B", "C"})
            bench.list.append(Alarm(name, QTime(7, 0)));
        std::vector<std::vector<AlarmRec>> passes;
        AlarmCheck checker(bench.list, bench.clock,
                           [&](std::vector<AlarmRec> due) { passes.push_back(std::move(due)); });
        checker.Execute(); // its first pass, at 06:00
        bench.clock.set(At(Monday, 7, 0, 1));
        checker.Execute();
        bench.list.append(Alarm("D", QTime(7, 0)));
        bench.clock.set(At(Monday, 7, 0, 5));
        checker.Execute();
        QCOMPARE(passes.size(), size_t(2));
        QStringList handed;
        for (const std::vector<AlarmRec>& due : passes) {
            QStringList names;
            for (const AlarmRec& r : due) {
                names << r.message();
                QCOMPARE(r.lastTrigger(), AlarmRec::Stamp({2026, 12, 14, 7, 0}));
            }
            handed << names.join(',');
        }
        QCOMPARE(handed, QStringList({"C,B,A", "D"}));
    }

    // A thousand alarms due in one minute, a third of them to delete after execution: the pass
    // saves the list once, with every stamp and without the deleted ones, before the first rings.
    void onePassSavesOnce() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("Timer.conf"));
        Bench bench(At(Monday, 6, 0));
        bench.checker.Execute();
        constexpr int Due = 1000;
        std::vector<AlarmRec> records;
        for (int i = 0; i < Due; ++i) {
            AlarmRec r = Alarm(QStringLiteral("due %1").arg(i), QTime(7, 0));
            r.setDeleteAfterExecution(i % 3 == 0);
            records.push_back(r);
            records.push_back(Alarm(QStringLiteral("later %1").arg(i), QTime(8, 0)));
        }
        bench.list.assign(records);
        int saves = 0;
        QObject::connect(&bench.list, &AlarmList::changed, [&] {
            ++saves;
            QSettings key(path, QSettings::IniFormat);
            AlarmStore::SaveAlarmList(key, bench.list);
        });
        int savesAtFirstRing = -1;
        std::vector<AlarmRec> storedAtFirstRing;
        bench.onFire = [&](const AlarmRec&) {
            if (savesAtFirstRing >= 0)
                return;
            savesAtFirstRing = saves;
            storedAtFirstRing = OnDisk(path);
        };
        bench.runEverySecond(At(Monday, 7, 0), At(Monday, 7, 0, 3));
        QCOMPARE(bench.fired.size(), Due);
        QCOMPARE(bench.fired.first(), QStringLiteral("due %1").arg(Due - 1));
        QCOMPARE(savesAtFirstRing, 1);
        QCOMPARE(saves, 1);
        QCOMPARE(storedAtFirstRing.size(), size_t(2 * Due - (Due + 2) / 3));
        QCOMPARE(storedAtFirstRing, bench.list.records());
        const AlarmRec::Stamp seven{2026, 12, 14, 7, 0};
        int stampedDue = 0;
        for (const AlarmRec& r : storedAtFirstRing) {
            const bool due = r.message().startsWith(QStringLiteral("due"));
            QCOMPARE(r.lastTrigger(), due ? seven : AlarmRec::Stamp());
            QVERIFY(!(due && r.deleteAfterExecution()));
            stampedDue += due ? 1 : 0;
        }
        QCOMPARE(stampedDue, Due - (Due + 2) / 3);
    }

    // The alarms a pass deletes go out of the list in runs of neighbours, and the others keep
    // their order.
    void deletedInRuns() {
        Bench bench(At(Monday, 6, 0));
        bench.checker.Execute();
        std::vector<AlarmRec> records;
        for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
            const bool due = QByteArray("BCDEF").contains(name);
            AlarmRec r = Alarm(name, QTime(due ? 7 : 8, 0));
            r.setDeleteAfterExecution(QByteArray("BCDF").contains(name));
            records.push_back(r);
        }
        bench.list.assign(records);
        QSignalSpy removals(&bench.list, &AlarmList::rowsRemoved);
        QSignalSpy changes(&bench.list, &AlarmList::changed);
        bench.passAt(At(Monday, 7, 0));
        QCOMPARE(bench.fired, QStringList({"F", "E", "D", "C", "B"}));
        QStringList left;
        for (const AlarmRec& r : bench.list.records())
            left << r.message();
        QCOMPARE(left, QStringList({"A", "E"}));
        QCOMPARE(removals.size(), 2); // F, then B to D
        QCOMPARE(removals.at(1).at(1).toInt(), 1);
        QCOMPARE(removals.at(1).at(2).toInt(), 3);
        QCOMPARE(changes.size(), 1);
    }

    // A pass in which nothing is due changes nothing, so nothing is saved.
    void passWithNothingDueSavesNothing() {
        Bench bench(At(Monday, 6, 0));
        bench.list.append(Alarm("later", QTime(8, 0)));
        QSignalSpy changes(&bench.list, &AlarmList::changed);
        bench.runEverySecond(At(Monday, 6, 0), At(Monday, 6, 2));
        QCOMPARE(changes.size(), 0);
    }

    // Across the changes to and from summer time in Berlin: the local minutes 02:00 to 02:59 of
    // the spring day never come, so an alarm among them is a missed one and rings at 03:00 when
    // it asks to ring when overdue; in autumn they come twice and the alarm rings the first time
    // only. The pass runs at the start of every minute, as the alarm timer ticks, or after a
    // suspend.
    void daylightSavingChanges_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("due");
        QTest::addColumn<bool>("overdueOn");
        QTest::addColumn<QTime>("from");
        QTest::addColumn<int>("stepMinutes");
        QTest::addColumn<int>("passes");
        QTest::addColumn<QList<QDateTime>>("ringsAt"); // in UTC
        const QTime from(1, 50);
        const int passes = 140; // to 03:10 after the repeated hour of autumn
        QTest::newRow("spring, overdue: at 03:00") << SpringChange << QTime(2, 30) << true << from
                                                   << 1 << passes << QList{Utc(SpringChange, 1, 0)};
        QTest::newRow("spring, without overdue: never")
            << SpringChange << QTime(2, 30) << false << from << 1 << passes << QList<QDateTime>();
        QTest::newRow("spring, first skipped minute")
            << SpringChange << QTime(2, 0) << true << from << 1 << passes
            << QList{Utc(SpringChange, 1, 0)};
        QTest::newRow("spring, last skipped minute")
            << SpringChange << QTime(2, 59) << true << from << 1 << passes
            << QList{Utc(SpringChange, 1, 0)};
        QTest::newRow("spring, 03:00 as on any day")
            << SpringChange << QTime(3, 0) << false << from << 1 << passes
            << QList{Utc(SpringChange, 1, 0)};
        QTest::newRow("spring, suspended from 01:50 to 03:20, overdue")
            << SpringChange << QTime(2, 30) << true << from << 30 << 2
            << QList{Utc(SpringChange, 1, 20)};
        QTest::newRow("autumn: once, the first time")
            << AutumnChange << QTime(2, 30) << false << from << 1 << passes
            << QList{Utc(AutumnChange, 0, 30)};
        QTest::newRow("autumn, overdue: once, the first time")
            << AutumnChange << QTime(2, 30) << true << from << 1 << passes
            << QList{Utc(AutumnChange, 0, 30)};
        const QDate dayBefore = SpringChange.addDays(-1);
        QTest::newRow("normal day") << dayBefore << QTime(2, 30) << false << from << 1 << passes
                                    << QList{Utc(dayBefore, 1, 30)};
        QTest::newRow("normal day, overdue") << dayBefore << QTime(2, 30) << true << from << 1
                                             << passes << QList{Utc(dayBefore, 1, 30)};
    }
    void daylightSavingChanges() {
        QFETCH(QDate, day);
        QFETCH(QTime, due);
        QFETCH(bool, overdueOn);
        QFETCH(QTime, from);
        QFETCH(int, stepMinutes);
        QFETCH(int, passes);
        QFETCH(QList<QDateTime>, ringsAt);
        const LocalZone berlin(Berlin);
        // The zone took: a minute after 01:59 on the spring day it is 03:00.
        QCOMPARE(QDateTime(SpringChange, QTime(1, 59)).addSecs(60).time(), QTime(3, 0));
        const QDateTime start(day, from);
        Bench bench(start);
        bench.list.append(Alarm("alarm", due, overdueOn));
        QList<QDateTime> rang;
        bench.onFire = [&](const AlarmRec&) {
            const QDateTime utc = bench.clock.now().toUTC();
            rang << Utc(utc.date(), utc.time().hour(), utc.time().minute());
        };
        // A few milliseconds after each minute starts, as the alarm timer ticks.
        QDateTime t = start.addMSecs(5);
        for (int i = 0; i < passes; ++i, t = t.addSecs(qint64(stepMinutes) * 60))
            bench.passAt(t);
        QCOMPARE(rang, ringsAt);
    }

    // Which missed alarms ring at the first pass after the start, or after a jump of the clock
    // between two passes. A missed occurrence rings at most an hour late, once.
    void overdue_data() {
        QTest::addColumn<QTime>("due");
        QTest::addColumn<bool>("overdueOn");
        QTest::addColumn<QDateTime>("stamp");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QList<QDateTime>>("passes");
        QTest::addColumn<int>("fires");
        const QDateTime start = At(Monday, 7, 0, 3);
        const QList<QDateTime> firstPass = {At(Monday, 7, 0, 4)};
        const QDateTime none;
        QTest::newRow("missed ten minutes ago")
            << QTime(6, 50) << true << none << start << firstPass << 1;
        QTest::newRow("without the option")
            << QTime(6, 50) << false << none << start << firstPass << 0;
        QTest::newRow("due in this very minute")
            << QTime(7, 0) << true << none << start << firstPass << 1;
        QTest::newRow("missed an hour ago")
            << QTime(6, 0) << true << none << start << firstPass << 1;
        QTest::newRow("missed more than an hour ago")
            << QTime(5, 59) << true << none << start << firstPass << 0;
        QTest::newRow("already rang for it")
            << QTime(6, 50) << true << At(Monday, 6, 50) << start << firstPass << 0;
        QTest::newRow("rang yesterday")
            << QTime(6, 50) << true << At(Monday.addDays(-1), 6, 50) << start << firstPass << 1;
        QTest::newRow("stamp from the future (clock set back)")
            << QTime(6, 50) << true << At(Monday, 6, 55) << start << firstPass << 0;
        QTest::newRow("yesterday's late alarm just after midnight")
            << QTime(23, 30) << true << none << At(Monday, 0, 10) << QList{At(Monday, 0, 10, 1)}
            << 1;
        QTest::newRow("first pass hours after the start: only what was missed before it")
            << QTime(8, 30) << true << none << start << QList{At(Monday, 9, 0)} << 0;
        QTest::newRow("only once, however many passes")
            << QTime(6, 50) << true << none << start
            << QList{At(Monday, 7, 0, 4), At(Monday, 7, 0, 5), At(Monday, 7, 1)} << 1;
        const QList<QDateTime> suspended = {At(Monday, 6, 40), At(Monday, 6, 40, 1),
                                            At(Monday, 8, 10)};
        QTest::newRow("minute slept through")
            << QTime(7, 30) << true << none << At(Monday, 6, 40) << suspended << 1;
        QTest::newRow("slept through, too long ago")
            << QTime(7, 5) << true << none << At(Monday, 6, 40) << suspended << 0;
        QTest::newRow("slept through, without the option")
            << QTime(7, 30) << false << none << At(Monday, 6, 40) << suspended << 0;
        QTest::newRow("clock set back: nothing to catch up")
            << QTime(6, 58) << true << none << At(Monday, 8, 0)
            << QList{At(Monday, 8, 0), At(Monday, 8, 0, 1), At(Monday, 7, 20)} << 0;
    }
    void overdue() {
        QFETCH(QTime, due);
        QFETCH(bool, overdueOn);
        QFETCH(QDateTime, stamp);
        QFETCH(QDateTime, start);
        QFETCH(QList<QDateTime>, passes);
        QFETCH(int, fires);
        Bench bench(start);
        AlarmRec r = Alarm("alarm", due, overdueOn);
        if (stamp.isValid())
            r.setLastTrigger(AlarmRules::StampOf(stamp));
        bench.list.append(r);
        for (const QDateTime& t : passes)
            bench.passAt(t);
        QCOMPARE(bench.fired.size(), fires);
    }

    void overdueFollowsTheDateRule() {
        Bench bench(At(Monday, 7, 0, 3)); // a Monday
        AlarmRec tuesdays = Dated("weekly", QTime(6, 50), QDate(2026, 12, 15), AlarmRec::EveryWeek);
        tuesdays.setExecuteIfOverdue(true);
        bench.list.append(tuesdays);
        bench.passAt(At(Monday, 7, 0, 4));
        QVERIFY(bench.fired.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAlarmCheck)
#include "tst_alarmcheck.moc"
