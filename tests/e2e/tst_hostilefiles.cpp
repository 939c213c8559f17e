#include "FifoGuard.h"
#include "ProgramProcess.h"
#include "XDisplay.h"
#include "settings/SettingsFields.h"
#include "settings/SettingsStore.h"

#include <QFont>
#include <QFontMetrics>
#include <QSettings>
#include <QtTest>
#include <memory>
#include <optional>
#include <sys/stat.h>

// The real program started on settings and pictures that a broken or hostile file hands it: it
// shows a clock at least one glyph high on the screen, ends on SIGINT and saves only values
// within their ranges. Run by the sanitized build, it is also the check for undefined behaviour
// and memory errors on these paths, which the program's error output reports.
class TestHostileFiles : public QObject {
    Q_OBJECT

    enum Fifo { NoFifo, SettingsFifo, PictureFifo };

    std::unique_ptr<XDisplay> m_display; // one for every case: each program ends before the next
    QRect m_screen;

    static QString picturePath() { return ProgramProcess::root() + QStringLiteral("/picture"); }
    static QString errorLog() { return ProgramProcess::root() + QStringLiteral("/horvel.err"); }

    // What lstat says of the file: the same as long as nobody wrote to it or replaced it.
    static QString fileState(const QString& path) {
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return QString();
        return QStringLiteral("%1 %2 %3.%4 %5.%6")
            .arg(st.st_ino)
            .arg(st.st_mode, 0, 8)
            .arg(st.st_mtim.tv_sec)
            .arg(st.st_mtim.tv_nsec)
            .arg(st.st_ctim.tv_sec)
            .arg(st.st_ctim.tv_nsec);
    }

    static bool isFifo(const QString& path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }

    std::optional<XDisplay::Window> clockWindow() const {
        const QList<XDisplay::Window> windows =
            m_display->visibleTopLevels(QStringLiteral("Horvel"));
        if (windows.size() != 1)
            return std::nullopt;
        return windows.first();
    }

    // Every value of the saved file reads back as itself: none is malformed or out of range.
    static void verifySavedInRange() {
        QSettings file(ProgramProcess::settingsFile(), QSettings::IniFormat);
        const Settings loaded = SettingsStore::LoadSettings(file);
        file.beginGroup(SettingsStore::OptionsSection);
        for (const SettingField& field : OptionFields()) {
            QVERIFY2(file.contains(field.name), qPrintable(field.name + " was not saved"));
            const QString stored = file.value(field.name).toString();
            QVERIFY2(FieldText(field, loaded) == stored,
                     qPrintable(field.name + QStringLiteral(" saved as ") + stored));
        }
    }

private slots:
    void initTestCase() {
        m_display = std::make_unique<XDisplay>();
        QVERIFY2(m_display->isReady(), qPrintable(m_display->error()));
        m_screen = QRect(QPoint(0, 0), m_display->screenSize());
        QVERIFY(m_screen.isValid());
    }

    void cleanupTestCase() { m_display.reset(); }

