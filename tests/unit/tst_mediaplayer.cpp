/*
 * Tests MediaPlayer, which plays a sound file a given number of times on a SoundDevice, with an
 * optional pause between strikes. One group uses RecordingSoundDevice, which logs each call and
 * lets the test report the end of a play with finishPlaying. Those slots check the order of close,
 * open, play and stop calls for names, counts, failures and interruptions. Another group uses
 * SdlSoundDevice with SDL's disk driver, which writes the mixed output to a raw file. Helpers read
 * that file back as frame levels, loud runs and sign changes to measure length, pitch and gaps.
 * initTestCase builds the WAV, MIDI and bad files in memory first.
 */
#include "media/MediaPlayer.h"
#include "platform/null/RecordingSoundDevice.h"
#include "platform/sdl/SdlSoundDevice.h"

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

// At 22050 frames a second and 441 Hz, each half period of the square wave is 25 frames, and the
// peak is 26000 out of 32767.
constexpr int SourceRate = 22050;
constexpr int SquareHz = 441;
constexpr qint16 SquareLevel = 26000;
// Anything quieter is taken for silence; a resampled square wave only crosses it at its edges.
constexpr int LoudLevel = 1000;

// A failed QVERIFY2 here returns from this helper only; the calling slot carries on.
void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(content);
}

// WAV header fields and samples are little-endian, whatever the machine's byte order.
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
    // 0.2 s gives 4410 frames. i / 25 changes parity every 25 frames, so the samples flip between
    // +26000 and -26000 and make 441 periods a second.
    const int frames = static_cast<int>(seconds * SourceRate);
    const int half = SourceRate / SquareHz / 2;
    QByteArray data;
    for (int i = 0; i < frames; ++i)
        data += le16(static_cast<quint16>((i / half) % 2 ? -SquareLevel : SquareLevel));
    // Header: the RIFF size is 36 plus the data size, followed by a 16-byte fmt chunk. It holds
    // format 1, one channel, the rate, a byte rate of twice the rate, a block size of 2 and 16
    // bits.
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
    // The track length is written as the last byte of a four-byte big-endian field. This holds
    // while the track stays under 256 bytes; here it is 16.
    return "MThd" + QByteArray::fromHex("000000060000000101e0") + "MTrk" +
           QByteArray::fromHex("000000") + char(track.size()) + track;
}

// A stretch of frames, from the first loud frame of a run to one past its last.
struct Run {
    qsizetype begin;
    qsizetype end; // one past the last loud frame
};

// The loudest channel of each frame of what SDL wrote.
std::vector<int> frameLevels(const QString& rawFile) {
    QFile f(rawFile);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // An unreadable or empty file gives no levels, which loudRuns turns into no runs.
    const QByteArray raw = f.readAll();
    if (raw.isEmpty())
        return {};
    const qsizetype samples = raw.size() / qsizetype(sizeof(qint16));
    std::vector<qint16> pcm(static_cast<size_t>(samples));
    // Copying into the qint16 vector avoids reading samples through a misaligned pointer. An odd
    // trailing byte is ignored.
    std::memcpy(pcm.data(), raw.constData(), pcm.size() * sizeof(qint16)); // machine byte order
    std::vector<int> levels;
    // Samples are interleaved, OutputChannels to a frame, and a partial frame at the end is
    // dropped.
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
        // Example with a bridge of 3: loud frames 0, 1 and 4 make one run from 0 to 5, since 4 - 2
        // = 2 is under 3. Loud frames 0 and 5 make two runs.
        if (!runs.isEmpty() && i - runs.last().end < bridge)
            runs.last().end = i + 1;
        else
            runs.push_back({i, i + 1});
    }
    return runs;
}

