/*
 * Provides an X display for GUI tests: either an existing server named in the options, or a fresh
 * Xvfb, optionally with openbox and trayer and a solid desktop colour confirmed by screenshot. The
 * constructor brings these up in order and returns at the first failure, whose message fail()
 * keeps; the destructor stops them in reverse. Every query and input action runs a command-line X
 * tool through run(), with environment() pointing it at this display and away from the outer
 * session, and parses the tool's text output. waitFor() polls a condition, serving the caller's
 * event loop between tries when there is one.
 */
#include "XDisplay.h"

#include "ChildOfTest.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// One folder per test process, made on first use and shared by every XDisplay: the children's logs
// live here, and so does the bus address that environment() hands out.
QTemporaryDir& logFolder() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/horvel-xdisplay.XXXXXX"));
    return folder;
}

// The last 2000 bytes, enough for a failure message; empty when the file cannot be opened.
QString tail(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray text = file.readAll();
    return QString::fromLocal8Bit(text.right(2000));
}

// Waits, still serving the caller's event loop (e.g. the pipes of a QProcess) when it has one.
void waitMs(int msecs) {
    if (QCoreApplication::instance())
        QTest::qWait(msecs);
    else
        QThread::msleep(static_cast<unsigned long>(msecs));
}

// e.g. logFile("openbox") gives ".../openbox.log"; startChild() writes there by program name, and
// health() reads back under the same names.
QString logFile(const QString& program) {
    return logFolder().filePath(QStringLiteral("%1.log").arg(program));
}

// e.g. 6291462 becomes "0x600006", the form xwininfo takes and prints.
QString hexId(quint32 id) {
    return QStringLiteral("0x") + QString::number(id, 16);
}

} // namespace

