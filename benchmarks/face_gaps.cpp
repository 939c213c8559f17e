// The longest wait between two seconds on the clock's face while something heavy happens.
//
// Each case starts the real program (a release build, given as the first argument) on a private
// Xvfb in a throw-away home, with the files the case needs, waits for its face to show a few
// seconds, does the heavy thing the way a user would (a hotkey, the popup menu, a key in a dialog,
// or only waiting for alarms that are due), and watches for a while. The program logs each text it
// puts on the screen (category horvel.face.shown) with a monotonic time stamp; the case's figure is
// the longest time between two different texts from just before the heavy moment to the end.
//
// Usage: face_gaps path/to/horvel [case ...]      (see benchmarks/face-gaps.sh)
// The name-server case needs HORVEL_BENCH_SILENT_DNS=1: the script runs everything in a namespace
// whose resolv.conf names a server that never answers.
#include "alarms/AlarmList.h"
#include "alarms/AlarmRec.h"
#include "alarms/AlarmStore.h"
#include "timers/TimersFile.h"
#include "util/DateTimeValue.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

// Hotkeys as the settings keep them: Shift+Ctrl and a function key.
constexpr int ShiftCtrl = 0x6000;
constexpr int F9 = 0x78, F11 = 0x7A, F12 = 0x7B;

qint64 monotonicMs() {
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference();
}

void fail(const QString& why) {
    std::fprintf(stderr, "face_gaps: %s\n", qPrintable(why));
    std::exit(2);
}

struct Shown {
    qint64 at; // monotonic milliseconds
    QString text;
};

// One run of the program on its own display and home.
class Run {
public:
    explicit Run(const QString& program) : m_program(program) {
        if (!m_root.isValid())
            fail(QStringLiteral("no temporary folder"));
        for (const char* name :
             {"home", "config/VelmontDev", "data", "cache", "runtime", "program"})
            QDir().mkpath(path(QString::fromLatin1(name)));
        QFile(path(QStringLiteral("runtime")))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~Run() {
        if (m_clock.state() != QProcess::NotRunning) {
            m_clock.terminate();
            if (!m_clock.waitForFinished(120000))
                m_clock.kill();
        }
        m_clock.waitForFinished(5000);
        m_xvfb.kill();
        m_xvfb.waitForFinished(5000);
    }

    QString path(const QString& name) const { return m_root.filePath(name); }
    QString settingsFile() const { return path(QStringLiteral("config/VelmontDev/Timer.conf")); }
    QString timersFile() const { return path(QStringLiteral("program/timers.ini")); }

    void start() {
        m_xvfb.setProgram(QStringLiteral("Xvfb"));
        m_xvfb.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                             QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
        m_xvfb.setStandardErrorFile(QProcess::nullDevice()); // its tries of taken displays
        m_xvfb.start();
        if (!m_xvfb.waitForReadyRead(30000))
            fail(QStringLiteral("Xvfb gave no display number"));
        m_display = QLatin1Char(':') + QString::fromLatin1(m_xvfb.readLine().trimmed());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XAUTHORITY", "WAYLAND_DISPLAY", "SESSION_MANAGER"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("DISPLAY"), m_display);
        env.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + path(QStringLiteral("no-bus")));
        env.insert(QStringLiteral("HORVEL_PROGRAM_DIR"), path(QStringLiteral("program")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"),
                   QStringLiteral("horvel.face.shown.debug=true"));
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"),
                   QStringLiteral("%{time boot} %{category} %{message}"));
        m_clock.setProcessEnvironment(env);
        m_clock.setProcessChannelMode(QProcess::MergedChannels);
        m_clock.start(m_program, {});
        if (!m_clock.waitForStarted(30000))
            fail(QStringLiteral("the clock did not start: ") + m_clock.errorString());
    }

