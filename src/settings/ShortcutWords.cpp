/*
 * Names shortcut words for menus and dialogs. A table of 256 key names is built once, on first
 * use, from the named rows and from the letter, digit, function-key and number-pad patterns. Names
 * are looked up in it by virtual-key code, and ShortcutText puts the modifier prefixes in front of
 * the name.
 */
#include "settings/ShortcutWords.h"

#include <QCoreApplication>
#include <array>

namespace {

// One row of the named keys: the virtual-key code, which is used as the index into the table, and
// its Latin-1 name.
struct KeyName {
    int vk;
    const char* name;
};

// The keys with their own names, by virtual-key code. Letters, digits, F1-F24 and the number pad
// digits follow a pattern and are filled in by NameTable().
constexpr KeyName kNamedKeys[] = {
    {0x08, "Backspace"},
    {0x09, "Tab"},
    {0x0C, "Clear"},
    {0x0D, "Enter"},
    {0x10, "Shift"},
    {0x11, "Ctrl"},
    {0x12, "Alt"},
    {0x13, "Pause"},
    {0x14, "Caps Lock"},
    {0x1B, "Esc"},
    {0x20, "Space"},
    {0x21, "PgUp"},
    {0x22, "PgDn"},
    {0x23, "End"},
    {0x24, "Home"},
    {0x25, "Left"},
    {0x26, "Up"},
    {0x27, "Right"},
    {0x28, "Down"},
    {0x29, "Select"},
    {0x2A, "Print"},
    {0x2B, "Execute"},
    {0x2C, "Print Screen"},
    {0x2D, "Ins"},
    {0x2E, "Del"},
    {0x2F, "Help"},
    {0x5B, "Left Win"},
    {0x5C, "Right Win"},
    {0x5D, "Apps"},
    {0x5F, "Sleep"},
    {0x6A, "Num *"},
    {0x6B, "Num +"},
    {0x6C, "Num ,"},
    {0x6D, "Num -"},
    {0x6E, "Num ."},
    {0x6F, "Num /"},
    {0x90, "Num Lock"},
    {0x91, "Scroll Lock"},
    {0xA0, "Left Shift"},
    {0xA1, "Right Shift"},
    {0xA2, "Left Ctrl"},
    {0xA3, "Right Ctrl"},
    {0xA4, "Left Alt"},
    {0xA5, "Right Alt"},
    {0xA6, "Browser Back"},
    {0xA7, "Browser Forward"},
    {0xA8, "Browser Refresh"},
    {0xA9, "Browser Stop"},
    {0xAA, "Browser Search"},
    {0xAB, "Browser Favorites"},
    {0xAC, "Browser Home"},
    {0xAD, "Volume Mute"},
    {0xAE, "Volume Down"},
    {0xAF, "Volume Up"},
    {0xB0, "Next Track"},
    {0xB1, "Previous Track"},
    {0xB2, "Stop Media"},
    {0xB3, "Play/Pause Media"},
    {0xB4, "Start Mail"},
    {0xB5, "Select Media"},
    {0xB6, "Start Application 1"},
    {0xB7, "Start Application 2"},
    // Punctuation as on a US layout, which is how Windows names these codes.
    {0xBA, ";"},
    {0xBB, "="},
    {0xBC, ","},
    {0xBD, "-"},
    {0xBE, "."},
    {0xBF, "/"},
    {0xC0, "`"},
    {0xDB, "["},
    {0xDC, "\\"},
    {0xDD, "]"},
    {0xDE, "'"},
    {0xE2, "\\"}, // the extra key beside left Shift on 102-key keyboards
};

const std::array<QString, 256>& NameTable() {
    // Built on the first call only. Slots that no row or pattern fills, index 0 among them, stay
    // empty, and VirtualKeyName reports those as unknown.
    static const std::array<QString, 256> table = [] {
        std::array<QString, 256> names;
        for (int i = 0; i <= 9; ++i) {
            names[0x30 + i] = QString::number(i);
            names[0x60 + i] = QStringLiteral("Num %1").arg(i);
        }
        for (int i = 0; i < 26; ++i)
            names[0x41 + i] = QString(QChar(u'A' + i));
        for (int i = 0; i < 24; ++i)
            names[0x70 + i] = QStringLiteral("F%1").arg(i + 1);
        // The named rows are written after the patterns, so a row would win over a pattern at the
        // same code.
        for (const KeyName& row : kNamedKeys)
            names[row.vk] = QString::fromLatin1(row.name);
        return names;
    }();
    return table;
}

} // namespace

// Each flag maps on its own: Shift|Alt (0xA000) gives Shift and Alt.
Qt::KeyboardModifiers ShortcutWord::Modifiers(quint16 shortcut) {
    Qt::KeyboardModifiers modifiers;
    if (shortcut & Shift)
        modifiers |= Qt::ShiftModifier;
    if (shortcut & Ctrl)
        modifiers |= Qt::ControlModifier;
    if (shortcut & Alt)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

QString VirtualKeyName(int vk) {
    // Codes outside 1..255 give empty text instead of reading outside the table.
    return vk > 0 && vk < 256 ? NameTable()[vk] : QString();
}

QString ShortcutText(quint16 shortcut) {
    if (shortcut == 0)
        return QCoreApplication::translate("ShortcutWords", "(none)");
    // The modifiers as the keyboard's caps name them in the user's language.
    QString text;
    // The prefixes come in a fixed order whatever bits are set. 0x607B reads "Shift+Ctrl+F12",
    // since 0x7B is the twelfth code counted from F1 at 0x70.
    if (shortcut & ShortcutWord::Shift)
        text += QCoreApplication::translate("ShortcutWords", "Shift+");
    if (shortcut & ShortcutWord::Ctrl)
        text += QCoreApplication::translate("ShortcutWords", "Ctrl+");
    if (shortcut & ShortcutWord::Alt)
        text += QCoreApplication::translate("ShortcutWords", "Alt+");
    const int key = ShortcutWord::Key(shortcut);
    // A word with flags but no key code ends after the prefixes, such as "Ctrl+".
    if (key == 0)
        return text;
    const QString name = VirtualKeyName(key);
    if (!name.isEmpty())
        return text + name;
    // Codes the table lacks, and any code above 0xFF, read as upper-case hex padded to two digits
    // but never cut. 0x8097 reads "Alt+#0x97", and a key of 0x7 reads "#0x07".
    return text + QLatin1String("#0x") + QString::number(key, 16).toUpper().rightJustified(2, u'0');
}