    void startsShowsAndEnds_data() {
        QTest::addColumn<QByteArray>("settings"); // "<picture>" stands for the picture's path
        QTest::addColumn<int>("fifo");
        QTest::addColumn<QStringList>("saved");
        const QStringList shadowDefault{"ShadowX=4"};
        QTest::newRow("picture is a FIFO")
            << QByteArray("BGBitMapChecked=1\nBGBitMapFileName=<picture>\n") << int(PictureFifo)
            << QStringList();
        QTest::newRow("settings file is a FIFO")
            << QByteArray() << int(SettingsFifo) << QStringList();
        for (const char* shadow : {"10000", "15000", "1000000", "2147483647", "-2147483647"})
            QTest::addRow("ShadowX=%s", shadow) << QByteArray("ShadowX=") + shadow + '\n'
                                                << int(NoFifo) << shadowDefault;
        QTest::newRow("ShadowX=-20 at 12 pt")
            << QByteArray("ShadowX=-20\nFSize=12\n") << int(NoFifo) << shadowDefault;
        // In range: the lowest shadow makes a smaller face, but never one below a glyph.
        QTest::newRow("ShadowX=-10 at 12 pt")
            << QByteArray("ShadowX=-10\nFSize=12\n") << int(NoFifo) << QStringList{"ShadowX=-10"};
        QTest::newRow("FSize=2147483647")
            << QByteArray("FSize=2147483647\n") << int(NoFifo) << QStringList{"FSize=12"};
        // Anchored right and bottom, the clock keeps its distance to that corner of the
        // 1024x768 screen the defaults were made for.
        QTest::newRow("lowest screen, anchored right bottom")
            << QByteArray("ScreenResolution.x=-2147483648\nScreenResolution.y=-2147483648\n"
                          "Anchor=3\n")
            << int(NoFifo)
            << QStringList{"ScreenResolution.x=1280", "ScreenResolution.y=800", "Anchor=3",
                           "Left=956", "Top=33"};
        QTest::newRow("highest position") << QByteArray("Left=2147483647\nTop=2147483647\n")
                                          << int(NoFifo) << QStringList{"Left=956", "Top=1"};
    }
    void startsShowsAndEnds() {
        QFETCH(QByteArray, settings);
        QFETCH(int, fifo);
        QFETCH(QStringList, saved);

        QFile::remove(ProgramProcess::settingsFile());
        QFile::remove(picturePath());
        QString fifoPath;
        if (fifo == SettingsFifo) {
            fifoPath = ProgramProcess::settingsFile();
            QVERIFY(QDir().mkpath(QFileInfo(fifoPath).absolutePath()));
        } else if (fifo == PictureFifo) {
            fifoPath = picturePath();
        }
        if (!fifoPath.isEmpty())
            QVERIFY(MakeFifo(fifoPath));
        if (fifo != SettingsFifo)
            ProgramProcess::writeSettings("[Options]\n" +
                                          settings.replace("<picture>", picturePath().toUtf8()));
        const QString fifoBefore = fileState(fifoPath);

        ProgramProcess program(QStringLiteral("xcb"), m_display->name());
        // The error output goes to a file to be read here; the rest to the test's log.
        program.process().setProcessChannelMode(QProcess::ForwardedOutputChannel);
        program.process().setStandardErrorFile(errorLog());
        bool started = false;
        std::optional<XDisplay::Window> clock;
        const auto show = [&] {
            started = program.startAndWaitForMarker();
            if (started)
                XDisplay::waitFor([&] { return (clock = clockWindow()).has_value(); },
                                  ProgramProcess::kStartTimeout);
        };
        // A program that opened the FIFO would wait there for good; past the ceilings of the
        // start, somebody opens it for writing, which lets the program go on and fails the case.
        bool waitedForNobody = true;
        if (fifoPath.isEmpty())
            show();
        else
            waitedForNobody =
                ReturnsWithoutWriter(fifoPath, show, 2 * ProgramProcess::kStartTimeout);
        const int exitCode = program.exit();
        QFile log(errorLog());
        const QByteArray errors = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        if (!errors.isEmpty())
            qInfo("the program's error output:\n%s", errors.constData());

        QVERIFY2(started, qPrintable(program.failure() + u'\n' + errors));
        QVERIFY2(waitedForNobody, "the program waited on the FIFO");
        QVERIFY2(clock, qPrintable(QStringLiteral("no clock window; ") + m_display->health()));
        // Every case comes to the default font: 12-point Arial, bold and italic.
        const int glyph =
            QFontMetrics(QFont(QStringLiteral("Arial"), 12, QFont::Bold, true)).ascent();
        const QRect& area = clock->geometry;
        QVERIFY2(area.height() >= glyph && area.width() >= glyph,
                 qPrintable(QStringLiteral("%1x%2, a glyph is %3 high")
                                .arg(area.width())
                                .arg(area.height())
                                .arg(glyph)));
        QVERIFY2(m_screen.contains(area),
                 qPrintable(QStringLiteral("at %1,%2").arg(area.x()).arg(area.y())));
        QCOMPARE(exitCode, 0);
        QVERIFY2(!errors.contains("runtime error") && !errors.contains("AddressSanitizer"),
                 errors.constData());

        if (fifo == SettingsFifo) {
            // Its warning also shows that the error output is read.
            QVERIFY(errors.contains("is not a regular file"));
            QVERIFY(isFifo(fifoPath));
            QCOMPARE(fileState(fifoPath), fifoBefore);
            return;
        }
        if (fifo == PictureFifo) {
            QVERIFY(isFifo(fifoPath));
            QCOMPARE(fileState(fifoPath), fifoBefore);
        }
        verifySavedInRange();
        if (QTest::currentTestFailed())
            return;
        for (const QString& value : saved) {
            const QString name = value.section(u'=', 0, 0);
            QCOMPARE(name + u'=' + ProgramProcess::option(name), value);
        }
    }
};

QTEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
