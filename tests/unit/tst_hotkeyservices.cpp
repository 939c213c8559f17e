/*
 * Tests the mapping from virtual-key codes to X keysyms, plus hotkey registration and activation
 * without an X server. keysym_data builds rows for letters, digits, keypad digits, function keys
 * and a table of other keys, then codes that must map to no keysym. keysym compares them with
 * VirtualKeyKeysym. The two remaining slots watch the activated signal with a QSignalSpy while
 * hotkeys are registered, pressed and unregistered.
 */
#include "platform/null/FakeGlobalHotkeys.h"
#include "platform/x11/VirtualKeysyms.h"
#include "platform/x11/X11GlobalHotkeys.h"

#include <QSignalSpy>
#include <QtTest>
#include <X11/XF86keysym.h>
#include <X11/keysym.h>

// The X key behind each virtual-key code, and the hotkey services that need no X server: the fake
// and the X one running off X.
class TestHotkeyServices : public QObject {
    Q_OBJECT

private slots:
    void keysym_data() {
        QTest::addColumn<int>("vk");
        QTest::addColumn<uint>("keysym");
        // Letter codes map to lower-case keysyms: code 0x41 + i gives XK_a + i, so 0x41 maps to
        // XK_a.
        for (int i = 0; i < 26; ++i)
            QTest::addRow("%c", 'A' + i) << 0x41 + i << uint(XK_a + i);
        for (int i = 0; i <= 9; ++i) {
            QTest::addRow("%d", i) << 0x30 + i << uint(XK_0 + i);
            // Keypad digits use codes 0x60 to 0x69 and map to XK_KP_0 onwards.
            QTest::addRow("Num %d", i) << 0x60 + i << uint(XK_KP_0 + i);
        }
        // Each function key's keysym is listed by name, and F(i+1) is paired with code 0x70 + i.
        const uint functionKeys[] = {XK_F1,  XK_F2,  XK_F3,  XK_F4,  XK_F5,  XK_F6,
                                     XK_F7,  XK_F8,  XK_F9,  XK_F10, XK_F11, XK_F12,
                                     XK_F13, XK_F14, XK_F15, XK_F16, XK_F17, XK_F18,
                                     XK_F19, XK_F20, XK_F21, XK_F22, XK_F23, XK_F24};
        for (int i = 0; i < 24; ++i)
            QTest::addRow("F%d", i + 1) << 0x70 + i << functionKeys[i];
        const struct {
            int vk;
            uint keysym;
        } rows[] = {
            {0x08, XK_BackSpace},
            {0x09, XK_Tab},
            {0x0D, XK_Return},
            {0x13, XK_Pause},
            {0x1B, XK_Escape},
            {0x20, XK_space},
            {0x21, XK_Prior},
            {0x22, XK_Next},
            {0x23, XK_End},
            {0x24, XK_Home},
            {0x25, XK_Left},
            {0x26, XK_Up},
            {0x27, XK_Right},
            {0x28, XK_Down},
            {0x2C, XK_Print},
            {0x2D, XK_Insert},
            {0x2E, XK_Delete},
            {0x6A, XK_KP_Multiply},
            {0x6B, XK_KP_Add},
            {0x6C, XK_KP_Separator},
            {0x6D, XK_KP_Subtract},
            {0x6E, XK_KP_Decimal},
            {0x6F, XK_KP_Divide},
            {0x90, XK_Num_Lock},
            {0x91, XK_Scroll_Lock},
            {0x5B, XK_Super_L},
            {0x5D, XK_Menu},
            {0xBA, XK_semicolon},
            {0xBB, XK_equal},
            {0xBC, XK_comma},
            {0xBD, XK_minus},
            {0xBE, XK_period},
            {0xBF, XK_slash},
            {0xC0, XK_grave},
            {0xDB, XK_bracketleft},
            {0xDC, XK_backslash},
            {0xDD, XK_bracketright},
            {0xDE, XK_apostrophe},
            {0xE2, XK_less},
            {0xAD, XF86XK_AudioMute},
            {0xAF, XF86XK_AudioRaiseVolume},
            {0xB3, XF86XK_AudioPlay},
            {0xA6, XF86XK_Back},
        };
        for (const auto& row : rows)
            QTest::addRow("vk 0x%02X", row.vk) << row.vk << row.keysym;
        // Code 0, code 0xFF and codes outside 0 to 255, such as 0x105 and -1, must all yield
        // keysym 0.
        QTest::newRow("none") << 0 << 0u;
        QTest::newRow("unknown") << 0xFF << 0u;
        QTest::newRow("above a byte") << 0x105 << 0u;
        QTest::newRow("negative") << -1 << 0u;
    }
    void keysym() {
        QFETCH(int, vk);
        QFETCH(uint, keysym);
        // Both sides are cast to uint so QCOMPARE sees one type.
        QCOMPARE(uint(VirtualKeyKeysym(vk)), keysym);
    }

    void fakeFiresOnlyWhatIsRegistered() {
        const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
        FakeGlobalHotkeys hotkeys;
        QSignalSpy spy(&hotkeys, &GlobalHotkeys::activated);
        // Id 0xB007 takes key 0x7B with Shift and Ctrl, and combination reads both parts back.
        QVERIFY(hotkeys.registerHotkey(0xB007, 0x7B, shiftCtrl));
        QCOMPARE(hotkeys.combination(0xB007).virtualKey, 0x7B);
        QCOMPARE(hotkeys.combination(0xB007).modifiers, shiftCtrl);
        hotkeys.press(0xB007);
        // Pressing an id that was never registered emits nothing, so the spy records exactly one
        // activation, carrying 0xB007.
        hotkeys.press(0xB008);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 0xB007);

        QVERIFY(!hotkeys.registerHotkey(0xB008, 0x7B, shiftCtrl)); // taken by 0xB007
        // Registration is also refused for key 0, for key 0xFF, and for key 0x7B with Meta. The
        // hotkey list keeps its single entry.
        QVERIFY(!hotkeys.registerHotkey(0xB009, 0, shiftCtrl));
        QVERIFY(!hotkeys.registerHotkey(0xB00A, 0xFF, Qt::ControlModifier));
        QVERIFY(!hotkeys.registerHotkey(0xB00C, 0x7B, Qt::MetaModifier));
        QCOMPARE(hotkeys.hotkeys().size(), 1);

        // Unregistering an unknown id does no harm. Once 0xB007 is gone, pressing it emits nothing
        // and the list is empty.
        hotkeys.unregisterHotkey(0xB007);
        hotkeys.unregisterHotkey(0xB00B); // never registered
        hotkeys.press(0xB007);
        QCOMPARE(spy.count(), 1);
        QVERIFY(hotkeys.hotkeys().isEmpty());
    }

    // The tests run on the offscreen platform: no X connection, so nothing registers.
    void x11HotkeysAreInertOffX() {
        X11GlobalHotkeys hotkeys;
        QSignalSpy spy(&hotkeys, &GlobalHotkeys::activated);
        QVERIFY(!hotkeys.registerHotkey(0xB001, 0x7B, Qt::ShiftModifier | Qt::ControlModifier));
        hotkeys.unregisterHotkey(0xB001);
        hotkeys.unregisterHotkey(0xB002);
        // processEvents lets any queued activation arrive before the spy is counted.
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_MAIN(TestHotkeyServices)
#include "tst_hotkeyservices.moc"
