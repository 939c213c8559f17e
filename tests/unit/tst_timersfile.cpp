/*
 * Writes timer lists to a file and reads them back through TimersFile, checks the bytes on disk,
 * and feeds Parse hand-made byte arrays directly. Each test uses the one timers.ini path inside
 * m_dir, which init deletes beforehand so that no test reads a file left by another;
 * notARegularFile alone works in a folder of its own. The timer helper builds a record field by
 * field, and compareLists checks a list that was read against the one that was written, in order.
 * The last test runs a saved countdown through ShownValue to check that the stored start time
 * survives a save and a load.
 */
#include "timers/TimersFile.h"
#include "util/DateTimeValue.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

// timers.ini: the line format, both decimal separators, lines that do not read, and files that
// are not regular files.
class TestTimersFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // m_dir lives as long as the test object, so every test function gets the same path.
    QString path() const { return m_dir.filePath(QStringLiteral("timers.ini")); }

    static TimerRec timer(int mode, int running, double value, double initial, double started,
                          const QString& caption) {
        TimerRec t;
        t.Mode = mode;
        t.Running = running;
        t.Value = value;
        t.InitialValue = initial;
        t.StartedAt = started;
        t.Caption = caption;
        return t;
    }

    // A failing QCOMPARE returns from this helper only, and QtTest still records the failure
    // against the calling test.
    static void compareLists(const TimerList& read, const TimerList& written) {
        QCOMPARE(read.size(), written.size());
        // Records are compared by position, so a load must keep the order they were saved in.
        for (size_t i = 0; i < read.size(); ++i) {
            QCOMPARE(read[i].Mode, written[i].Mode);
            QCOMPARE(read[i].Running, written[i].Running);
            QCOMPARE(read[i].Value, written[i].Value);
            QCOMPARE(read[i].InitialValue, written[i].InitialValue);
            QCOMPARE(read[i].StartedAt, written[i].StartedAt);
            QCOMPARE(read[i].Caption, written[i].Caption);
        }
    }

