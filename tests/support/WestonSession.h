#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A Wayland compositor for tests: Debian's weston with its desktop shell and Xwayland for X
// clients, its one output a window that fills a private Xvfb screen (the host). The host gives
// weston a real pointer and keyboard, which xdotool drives there as a user would, and shows what
// weston shows, pixel for pixel. (Weston's headless output has no input devices at all; Xwayland
// 22 even crashes on a synthetic pointer move there.) Weston runs in a runtime folder of its own,
// on a socket named after the test's process, and is ended in the destructor. It starts
// Xwayland only when the first X client connects; the X display it listens on is known at once.
class WestonSession {
public:
    // `host` is the X display weston's output window goes on; the screen is its size.
    WestonSession(const QString& host, QSize screen);
    ~WestonSession();
    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    // Why the compositor could not be had (not installed, or it does not start here); empty when
    // it runs.
    QString unavailable() const { return m_unavailable; }
    // e.g. "weston 10.0.1", from its log.
    QString version() const { return m_version; }
    // The X display of its Xwayland, e.g. ":2".
    QString xDisplay() const { return m_xDisplay; }
    // Empty while weston runs; otherwise that it ended, with its log.
    QString health() const;

private:
    QString logTail() const;

    QTemporaryDir m_folder;
    QString m_runtime;
    QString m_socket;
    std::unique_ptr<QProcess> m_weston;
    QString m_unavailable;
    QString m_version;
    QString m_xDisplay;
};
