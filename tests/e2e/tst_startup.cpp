#include "ProgramProcess.h"

#include <QtTest>
#include <csignal>

// The real program, started twice, interrupted and ended, with an isolated home.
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
