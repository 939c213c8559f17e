#include "FakeClock.h"
#include "FakeGlobalHotkeys.h"
#include "ManualTimeChangeWatcher.h"
#include "MemoryRunAtLogon.h"
#include "NoWindowPlace.h"
#include "Platform.h"
#include "RecordingShell.h"
#include "RecordingThreadPriority.h"
#include "SdlSoundDevice.h"
#include "SettingsStore.h"
#include "THorvel.h"

#include <QtTest>

// The hourly chime of the real clock window, through SDL's disk audio driver: the shipped chime
// sound's samples reach the audio output at the full hour.
class TestChimeSound : public QObject {
    Q_OBJECT

private slots:
    void hourlyChimeReachesTheAudioOutput() {
        const QString root = qEnvironmentVariable("HORVEL_TEST_ROOT");
        const QString output = root + "/audio.raw";
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output));
        const QString shipped = qEnvironmentVariable("HORVEL_BUILD_DIR") + "/CHIME.WAV";
        QVERIFY(QFile::copy(shipped, root + "/CHIME.WAV"));

        const auto key = SettingsStore::OpenKey();
        key->setValue("Options/FileName1", "CHIME.WAV");
        key->setValue("Options/HBeepTimeProportional", "1");
        key->sync();

        auto clock = std::make_unique<FakeClock>(QDateTime(QDate(2000, 8, 1), QTime(14, 59, 59)));
        FakeClock* fakeClock = clock.get();
        {
            Platform platform{std::move(clock),
                              std::make_unique<MemoryRunAtLogon>(),
                              std::make_unique<RecordingThreadPriority>(),
                              std::make_unique<ManualTimeChangeWatcher>(),
                              std::make_unique<FakeGlobalHotkeys>(),
                              std::make_unique<SdlSoundDevice>(),
                              std::make_unique<RecordingShell>(),
                              std::make_unique<NoWindowPlace>(),
                              ProgramFolder(root + "/horvel", root, root, {})};
            THorvel window(platform);
            window.SkipSave = true;
            window.Timer2Timer();
            fakeClock->advance(1000);
            window.Timer2Timer(); // 15:00 strikes three times, waiting for each
        }
        QFile raw(output);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
        const qsizetype count = bytes.size() / qsizetype(sizeof(qint16));
        const qsizetype loud = std::count_if(samples, samples + count,
                                             [](qint16 s) { return std::abs(int(s)) > 1000; });
        QVERIFY2(loud > SdlSoundDevice::OutputRate / 10, qPrintable(QString::number(loud)));
    }
};

QTEST_MAIN(TestChimeSound)
#include "tst_chimesound.moc"