    // Reads what the program logged so far.
    void poll(int msecs = 50) {
        m_clock.waitForReadyRead(msecs);
        static const QRegularExpression line(
            QStringLiteral(R"(^\s*(\d+)\.(\d{3}) horvel\.face\.shown (.*)$)"));
        while (m_clock.canReadLine()) {
            const QString text = QString::fromUtf8(m_clock.readLine()).chopped(1);
            const QRegularExpressionMatch match = line.match(text);
            if (match.hasMatch())
                m_shown.push_back(
                    {match.captured(1).toLongLong() * 1000 + match.captured(2).toLongLong(),
                     match.captured(3)});
            else
                m_otherLines << text;
        }
    }

    // Keeps reading for that long.
    void watch(int msecs) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < msecs) {
            if (m_clock.state() == QProcess::NotRunning)
                fail(QStringLiteral("the clock ended: ") + m_otherLines.join(u'\n'));
            poll();
        }
    }

    // Waits until the face has shown that many different texts.
    void waitForSeconds(int count) {
        QElapsedTimer timer;
        timer.start();
        while (distinctTexts() < count) {
            if (timer.elapsed() > 90000 || m_clock.state() == QProcess::NotRunning)
                fail(QStringLiteral("the face showed no seconds; its output:\n") +
                     m_otherLines.join(u'\n'));
            poll();
        }
        // The stamps must be on the same clock as this program's, or the heavy moment would be
        // placed wrongly among them.
        const qint64 behind = monotonicMs() - m_shown.back().at;
        if (behind < -50 || behind > 1500)
            fail(QStringLiteral("the log's time stamps are %1 ms off this program's clock")
                     .arg(behind));
    }

    int distinctTexts() const {
        int count = 0;
        QString last;
        for (const Shown& shown : m_shown)
            if (shown.text != last)
                ++count, last = shown.text;
        return count;
    }

    // The longest time between two different texts, from the last one before `from` on; up to
    // the end of the watch when the face stood still until then.
    qint64 longestGap(qint64 from, qint64 until) const {
        qint64 longest = 0;
        std::optional<Shown> previous;
        for (const Shown& shown : m_shown) {
            if (previous && shown.text == previous->text)
                continue;
            if (shown.at <= from || !previous) {
                previous = shown;
                continue;
            }
            longest = std::max(longest, shown.at - previous->at);
            previous = shown;
        }
        if (previous)
            longest = std::max(longest, until - previous->at);
        return longest;
    }

    bool xdotool(const QStringList& arguments) const {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), arguments);
        return tool.waitForFinished(30000) && tool.exitCode() == 0;
    }

    bool windowShown(const QString& title) const {
        if (qEnvironmentVariableIsSet("HORVEL_BENCH_DEBUG")) {
            QProcess tree;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DISPLAY"), m_display);
            tree.setProcessEnvironment(env);
            tree.start(QStringLiteral("xwininfo"),
                       {QStringLiteral("-root"), QStringLiteral("-tree")});
            tree.waitForFinished();
            std::fprintf(stderr, "%s\n", tree.readAllStandardOutput().constData());
        }
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--name"),
                        // Qt adds the program's name to a title on X11.
                        QLatin1Char('^') + title + QStringLiteral("($| )")});
    }

    // What xdotool tells of the clock window's place and size.
    QByteArray clockGeometry() const {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), QStringLiteral("^Horvel$"),
                    QStringLiteral("getwindowgeometry"), QStringLiteral("%1")});
        tool.waitForFinished(30000);
        return tool.readAllStandardOutput();
    }

    bool press(const QString& keys) const {
        return xdotool(
            QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100")} +
            keys.split(u' '));
    }

    QStringList otherLines() const { return m_otherLines; }

private:
    QString m_program;
    QTemporaryDir m_root;
    QProcess m_xvfb;
    QProcess m_clock;
    QString m_display;
    std::vector<Shown> m_shown;
    QStringList m_otherLines;
};

void writeOptions(const Run& run, const QList<std::pair<QString, QVariant>>& values) {
    QSettings key(run.settingsFile(), QSettings::IniFormat);
    key.beginGroup(QStringLiteral("Options"));
    for (const auto& [name, value] : values)
        key.setValue(name, value);
    key.endGroup();
}

