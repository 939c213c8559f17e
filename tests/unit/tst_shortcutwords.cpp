/*
 * Checks how 16-bit shortcut words are shown and decoded. As the rows show, 0x2000, 0x4000 and
 * 0x8000 are the Shift, Ctrl and Alt flags, and the rest of the word is the key code. text()
 * compares ShortcutText with each row's expected text, and everyByteHasText() requires non-empty
 * text across the word range. decode() checks that ShortcutWord::Key and ShortcutWord::Modifiers
 * take the same words apart into a key and Qt modifier flags.
 */
#include "settings/ShortcutWords.h"

#include <QtTest>

// Shortcut words as the settings store them: their text, and the key combination they stand for.
class TestShortcutWords : public QObject {
    Q_OBJECT

private slots:
    void text_data() {
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("text");
        // 24699 is 0x607B: the Shift and Ctrl flags over key 0x7B, which is shown as F12.
        QTest::newRow("Shift+Ctrl+F12") << 24699 << "Shift+Ctrl+F12";
        QTest::newRow("none") << 0 << "(none)";
        QTest::newRow("Alt+A") << (0x8000 | 0x41) << "Alt+A";
        QTest::newRow("Ctrl+Del") << (0x4000 | 0x2E) << "Ctrl+Del";
        // Modifiers are always written Shift, Ctrl, Alt, in that order, before the key.
        QTest::newRow("all three, in order") << (0xE000 | 0x70) << "Shift+Ctrl+Alt+F1";
        QTest::newRow("no modifier") << 0x7B << "F12";
        // Flags over key 0 give the prefixes followed by no key name, unlike the bare word 0,
        // which is "(none)".
        QTest::newRow("flags only") << 0x6000 << "Shift+Ctrl+";
        QTest::newRow("Alt alone") << 0x8000 << "Alt+";
        // An unnamed key code is written "#0x" plus upper-case hex, padded to two digits (0x07
        // gives "#0x07") and longer when the code exceeds a byte (0x105 gives "#0x105").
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
        // A step of 0x31 visits 1338 words from 0 to 0xFFE9, mixing every flag combination with
        // many key codes.
        for (int word = 0; word <= 0xFFFF; word += 0x31) // a spread of words, flags included
            QVERIFY(!ShortcutText(quint16(word)).isEmpty());
        for (int vk = 1; vk < 256; ++vk) {
            const QString text = ShortcutText(quint16(vk));
            QVERIFY(!text.isEmpty());
            // For each code from 1 to 255, the text is exactly VirtualKeyName when that name is
            // non-empty; otherwise ShortcutText must fall back to some other non-empty text.
            QCOMPARE(text == VirtualKeyName(vk), !VirtualKeyName(vk).isEmpty());
        }
    }

    void decode_data() {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Shift+Ctrl+F12")
            << 24699 << 0x7B << (Qt::ShiftModifier | Qt::ControlModifier);
        QTest::newRow("none") << 0 << 0 << Qt::KeyboardModifiers();
        QTest::newRow("Alt+A") << (0x8000 | 0x41) << 0x41 << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("all three") << (0xE000 | 0x70) << 0x70
                                   << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("no modifier") << 0x7B << 0x7B << Qt::KeyboardModifiers();
        // A word with flags only decodes to key 0, keeping its modifiers.
        QTest::newRow("flags only") << 0x6000 << 0 << (Qt::ShiftModifier | Qt::ControlModifier);
        QTest::newRow("code above a byte")
            << (0x2000 | 0x0105) << 0x105 << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }
    void decode() {
        QFETCH(int, word);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        // Key keeps codes above a byte, e.g. 0x2105 decodes to key 0x105 with Shift.
        QCOMPARE(ShortcutWord::Key(quint16(word)), key);
        QCOMPARE(ShortcutWord::Modifiers(quint16(word)), modifiers);
    }
};

QTEST_GUILESS_MAIN(TestShortcutWords)
#include "tst_shortcutwords.moc"
