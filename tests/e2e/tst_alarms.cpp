#include "ClockOnDisplay.h"
#include "alarms/AlarmNotifier.h"
#include "alarms/AlarmStore.h"
#include "util/DateTimeValue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <vector>

// The real program with a stored alarm on a private desktop, its wall clock set ten seconds
// before the alarm's minute: the sound it plays (through SDL's disk driver, into a file), the
// message window, and what it stores of the alarm while it runs, after Exit and after a kill.
class TestAlarms : public QObject {
    Q_OBJECT

    static inline const QDateTime Start{QDate(2026, 12, 24), QTime(6, 59, 50)};
    static constexpr AlarmRec::Stamp Fired{2026, 12, 24, 7, 0};
    static constexpr const char* Title = "Information";

    static AlarmRec wakeUp(bool autoClosing, bool deleteAfter) {
        AlarmRec r;
        r.setMessage(QStringLiteral("Wake up"));
        r.setCommand(QStringLiteral("CAR.WAV"));
        r.setUseTime(true);
        r.setAlarmTime(DateTimeValues::EncodeTime(7, 0));
        r.setRecurrence(AlarmRec::EveryDay);
        r.setAutoClosingMessage(autoClosing);
        r.setDeleteAfterExecution(deleteAfter);
        r.setExecuteIfOverdue(false);
        return r;
    }

    static QString soundFile() { return ProgramProcess::root() + QStringLiteral("/sound.raw"); }

    // The stored records, read the way the program reads them; false when the file does not parse.
    static bool stored(std::vector<AlarmRec>& records) {
        QSettings key(ProgramProcess::settingsFile(), QSettings::IniFormat);
        records = AlarmStore::Parse(key.value(AlarmStore::AlarmValue).toByteArray());
        return key.status() == QSettings::NoError;
    }

    static bool soundPlayed() {
        QFile file(soundFile());
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray samples = file.readAll();
        return std::any_of(samples.begin(), samples.end(), [](char c) { return c != 0; });
    }

    // The message windows that are up, with their ids.
    static QList<XDisplay::Window> messages(const ClockOnDisplay& desk) {
        return desk.display().visibleTopLevels(QLatin1String(Title));
    }

