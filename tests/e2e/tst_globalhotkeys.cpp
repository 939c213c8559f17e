#include "X11GlobalHotkeys.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWindow>
#include <QtTest>
#include <X11/keysym.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace {

constexpr int kTimeoutMs = 30000; // presses travel through two other processes; be generous

// A private X server for this test, so presses never reach the user's desktop. The server writes
// its display number to a pipe once it accepts connections.
class PrivateXServer {
public:
    ~PrivateXServer() { stop(); }

    bool start() {
        int fds[2];
        if (::pipe(fds) != 0)
            return false;
        m_pid = ::fork();
        if (m_pid < 0)
            return false;
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM); // never outlive a crashed test
            ::close(fds[0]);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                     "640x480x24", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (number.empty() || number.back() != '\n') {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd pfd{fds[0], POLLIN, 0};
            if (left.count() <= 0 || ::poll(&pfd, 1, int(left.count())) <= 0)
                break;
            char buffer[16];
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            number.append(buffer, std::size_t(n));
        }
        ::close(fds[0]);
        if (number.empty() || number.back() != '\n')
            return false;
        number.pop_back();
        m_display = ":" + number;
        return true;
    }

    void stop() {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        for (int i = 0; i < 200; ++i) {
            if (::waitpid(m_pid, nullptr, WNOHANG) != 0)
                break;
            if (i == 199) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, nullptr, 0);
            }
            ::usleep(50000);
        }
        m_pid = -1;
    }

    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// Counts X errors that reach the application's event loop; none may.
class XErrorCounter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType == "xcb_generic_event_t" &&
            static_cast<xcb_generic_event_t*>(message)->response_type == 0)
            ++errors;
        return false;
    }
    int errors = 0;
};

// Virtual-key codes.
constexpr int kF10 = 0x79;
constexpr int kF11 = 0x7A;
constexpr int kF12 = 0x7B;
constexpr Qt::KeyboardModifiers kShiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;

constexpr int kId = 0xB007;
constexpr int kSentinelId = 0xB0FF;

} // namespace

// Real key presses, sent through XTEST by xdotool, against a private Xvfb.
class TestGlobalHotkeys : public QObject {
    Q_OBJECT

    xcb_connection_t* m_other = nullptr; // another program on the same display
    xcb_window_t m_otherWindow = 0;
    xcb_window_t m_root = 0;
    XErrorCounter m_errors;

    static bool xdotool(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        return process.waitForFinished(kTimeoutMs) &&
               process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    static bool press(const char* keys) { return xdotool({QStringLiteral("key"), keys}); }

    void focus(xcb_window_t window) {
        xcb_set_input_focus(m_other, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(m_other, xcb_get_input_focus(m_other), nullptr));
    }

    // Requests of different clients reach the server in no set order: a round trip on each
    // connection makes sure the server has seen what that client sent so far.
    static void syncApplication() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11->connection();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    void syncOther() {
        std::free(xcb_get_input_focus_reply(m_other, xcb_get_input_focus(m_other), nullptr));
    }

    quint16 modifierState() {
        xcb_query_pointer_reply_t* reply =
            xcb_query_pointer_reply(m_other, xcb_query_pointer(m_other, m_root), nullptr);
        const quint16 mask = reply ? reply->mask & 0xFF : 0;
        std::free(reply);
        return mask;
    }

    xcb_keycode_t keycodeOf(xcb_keysym_t keysym) {
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_other);
        xcb_keycode_t* keycodes = xcb_key_symbols_get_keycode(symbols, keysym);
        const xcb_keycode_t keycode = keycodes ? keycodes[0] : 0;
        std::free(keycodes);
        xcb_key_symbols_free(symbols);
        return keycode;
    }

