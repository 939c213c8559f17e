#include "HotkeyPresses.h"
#include "HotkeyRecorder.h"
#include "PrivateDisplayMain.h"
#include "XDisplay.h"
#include "platform/x11/X11GlobalHotkeys.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QWindow>
#include <QtTest>
#include <X11/keysym.h>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace {

constexpr int kTimeoutMs = HotkeyPresses::kTimeoutMs;

// Counts X errors that reach the application's event loop, none may, and notes the last of the
// messages the application sends itself to learn how far it has read.
class XEventWatch : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<xcb_generic_event_t*>(message);
        if (event->response_type == 0) {
            ++errors;
            return false;
        }
        if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* note = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (note->window != window)
            return false;
        seen = note->data.data32[0];
        return true;
    }
    int errors = 0;
    xcb_window_t window = 0; // the messages' own window
    quint32 sent = 0;
    quint32 seen = 0;
};

constexpr int kId = 0xB007;
// Virtual-key codes.
constexpr int kF10 = 0x79;
constexpr int kF12 = 0x7B;
constexpr Qt::KeyboardModifiers kShiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;

} // namespace

// Real key presses, sent through XTEST by xdotool, against a private Xvfb, while another program
// (or the test's own window) has the focus.
class TestGlobalHotkeys : public QObject {
    Q_OBJECT

    HotkeyPresses m_keys;
    xcb_connection_t* m_other = nullptr; // the test as another program on the same display
    xcb_window_t m_root = 0;
    XEventWatch m_watch;

    bool press(const char* keys) const { return m_keys.press(QString::fromLatin1(keys)); }

    void focus(xcb_window_t window) {
        xcb_set_input_focus(m_other, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(m_other, xcb_get_input_focus(m_other), nullptr));
    }