// With a server given, no Xvfb is started and m_name is simply that name.
XDisplay::XDisplay(const Options& options) : m_options(options) {
    if (!m_options.server.isEmpty())
        m_name = m_options.server;
    else if (!startXvfb())
        return;

    if (m_options.windowManager) {
        if (!startChild(m_windowManager, QStringLiteral("openbox"),
                        {QStringLiteral("--sm-disable")}))
            return;
        // A window manager announces itself with _NET_SUPPORTING_WM_CHECK once it has taken over
        // the screen.
        const bool managing = waitFor(
            [this] {
                // xprop shows "window id #" only once the property is set; before that it reports
                // the property as not found.
                return run(QStringLiteral("xprop"),
                           {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .out.contains("window id #");
            },
            30000);
        if (!managing) {
            fail(QStringLiteral("openbox did not take over the screen"));
            return;
        }
    }

    if (m_options.tray) {
        // Top left, away from where the clock sits by default; no strut, so the work area and
        // the window manager's placement stay as they are without it.
        if (!startChild(m_tray, QStringLiteral("trayer"),
                        {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                         QStringLiteral("left"), QStringLiteral("--widthtype"),
                         QStringLiteral("pixel"), QStringLiteral("--width"), QStringLiteral("200"),
                         QStringLiteral("--heighttype"), QStringLiteral("pixel"),
                         QStringLiteral("--height"), QStringLiteral("24"),
                         QStringLiteral("--SetPartialStrut"), QStringLiteral("false"),
                         QStringLiteral("--expand"), QStringLiteral("false")}))
            return;
        // trayer's panel window may exist before it is mapped, so the tree is searched for
        // instance "panel" and class "trayer", and each match is asked for its map state; polled
        // every 200 ms.
        const bool ready = waitFor(
            [this] {
                for (const TreeNode& node : tree()) {
                    if (node.window.instance == QLatin1String("panel") &&
                        node.window.windowClass == QLatin1String("trayer")) {
                        const std::optional<Window> panel = window(node.window.id);
                        if (panel && panel->viewable)
                            return true;
                    }
                }
                return false;
            },
            30000, 200);
        if (!ready) {
            // For the message: every trayer window with its id and whether it was viewable, to
            // tell an unmapped panel from a missing one.
            QStringList windows;
            for (const TreeNode& node : tree())
                if (node.window.windowClass == QLatin1String("trayer"))
                    windows << QStringLiteral("%1 (%2) viewable %3")
                                   .arg(node.window.instance, hexId(node.window.id))
                                   .arg(window(node.window.id).value_or(Window()).viewable);
            fail(QStringLiteral("trayer's panel did not appear; trayer %1; its windows: [%2]; "
                                "its log:\n%3")
                     .arg(m_tray->state() == QProcess::Running
                              ? QStringLiteral("is running")
                              : QStringLiteral("ended with %1").arg(m_tray->exitCode()),
                          windows.join(QStringLiteral(", ")),
                          tail(logFile(QStringLiteral("trayer")))));
            return;
        }
    }

    // An outside server keeps its own root window: no colour is set or checked.
    if (!m_options.server.isEmpty())
        return;
    // Last: openbox paints the root window when it starts.
    const Result background =
        run(QStringLiteral("xsetroot"), {QStringLiteral("-solid"), m_options.desktop.name()});
    if (!background.ok()) {
        fail(QStringLiteral("xsetroot failed: ") + QString::fromLocal8Bit(background.err));
        return;
    }
    // The bottom-right pixel is checked, far from trayer's panel at the top left; a failed
    // screenshot is null and keeps the wait going.
    const bool painted = waitFor(
        [this] {
            const QImage screen = screenshot();
            return !screen.isNull() &&
                   screen.pixel(screen.width() - 1, screen.height() - 1) == m_options.desktop.rgb();
        },
        30000);
    if (!painted)
        fail(QStringLiteral("the desktop did not take its colour"));
}

// Reverse order of start: the clients end before their server.
XDisplay::~XDisplay() {
    stop(m_tray);
    stop(m_windowManager);
    stop(m_xvfb);
}

// Only children that were started and no longer run are reported, each with its exit code and log
// tail; empty while all run, and always empty for an outside server without window manager or
// tray.
QString XDisplay::health() const {
    QStringList problems;
    const auto check = [&problems](const std::unique_ptr<QProcess>& process, const QString& name) {
        if (process && process->state() != QProcess::Running)
            problems << QStringLiteral("%1 ended (%2); its log:\n%3")
                            .arg(name)
                            .arg(process->exitCode())
                            .arg(tail(logFile(name)));
    };
    check(m_xvfb, QStringLiteral("Xvfb"));
    check(m_windowManager, QStringLiteral("openbox"));
    check(m_tray, QStringLiteral("trayer"));
    return problems.join(u'\n');
}

// Only the first message is kept; later calls leave it unchanged.
void XDisplay::fail(const QString& message) {
    if (m_error.isEmpty())
        m_error = message;
}

// SIGTERM and up to 5 s, then SIGKILL and another 5 s; the reset clears the pointer, so health()
// and a second stop() skip it.
void XDisplay::stop(std::unique_ptr<QProcess>& process) {
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    process.reset();
}

bool XDisplay::startXvfb() {
    if (!logFolder().isValid()) {
        fail(QStringLiteral("no folder for the X server's log"));
        return false;
    }
    // Xvfb picks a free display number itself and writes it to this pipe once it accepts
    // connections, which is both the choice of number and the readiness signal. Without
    // -noreset the server would start over whenever its last client leaves (xsetroot, with no
    // window manager), dropping the desktop colour and refusing whoever connects meanwhile.
    int fds[2];
    // Both ends start close-on-exec, so other children started meanwhile never inherit the pipe.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        fail(QStringLiteral("pipe2 failed"));
        return false;
    }
    const int readEnd = fds[0];
    const int writeEnd = fds[1];
    const QString log = logFile(QStringLiteral("Xvfb"));

    m_xvfb = std::make_unique<QProcess>();
    m_xvfb->setProgram(QStringLiteral("Xvfb"));
    // -displayfd passes the pipe's descriptor number as Xvfb will see it; with TCP off, the
    // display is reachable only through its local socket.
    m_xvfb->setArguments(
        {QStringLiteral("-displayfd"), QString::number(writeEnd), QStringLiteral("-screen"),
         QStringLiteral("0"),
         QStringLiteral("%1x%2x24").arg(m_options.screen.width()).arg(m_options.screen.height()),
         QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    m_xvfb->setStandardOutputFile(QProcess::nullDevice());
    m_xvfb->setStandardErrorFile(log);
    // Only the write end goes to the server.
    endWithTheTest(*m_xvfb, [writeEnd] { ::fcntl(writeEnd, F_SETFD, 0); });
    // After the start, the parent closes its write end, so the read end reports end-of-file once
    // Xvfb is gone instead of waiting out the deadline.
    m_xvfb->start();
    ::close(writeEnd);
    if (!m_xvfb->waitForStarted(30000)) {
        ::close(readEnd);
        fail(QStringLiteral("Xvfb did not start: ") + m_xvfb->errorString());
        return false;
    }

    QByteArray number;
    const QDeadlineTimer deadline(60000);
    // Reads accumulate until a newline ends the number, within 60 s and in polls of at most 500
    // ms; a poll timeout just rechecks the deadline, while a poll error stops the loop.
    while (!number.endsWith('\n') && !deadline.hasExpired()) {
        pollfd pfd{readEnd, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, int(qMin<qint64>(deadline.remainingTime(), 500)));
        if (ready < 0)
            break;
        if (ready == 0)
            continue;
        char buffer[32];
        const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
        if (n <= 0)
            break; // the server closed the pipe: it is gone
        number.append(buffer, int(n));
    }
    ::close(readEnd);
    bool ok = false;
    // e.g. "2\n" trims to 2 and the display becomes ":2"; if nothing was read, or the text is not
    // a number, this fails with the server's log.
    const int display = number.trimmed().toInt(&ok);
    if (!ok) {
        fail(QStringLiteral("Xvfb gave no display number; its log:\n") + tail(log));
        return false;
    }
    m_name = QStringLiteral(":%1").arg(display);
    return true;
}

// Each child gets the display's environment, discards its output, and logs its errors under its
// program name for health() and the failure messages.
bool XDisplay::startChild(std::unique_ptr<QProcess>& process, const QString& program,
                          const QStringList& arguments) {
    process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(logFile(program));
    endWithTheTest(*process);
    process->start(program, arguments);
    if (!process->waitForStarted(30000)) {
        fail(program + QStringLiteral(" did not start: ") + process->errorString());
        return false;
    }
    return true;
}

QProcessEnvironment XDisplay::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_name);
    // Nothing started here may reach the session the tests run in, nor launch a D-Bus of its own.
    for (const char* name : {"XAUTHORITY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    // A socket path inside the log folder that nothing here creates, so a D-Bus client finds no
    // bus there.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") +
                                                               logFolder().path() +
                                                               QStringLiteral("/no-session-bus"));
    // Turns off the accessibility bridge in GTK programs.
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    return env;
}

// A tool that fails to start returns a default Result; one that outlives timeoutMs is killed and
// reports "<program> timed out" in err. exitCode is copied only on a normal exit, so a crashed
// tool keeps the default.
XDisplay::Result XDisplay::run(const QString& program, const QStringList& arguments,
                               int timeoutMs) const {
    Result result;
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    if (!process.waitForStarted(30000))
        return result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        result.err = program.toLocal8Bit() + " timed out";
        return result;
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    if (process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

// Copies the same five variables into this process, unsetting those the children's environment
// lacks, and selects Qt's xcb platform; this takes effect for a Qt application created after the
// call.
void XDisplay::joinWithQt() const {
    const QProcessEnvironment env = environment();
    for (const char* name :
         {"DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "NO_AT_BRIDGE"}) {
        if (env.contains(QString::fromLatin1(name)))
            qputenv(name, env.value(QString::fromLatin1(name)).toLocal8Bit());
        else
            qunsetenv(name);
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
}

// ImageMagick's import writes the root window as PNG to its output; RGB32 makes pixel() comparable
// with a QColor's opaque rgb(). Null when import fails.
QImage XDisplay::screenshot() const {
    const Result shot = run(QStringLiteral("import"),
                            {QStringLiteral("-display"), m_name, QStringLiteral("-window"),
                             QStringLiteral("root"), QStringLiteral("png:-")},
                            30000);
    if (!shot.ok())
        return QImage();
    return QImage::fromData(shot.out, "PNG").convertToFormat(QImage::Format_RGB32);
}

std::optional<XDisplay::Window> XDisplay::window(quint32 id) const {
    const Result info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hexId(id)});
    if (!info.ok())
        return std::nullopt;
    const QString text = QString::fromLocal8Bit(info.out);
    // e.g. "  Width: 200" gives 200; negative offsets match too, and a missing label gives 0.
    const auto number = [&text](const QString& label) {
        const QRegularExpressionMatch m =
            QRegularExpression(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"))
                .match(text);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    Window w;
    w.id = id;
    // An unnamed window has no quoted name on this line, so its name stays empty.
    const QRegularExpressionMatch name =
        QRegularExpression(QStringLiteral("Window id: 0x[0-9a-fA-F]+ \"(.*)\"\\n")).match(text);
    if (name.hasMatch())
        w.name = name.captured(1);
    w.geometry = QRect(number(QStringLiteral("Absolute upper-left X")),
                       number(QStringLiteral("Absolute upper-left Y")),
                       number(QStringLiteral("Width")), number(QStringLiteral("Height")));
    w.viewable = text.contains(QLatin1String("Map State: IsViewable"));
    return w;
}

// xdotool takes the name as a regular expression and prints decimal ids, one per line; windows
// that disappear before xwininfo asks about them are left out.
QList<XDisplay::Window> XDisplay::windowsNamed(const QString& pattern) const {
    QList<Window> windows;
    // xdotool exits with 1 when nothing matches.
    const Result found = run(QStringLiteral("xdotool"),
                             {QStringLiteral("search"), QStringLiteral("--name"), pattern});
    for (const QByteArray& line : found.out.split('\n')) {
        bool ok = false;
        const quint32 id = line.trimmed().toUInt(&ok);
        if (!ok)
            continue;
        if (const std::optional<Window> w = window(id))
            windows.append(*w);
    }
    return windows;
}

QList<XDisplay::TreeNode> XDisplay::tree() const {
    QList<TreeNode> nodes;
    const Result listing =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    if (!listing.ok())
        return nodes;
    // e.g.   0x600006 "Horvel": ("horvel" "Horvel")  22x22+0+0  +1+1
    // Each level of the tree is indented three more spaces than its parent.
    static const QRegularExpression line(QStringLiteral(
        "^( +)(0x[0-9a-fA-F]+) (?:\"(.*)\"|\\(has no name\\)): \\((?:\"(.*)\" \"(.*)\")?\\)\\s+"
        "(\\d+)x(\\d+)[+-]-?\\d+[+-]-?\\d+\\s+\\+(-?\\d+)\\+(-?\\d+)$"));
    static const QRegularExpression rootLine(QStringLiteral("Root window id: (0x[0-9a-fA-F]+)"));
    // The root id comes from xwininfo's "Root window id" line, printed before the tree; children
    // of the root take it as their parent.
    quint32 root = 0;
    QList<QPair<int, quint32>> ancestors; // indentation and id of the open parents
    for (const QString& text : QString::fromLocal8Bit(listing.out).split(u'\n')) {
        const QRegularExpressionMatch r = rootLine.match(text);
        if (r.hasMatch()) {
            root = r.captured(1).toUInt(nullptr, 16);
            continue;
        }
        // Groups: 1 indentation, 2 id, 3 name, 4 instance, 5 class, 6 and 7 size, 8 and 9 the
        // absolute position that ends the line.
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            continue;
        const int indent = int(m.captured(1).size());
        // Entries as deep as this line or deeper are no longer open parents. e.g. A at indent 5, B
        // at 8, then C at 5: C pops B and A and hangs from the root.
        while (!ancestors.isEmpty() && ancestors.last().first >= indent)
            ancestors.removeLast();
        TreeNode node;
        node.window.id = m.captured(2).toUInt(nullptr, 16);
        node.window.name = m.captured(3);
        node.window.instance = m.captured(4);
        node.window.windowClass = m.captured(5);
        node.window.geometry = QRect(m.captured(8).toInt(), m.captured(9).toInt(),
                                     m.captured(6).toInt(), m.captured(7).toInt());
        node.parent = ancestors.isEmpty() ? root : ancestors.last().second;
        ancestors.append({indent, node.window.id});
        nodes.append(node);
    }
    return nodes;
}

// The pattern is anchored, so a plain name must match a window's whole name; unmapped windows and
// those of 1×1 or less are dropped.
QList<XDisplay::Window> XDisplay::visibleTopLevels(const QString& name) const {
    const QList<TreeNode> nodes = tree();
    QHash<quint32, TreeNode> byId;
    for (const TreeNode& node : nodes)
        byId.insert(node.window.id, node);
    // A top-level window hangs from the root, perhaps through the window manager's frame, and a
    // frame has no WM_CLASS; a docked tray icon hangs from the tray's windows, which have one.
    const auto topLevel = [&byId](quint32 id) {
        // Walks up until a parent is not in the tree, which is the root; any ancestor with a
        // WM_CLASS disqualifies the window.
        for (quint32 parent = byId.value(id).parent; byId.contains(parent);
             parent = byId.value(parent).parent) {
            if (!byId.value(parent).window.windowClass.isEmpty())
                return false;
        }
        return true;
    };
    QList<Window> windows;
    for (const Window& w : windowsNamed(QStringLiteral("^%1$").arg(name))) {
        if (w.viewable && w.geometry.width() > 1 && w.geometry.height() > 1 && topLevel(w.id))
            windows.append(w);
    }
    return windows;
}

// Icons are matched by name or class and must hang, at any depth, inside trayer's panel and be
// viewable; the tree gives no map state, so each candidate is asked with xwininfo.
QList<XDisplay::Window> XDisplay::trayIcons(const QString& name) const {
    const QList<TreeNode> nodes = tree();
    QHash<quint32, TreeNode> byId;
    for (const TreeNode& node : nodes)
        byId.insert(node.window.id, node);
    const auto inPanel = [&byId](quint32 id) {
        for (quint32 parent = byId.value(id).parent; byId.contains(parent);
             parent = byId.value(parent).parent) {
            const Window& p = byId.value(parent).window;
            if (p.instance == QLatin1String("panel") && p.windowClass == QLatin1String("trayer"))
                return true;
        }
        return false;
    };
    QList<Window> icons;
    for (const TreeNode& node : nodes) {
        if ((node.window.name == name || node.window.windowClass == name) &&
            inPanel(node.window.id)) {
            if (const std::optional<Window> w = window(node.window.id); w && w->viewable)
                icons.append(*w);
        }
    }
    return icons;
}

QSize XDisplay::screenSize() const {
    // e.g. "Screen 0: minimum 1 x 1, current 1024 x 768, maximum 1280 x 1024"
    static const QRegularExpression current(QStringLiteral("current (\\d+) x (\\d+)"));
    const QRegularExpressionMatch m =
        current.match(QString::fromLocal8Bit(run(QStringLiteral("xrandr"), {}).out));
    // An empty QSize when xrandr fails or prints no current size.
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

bool XDisplay::setScreenSize(QSize size) const {
    const auto xrandr = [this](const QStringList& arguments) {
        const Result result = run(QStringLiteral("xrandr"), arguments);
        if (!result.ok())
            qWarning("xrandr %s failed (%d): %s", qPrintable(arguments.join(u' ')), result.exitCode,
                     result.err.constData());
        return result;
    };
    // e.g. "screen connected 1280x1024+0+0 0mm x 0mm", then its modes, "   1024x768  59.92"
    const Result listing = xrandr({});
    const QString text = QString::fromLocal8Bit(listing.out);
    static const QRegularExpression connected(QStringLiteral("^(\\S+) connected"),
                                              QRegularExpression::MultilineOption);
    // The first connected output in the listing is the one changed.
    const QRegularExpressionMatch output = connected.match(text);
    if (!listing.ok() || !output.hasMatch()) {
        qWarning("no connected output in xrandr's listing:\n%s", listing.out.constData());
        return false;
    }
    const QString mode = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    const QRegularExpression listed(QStringLiteral("^\\s+%1\\s").arg(mode),
                                    QRegularExpression::MultilineOption);
    // A size the output does not yet list is created with --newmode and attached with --addmode
    // before it is selected.
    if (!listed.match(text).hasMatch()) {
        // Xvfb takes any timing: these are of 60 Hz with narrow blanking.
        const int w = size.width();
        const int h = size.height();
        // Pixel clock in MHz for 60 Hz over the whole frame: e.g. 1024x768 gives 60 × 1184 × 798 /
        // 10^6, printed as "56.69".
        const QString clock = QString::number(60.0 * (w + 160) * (h + 30) / 1e6, 'f', 2);
        QStringList newMode{QStringLiteral("--newmode"), mode, clock};
        // These follow xrandr's modeline order, horizontal display, sync start, sync end and
        // total, then the same four vertically; e.g. 1024 1072 1104 1184 768 771 778 798.
        for (const int n : {w, w + 48, w + 80, w + 160, h, h + 3, h + 10, h + 30})
            newMode << QString::number(n);
        if (!xrandr(newMode).ok() ||
            !xrandr({QStringLiteral("--addmode"), output.captured(1), mode}).ok())
            return false;
    }
    if (!xrandr({QStringLiteral("--output"), output.captured(1), QStringLiteral("--mode"), mode})
             .ok())
        return false;
    // The change is confirmed by xrandr's own report of the current size, checked for up to 30 s.
    if (waitFor([this, size] { return screenSize() == size; }, 30000))
        return true;
    qWarning("the screen is still %dx%d", screenSize().width(), screenSize().height());
    return false;
}

QPoint XDisplay::pointer() const {
    // e.g. "X=661\nY=204\nSCREEN=0\nWINDOW=1234\n"
    const Result where = run(QStringLiteral("xdotool"),
                             {QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
    // (-1, -1) when xdotool fails; a coordinate missing from the output stays -1.
    QPoint p(-1, -1);
    for (const QByteArray& line : where.out.split('\n')) {
        if (line.startsWith("X="))
            p.setX(line.mid(2).toInt());
        else if (line.startsWith("Y="))
            p.setY(line.mid(2).toInt());
    }
    return p;
}

// Every failure is logged with the arguments, exit code and error text; the caller only gets the
// flag.
bool XDisplay::xdotool(const QStringList& arguments) const {
    const Result result = run(QStringLiteral("xdotool"), arguments);
    if (!result.ok())
        qWarning("xdotool %s failed (%d): %s", qPrintable(arguments.join(u' ')), result.exitCode,
                 result.err.constData());
    return result.ok();
}

// Press at `from`, with the modifier key held if one is given, then ten paced steps to `to`, an
// optional wait for `arrived`, and the release. Each move is confirmed by reading the pointer
// back.
bool XDisplay::drag(QPoint from, QPoint to, const QString& modifier,
                    const std::function<bool()>& arrived, int timeoutMs) const {
    // xdotool's own --sync waits forever when the pointer is already there: poll instead.
    const auto moveTo = [this](QPoint p) {
        return xdotool(
                   {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())}) &&
               waitFor([this, p] { return pointer() == p; }, 30000, 10);
    };
    bool ok = moveTo(from);
    if (ok && !modifier.isEmpty())
        ok = xdotool({QStringLiteral("keydown"), modifier});
    if (ok)
        ok = xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    constexpr int steps = 10;
    for (int i = 1; ok && i <= steps; ++i) {
        // e.g. from (0,0) to (100,50): step 1 is (10,5), and step 10 lands exactly on `to`.
        ok = moveTo(from + (to - from) * i / steps);
        waitMs(20); // pacing like a hand, not synchronisation
    }
    if (ok && arrived) {
        // A move loop that started after some of the motion saw only part of it: keep stirring
        // the pointer at the target until the window has caught up.
        QElapsedTimer clock;
        clock.start();
        while (!arrived()) {
            if (clock.elapsed() > timeoutMs) {
                ok = false;
                break;
            }
            // A one-pixel nudge and back; these results are ignored, and only `arrived` or the
            // timeout ends the loop.
            moveTo(to + QPoint(1, 0));
            moveTo(to);
            waitMs(100);
        }
    }
    // Always let go, even after a failure, so the next step does not start with a held button.
    const bool released = xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    if (!modifier.isEmpty())
        xdotool({QStringLiteral("keyup"), modifier});
    return ok && released;
}

// The condition is tested before any wait, so one that already holds returns at once; it is tested
// at least once even with a timeout of 0, and false comes only after a failed test past the
// timeout.
bool XDisplay::waitFor(const std::function<bool()>& condition, int timeoutMs, int intervalMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        waitMs(intervalMs);
    }
    return true;
}
