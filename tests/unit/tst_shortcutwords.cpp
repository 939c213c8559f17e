#include "FakeGlobalHotkeys.h"
#include "ShortcutWords.h"
#include "X11GlobalHotkeys.h"

#include <QSignalSpy>
#include <QtTest>
#include <X11/XF86keysym.h>
#include <X11/keysym.h>

// The text of shortcut words, the X key behind each virtual-key code, and the hotkey services that
// need no X server: the fake and the X one running off X.
class TestShortcutWords : public QObject {
    Q_OBJECT

private slots:
    void text_data() {
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("text");
        QTest::newRow("Shift+Ctrl+F12") << 24699 << "Shift+Ctrl+F12";
        QTest::newRow("none") << 0 << "(none)";
        QTest::newRow("Alt+A") << (0x8000 | 0x41) << "Alt+A";
        QTest::newRow("Ctrl+Del") << (0x4000 | 0x2E) << "Ctrl+Del";
        QTest::newRow("all three, in order") << (0xE000 | 0x70) << "Shift+Ctrl+Alt+F1";
        QTest::newRow("no modifier") << 0x7B << "F12";
        QTest::newRow("flags only") << 0x6000 << "Shift+Ctrl+";
        QTest::newRow("Alt alone") << 0x8000 << "Alt+";
        QTest::newRow("unknown key") << 0x00FF << "#0xFF";
        QTest::newRow("unknown key with Ctrl") << (0x4000 | 0x97) << "Ctrl+#0x97";
        QTest::newRow("unknown small code") << 0x0007 << "#0x07";
        QTest::newRow("code above a byte") << (0x2000 | 0x0105) << "Shift+#0x105";
        QTest::newRow("digit") << (0x4000 | 0x31) << "Ctrl+1";
        QTest::newRow("letter") << 0x5A << "Z";
        QTest::newRow("F24") << 0x87 << "F24";
        QTest::newRow("space") << 0x20 << "Space";
        QTest::newRow("enter") << 0x0D << "Enter";
        QTest::newRow("esc") << 0x1B << "Esc";
        QTest::newRow("tab") << 0x09 << "Tab";
        QTest::newRow("backspace") << 0x08 << "Backspace";
        QTest::newRow("ins") << 0x2D << "Ins";
        QTest::newRow("home") << 0x24 << "Home";
        QTest::newRow("end") << 0x23 << "End";
        QTest::newRow("pgup") << 0x21 << "PgUp";
        QTest::newRow("pgdn") << 0x22 << "PgDn";
        QTest::newRow("left") << 0x25 << "Left";
        QTest::newRow("up") << 0x26 << "Up";
        QTest::newRow("right") << 0x27 << "Right";
        QTest::newRow("down") << 0x28 << "Down";
        QTest::newRow("num 0") << 0x60 << "Num 0";
        QTest::newRow("num 9") << 0x69 << "Num 9";
        QTest::newRow("num *") << 0x6A << "Num *";
        QTest::newRow("num +") << 0x6B << "Num +";
        QTest::newRow("num -") << 0x6D << "Num -";
        QTest::newRow("num .") << 0x6E << "Num .";
        QTest::newRow("num /") << 0x6F << "Num /";
        QTest::newRow("pause") << 0x13 << "Pause";
        QTest::newRow(";") << 0xBA << ";";
        QTest::newRow("=") << 0xBB << "=";
        QTest::newRow(",") << 0xBC << ",";
        QTest::newRow("-") << 0xBD << "-";
        QTest::newRow(".") << 0xBE << ".";
        QTest::newRow("/") << 0xBF << "/";
        QTest::newRow("`") << 0xC0 << "`";
        QTest::newRow("[") << 0xDB << "[";
        QTest::newRow("\\") << 0xDC << "\\";
        QTest::newRow("]") << 0xDD << "]";
        QTest::newRow("'") << 0xDE << "'";
    }
    void text() {
        QFETCH(int, word);
        QFETCH(QString, text);
        QCOMPARE(ShortcutText(quint16(word)), text);
    }

    void everyByteHasText() {
        for (int word = 0; word <= 0xFFFF; word += 0x31) // a spread of words, flags included
            QVERIFY(!ShortcutText(quint16(word)).isEmpty());
        for (int vk = 1; vk < 256; ++vk) {
            const QString text = ShortcutText(quint16(vk));
            QVERIFY(!text.isEmpty());
            QCOMPARE(text == VirtualKeyName(vk), !VirtualKeyName(vk).isEmpty());
        }
    }

    void keysym_data() {
        QTest::addColumn<int>("vk");
        QTest::addColumn<uint>("keysym");
        for (int i = 0; i < 26; ++i)
            QTest::addRow("%c", 'A' + i) << 0x41 + i << uint(XK_a + i);
        for (int i = 0; i <= 9; ++i) {
            QTest::addRow("%d", i) << 0x30 + i << uint(XK_0 + i);
            QTest::addRow("Num %d", i) << 0x60 + i << uint(XK_KP_0 + i);
        }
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
        QTest::newRow("none") << 0 << 0u;
        QTest::newRow("unknown") << 0xFF << 0u;
        QTest::newRow("above a byte") << 0x105 << 0u;
        QTest::newRow("negative") << -1 << 0u;
    }
    void keysym() {
        QFETCH(int, vk);
        QFETCH(uint, keysym);
        QCOMPARE(uint(VirtualKeyKeysym(vk)), keysym);
    }

    void fakeFiresOnlyWhatIsRegistered() {
        FakeGlobalHotkeys hotkeys;
        QSignalSpy spy(&hotkeys, &GlobalHotkeys::activated);
        QVERIFY(hotkeys.registerHotkey(0xB007, 24699));
        QCOMPARE(hotkeys.shortcut(0xB007), quint16(24699));
        hotkeys.press(0xB007);
        hotkeys.press(0xB008);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 0xB007);

        QVERIFY(!hotkeys.registerHotkey(0xB008, 24699)); // taken by 0xB007
        QVERIFY(!hotkeys.registerHotkey(0xB009, 0x6000));
        QVERIFY(!hotkeys.registerHotkey(0xB00A, 0x40FF));
        QCOMPARE(hotkeys.hotkeys().size(), 1);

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
        QVERIFY(!hotkeys.registerHotkey(0xB001, 24699));
        hotkeys.unregisterHotkey(0xB001);
        hotkeys.unregisterHotkey(0xB002);
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_MAIN(TestShortcutWords)
#include "tst_shortcutwords.moc"