    // The alarms stored, the sound file beside the program, and the program started on a desktop
    // at `start`, its local time in `zone` (the system's when empty).
    static void startWith(ClockOnDisplay& desk, const std::vector<AlarmRec>& alarms,
                          const QDateTime& start = Start, const QString& zone = {}) {
        const QString sound = QStringLiteral("CAR.WAV");
        QFile::remove(QDir(ProgramProcess::programFolder()).filePath(sound));
        QVERIFY(QFile::copy(qEnvironmentVariable("HORVEL_SOURCE_DIR") +
                                QStringLiteral("/resources/sounds/") + sound,
                            QDir(ProgramProcess::programFolder()).filePath(sound)));
        QDir().mkpath(QFileInfo(ProgramProcess::settingsFile()).absolutePath());
        {
            QSettings key(ProgramProcess::settingsFile(), QSettings::IniFormat);
            key.setValue(AlarmStore::AlarmValue, AlarmStore::Serialise(alarms));
        }
        ProgramProcess& program = desk.program();
        if (!zone.isEmpty())
            program.setEnvironmentValue(QStringLiteral("TZ"), zone);
        QVERIFY(program.setFakeTime(start));
        program.setEnvironmentValue(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
        program.setEnvironmentValue(QStringLiteral("SDL_DISKAUDIOFILE"), soundFile());
        QVERIFY2(desk.start(), qPrintable(desk.failure()));
    }

    static XDisplay::Options withWindowManager() {
        XDisplay::Options options;
        options.windowManager = true;
        return options;
    }

    // From the start to the alarm's minute is ten seconds; a slow start may add as much again.
    static constexpr int FireTimeout = 60000;

private slots:
    void init() {
        QFile::remove(ProgramProcess::settingsFile());
        QFile::remove(soundFile());
    }

    // Rings, shows its message for a few seconds, and is gone from the store as it fires.
    void autoClosingAlarmRingsOnceAndIsDeleted() {
        ClockOnDisplay desk(withWindowManager());
        startWith(desk, {wakeUp(true, true)});
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(XDisplay::waitFor([&] { return messages(desk).size() == 1; }, FireTimeout),
                 qPrintable(desk.describeClock()));
        // Removed before it fired, and written at once.
        std::vector<AlarmRec> records;
        QVERIFY(stored(records));
        QVERIFY(records.empty());
        QVERIFY(XDisplay::waitFor(soundPlayed, ClockOnDisplay::kWindowTimeout));
        QVERIFY(XDisplay::waitFor([&] { return messages(desk).isEmpty(); },
                                  ClockOnDisplay::kWindowTimeout));
        QCOMPARE(desk.program().exit(), 0);
        QVERIFY(stored(records));
        QVERIFY(records.empty());
    }

    // Without auto-closing the message waits for the user; a kept alarm keeps its stamp.
    void keptAlarmWaitsForTheUserAndStoresItsStamp() {
        ClockOnDisplay desk(withWindowManager());
        const AlarmRec alarm = wakeUp(false, false);
        startWith(desk, {alarm});
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(XDisplay::waitFor([&] { return messages(desk).size() == 1; }, FireTimeout),
                 qPrintable(desk.describeClock()));
        AlarmRec stamped = alarm;
        stamped.setLastTrigger(Fired);
        std::vector<AlarmRec> records;
        QVERIFY(stored(records));
        QCOMPARE(records, std::vector<AlarmRec>{stamped});
        // Twice the time after which an auto-closing message would have gone.
        QVERIFY(!XDisplay::waitFor([&] { return messages(desk).isEmpty(); },
                                   2 * AlarmNotifier::AutoCloseMs));
        // The message window opens without the focus: it is given the focus, as a click would
        // give it, before the key is pressed.
        const QList<XDisplay::Window> up = messages(desk);
        QCOMPARE(up.size(), 1);
        const QString id = QString::number(up.first().id);
        for (const QStringList& command :
             {QStringList{"windowfocus", "--sync", id}, QStringList{"key", "Return"}}) {
            const XDisplay::Result done = desk.display().run("xdotool", command);
            QVERIFY2(done.ok(), done.err.constData());
        }
        QVERIFY(XDisplay::waitFor([&] { return messages(desk).isEmpty(); },
                                  ClockOnDisplay::kWindowTimeout));
        QCOMPARE(desk.program().exit(), 0);
        QVERIFY(stored(records));
        QCOMPARE(records, std::vector<AlarmRec>{stamped});
    }

    // A command with quotes and a sound as its argument: the program gets its words as a POSIX
    // shell would hand them over, the home folder spelled out, and nothing is played.
    void commandGetsItsWords() {
        const QString script = QDir::homePath() + QStringLiteral("/record args");
        {
            QFile file(script);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$HOME/args.part\"\n"
                       "mv \"$HOME/args.part\" \"$HOME/args.txt\"\n");
        }
        QVERIFY(QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner));
        AlarmRec alarm = wakeUp(true, false);
        alarm.setCommand(QStringLiteral("~/record\\ args 'a b' \"c \\\"d\\\"\" ~/a.mp3"));
        ClockOnDisplay desk(withWindowManager());
        startWith(desk, {alarm});
        if (QTest::currentTestFailed())
            return;
        const QString args = QDir::homePath() + QStringLiteral("/args.txt");
        QVERIFY2(XDisplay::waitFor([&] { return QFileInfo::exists(args); }, FireTimeout),
                 qPrintable(desk.describeClock()));
        QFile file(args);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts),
                 QStringList({"a b", "c \"d\"", QDir::homePath() + "/a.mp3"}));
        QVERIFY(!soundPlayed());
        QCOMPARE(desk.program().exit(), 0);
    }

    // Killed while the message is up: the file the program wrote last is whole.
    void killedAfterFiringLeavesTheStoreWhole() {
        ClockOnDisplay desk(withWindowManager());
        const AlarmRec alarm = wakeUp(false, false);
        startWith(desk, {alarm});
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(XDisplay::waitFor([&] { return messages(desk).size() == 1; }, FireTimeout),
                 qPrintable(desk.describeClock()));
        const QByteArray written = ProgramProcess::settingsBytes();
        desk.program().signal(SIGKILL);
        QVERIFY(desk.program().process().waitForFinished(ProgramProcess::kExitTimeout));
        QCOMPARE(desk.program().process().exitStatus(), QProcess::CrashExit);
        QCOMPARE(ProgramProcess::settingsBytes(), written);
        AlarmRec stamped = alarm;
        stamped.setLastTrigger(Fired);
        std::vector<AlarmRec> records;
        QVERIFY(stored(records));
        QCOMPARE(records, std::vector<AlarmRec>{stamped});
    }

    // Three alarms due in one minute, killed while the first message is up (the others open
    // theirs a second apart, so one or more may be up by then): the stamps of the kept ones and
    // the removal of the deleted one were on the disk before the first rang, so a start again in
    // the same minute rings none of them a second time.
    void killedWhileSeveralRingNoneRingsTwice() {
        std::vector<AlarmRec> alarms = {wakeUp(false, false), wakeUp(false, true),
                                        wakeUp(false, false)};
        alarms[0].setMessage(QStringLiteral("first"));
        alarms[1].setMessage(QStringLiteral("second"));
        alarms[2].setMessage(QStringLiteral("third"));
        {
            ClockOnDisplay desk(withWindowManager());
            startWith(desk, alarms);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(XDisplay::waitFor([&] { return !messages(desk).isEmpty(); }, FireTimeout),
                     qPrintable(desk.describeClock()));
            desk.program().signal(SIGKILL);
            QVERIFY(desk.program().process().waitForFinished(ProgramProcess::kExitTimeout));
        }
        std::vector<AlarmRec> stamped = {alarms[0], alarms[2]};
        for (AlarmRec& r : stamped)
            r.setLastTrigger(Fired);
        std::vector<AlarmRec> records;
        QVERIFY(stored(records));
        QCOMPARE(records, stamped);

        ClockOnDisplay again(withWindowManager());
        ProgramProcess& program = again.program();
        QVERIFY(program.setFakeTime(Start));
        QVERIFY2(again.start(), qPrintable(again.failure()));
        // Past the alarms' minute on the program's clock, with room for a slow first pass.
        QVERIFY(!XDisplay::waitFor([&] { return !messages(again).isEmpty(); }, 25000));
        QCOMPARE(program.exit(), 0);
        QVERIFY(stored(records));
        QCOMPARE(records, stamped);
    }

    // In Berlin on the day summer time begins the clock goes from 01:59 to 03:00: an alarm at
    // 02:30 that rings when overdue rings at 03:00, one that does not stays quiet.
    void skippedHourOfSpring() {
        AlarmRec overdue = wakeUp(false, false);
        overdue.setMessage(QStringLiteral("overdue"));
        overdue.setAlarmTime(DateTimeValues::EncodeTime(2, 30));
        overdue.setExecuteIfOverdue(true);
        AlarmRec notOverdue = overdue;
        notOverdue.setMessage(QStringLiteral("not overdue"));
        notOverdue.setAlarmTime(DateTimeValues::EncodeTime(2, 45));
        notOverdue.setExecuteIfOverdue(false);
        ClockOnDisplay desk(withWindowManager());
        // Berlin's rules written out, so that no zone database is needed. Half a minute before the
        // change, so that a slow start still has its first pass before it.
        startWith(desk, {notOverdue, overdue}, QDateTime(QDate(2026, 3, 29), QTime(1, 59, 30)),
                  QStringLiteral("CET-1CEST,M3.5.0,M10.5.0/3"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(XDisplay::waitFor([&] { return messages(desk).size() == 1; }, FireTimeout),
                 qPrintable(desk.describeClock()));
        std::vector<AlarmRec> records;
        QVERIFY(stored(records));
        overdue.setLastTrigger({2026, 3, 29, 3, 0});
        QCOMPARE(records, (std::vector<AlarmRec>{notOverdue, overdue}));
        QCOMPARE(desk.program().exit(), 0);
    }
};

QTEST_GUILESS_MAIN(TestAlarms)
#include "tst_alarms.moc"
