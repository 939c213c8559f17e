#include "MediaPlayer.h"
#include "RecordingSoundDevice.h"
#include "SdlSoundDevice.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int SourceRate = 22050;
constexpr int SquareHz = 441;
constexpr qint16 SquareLevel = 26000;
// Anything quieter is taken for silence; a resampled square wave only crosses it at its edges.
constexpr int LoudLevel = 1000;

void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(content);
}

QByteArray le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A mono 16-bit WAV of a loud square wave.
QByteArray squareWave(double seconds) {
    const int frames = static_cast<int>(seconds * SourceRate);
    const int half = SourceRate / SquareHz / 2;
    QByteArray data;
    for (int i = 0; i < frames; ++i)
        data += le16(static_cast<quint16>((i / half) % 2 ? -SquareLevel : SquareLevel));
    return "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) +
           le32(SourceRate) + le32(SourceRate * 2) + le16(2) + le16(16) + "data" +
           le32(data.size()) + data;
}

// A piano playing middle C for one beat (half a second at the default tempo).
QByteArray midiNote() {
    const QByteArray track = QByteArray::fromHex("00c000"     // piano
                                                 "00903c64"   // note on
                                                 "8360803c00" // 480 ticks later, off
                                                 "00ff2f00"); // end of track
    return "MThd" + QByteArray::fromHex("000000060000000101e0") + "MTrk" +
           QByteArray::fromHex("000000") + char(track.size()) + track;
}

struct Run {
    qsizetype begin;
    qsizetype end; // one past the last loud frame
};

// The loudest channel of each frame of what SDL wrote.
std::vector<int> frameLevels(const QString& rawFile) {
    QFile f(rawFile);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray raw = f.readAll();
    if (raw.isEmpty())
        return {};
    const qsizetype samples = raw.size() / qsizetype(sizeof(qint16));
    std::vector<qint16> pcm(static_cast<size_t>(samples));
    std::memcpy(pcm.data(), raw.constData(), pcm.size() * sizeof(qint16)); // machine byte order
    std::vector<int> levels;
    for (size_t i = 0; i + SdlSoundDevice::OutputChannels <= pcm.size();
         i += SdlSoundDevice::OutputChannels) {
        int level = 0;
        for (int c = 0; c < SdlSoundDevice::OutputChannels; ++c)
            level = std::max(level, std::abs(int(pcm[i + size_t(c)])));
        levels.push_back(level);
    }
    return levels;
}

// Stretches of loud frames; quiet moments shorter than `bridge` frames do not split a run.
QList<Run> loudRuns(const std::vector<int>& levels, qsizetype bridge) {
    QList<Run> runs;
    for (qsizetype i = 0; i < qsizetype(levels.size()); ++i) {
        if (levels[size_t(i)] <= LoudLevel)
            continue;
        if (!runs.isEmpty() && i - runs.last().end < bridge)
            runs.last().end = i + 1;
        else
            runs.push_back({i, i + 1});
    }
    return runs;
}

int signChanges(const QString& rawFile, const Run& run) {
    QFile f(rawFile);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const qsizetype frameBytes = SdlSoundDevice::OutputChannels * qsizetype(sizeof(qint16));
    f.seek(run.begin * frameBytes);
    const QByteArray raw = f.read((run.end - run.begin) * frameBytes);
    int changes = 0;
    int previous = 0;
    for (qsizetype i = 0; i + frameBytes <= raw.size(); i += frameBytes) {
        qint16 left;
        std::memcpy(&left, raw.constData() + i, sizeof left);
        const int sign = left > LoudLevel ? 1 : left < -LoudLevel ? -1 : 0;
        if (sign != 0 && previous != 0 && sign != previous)
            ++changes;
        if (sign != 0)
            previous = sign;
    }
    return changes;
}

} // namespace

