#include "ProgramProcess.h"

#include <QtTest>
#include <csignal>

// The real program, started twice, interrupted and ended, with an isolated home; and its
// command line.
class TestStartup : public QObject {
    Q_OBJECT

    static QString autostartEntry() {
        return qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/horvel.desktop";
    }

private slots:
    void init() {
        QFile::remove(ProgramProcess::settingsFile());
        QFile::remove(autostartEntry());
    }

    void secondStartLeavesAtOnceWithoutTouchingSettings() {
        ProgramProcess::writeSettings("[Options]\nShadowX=7\nFName=Liberation Sans\n");
        const QByteArray before = ProgramProcess::settingsBytes();
        ProgramProcess first;
        QVERIFY2(first.startAndWaitForMarker(), qPrintable(first.failure()));

        ProgramProcess second;
        second.process().start();
        QCOMPARE(second.waitForExit(), 0);
        QCOMPARE(ProgramProcess::settingsBytes(), before);
        QCOMPARE(first.process().state(), QProcess::Running);

        QCOMPARE(first.exit(), 0);
        QCOMPARE(ProgramProcess::option("ShadowX"), QString("7"));
    }

    // A crashed run leaves its marker behind; the next start takes it over and runs. Taking
    // it over shows in the marker, which then names the new process; a start that believed
    // another copy ran would have left at once without saving.
    void markerOfACrashedRunDoesNotBlock() {
        ProgramProcess crashed;
        QVERIFY2(crashed.startAndWaitForMarker(), qPrintable(crashed.failure()));
        crashed.signal(SIGKILL);
        QVERIFY(crashed.process().waitForFinished(ProgramProcess::kExitTimeout));
        QVERIFY(QFile::exists(ProgramProcess::markerFile()));

        ProgramProcess next;
        QVERIFY2(next.startAndWaitForMarker(), qPrintable(next.failure()));
        QCOMPARE(next.process().state(), QProcess::Running);
        QCOMPARE(next.exit(), 0);
        QVERIFY(QFile::exists(ProgramProcess::settingsFile()));
    }

    // Malformed values load as their defaults and are saved back that way at Exit; the first
    // save also creates the run-at-logon entry, as StartWithWindows defaults to on.
    void exitSavesWhatWasLoaded() {
        ProgramProcess::writeSettings(
            "[Options]\nHBeepEnabled=5\nShadowX=abc\nserver_id=-3\nTInterval=9\n"
            "TimeandDateFormat=\"hh:mm, dd\"\n");
        ProgramProcess program;
        QVERIFY2(program.startAndWaitForMarker(), qPrintable(program.failure()));
        QCOMPARE(program.exit(), 0);

        QCOMPARE(ProgramProcess::option("HBeepEnabled"), QString("1"));
        QCOMPARE(ProgramProcess::option("ShadowX"), QString("4"));
        QCOMPARE(ProgramProcess::option("server_id"), QString("0"));
        QCOMPARE(ProgramProcess::option("TInterval"), QString("1"));
        QCOMPARE(ProgramProcess::option("TimeandDateFormat"), QString("hh:mm, dd"));
        QCOMPARE(ProgramProcess::option("FName"), QString("Arial"));
        // Anchored right and top, the clock kept its distance to the right edge of a
        // 1024-pixel screen.
        const int width = ProgramProcess::option("ScreenResolution.x").toInt();
        QVERIFY(width > 0);
        QCOMPARE(ProgramProcess::option("Left").toInt(), 700 + width - 1024);
        QCOMPARE(ProgramProcess::option("Top"), QString("1"));
        QVERIFY(QFile::exists(autostartEntry()));
    }

    void commandLineAnswersWithoutStarting_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // patterns the whole output must match
        QTest::addColumn<QString>("err");
        QTest::newRow("version") << QStringList{"--version"} << 0 << "^Horvel \\d+\\.\\d+\\.\\d+\n$"
                                 << "^$";
        QTest::newRow("help") << QStringList{"--help"} << 0
                              << "^Usage: horvel \\[options\\]\n.*--version.*"
                                 "Settings +\\S+/VelmontDev/Timer\\.conf\n.*/VelmontDev/Horvel\n$"
                              << "^$";
        QTest::newRow("short help") << QStringList{"-h"} << 0 << "^Usage: horvel"
                                    << "^$";
        QTest::newRow("help lists the requests")
            << QStringList{"--help"} << 0
            << "\n  --timer DURATION \\[MESSAGE\\].*\n  --alarm HH:MM \\[MESSAGE\\].*"
               "\n  --list .*--sync, --options, --calendar, --timers, --new-alarm, --new-timer, "
               "--quit\n"
            << "^$";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "^$"
                                        << "^horvel: Unknown option 'bogus'\\.\nUsage: ";
        QTest::newRow("argument") << QStringList{"-platform", "xcb", "now"} << 2 << "^$"
                                  << "^horvel: Unexpected argument 'now'\\.\nUsage: ";
    }

    // Answered and left before the settings, the marker or a display: with the X11 platform
    // asked for and no display, a program that went on to its application object would abort.
    void commandLineAnswersWithoutStarting() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFile::remove(ProgramProcess::markerFile());
        ProgramProcess program(QStringLiteral("xcb"));
        QProcessEnvironment env = program.process().processEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        program.process().setProcessEnvironment(env);
        program.process().setArguments(arguments);
        program.process().start();
        QCOMPARE(program.waitForExit(), status);
        const QString printed = QString::fromLocal8Bit(program.process().readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(program.process().readAllStandardError());
        const auto matches = [](const QString& pattern, const QString& text) {
            return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)
                .match(text)
                .hasMatch();
        };
        QVERIFY2(matches(out, printed), qPrintable(printed));
        QVERIFY2(matches(err, errors), qPrintable(errors));
        QVERIFY(!QFile::exists(ProgramProcess::settingsFile()));
        QVERIFY(!QFile::exists(ProgramProcess::markerFile()));
    }

    // The end of the session does not save: what was on disk stays as it was.
    void sessionEndDoesNotSave() {
        ProgramProcess::writeSettings("[Options]\nShadowX=abc\n");
        const QByteArray before = ProgramProcess::settingsBytes();
        ProgramProcess program;
        QVERIFY2(program.startAndWaitForMarker(), qPrintable(program.failure()));
        program.signal(SIGTERM);
        QCOMPARE(program.waitForExit(), 0);
        QCOMPARE(ProgramProcess::settingsBytes(), before);
        QVERIFY(!QFile::exists(autostartEntry()));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
