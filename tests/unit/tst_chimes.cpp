/*
 * Checks the chime rules and the Chimes object that plays them: how many strikes an hour gets in
 * 12- and 24-hour modes, which file, strike count and pause ChimeFor picks at the full and half
 * hour, and how MinuteTick reports each minute only once. The last test runs Chimes over a
 * FakeClock and a MediaPlayer on a RecordingSoundDevice. The clock only moves when the test
 * advances or sets it, so each chimeIfDue call sees exactly the second the test chose. Plays are
 * counted from the device's call log.
 */
#include "chimes/ChimeRules.h"
#include "chimes/Chimes.h"
#include "media/MediaPlayer.h"
#include "platform/null/FakeClock.h"
#include "platform/null/RecordingSoundDevice.h"

#include <QtTest>

class TestChimes : public QObject {
    Q_OBJECT

private slots:
    // The rows show the 12-hour mapping: 0 strikes 12 and 13 strikes 1. In 24-hour mode midnight
    // strikes 24. Without proportional striking, every row here strikes once, whatever the hour or
    // mode.
    void strikes_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<bool>("twentyFour");
        QTest::addColumn<int>("count");
        QTest::newRow("15:00 12-hour") << 15 << true << false << 3;
        QTest::newRow("15:00 24-hour") << 15 << true << true << 15;
        QTest::newRow("12:00 12-hour") << 12 << true << false << 12;
        QTest::newRow("12:00 24-hour") << 12 << true << true << 12;
        QTest::newRow("13:00 12-hour") << 13 << true << false << 1;
        QTest::newRow("13:00 24-hour") << 13 << true << true << 13;
        QTest::newRow("midnight 12-hour") << 0 << true << false << 12;
        QTest::newRow("midnight 24-hour") << 0 << true << true << 24;
        QTest::newRow("not proportional") << 15 << false << true << 1;
        QTest::newRow("not proportional midnight") << 0 << false << false << 1;
    }
    void strikes() {
        QFETCH(int, hour);
        QFETCH(bool, proportional);
        QFETCH(bool, twentyFour);
        QFETCH(int, count);
        QCOMPARE(StrikeCount(hour, proportional, twentyFour), count);
    }

    void chimeFor() {
        ChimeSettings s;
        s.FileName1 = "CHIME.WAV";
        s.FileName2 = "HALF.WAV";
        s.PlayHalfHourly = true;
        s.HBeepTimeProportional = true;
        s.HBeepInterval = 5;
        // With HBeepInterval 5 the expected pause between strikes is 500 ms, so this pins 100 ms
        // per interval unit.
        const auto at1500 = ChimeFor(15, 0, s);
        QVERIFY(at1500);
        QCOMPARE(at1500->file, QString("CHIME.WAV"));
        QCOMPARE(at1500->count, 3);
        QCOMPARE(at1500->delayMs, 500);
        const auto at1530 = ChimeFor(15, 30, s); // once, without pause, never the hourly file
        QVERIFY(at1530);
        QCOMPARE(at1530->file, QString("HALF.WAV"));
        QCOMPARE(at1530->count, 1);
        QCOMPARE(at1530->delayMs, 0);
        // One minute past the hour is neither the full nor the half hour, so no chime is returned.
        QVERIFY(!ChimeFor(15, 1, s));
        s.FileName1.clear(); // hourly on with no file plays nothing
        QVERIFY(!ChimeFor(15, 0, s));
        s.PlayHalfHourly = false;
        QVERIFY(!ChimeFor(15, 30, s));
    }

    void oncePerMinute() {
        MinuteTick tick;
        QVERIFY(!tick.IsNewMinute(0, 0)); // the first tick compares with 00:00
        QVERIFY(tick.IsNewMinute(15, 0));
        // Repeated calls within the same minute, as a once-a-second timer would make, stay false
        // until the minute changes.
        for (int second = 1; second < 60; ++second)
            QVERIFY(!tick.IsNewMinute(15, 0));
        QVERIFY(tick.IsNewMinute(15, 1));
        QVERIFY(tick.IsNewMinute(0, 0)); // midnight after a day of ticks
    }

    // The tick runs while enabled and plays once a minute.
    void minuteTick() {
        const QString folder = qEnvironmentVariable("HORVEL_TEST_ROOT");
        QFile file(folder + "/CHIME.WAV");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The clock starts two seconds before midnight, so 65 one-second steps cross 00:00 exactly
        // once.
        FakeClock clock(QDateTime(QDate(2000, 8, 1), QTime(23, 59, 58)));
        RecordingSoundDevice device;
        MediaPlayer player(device, ProgramFolder(folder + "/horvel", folder, folder, {}));
        Chimes chimes(clock, player);
        ChimeSettings settings;
        settings.FileName1 = "CHIME.WAV";
        settings.HBeepEnabled = false;
        chimes.setSettings(settings);
        QVERIFY(!chimes.isTicking());
        settings.HBeepEnabled = true;
        chimes.setSettings(settings);
        QVERIFY(chimes.isTicking());

        for (int second = 0; second < 65; ++second) {
            chimes.chimeIfDue();
            clock.advance(1000);
        }
        QCOMPARE(device.calls.count("play"), 1); // 00:00 strikes once when not struck by hour

        device.calls.clear();
        settings.HBeepTimeProportional = true;
        // An interval of 0 leaves no pause, so each strike starts as soon as the previous one
        // ends.
        settings.HBeepInterval = 0;
        chimes.setSettings(settings);
        clock.set(QDateTime(QDate(2000, 8, 1), QTime(15, 20, 0)));
        chimes.PlayHourChime("CHIME.WAV"); // the Play button: struck for the hour now
        // Each finishPlaying ends the current strike and lets the player start the next one, so
        // three calls walk through all strikes of 15:00 struck on a 12-hour clock.
        for (int strike = 0; strike < 3; ++strike)
            device.finishPlaying();
        QCOMPARE(device.calls.count("play"), 3);
        QVERIFY(!player.isPlaying());
        // Stopping ends the tick as well as the playing.
        chimes.stop();
        QVERIFY(!chimes.isTicking());
    }
};

QTEST_GUILESS_MAIN(TestChimes)
#include "tst_chimes.moc"
