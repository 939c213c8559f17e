#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// A private X server for tests that need a real desktop: Xvfb on a display number of its own
// choosing (so parallel runs never collide), optionally with a window manager (openbox) and a
// notification area (trayer), all driven through the usual command-line X tools. Everything it
// started is ended in its destructor.
//
// How the notification area is found without talking X ourselves: trayer claims the
// _NET_SYSTEM_TRAY_S0 selection while it builds its panel, a window whose WM_CLASS is
// ("panel", "trayer"), and maps the panel afterwards; so a viewable panel means the tray takes
// icons (the selection owner was always set by then when this was written). An icon docked there
// is reparented into the panel's subtree, as `xwininfo -root -tree` shows; trayIcons() looks for
// viewable windows of a given name or class in that subtree.
class XDisplay {
public:
    struct Options {
        bool windowManager = false;
        bool tray = false;
        QColor desktop = QColor(0x3a, 0x6e, 0xa5);
        QSize screen = QSize(1280, 800);
        // An X server that already runs (e.g. a compositor's Xwayland, ":3") is joined instead of
        // starting Xvfb; its root window is not painted, as nothing shows it.
        QString server;
    };

    struct Window {
        quint32 id = 0;
        QString name;
        QString instance; // the two halves of WM_CLASS
        QString windowClass;
        QRect geometry; // absolute, on the root window
        bool viewable = false;
    };

    struct Result {
        int exitCode = -1; // -1 when it did not start, crashed or timed out
        QByteArray out;
        QByteArray err;
        bool ok() const { return exitCode == 0; }
    };

    explicit XDisplay(const Options& options);
    XDisplay() : XDisplay(Options()) {}
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // False when something could not be started; error() says what.
    bool isReady() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    // Empty while everything started here still runs; otherwise what ended, with its log.
    QString health() const;

    QString name() const { return m_name; } // e.g. ":3"
    bool hasWindowManager() const { return m_options.windowManager; }
    QColor desktopColor() const { return m_options.desktop; }
    // The environment of a command run on this display.
    QProcessEnvironment environment() const;
    // Puts this process on the display as the programs started on it are, cut off from the
    // session, with Qt's xcb platform: before the application object is made.
    void joinWithQt() const;

    // Runs a command on this display and waits for it, killing it after the timeout.
    Result run(const QString& program, const QStringList& arguments, int timeoutMs = 30000) const;

    // The whole screen; a null image when the capture failed.
    QImage screenshot() const;

    // Windows whose name matches the regular expression (xdotool's search), with their state.
    QList<Window> windowsNamed(const QString& pattern) const;
    std::optional<Window> window(quint32 id) const;
    // The top-level windows of that name that are viewable and larger than a pixel: Qt keeps a
    // few hidden helper windows with the application's name, and a docked tray icon is not one
    // of these either.
    QList<Window> visibleTopLevels(const QString& name) const;
    // Viewable windows of that name docked in trayer's panel.
    QList<Window> trayIcons(const QString& name) const;

    // The size of the screen as the server reports it now; invalid when xrandr could not tell.
    QSize screenSize() const;
    // Changes the screen's size through RandR, as a user changing the resolution does, and waits
    // until the server reports the new size. Xvfb offers no size larger than the one it started
    // with (Options::screen), and no other mode until one is added. False, with a warning saying
    // why, when the change failed.
    bool setScreenSize(QSize size) const;

    // Where the pointer is; (-1, -1) when xdotool could not tell.
    QPoint pointer() const;

    // Presses the left button at `from` with the modifier key held ("ctrl", "shift" or none),
    // moves to `to` in steps and releases. With `arrived`, the pointer stays down at `to` until
    // it returns true (the window manager's move loop may start late), up to `timeoutMs`.
    // Returns false when `arrived` never became true or xdotool failed.
    bool drag(QPoint from, QPoint to, const QString& modifier = QString(),
              const std::function<bool()>& arrived = {}, int timeoutMs = 30000) const;

    // Polls until the condition holds; false after the timeout.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs,
                        int intervalMs = 100);

private:
    struct TreeNode {
        Window window;
        quint32 parent = 0;
    };
    QList<TreeNode> tree() const;
    bool startXvfb();
    bool startChild(std::unique_ptr<QProcess>& process, const QString& program,
                    const QStringList& arguments);
    bool xdotool(const QStringList& arguments) const;
    void fail(const QString& message);
    static void stop(std::unique_ptr<QProcess>& process);

    Options m_options;
    QString m_name;
    QString m_error;
    std::unique_ptr<QProcess> m_xvfb;
    std::unique_ptr<QProcess> m_windowManager;
    std::unique_ptr<QProcess> m_tray;
};