class TestMediaPlayer : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder; // the program folder
    QTemporaryDir m_elsewhere;

    ProgramFolder programFolder() const {
        return ProgramFolder(m_folder.filePath(QStringLiteral("horvel")), m_folder.path(),
                             m_folder.path(), {});
    }
    QString inFolder(const QString& name) const { return m_folder.filePath(name); }

    // Switches SDL to the disk driver writing to a new file; read when the device is gone.
    QString diskOutput(const char* name) {
        const QString path = m_elsewhere.filePath(QString::fromLatin1(name));
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(path));
        return path;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid() && m_elsewhere.isValid());
        QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("sounds/dir.wav")));
        writeFile(inFolder(QStringLiteral("chime.wav")), squareWave(0.2));
        writeFile(inFolder(QStringLiteral("sounds/strike.wav")), squareWave(0.2));
        writeFile(inFolder(QStringLiteral("a b.wav")), squareWave(0.2));
        writeFile(inFolder(QStringLiteral("empty.wav")), QByteArray());
        writeFile(inFolder(QStringLiteral("text.WAV")), "This is a note, not a sound.\n");
        writeFile(inFolder(QStringLiteral("tune.mid")), midiNote());
        writeFile(m_elsewhere.filePath(QStringLiteral("far.wav")), squareWave(0.2));
    }

    // The calls the player makes on the device; "{f}" stands for the program folder.
    void calls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("openWorks");
        QTest::addColumn<bool>("playWorks");
        QTest::addColumn<QStringList>("calls");
        const QStringList once{"close", "open {f}/chime.wav", "play"};
        QTest::newRow("bare name") << "chime.wav" << 1 << true << true << once;
        QTest::newRow("relative path")
            << "sounds/strike.wav" << 1 << true << true
            << QStringList{"close", "open {f}/sounds/strike.wav", "play"};
        QTest::newRow("quoted") << "\"a b.wav\"" << 1 << true << true
                                << QStringList{"close", "open {f}/a b.wav", "play"};
        const QString far = m_elsewhere.filePath(QStringLiteral("far.wav"));
        QTest::newRow("absolute path")
            << far << 1 << true << true << QStringList{"close", "open " + far, "play"};
        QTest::newRow("missing") << "gone.wav" << 1 << true << true << QStringList();
        QTest::newRow("folder") << "sounds/dir.wav" << 1 << true << true << QStringList();
        QTest::newRow("folder itself") << "sounds" << 1 << true << true << QStringList();
        QTest::newRow("empty name") << "" << 1 << true << true << QStringList();
        QTest::newRow("lone quote") << "\"" << 1 << true << true << QStringList();
        QTest::newRow("300 characters") << QString(300, u'a') << 1 << true << true << QStringList();
        QTest::newRow("count 0 opens only")
            << "chime.wav" << 0 << true << true << QStringList{"close", "open {f}/chime.wav"};
        QTest::newRow("count 3") << "chime.wav" << 3 << true << true
                                 << QStringList{"close",     "open {f}/chime.wav",
                                                "play wait", "stop",
                                                "play wait", "stop",
                                                "play wait", "stop",
                                                "close"};
        QTest::newRow("open fails")
            << "chime.wav" << 3 << false << true << QStringList{"close", "open {f}/chime.wav"};
        QTest::newRow("play fails") << "chime.wav" << 3 << true << false
                                    << QStringList{"close", "open {f}/chime.wav", "play wait"};
    }
    void calls() {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(bool, openWorks);
        QFETCH(bool, playWorks);
        QFETCH(QStringList, calls);
        calls.replaceInStrings(QStringLiteral("{f}"), m_folder.path());
        RecordingSoundDevice device;
        device.openResult = openWorks;
        device.playResult = playWorks;
        MediaPlayer player(device, programFolder());
        player.PlaySoundFile(name, count, 0);
        QCOMPARE(device.calls, calls);
        // Only a single play in the background is closed by its end.
        const bool background = !calls.isEmpty() && calls.last() == u"play";
        device.calls.clear();
        device.finishPlaying();
        QCOMPARE(device.calls, background ? QStringList{"close"} : QStringList());
    }

    void singlePlayClosesWhenFinished() {
        RecordingSoundDevice device;
        MediaPlayer player(device, programFolder());
        player.PlaySoundFile(QStringLiteral("chime.wav"), 1, 0);
        device.calls.clear();
        device.finishPlaying();
        device.finishPlaying();
        QCOMPARE(device.calls, QStringList{"close"});
    }

    void laterRequestCancelsTheClose() {
        RecordingSoundDevice device;
        MediaPlayer player(device, programFolder());
        player.PlaySoundFile(QStringLiteral("chime.wav"), 1, 0);
        player.PlaySoundFile(QStringLiteral("chime.wav"), 0, 0);
        device.calls.clear();
        device.finishPlaying();
        QCOMPARE(device.calls, QStringList());
    }

    // SDL's disk driver writes in real time what would go to the speakers.
    void playsBurstsWithSilenceBetween() {
        const QString out = diskOutput("bursts.raw");
        {
            SdlSoundDevice device;
            QSignalSpy finished(&device, &SoundDevice::finished);
            MediaPlayer player(device, programFolder());
            player.PlaySoundFile(QStringLiteral("chime.wav"), 3, 500);
            QTest::qWait(100);
            QCOMPARE(finished.count(), 0); // waited-for plays report no end
        }
        const std::vector<int> levels = frameLevels(out);
        const int rate = SdlSoundDevice::OutputRate;
        const QList<Run> bursts = loudRuns(levels, rate / 20);
        QCOMPARE(bursts.size(), 3);
        for (qsizetype i = 0; i < bursts.size(); ++i) {
            const Run& b = bursts[i];
            const qsizetype length = b.end - b.begin;
            QVERIFY2(length > rate * 0.15 && length < rate * 0.3,
                     qPrintable(QString::number(length)));
            // The file's own samples: a square wave of SquareHz at SquareLevel.
            const int peak = *std::max_element(levels.begin() + b.begin, levels.begin() + b.end);
            QVERIFY2(peak > SquareLevel * 0.8 && peak <= 32767, qPrintable(QString::number(peak)));
            const double expected = 2.0 * SquareHz * double(length) / rate;
            const int changes = signChanges(out, b);
            QVERIFY2(std::abs(changes - expected) < expected * 0.1,
                     qPrintable(QStringLiteral("%1 vs %2").arg(changes).arg(expected)));
            // The 500 ms after each play: generous, the driver only keeps roughly to real time.
            const qsizetype next =
                i + 1 < bursts.size() ? bursts[i + 1].begin : qsizetype(levels.size());
            QVERIFY2(next - b.end > rate * 0.4,
                     qPrintable(QStringLiteral("gap %1 frames").arg(next - b.end)));
        }
    }

    void singlePlayReportsItsEnd() {
        diskOutput("single.raw");
        SdlSoundDevice device;
        QSignalSpy finished(&device, &SoundDevice::finished);
        MediaPlayer player(device, programFolder());
        player.PlaySoundFile(QStringLiteral("chime.wav"), 1, 0);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        // Closed by then: nothing is left to play.
        QVERIFY(!device.play(false));
    }

    void playsMidi() {
        if (!QFileInfo::exists(QStringLiteral("/etc/timidity/freepats.cfg")))
            QSKIP("freepats is not installed");
        const QString out = diskOutput("midi.raw");
        {
            SdlSoundDevice device;
            MediaPlayer player(device, programFolder());
            player.PlaySoundFile(QStringLiteral("tune.mid"), 2, 0);
        }
        const QList<Run> notes = loudRuns(frameLevels(out), SdlSoundDevice::OutputRate / 20);
        QVERIFY2(!notes.isEmpty(), "no sound from the MIDI file");
    }

    void badFilesPlayNothing() {
        const QString out = diskOutput("bad.raw");
        {
            SdlSoundDevice device;
            MediaPlayer player(device, programFolder());
            for (const QString& name :
                 {QStringLiteral("empty.wav"), QStringLiteral("text.WAV"),
                  QStringLiteral("sounds/dir.wav"), QString(300, u'b') + QStringLiteral(".wav")}) {
                player.PlaySoundFile(name, 1, 0);
                player.PlaySoundFile(name, 2, 10);
            }
            QVERIFY(!device.open(inFolder(QStringLiteral("text.WAV"))));
            QVERIFY(!device.open(inFolder(QStringLiteral("sounds/dir.wav"))));
            QVERIFY(!device.play(true));
        }
        QVERIFY(loudRuns(frameLevels(out), 1).isEmpty());
    }

    void withoutAudioEverythingIsSilent() {
        qputenv("SDL_AUDIODRIVER", "horvel-no-such-driver");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No sound")));
        SdlSoundDevice device;
        MediaPlayer player(device, programFolder());
        player.PlaySoundFile(QStringLiteral("chime.wav"), 1, 0);
        player.PlaySoundFile(QStringLiteral("chime.wav"), 3, 0);
        QVERIFY(!device.open(inFolder(QStringLiteral("chime.wav"))));
        QVERIFY(!device.play(false));
        device.stop();
        device.close();
    }
};

QTEST_GUILESS_MAIN(TestMediaPlayer)
#include "tst_mediaplayer.moc"