AlarmRec alarmAt(const QTime& time, int number) {
    AlarmRec r;
    r.setMessage(QStringLiteral("Alarm number %1").arg(number));
    r.setUseTime(true);
    r.setAlarmTime(DateTimeValues::EncodeTime(time.hour(), time.minute()));
    r.setRecurrence(AlarmRec::EveryDay);
    r.setAutoClosingMessage(true);
    return r;
}

void writeAlarms(const Run& run, const std::vector<AlarmRec>& alarms) {
    AlarmList list;
    list.assign(alarms);
    QSettings key(run.settingsFile(), QSettings::IniFormat);
    AlarmStore::SaveAlarmList(key, list);
}

// The next minute that starts at least 25 s from now: time to start and settle before it.
QDateTime dueMinute() {
    QDateTime at = QDateTime::currentDateTime().addSecs(85);
    return at.addSecs(-at.time().second()).addMSecs(-at.time().msec());
}

struct Case {
    const char* name;
    const char* what;
    // Prepares the files; returns nothing.
    std::function<void(Run&)> prepare;
    // Does the heavy thing; returns the monotonic moment it began and whether its effect showed.
    std::function<std::pair<qint64, bool>(Run&)> act;
    int watchMs;
};

std::pair<qint64, bool> pressAndSee(Run& run, const QString& keys, const QString& title) {
    const qint64 at = monotonicMs();
    if (!run.press(keys))
        return {at, false};
    run.watch(3000);
    return {at, run.windowShown(title)};
}

std::pair<qint64, bool> waitForMinute(Run& run, const QDateTime& minute) {
    const qint64 wait = QDateTime::currentDateTime().msecsTo(minute) - 3000;
    if (wait < 0)
        fail(QStringLiteral("the program took too long to start before the alarms' minute"));
    run.watch(int(wait));
    const qint64 at = monotonicMs();
    run.watch(8000);
    return {at, run.windowShown(QStringLiteral("Information"))};
}