    bool otherGrabs(xcb_keycode_t keycode, quint16 modifiers) {
        xcb_generic_error_t* error = xcb_request_check(
            m_other, xcb_grab_key_checked(m_other, 0, m_root, modifiers, keycode,
                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        std::free(error);
        return error == nullptr;
    }

    // Presses the sentinel's combination and waits for it. Presses reach the application in
    // order, so once the sentinel arrives every earlier press has been delivered as well.
    static bool flushPresses(X11GlobalHotkeys& hotkeys, QSignalSpy& spy) {
        if (!hotkeys.registerHotkey(kSentinelId, kF11, Qt::ControlModifier) || !press("ctrl+F11"))
            return false;
        return QTest::qWaitFor(
            [&] {
                for (const QList<QVariant>& signal : spy)
                    if (signal.at(0).toInt() == kSentinelId)
                        return true;
                return false;
            },
            kTimeoutMs);
    }
    static int countOf(const QSignalSpy& spy, int id) {
        int count = 0;
        for (const QList<QVariant>& signal : spy)
            count += signal.at(0).toInt() == id;
        return count;
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                 "xdotool is not installed");
        qGuiApp->installNativeEventFilter(&m_errors);
        m_other = xcb_connect(nullptr, nullptr);
        QVERIFY(m_other && !xcb_connection_has_error(m_other));
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_other)).data;
        m_root = screen->root;
        m_otherWindow = xcb_generate_id(m_other);
        xcb_create_window(m_other, XCB_COPY_FROM_PARENT, m_otherWindow, m_root, 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(m_other, m_otherWindow);
        focus(m_otherWindow);
    }
    void init() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("XCB error")));
        m_errors.errors = 0;
        focus(m_otherWindow);
    }
    void cleanup() {
        QTest::qWait(50); // let any stray error event arrive before counting
        QCOMPARE(m_errors.errors, 0);
    }
    void cleanupTestCase() {
        if (m_other)
            xcb_disconnect(m_other);
    }

    void firesWhileAnotherProgramHasTheFocus() {
        X11GlobalHotkeys hotkeys;
        QSignalSpy spy(&hotkeys, &GlobalHotkeys::activated);
        QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
        QVERIFY(press("shift+ctrl+F12"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kTimeoutMs);
        QCOMPARE(spy.at(0).at(0).toInt(), kId);
    }

    void firesWithTheFocusOnTheRoot() {
        focus(XCB_INPUT_FOCUS_POINTER_ROOT);
        X11GlobalHotkeys hotkeys;
        QSignalSpy spy(&hotkeys, &GlobalHotkeys::activated);
        QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
        QVERIFY(press("shift+ctrl+F12"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kTimeoutMs);
    }

    // The press goes to the hotkey, not as a key event to the program's own focused window.
    void firesWhileOwnWindowHasTheFocus() {
        QWindow window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kTimeoutMs));
        int functionKeys = 0;
        struct KeyCounter : QObject {
            int* count;
            explicit KeyCounter(int* c) : count(c) {}
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
                    const int key = static_cast<QKeyEvent*>(event)->key();
                    if (key == Qt::Key_F11 || key == Qt::Key_F12)
                        ++*count;
                }
                return false;
            }
        } counter(&functionKeys);
        window.installEventFilter(&counter);
        focus(xcb_window_t(window.winId()));

        X11GlobalHotkeys hotkeys;
        QSignalSpy spy(&hotkeys, &GlobalHotkeys::activated);
        QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
        QVERIFY(press("shift+ctrl+F12"));
        QTRY_COMPARE_WITH_TIMEOUT(countOf(spy, kId), 1, kTimeoutMs);
        QVERIFY(flushPresses(hotkeys, spy));
        QCOMPARE(countOf(spy, kId), 1);
        window.removeEventFilter(&counter);
        QCOMPARE(functionKeys, 0); // Shift and Ctrl alone are the window's, F12 and F11 are not
    }

    void firesWithLocksOn_data() {
        QTest::addColumn<QString>("lock");
        QTest::newRow("NumLock") << "Num_Lock";
        QTest::newRow("CapsLock") << "Caps_Lock";
    }
    void firesWithLocksOn() {
        QFETCH(QString, lock);
        const quint16 before = modifierState();
        QVERIFY(xdotool({QStringLiteral("key"), lock}));
        const auto lockOff = qScopeGuard([&] { xdotool({QStringLiteral("key"), lock}); });
        QVERIFY2(modifierState() & ~before, "the lock did not turn on");

        X11GlobalHotkeys hotkeys;
        QSignalSpy spy(&hotkeys, &GlobalHotkeys::activated);
        QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
        QVERIFY(press("shift+ctrl+F12"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kTimeoutMs);
        QCOMPARE(spy.at(0).at(0).toInt(), kId);
    }

    // Typing a character the keymap lacks makes xdotool map it onto a spare key for a moment.
    void survivesKeymapChanges() {
        X11GlobalHotkeys hotkeys;
        QSignalSpy spy(&hotkeys, &GlobalHotkeys::activated);
        QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
        QVERIFY(press("U2603"));
        QTest::qWait(200);
        QVERIFY(press("shift+ctrl+F12"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kTimeoutMs);
    }

    void silentAfterUnregister() {
        X11GlobalHotkeys hotkeys;
        QSignalSpy spy(&hotkeys, &GlobalHotkeys::activated);
        QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
        hotkeys.unregisterHotkey(kId);
        hotkeys.unregisterHotkey(kId);    // twice is harmless
        hotkeys.unregisterHotkey(0xB00C); // never registered
        QVERIFY(press("shift+ctrl+F12"));
        QVERIFY(flushPresses(hotkeys, spy));
        QCOMPARE(countOf(spy, kId), 0);
    }

    // The release is real: another program can now take the combination.
    void unregisterReleasesTheKey() {
        const xcb_keycode_t f12 = keycodeOf(XK_F12);
        QVERIFY(f12 != 0);
        {
            X11GlobalHotkeys hotkeys;
            QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
            QVERIFY(!otherGrabs(f12, XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL));
            hotkeys.unregisterHotkey(kId);
            syncApplication();
            QVERIFY(otherGrabs(f12, XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL));
        }
        xcb_ungrab_key(m_other, f12, m_root, XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL);
        syncOther();
    }

    void reRegisteringAnIdReplacesItsCombination() {
        X11GlobalHotkeys hotkeys;
        QSignalSpy spy(&hotkeys, &GlobalHotkeys::activated);
        QVERIFY(hotkeys.registerHotkey(kId, kF12, Qt::ControlModifier));
        QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
        QVERIFY(press("ctrl+F12"));
        QVERIFY(press("shift+ctrl+F12"));
        QVERIFY(flushPresses(hotkeys, spy));
        QCOMPARE(countOf(spy, kId), 1);
    }

    void sameCombinationFourteenTimes() {
        X11GlobalHotkeys hotkeys;
        QSignalSpy spy(&hotkeys, &GlobalHotkeys::activated);
        QVERIFY(hotkeys.registerHotkey(0xB001, kF12, kShiftCtrl));
        for (int id = 0xB002; id <= 0xB00E; ++id)
            QVERIFY(!hotkeys.registerHotkey(id, kF12, kShiftCtrl)); // the first id keeps it
        hotkeys.unregisterHotkey(0xB005); // a failed one: does not release the first's grab
        QVERIFY(press("shift+ctrl+F12"));
        QVERIFY(flushPresses(hotkeys, spy));
        QCOMPARE(countOf(spy, 0xB001), 1);
        QCOMPARE(spy.count(), 2); // and the sentinel
    }

    void combinationsWithoutAGrabbableKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("none") << 0 << Qt::KeyboardModifiers();
        QTest::newRow("modifiers only") << 0 << kShiftCtrl;
        QTest::newRow("all modifiers")
            << 0 << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("unknown key") << 0xFF << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("unknown key, no modifiers") << 0x97 << Qt::KeyboardModifiers();
        QTest::newRow("above a byte") << 0x105 << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("no X key") << 0x2A << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("other modifier") << kF12 << Qt::KeyboardModifiers(Qt::MetaModifier);
    }
    void combinationsWithoutAGrabbableKey() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        X11GlobalHotkeys hotkeys;
        QVERIFY(!hotkeys.registerHotkey(0xB002, key, modifiers));
        hotkeys.unregisterHotkey(0xB002);
        // The service still works afterwards.
        QSignalSpy spy(&hotkeys, &GlobalHotkeys::activated);
        QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
        QVERIFY(press("shift+ctrl+F12"));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, kTimeoutMs);
    }

    // Another program holds Ctrl+Alt+F10 with CapsLock on only: the registration fails without an
    // X error, and keeps none of the variants it did get.
    void combinationHeldByAnotherProgram() {
        const xcb_keycode_t f10 = keycodeOf(XK_F10);
        QVERIFY(f10 != 0);
        const quint16 ctrlAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
        QVERIFY(otherGrabs(f10, ctrlAlt | XCB_MOD_MASK_LOCK));
        const auto release = qScopeGuard([&] {
            xcb_ungrab_key(m_other, f10, m_root, XCB_MOD_MASK_ANY);
            syncOther();
        });

        X11GlobalHotkeys hotkeys;
        QVERIFY(!hotkeys.registerHotkey(kId, kF10, Qt::ControlModifier | Qt::AltModifier));
        syncApplication();
        QVERIFY(otherGrabs(f10, ctrlAlt));
        xcb_ungrab_key(m_other, f10, m_root, XCB_MOD_MASK_ANY);
        syncOther();
        QVERIFY(hotkeys.registerHotkey(kId, kF10, Qt::ControlModifier | Qt::AltModifier));
    }
};

int main(int argc, char** argv) {
    PrivateXServer server;
    if (!server.start()) {
        std::fprintf(stderr, "could not start Xvfb\n");
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(server.display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 0;
    {
        QGuiApplication app(argc, argv);
        TestGlobalHotkeys test;
        result = QTest::qExec(&test, argc, argv);
    }
    return result; // the server stops only after the application has let go of it
}

#include "tst_globalhotkeys.moc"
