#pragma once

#include "TestRoot.h"

#include <QByteArray>
#include <QDateTime>
#include <QProcess>
#include <QString>

// Starts the real program from the build folder. The test runner has already moved HOME and the
// XDG folders into a temporary directory; the program folder is moved there as well.
// With a display name (e.g. from XDisplay), the program runs on that X server instead, cut off
// from the desktop session the tests were started from.
//
// The ceilings are generous: a sanitized build starts several times slower, and on a loaded
// machine slower again. They cost nothing when the program is on time.
class ProgramProcess {
public:
    static constexpr int kStartTimeout = 60000; // to the single-instance marker
    static constexpr int kExitTimeout = 60000;  // from an exit signal to the end of the process

    explicit ProgramProcess(const QString& platform = QStringLiteral("offscreen"),
                            const QString& display = QString());
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    static QString root() { return TestRoot(); }
    static QString programFolder();
    static QString settingsFile();
    static QString markerFile();

    // The settings file, written by hand as a user or an older version would have left it.
    static void writeSettings(const QByteArray& text);
    static QByteArray settingsBytes();
    // A value of the "Options" section as the program saved it.
    static QString option(const QString& name);

    QProcess& process() { return m_process; }
    // Runs that executable instead of the build folder's, e.g. an installed copy, which finds its
    // own files: the program folder is not moved for it.
    void useExecutable(const QString& path);
    // One variable of the program's environment, set before it starts.
    void setEnvironmentValue(const QString& name, const QString& value);
    // Before the start: the program's wall clock starts at `moment` (local time) and runs on at
    // the real pace; its monotonic clock, which Qt's timers go by, is left alone. The program
    // runs with the library the faketime command would preload, not under the command itself:
    // faketime forks and waits for its child, so the process started here would not be the one
    // that takes the marker and receives the signals. False, with a warning, when faketime
    // could not tell its library.
    bool setFakeTime(const QDateTime& moment);

    // Starts the program and waits until it holds the single-instance marker, which it takes
    // right after it is ready to receive exit signals. False when it did not start, ended first
    // or took too long; failure() says which.
    bool startAndWaitForMarker(int msecs = kStartTimeout);
    // The marker is a QLockFile, which names its owner's process id on its first line; a marker
    // a crashed run left behind names another.
    bool holdsMarker() const;
    QString failure() const { return m_failure; }

    void signal(int number);
    // SIGINT, the user's Exit, and the wait for the end: the exit code, or -1 as waitForExit.
    int exit();
    // Waits for the end of the process; its exit code, or -1 (with a warning saying why) when
    // it did not end in time or did not end normally.
    int waitForExit(int msecs = kExitTimeout);

private:
    QProcess m_process;
    QString m_failure;
};
