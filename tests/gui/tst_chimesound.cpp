/*
 * Runs a clock session whose sound device is SDL's disk audio driver, so played audio lands in a
 * raw file instead of a speaker. The test names the chime file and sets HBeepTimeProportional in
 * the settings store, then moves a fake clock across the full hour. It waits for the player to
 * finish and counts how many 16-bit samples in the file are loud.
 */
#include "FakePlatform.h"
#include "app/ClockSession.h"
#include "platform/sdl/SdlSoundDevice.h"
#include "settings/SettingsStore.h"

#include <QtTest>

// The hourly chime of a running clock, through SDL's disk audio driver: the shipped chime
// sound's samples reach the audio output at the full hour.
class TestChimeSound : public QObject {
    Q_OBJECT

private slots:
    void hourlyChimeReachesTheAudioOutput() {
        const QString root = qEnvironmentVariable("HORVEL_TEST_ROOT");
        const QString output = root + "/audio.raw";
        // Both SDL variables are set before the SdlSoundDevice below is made, so SDL sees them
        // when its audio starts.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));
        const QString shipped = qEnvironmentVariable("HORVEL_BUILD_DIR") + "/CHIME.WAV";
        // The settings name only CHIME.WAV, so the shipped file is copied into the test root next
        // to the output file.
        QVERIFY(QFile::copy(shipped, root + "/CHIME.WAV"));

        const auto key = SettingsStore::OpenKey();
        key->setValue("Options/FileName1", "CHIME.WAV");
        key->setValue("Options/HBeepTimeProportional", "1");
        // sync() writes the values out before the session below reads the settings.
        key->sync();

        {
            FakePlatform fakes(QDateTime(QDate(2000, 8, 1), QTime(14, 59, 59)),
                               std::make_unique<SdlSoundDevice>());
            ClockSession session(fakes.platform);
            // The first call at 14:59:59 comes before the hour; advance(1000) then takes the fake
            // clock to 15:00:00 for the second call.
            session.chimes().chimeIfDue();
            fakes.clock->advance(1000);
            session.chimes().chimeIfDue();         // 15:00 strikes three times
            QVERIFY(session.player().isPlaying()); // on the event loop, not in the tick
            QTRY_VERIFY_WITH_TIMEOUT(!session.player().isPlaying(), 30000);
        }
        // The file is read only after the block above has destroyed the session and its SDL
        // device.
        QFile raw(output);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        // The raw bytes are read as signed 16-bit samples; the integer division drops a trailing
        // odd byte.
        const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
        const qsizetype count = bytes.size() / qsizetype(sizeof(qint16));
        const qsizetype loud = std::count_if(samples, samples + count,
                                             [](qint16 s) { return std::abs(int(s)) > 1000; });
        // More than a tenth of a second's worth of samples must exceed 1000 in size; with an
        // OutputRate of 44100 that would be more than 4410 samples.
        QVERIFY2(loud > SdlSoundDevice::OutputRate / 10, qPrintable(QString::number(loud)));
    }
};

QTEST_MAIN(TestChimeSound)
#include "tst_chimesound.moc"