private slots:
    void init() { QFile::remove(path()); }

    // Each row runs the round trip under a different decimal separator: German uses a comma and
    // the C locale a full stop.
    void roundTrip_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("comma") << QLocale(QLocale::German);
        QTest::newRow("full stop") << QLocale::c();
    }
    void roundTrip() {
        QFETCH(QLocale, locale);
        // The captions hold a comma, a full stop, leading, doubled and trailing spaces, or nothing
        // at all, so a caption must be read as everything after the fifth space, whatever the
        // separator. 10.0 / 1440 is ten minutes as a fraction of a day.
        const TimerList written = {
            timer(0, 1, 10.0 / 1440, 10.0 / 1440, 36526.5, QStringLiteral("tea, then. more tea")),
            timer(1, 0, 0.123456789012345, 0, 45000.25, QStringLiteral("  two  spaces ")),
            timer(0, 0, 1.0 / 86400, 1.0 / 24, 40000.1, QString()),
        };
        QVERIFY(TimersFile::SaveTimers(path(), written, locale));
        compareLists(TimersFile::LoadTimers(path(), locale), written);

        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Three lines, each ending in CR LF, split on LF into three pieces plus an empty one after
        // the last LF, which makes four.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].endsWith('\r'));
        QVERIFY(lines[2].endsWith(" \r")); // an empty caption after the fifth space
        // Exactly five spaces means the six fields are joined only by their separators and no
        // field writes a space of its own.
        QCOMPARE(lines[2].count(' '), 5);
        // The expected separator follows the locale's own decimal point: a comma for German and a
        // full stop for C.
        const char separator = locale.decimalPoint() == QLatin1String(",") ? ',' : '.';
        // 10 / 1440 = 0.006944..., and the expected text holds 15 significant digits of it,
        // followed by the space before the next field.
        QVERIFY(lines[0].startsWith(QByteArray("0 1 0") + separator + "00694444444444444 "));
    }

    // A file written under one decimal separator reads under the other.
    void otherSeparatorReads_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QLocale>("locale");
        // Each row holds a line written with the separator that its locale does not use, and the
        // caption "a b" keeps its inner space.
        QTest::newRow("comma file, full stop locale")
            << QByteArray("1 0 0,5 0,25 36526,75 a b\r\n") << QLocale::c();
        QTest::newRow("full stop file, comma locale")
            << QByteArray("1 0 0.5 0.25 36526.75 a b\r\n") << QLocale(QLocale::German);
    }
    void otherSeparatorReads() {
        QFETCH(QByteArray, line);
        QFETCH(QLocale, locale);
        const TimerList read = TimersFile::Parse(line, locale);
        QCOMPARE(read.size(), size_t(1));
        QCOMPARE(read[0].Mode, 1);
        QCOMPARE(read[0].Value, 0.5);
        QCOMPARE(read[0].InitialValue, 0.25);
        QCOMPARE(read[0].StartedAt, 36526.75);
        QCOMPARE(read[0].Caption, QStringLiteral("a b"));
    }

    void badLinesSkipped_data() {
        QTest::addColumn<QByteArray>("bad");
        // Each row is a line that must be dropped: too few fields, a field that is not a number,
        // or a value that is not finite. 1e999 does not fit a double.
        QTest::newRow("four positions") << QByteArray("0 1 0.5 0.5");
        QTest::newRow("not a number") << QByteArray("0 1 half 0.5 36526 x");
        QTest::newRow("mode not a number") << QByteArray("x 1 0.5 0.5 36526 x");
        QTest::newRow("nan") << QByteArray("0 1 nan 0.5 36526 x");
        QTest::newRow("inf") << QByteArray("0 1 0.5 inf 36526 x");
        QTest::newRow("-inf started") << QByteArray("0 1 0.5 0.5 -inf x");
        QTest::newRow("huge") << QByteArray("0 1 1e999 0.5 36526 x");
    }
    void badLinesSkipped() {
        QFETCH(QByteArray, bad);
        // The bad line sits between a good line plus an empty line and another good line, so
        // getting exactly two timers shows that blank and bad lines are both dropped and reading
        // goes on past them.
        const QByteArray data =
            "0 1 0.5 0.5 36526 first\r\n\r\n" + bad + "\r\n1 0 0.25 0 36527 second\r\n";
        const TimerList read = TimersFile::Parse(data, QLocale::c());
        QCOMPARE(read.size(), size_t(2));
        QCOMPARE(read[0].Caption, QStringLiteral("first"));
        QCOMPARE(read[1].Caption, QStringLiteral("second"));
    }

    // Damaged or hand-made files: the timers that read load, in a defined form, and nothing else.
    void hostileFiles_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("timers");
        QTest::addColumn<QString>("firstCaption");
        const QByteArray good = "0 1 0.5 0.5 36526 ok";
        // 4096 bytes from a fixed formula, the same on every run, stand for a damaged file.
        // Whatever line breaks fall among them, none of the pieces may read as a timer, so only
        // the good line after them loads.
        QByteArray junk(4096, '\0');
        for (int i = 0; i < junk.size(); ++i)
            junk[i] = char((i * 97 + 13) % 256);
        QTest::newRow("binary junk") << junk + "\r\n" + good << 1 << "ok";
        // Lines ending in LF alone or CR alone must split just as CR LF lines do.
        QTest::newRow("LF only") << good + "\n" + good + "\n" << 2 << "ok";
        QTest::newRow("CR only") << good + "\r" + good + "\r" << 2 << "ok";
        // 10 << 20 is 10,485,760 bytes of x. All of them must come back as the caption, and the
        // good line after them must still be read.
        QTest::newRow("10 MB line")
            << "0 1 0.5 0.5 36526 " + QByteArray(10 << 20, 'x') + "\r\n" + good << 2
            << QString(10 << 20, QLatin1Char('x'));
        // A lone 0xE9 byte is not valid UTF-8, so the caption is expected with U+FFFD in its
        // place.
        QTest::newRow("caption not UTF-8")
            << QByteArray("0 1 0.5 0.5 36526 caf\xE9") << 1 << QStringLiteral("caf\uFFFD");
        // Negative and very large values still load as long as they are finite, unlike the nan and
        // inf rows above.
        QTest::newRow("negative and huge values")
            << QByteArray("0 1 -1e300 1e300 -5 neg") << 1 << "neg";
        QByteArray many;
        for (int i = 0; i < 1000000; ++i)
            many += good + "\r\n";
        QTest::newRow("a million lines") << many << 1000000 << "ok";
    }
    void hostileFiles() {
        QFETCH(QByteArray, data);
        QFETCH(int, timers);
        QFETCH(QString, firstCaption);
        const TimerList read = TimersFile::Parse(data, QLocale::c());
        QCOMPARE(int(read.size()), timers);
        // front() needs at least one timer, and every row expects at least one.
        QCOMPARE(read.front().Caption, firstCaption);
    }

    // Mode and Running beyond their values read as what the program acts on.
    void modeAndRunningOutOfRange() {
        // The test expects Mode 7 to read as Countdown, Mode 1 as Stopwatch, Running -3 as 0 and
        // Running 5 as 1.
        const TimerList read =
            TimersFile::Parse("7 -3 0.5 0.5 36526 a\r\n1 5 0.5 0.5 36526 b\r\n", QLocale::c());
        QCOMPARE(read.size(), size_t(2));
        QCOMPARE(read[0].Mode, int(TimerRec::Countdown));
        QCOMPARE(read[0].Running, 0);
        QCOMPARE(read[1].Mode, int(TimerRec::Stopwatch));
        QCOMPARE(read[1].Running, 1);
    }

    // A FIFO would block an open, a folder is not a list: both read as no timers, and neither is
    // replaced.
    void notARegularFile_data() {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("fifo") << true;
        QTest::newRow("folder") << false;
    }
    void notARegularFile() {
        QFETCH(bool, fifo);
        // A temporary folder of its own keeps the FIFO or the folder away from path(), which init
        // clears with QFile::remove.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("timers.ini"));
        // Mode 0600 gives read and write to the owner only, and a return of zero means the FIFO
        // was made.
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(file));
        QVERIFY(TimersFile::LoadTimers(file, QLocale::c()).empty());
        QVERIFY(!TimersFile::SaveTimers(file, {timer(0, 0, 0, 0, 0, "x")}, QLocale::c()));
        // The path is still not a regular file, so the save did not put one in place of the FIFO
        // or the folder.
        QCOMPARE(QFileInfo(file).isFile(), false);
    }

    // A ten-minute countdown added at 12:00 and read again at 12:05 has five minutes left.
    void countdownAcrossRestart() {
        const DateTimeValue added = DateTimeValues::Encode(2024, 3, 1, 12, 0);
        const double tenMinutes = DateTimeValues::EncodeTime(0, 10);
        // QLocale::system() writes and reads with whatever decimal separator the machine uses.
        QVERIFY(TimersFile::SaveTimers(path(), {timer(0, 1, tenMinutes, tenMinutes, added, "tea")},
                                       QLocale::system()));
        const TimerList read = TimersFile::LoadTimers(path(), QLocale::system());
        QCOMPARE(read.size(), size_t(1));
        // At 12:05, ShownValue gives the time left, in days.
        const double shown =
            ShownValue(read[0], TimerMoment::of(QDateTime(QDate(2024, 3, 1), QTime(12, 5))));
        // Multiplying by 86,400,000 turns days into milliseconds. Five minutes is 300,000 ms, and
        // qRound64 absorbs the rounding error in the fractions.
        QCOMPARE(qRound64(shown * 86400000), qint64(5 * 60000));
    }
};

QTEST_GUILESS_MAIN(TestTimersFile)
#include "tst_timersfile.moc"