// Counts how often the first channel changes sign within a run, reading only that run's bytes. It
// returns -1 if the file cannot be opened.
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
        // Samples within LoudLevel of zero carry no sign and are skipped. previous keeps the last
        // real sign, so a wave's edge counts once however it crosses zero.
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
    // Holds the sound that sits outside the program folder and the raw files the disk driver
    // writes.
    QTemporaryDir m_elsewhere;

    ProgramFolder programFolder() const {
        // calls_data expects bare and relative names to resolve against m_folder.path().
        return ProgramFolder(m_folder.filePath(QStringLiteral("horvel")), m_folder.path(),
                             m_folder.path(), {});
    }
    QString inFolder(const QString& name) const { return m_folder.filePath(name); }

    // Switches SDL to the disk driver writing to a new file; read when the device is gone.
    QString diskOutput(const char* name) {
        const QString path = m_elsewhere.filePath(QString::fromLatin1(name));
        // Each slot calls this before it creates its SdlSoundDevice.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(path));
        return path;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid() && m_elsewhere.isValid());
        // mkpath makes a folder named dir.wav, so a name with a sound extension can point to a
        // directory.
        QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("sounds/dir.wav")));
        writeFile(inFolder(QStringLiteral("chime.wav")), squareWave(0.2));
        writeFile(inFolder(QStringLiteral("sounds/strike.wav")), squareWave(0.2));
        writeFile(inFolder(QStringLiteral("a b.wav")), squareWave(0.2));
        // The empty file and the text file with an upper-case extension are sounds that cannot be
        // played.
        writeFile(inFolder(QStringLiteral("empty.wav")), QByteArray());
        writeFile(inFolder(QStringLiteral("text.WAV")), "This is a note, not a sound.\n");
        writeFile(inFolder(QStringLiteral("tune.mid")), midiNote());
        writeFile(m_elsewhere.filePath(QStringLiteral("far.wav")), squareWave(0.2));
    }

    // What PlaySoundFile does on the device before it returns; "{f}" stands for the program
    // folder. Then the end of a play: only a single play is closed by it.
    void calls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("openWorks");
        QTest::addColumn<bool>("playWorks");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("playing");
        // A successful single play closes whatever was open, opens the resolved path and plays it.
        const QStringList once{"close", "open {f}/chime.wav", "play"};
        QTest::newRow("bare name") << "chime.wav" << 1 << true << true << once << true;
        QTest::newRow("relative path")
            << "sounds/strike.wav" << 1 << true << true
            << QStringList{"close", "open {f}/sounds/strike.wav", "play"} << true;
        // The surrounding double quotes are stripped before the name is resolved.
        QTest::newRow("quoted") << "\"a b.wav\"" << 1 << true << true
                                << QStringList{"close", "open {f}/a b.wav", "play"} << true;
        const QString far = m_elsewhere.filePath(QStringLiteral("far.wav"));
        QTest::newRow("absolute path")
            << far << 1 << true << true << QStringList{"close", "open " + far, "play"} << true;
        // Names that do not lead to a regular file make no device call at all, not even close.
        // This includes missing files, folders, empty names, a lone quote and 300 characters.
        QTest::newRow("missing") << "gone.wav" << 1 << true << true << QStringList() << false;
        QTest::newRow("folder") << "sounds/dir.wav" << 1 << true << true << QStringList() << false;
        QTest::newRow("folder itself") << "sounds" << 1 << true << true << QStringList() << false;
        QTest::newRow("empty name") << "" << 1 << true << true << QStringList() << false;
        QTest::newRow("lone quote") << "\"" << 1 << true << true << QStringList() << false;
        QTest::newRow("300 characters")
            << QString(300, u'a') << 1 << true << true << QStringList() << false;
        // A count of 0 still closes and opens the file, but it never plays.
        QTest::newRow("count 0 opens only") << "chime.wav" << 0 << true << true
                                            << QStringList{"close", "open {f}/chime.wav"} << false;
        // A failed open stops before play. A failed play logs the same calls as success but leaves
        // the player not playing.
        QTest::newRow("open fails") << "chime.wav" << 3 << false << true
                                    << QStringList{"close", "open {f}/chime.wav"} << false;
        QTest::newRow("play fails") << "chime.wav" << 3 << true << false << once << false;
    }
    void calls() {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(bool, openWorks);
        QFETCH(bool, playWorks);
        QFETCH(QStringList, calls);
        QFETCH(bool, playing);
        calls.replaceInStrings(QStringLiteral("{f}"), m_folder.path());
        RecordingSoundDevice device;
        // These set what the recording device's open and play will return.
        device.openResult = openWorks;
        device.playResult = playWorks;
        MediaPlayer player(device, programFolder());
        QSignalSpy finished(&player, &MediaPlayer::finishedPlaying);
        player.PlaySoundFile(name, count, 0);
        QCOMPARE(device.calls, calls);
        QCOMPARE(player.isPlaying(), playing);
        device.calls.clear();
        device.finishPlaying(); // stray unless a single play is running
        // Only a running single play reacts to that end: it closes the device and emits
        // finishedPlaying once.
        QCOMPARE(device.calls, playing ? QStringList{"close"} : QStringList());
        QVERIFY(!player.isPlaying());
        QCOMPARE(finished.count(), playing ? 1 : 0);
    }

    void singlePlayClosesWhenFinished() {
        RecordingSoundDevice device;
        MediaPlayer player(device, programFolder());
        player.PlaySoundFile(QStringLiteral("chime.wav"), 1, 0);
        device.calls.clear();
        device.finishPlaying();
        // The second end report finds nothing running and adds no call.
        device.finishPlaying();
        QCOMPARE(device.calls, QStringList{"close"});
    }

    void laterRequestCancelsTheClose() {
        RecordingSoundDevice device;
        MediaPlayer player(device, programFolder());
        player.PlaySoundFile(QStringLiteral("chime.wav"), 1, 0);
        // The count-0 request replaces the running play, so the end that follows makes no call.
        player.PlaySoundFile(QStringLiteral("chime.wav"), 0, 0);
        device.calls.clear();
        device.finishPlaying();
        QCOMPARE(device.calls, QStringList());
    }

    // Without a pause, each strike's end stops it and plays the next; the last one's closes.
    void strikesFollowTheirEnds_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("2") << 2;
        QTest::newRow("3") << 3;
        QTest::newRow("12") << 12;
    }
    void strikesFollowTheirEnds() {
        QFETCH(int, count);
        RecordingSoundDevice device;
        MediaPlayer player(device, programFolder());
        QSignalSpy finished(&player, &MediaPlayer::finishedPlaying);
        player.PlaySoundFile(QStringLiteral("chime.wav"), count, 0);
        QStringList expected{"close", "open " + inFolder(QStringLiteral("chime.wav")), "play"};
        // Back at once: the other strikes wait for the first one's end.
        QCOMPARE(device.calls, expected);
        // Running the event loop starts nothing: the next strike waits for an end report.
        QCoreApplication::processEvents();
        QCOMPARE(device.calls, expected);
        for (int strike = 1; strike <= count; ++strike) {
            QVERIFY(player.isPlaying());
            QCOMPARE(finished.count(), 0);
            device.finishPlaying();
            // Each end stops the strike. All but the last then play the open file again, and the
            // last closes it. For count 2 the calls are stop and play, then stop and close.
            expected << "stop" << (strike < count ? "play" : "close");
            QCOMPARE(device.calls, expected);
        }
        QVERIFY(!player.isPlaying());
        QCOMPARE(finished.count(), 1);
        // An end reported after the sequence has closed adds nothing.
        device.finishPlaying();
        QCOMPARE(device.calls, expected);
    }

    // The pause runs from a strike's end to its stop; an end reported meanwhile changes nothing.
    void pauseBetweenStrikes() {
        RecordingSoundDevice device;
        MediaPlayer player(device, programFolder());
        QSignalSpy finished(&player, &MediaPlayer::finishedPlaying);
        player.PlaySoundFile(QStringLiteral("chime.wav"), 2, 300);
        // The pause timer starts at a strike's end, not at the first play.
        QVERIFY(!player.strikePause().isActive());
        QStringList expected{"close", "open " + inFolder(QStringLiteral("chime.wav")), "play"};
        for (const char* next : {"play", "close"}) {
            device.finishPlaying();
            QCOMPARE(device.calls, expected);
            QVERIFY(player.strikePause().isActive());
            QCOMPARE(player.strikePause().interval(), 300);
            device.finishPlaying();
            QCOMPARE(device.calls, expected);
            expected << "stop" << next;
            // Waits for the 300 ms pause to run out, which logs stop and then the next play or the
            // close.
            QTRY_COMPARE_WITH_TIMEOUT(device.calls, expected, 20000);
            QVERIFY(!player.strikePause().isActive());
        }
        QVERIFY(!player.isPlaying());
        QCOMPARE(finished.count(), 1);
    }

    // A new sound ends the sequence under way, and nothing of the old one follows.
    void newSoundCutsTheSequenceShort_data() {
        QTest::addColumn<bool>("inPause");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("afterEnd"); // when the device then reports an end
        const QString half = "open " + inFolder(QStringLiteral("sounds/strike.wav"));
        QTest::newRow("in a strike, single")
            << false << "sounds/strike.wav" << 1 << QStringList{"close", half, "play"}
            << QStringList{"close"};
        QTest::newRow("in the pause, single")
            << true << "sounds/strike.wav" << 1 << QStringList{"close", half, "play"}
            << QStringList{"close"};
        QTest::newRow("in the pause, strikes")
            << true << "sounds/strike.wav" << 2 << QStringList{"close", half, "play"}
            << QStringList();
        QTest::newRow("in a strike, count 0")
            << false << "sounds/strike.wav" << 0 << QStringList{"close", half} << QStringList();
        QTest::newRow("in the pause, missing file")
            << true << "gone.wav" << 1 << QStringList{"close"} << QStringList();
    }
    void newSoundCutsTheSequenceShort() {
        QFETCH(bool, inPause);
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, afterEnd);
        RecordingSoundDevice device;
        MediaPlayer player(device, programFolder());
        QSignalSpy finished(&player, &MediaPlayer::finishedPlaying);
        // A three-strike sequence with 300 ms pauses is under way; with inPause, one end report
        // has already started the pause.
        player.PlaySoundFile(QStringLiteral("chime.wav"), 3, 300);
        if (inPause)
            device.finishPlaying();
        QCOMPARE(player.strikePause().isActive(), inPause);
        device.calls.clear();

        // The new request stops the old pause timer, and its own 5000 ms pause applies from here
        // on.
        player.PlaySoundFile(name, count, 5000);
        QCOMPARE(device.calls, calls);
        QVERIFY(!player.strikePause().isActive()); // the old pause's stop will not come
        // The player counts as playing only when the new request ended with a play call.
        QCOMPARE(player.isPlaying(), calls.last() == u"play");
        // The end of the new play is taken for the new sound's, not for an old strike's.
        device.calls.clear();
        device.finishPlaying();
        QCOMPARE(device.calls, afterEnd);
        // With more than one strike, the end starts the new sequence's pause at 5000 ms, not the
        // old 300.
        QCOMPARE(player.strikePause().isActive(), count > 1);
        if (count > 1)
            QCOMPARE(player.strikePause().interval(), 5000);
        QCOMPARE(finished.count(), afterEnd.isEmpty() ? 0 : 1);
    }

    // A strike the device refuses ends the sequence where it is, the file left open.
    void failedStrikeEndsTheSequence() {
        RecordingSoundDevice device;
        MediaPlayer player(device, programFolder());
        QSignalSpy finished(&player, &MediaPlayer::finishedPlaying);
        player.PlaySoundFile(QStringLiteral("chime.wav"), 3, 0);
        device.finishPlaying();
        device.playResult = false;
        device.calls.clear();
        // This end stops the second strike and tries to play the third, which the device now
        // refuses. No close follows, yet finishedPlaying fires once.
        device.finishPlaying();
        QCOMPARE(device.calls, (QStringList{"stop", "play"}));
        QVERIFY(!player.isPlaying());
        QCOMPARE(finished.count(), 1);
        // A later end report adds no call and no second signal.
        device.finishPlaying();
        QCOMPARE(device.calls, (QStringList{"stop", "play"}));
        QCOMPARE(finished.count(), 1);
    }

    // SDL's disk driver writes in real time what would go to the speakers.
    void playsBurstsWithSilenceBetween() {
        const QString out = diskOutput("bursts.raw");
        {
            SdlSoundDevice device;
            QSignalSpy strikeEnds(&device, &SoundDevice::finished);
            MediaPlayer player(device, programFolder());
            QSignalSpy finished(&player, &MediaPlayer::finishedPlaying);
            player.PlaySoundFile(QStringLiteral("chime.wav"), 3, 500);
            // Back before the first strike is over: the event loop plays the rest.
            QVERIFY(player.isPlaying());
            QCOMPARE(strikeEnds.count(), 0);
            // finished.wait runs the event loop, which lets the device report each strike's end
            // and lets the 500 ms pauses elapse.
            QVERIFY(finished.wait(20000));
            QCOMPARE(strikeEnds.count(), 3);
        }
        const std::vector<int> levels = frameLevels(out);
        const int rate = SdlSoundDevice::OutputRate;
        // Quiet stretches under a twentieth of a second do not split a burst, so each strike shows
        // as one run.
        const QList<Run> bursts = loudRuns(levels, rate / 20);
        QCOMPARE(bursts.size(), 3);
        for (qsizetype i = 0; i < bursts.size(); ++i) {
            const Run& b = bursts[i];
            const qsizetype length = b.end - b.begin;
            // 0.2 s of sound must span between 0.15 and 0.3 s of output frames, wherever
            // resampling puts the edges.
            QVERIFY2(length > rate * 0.15 && length < rate * 0.3,
                     qPrintable(QString::number(length)));
            // The file's own samples: a square wave of SquareHz at SquareLevel.
            const int peak = *std::max_element(levels.begin() + b.begin, levels.begin() + b.end);
            QVERIFY2(peak > SquareLevel * 0.8 && peak <= 32767, qPrintable(QString::number(peak)));
            // There are two sign changes per period, so a 0.2 s burst at 441 Hz gives about 176
            // changes, and the count must be within 10 % of that.
            const double expected = 2.0 * SquareHz * double(length) / rate;
            const int changes = signChanges(out, b);
            QVERIFY2(std::abs(changes - expected) < expected * 0.1,
                     qPrintable(QStringLiteral("%1 vs %2").arg(changes).arg(expected)));
            // The 500 ms after each play: generous, the driver only keeps roughly to real time.
            const qsizetype next =
                i + 1 < bursts.size() ? bursts[i + 1].begin : qsizetype(levels.size());
            // After the last burst the gap runs to the end of the file, so the final pause is
            // checked too.
            QVERIFY2(next - b.end > rate * 0.4,
                     qPrintable(QStringLiteral("gap %1 frames").arg(next - b.end)));
        }
    }

    void singlePlayReportsItsEnd() {
        diskOutput("single.raw");
        SdlSoundDevice device;
        MediaPlayer player(device, programFolder());
        QSignalSpy finished(&player, &MediaPlayer::finishedPlaying);
        player.PlaySoundFile(QStringLiteral("chime.wav"), 1, 0);
        QVERIFY(player.isPlaying());
        QVERIFY(finished.wait(20000));
        // Closed by then: nothing is left to play.
        QVERIFY(!device.play());
    }

    void playsMidi() {
        if (!QFileInfo::exists(QStringLiteral("/etc/timidity/freepats.cfg")))
            QSKIP("freepats is not installed");
        const QString out = diskOutput("midi.raw");
        {
            SdlSoundDevice device;
            MediaPlayer player(device, programFolder());
            QSignalSpy finished(&player, &MediaPlayer::finishedPlaying);
            player.PlaySoundFile(QStringLiteral("tune.mid"), 2, 0);
            QVERIFY(finished.wait(20000));
        }
        // Any loud output passes here; the length and pitch of the note are not checked.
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
                // Each bad name is tried as a single play and as a two-strike sequence with a 10
                // ms pause.
                player.PlaySoundFile(name, 1, 0);
                player.PlaySoundFile(name, 2, 10);
            }
            // The device itself refuses these files, and play fails with nothing open.
            QVERIFY(!device.open(inFolder(QStringLiteral("text.WAV"))));
            QVERIFY(!device.open(inFolder(QStringLiteral("sounds/dir.wav"))));
            QVERIFY(!device.play());
        }
        // With a bridge of 1 any single loud frame would form a run, so the whole output must stay
        // at or below LoudLevel.
        QVERIFY(loudRuns(frameLevels(out), 1).isEmpty());
    }

    void withoutAudioEverythingIsSilent() {
        // An unknown driver name keeps SDL audio from starting. The device then logs a warning
        // beginning No sound, and every later call must return quietly.
        qputenv("SDL_AUDIODRIVER", "horvel-no-such-driver");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No sound")));
        SdlSoundDevice device;
        MediaPlayer player(device, programFolder());
        player.PlaySoundFile(QStringLiteral("chime.wav"), 1, 0);
        player.PlaySoundFile(QStringLiteral("chime.wav"), 3, 0);
        QVERIFY(!device.open(inFolder(QStringLiteral("chime.wav"))));
        QVERIFY(!device.play());
        device.stop();
        device.close();
    }
};

QTEST_GUILESS_MAIN(TestMediaPlayer)
#include "tst_mediaplayer.moc"