QList<Case> cases() {
    static QDateTime minute;
    return {
        {"options", "the first opening of Options (a hotkey)",
         [](Run& run) {
             writeOptions(run, {{"HotKeys", 1}, {"HotKey0", ShiftCtrl | F12}});
         },
         [](Run& run) { return pressAndSee(run, "shift+ctrl+F12", "Options"); }, 10000},
        {"calendar", "the first opening of the calendar (a hotkey)",
         [](Run& run) {
             writeOptions(run, {{"HotKeys", 1}, {"HotKey3", ShiftCtrl | F11}});
         },
         [](Run& run) { return pressAndSee(run, "shift+ctrl+F11", "Calendar"); }, 10000},
        {"timers", "the first opening of the timers window with 10,000 running timers (popup menu)",
         [](Run& run) {
             // The background style: a click anywhere in the window reaches the clock.
             writeOptions(run, {{"TimerStyle", 1}});
             TimerList timers(10000);
             const DateTimeValue started =
                 DateTimeValues::FromQDateTime(QDateTime::currentDateTime().addSecs(-3600));
             for (size_t i = 0; i < timers.size(); ++i) {
                 timers[i].Mode = i % 2 ? TimerRec::Stopwatch : TimerRec::Countdown;
                 timers[i].Running = 1;
                 timers[i].Value = i % 2 ? 0.0 : 2.0; // two days to go
                 timers[i].InitialValue = timers[i].Value;
                 timers[i].StartedAt = started;
                 timers[i].Caption = QStringLiteral("Timer %1").arg(i);
             }
             QFile file(run.timersFile());
             if (!file.open(QIODevice::WriteOnly) ||
                 file.write(TimersFile::Format(timers, QLocale::system())) < 0)
                 fail(QStringLiteral("cannot write the timers"));
         },
         [](Run& run) {
             if (!run.xdotool({"search", "--onlyvisible", "--name", "^Horvel$", "mousemove",
                               "--window", "%1", "4", "4", "click", "3"}))
                 fail(QStringLiteral("cannot open the popup menu"));
             run.watch(1500);
             // About, Help, Quick Reminder, New Timer, Show Timers List.
             run.press("Down Down Down Down Down");
             const qint64 at = monotonicMs();
             run.press("Return");
             run.watch(3000);
             return std::pair{at, run.windowShown("Timers")};
         },
         12000},
        {"alarms-due", "1,000 alarms due in the same minute",
         [](Run& run) {
             minute = dueMinute();
             std::vector<AlarmRec> alarms;
             for (int i = 0; i < 1000; ++i)
                 alarms.push_back(alarmAt(minute.time(), i));
             writeAlarms(run, alarms);
         },
         [](Run& run) { return waitForMinute(run, minute); }, 12000},
        {"big-save", "one alarm due in a list of 10,000 (a 4 MB list saved)",
         [](Run& run) {
             minute = dueMinute();
             std::vector<AlarmRec> alarms;
             const QTime other = minute.time().addSecs(-6 * 3600);
             for (int i = 0; i < 10000; ++i)
                 alarms.push_back(alarmAt(i == 5000 ? minute.time() : other, i));
             writeAlarms(run, alarms);
         },
         [](Run& run) { return waitForMinute(run, minute); }, 12000},
        {"silent-dns", "the start-up synchronisation while the name server never answers",
         [](Run& run) {
             writeOptions(run, {{"inet_onstart", 1}, {"inet_timeout", 5000}});
         },
         [](Run& run) {
             // It starts ten seconds after the program; the watch covers its whole run.
             const qint64 at = monotonicMs();
             bool seen = false;
             for (int i = 0; i < 40 && !seen; ++i) {
                 run.watch(500);
                 seen = run.windowShown(QStringLiteral("Getting Time from the Internet"));
             }
             return std::pair{at, seen};
         },
         40000},
        {"theme", "a theme chosen in Options (the next one in the list)",
         [](Run& run) {
             writeOptions(run, {{"HotKeys", 1}, {"HotKey0", ShiftCtrl | F9}});
             QFile themes(run.path(QStringLiteral("program/themes.ini")));
             if (!themes.open(QIODevice::WriteOnly) ||
                 themes.write("[Large]\nFName=DejaVu Serif\nFSize=48\nFontStyle=1\nTimerStyle=2\n"
                              "[Small]\nFName=DejaVu Sans\nFSize=10\nTimerStyle=0\n") < 0)
                 fail(QStringLiteral("cannot write the themes"));
         },
         [](Run& run) {
             if (!run.press("shift+ctrl+F9"))
                 fail(QStringLiteral("no hotkey"));
             run.watch(3000);
             // The Interface page, its theme box, the next theme.
             run.press("ctrl+Tab alt+t");
             run.watch(1500);
             const QByteArray before = run.clockGeometry();
             const qint64 at = monotonicMs();
             run.press("Down");
             run.watch(3000);
             return std::pair{at, run.clockGeometry() != before};
         },
         8000},
    };
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty())
        fail(QStringLiteral("usage: face_gaps path/to/horvel [case ...]"));
    const QString program = arguments.takeFirst();
    const bool silentDns = qEnvironmentVariableIntValue("HORVEL_BENCH_SILENT_DNS") == 1;

    std::printf(
        "| Case | What happens | Longest gap between two seconds | Seen |\n|---|---|---|---|\n");
    for (const Case& c : cases()) {
        const QString name = QString::fromLatin1(c.name);
        if (!arguments.isEmpty() && !arguments.contains(name))
            continue;
        if (name == QLatin1String("silent-dns") && !silentDns) {
            std::printf("| %s | %s | not run: needs HORVEL_BENCH_SILENT_DNS=1 | |\n", c.name,
                        c.what);
            continue;
        }
        Run run(program);
        c.prepare(run);
        run.start();
        run.waitForSeconds(4);
        const auto [at, seen] = c.act(run);
        const qint64 rest = c.watchMs - (monotonicMs() - at);
        if (rest > 0)
            run.watch(int(rest));
        const qint64 gap = run.longestGap(at - 1, monotonicMs());
        std::printf("| %s | %s | %.2f s | %s |\n", c.name, c.what, double(gap) / 1000.0,
                    seen ? "yes" : "NO");
        std::fflush(stdout);
    }
    return 0;
}