    static xcb_connection_t* applicationConnection() {
        return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    }
    // Requests of different clients reach the server in no set order: a round trip on each
    // connection makes sure the server has seen what that client sent so far.
    static void syncApplication() {
        xcb_connection_t* c = applicationConnection();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    // Waits until the application has read everything the server sent it so far, and has run
    // what that set off in its event loop (a re-read of the keymap, say): a message it sends
    // itself comes back after all of it.
    bool settleApplication() {
        xcb_connection_t* c = applicationConnection();
        xcb_client_message_event_t note{};
        note.response_type = XCB_CLIENT_MESSAGE;
        note.format = 32;
        note.window = m_watch.window;
        note.type = XCB_ATOM_INTEGER;
        note.data.data32[0] = ++m_watch.sent;
        // With no event mask the message goes to the window's creator: the application.
        xcb_send_event(c, false, m_watch.window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&note));
        xcb_flush(c);
        const bool seen =
            QTest::qWaitFor([this] { return m_watch.seen == m_watch.sent; }, kTimeoutMs);
        QCoreApplication::processEvents();
        return seen;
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

public:
    explicit TestGlobalHotkeys(const XDisplay& display) : m_keys(display) {}

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                 "xdotool is not installed");
        qGuiApp->installNativeEventFilter(&m_watch);
        xcb_connection_t* c = applicationConnection();
        m_watch.window = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_watch.window,
                          xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_other = xcb_connect(nullptr, nullptr);
        QVERIFY(m_other && !xcb_connection_has_error(m_other));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_other)).data->root;
        QVERIFY2(m_keys.focusOtherProgram(), qPrintable(m_keys.failure()));
    }
    void init() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("XCB error")));
        m_watch.errors = 0;
        focus(m_keys.otherWindow());
    }
    void cleanup() {
        // An error of a request the test made would have come in by now.
        QVERIFY(settleApplication());
        QCOMPARE(m_watch.errors, 0);
    }
    void cleanupTestCase() {
        if (m_other)
            xcb_disconnect(m_other);
    }

    void firesWhileAnotherProgramHasTheFocus() {
        X11GlobalHotkeys hotkeys;
        HotkeyRecorder fired(hotkeys, m_keys);
        QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
        QVERIFY(press("shift+ctrl+F12"));
        QTRY_COMPARE_WITH_TIMEOUT(fired.total(), 1, kTimeoutMs);
        QCOMPARE(fired.count(kId), 1);
    }

    void firesWithTheFocusOnTheRoot() {
        focus(XCB_INPUT_FOCUS_POINTER_ROOT);
        X11GlobalHotkeys hotkeys;
        HotkeyRecorder fired(hotkeys, m_keys);
        QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
        QVERIFY(press("shift+ctrl+F12"));
        QTRY_COMPARE_WITH_TIMEOUT(fired.total(), 1, kTimeoutMs);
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
        HotkeyRecorder fired(hotkeys, m_keys);
        QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
        QVERIFY(press("shift+ctrl+F12"));
        QTRY_COMPARE_WITH_TIMEOUT(fired.count(kId), 1, kTimeoutMs);
        QVERIFY(fired.flush());
        QCOMPARE(fired.count(kId), 1);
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
        QVERIFY(m_keys.press(lock));
        const auto lockOff = qScopeGuard([&] { m_keys.press(lock); });
        QVERIFY2(modifierState() & ~before, "the lock did not turn on");

        X11GlobalHotkeys hotkeys;
        HotkeyRecorder fired(hotkeys, m_keys);
        QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
        QVERIFY(press("shift+ctrl+F12"));
        QTRY_COMPARE_WITH_TIMEOUT(fired.total(), 1, kTimeoutMs);
        QCOMPARE(fired.count(kId), 1);
    }

    // Typing a character the keymap lacks makes xdotool map it onto a spare key for a moment.
    void survivesKeymapChanges() {
        X11GlobalHotkeys hotkeys;
        HotkeyRecorder fired(hotkeys, m_keys);
        QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
        QVERIFY(press("U2603"));
        // The press after the change, not before the application has dealt with it.
        QVERIFY(settleApplication());
        QVERIFY(press("shift+ctrl+F12"));
        QTRY_COMPARE_WITH_TIMEOUT(fired.total(), 1, kTimeoutMs);
    }

    void silentAfterUnregister() {
        X11GlobalHotkeys hotkeys;
        HotkeyRecorder fired(hotkeys, m_keys);
        QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
        hotkeys.unregisterHotkey(kId);
        hotkeys.unregisterHotkey(kId);    // twice is harmless
        hotkeys.unregisterHotkey(0xB00C); // never registered
        QVERIFY(press("shift+ctrl+F12"));
        QVERIFY(fired.flush());
        QCOMPARE(fired.count(kId), 0);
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
        HotkeyRecorder fired(hotkeys, m_keys);
        QVERIFY(hotkeys.registerHotkey(kId, kF12, Qt::ControlModifier));
        QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
        QVERIFY(press("ctrl+F12"));
        QVERIFY(press("shift+ctrl+F12"));
        QVERIFY(fired.flush());
        QCOMPARE(fired.count(kId), 1);
    }

    void sameCombinationFourteenTimes() {
        X11GlobalHotkeys hotkeys;
        HotkeyRecorder fired(hotkeys, m_keys);
        QVERIFY(hotkeys.registerHotkey(0xB001, kF12, kShiftCtrl));
        for (int id = 0xB002; id <= 0xB00E; ++id)
            QVERIFY(!hotkeys.registerHotkey(id, kF12, kShiftCtrl)); // the first id keeps it
        hotkeys.unregisterHotkey(0xB005); // a failed one: does not release the first's grab
        QVERIFY(press("shift+ctrl+F12"));
        QVERIFY(fired.flush());
        QCOMPARE(fired.count(0xB001), 1);
        QCOMPARE(fired.total(), 2); // and the sentinel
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
        HotkeyRecorder fired(hotkeys, m_keys);
        QVERIFY(hotkeys.registerHotkey(kId, kF12, kShiftCtrl));
        QVERIFY(press("shift+ctrl+F12"));
        QTRY_COMPARE_WITH_TIMEOUT(fired.total(), 1, kTimeoutMs);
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
    return RunOnPrivateDisplay<QGuiApplication>(argc, argv, [](const XDisplay& display) {
        return std::make_unique<TestGlobalHotkeys>(display);
    });
}

#include "tst_globalhotkeys.moc"
