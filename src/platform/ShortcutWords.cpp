/*
 * Maps Windows virtual-key codes to the names shown for shortcuts and to X keysyms, using one
 * 256-slot table built on first use. ShortcutText joins a packed shortcut word's modifier names
 * and key name into text such as "Ctrl+Alt+F5".
 */
#include "ShortcutWords.h"

#include <array>

namespace {

// One named key: its virtual-key code, which is the table slot it fills, its display name, and its
// keysym, 0 where it has none.
struct KeyRow {
    int vk;
    const char* name;
    quint32 keysym;
};

// The keys with their own names, by virtual-key code. Letters, digits, F1-F24 and the number pad
// digits follow a pattern and are filled in by KeyTable().
constexpr KeyRow kNamedKeys[] = {
    {0x08, "Backspace", 0xFF08},
    {0x09, "Tab", 0xFF09},
    {0x0C, "Clear", 0xFF0B},
    {0x0D, "Enter", 0xFF0D},
    {0x10, "Shift", 0xFFE1},
    {0x11, "Ctrl", 0xFFE3},
    {0x12, "Alt", 0xFFE9},
    {0x13, "Pause", 0xFF13},
    {0x14, "Caps Lock", 0xFFE5},
    {0x1B, "Esc", 0xFF1B},
    {0x20, "Space", 0x0020},
    {0x21, "PgUp", 0xFF55},
    {0x22, "PgDn", 0xFF56},
    {0x23, "End", 0xFF57},
    {0x24, "Home", 0xFF50},
    {0x25, "Left", 0xFF51},
    {0x26, "Up", 0xFF52},
    {0x27, "Right", 0xFF53},
    {0x28, "Down", 0xFF54},
    {0x29, "Select", 0xFF60},
    {0x2A, "Print", 0}, // no key of its own on X; Print Screen is 0x2C
    {0x2B, "Execute", 0xFF62},
    {0x2C, "Print Screen", 0xFF61},
    {0x2D, "Ins", 0xFF63},
    {0x2E, "Del", 0xFFFF},
    {0x2F, "Help", 0xFF6A},
    {0x5B, "Left Win", 0xFFEB},
    {0x5C, "Right Win", 0xFFEC},
    {0x5D, "Apps", 0xFF67},
    {0x5F, "Sleep", 0x1008FF2F},
    {0x6A, "Num *", 0xFFAA},
    {0x6B, "Num +", 0xFFAB},
    {0x6C, "Num ,", 0xFFAC},
    {0x6D, "Num -", 0xFFAD},
    {0x6E, "Num .", 0xFFAE},
    {0x6F, "Num /", 0xFFAF},
    {0x90, "Num Lock", 0xFF7F},
    {0x91, "Scroll Lock", 0xFF14},
    {0xA0, "Left Shift", 0xFFE1},
    {0xA1, "Right Shift", 0xFFE2},
    {0xA2, "Left Ctrl", 0xFFE3},
    {0xA3, "Right Ctrl", 0xFFE4},
    {0xA4, "Left Alt", 0xFFE9},
    {0xA5, "Right Alt", 0xFFEA},
    {0xA6, "Browser Back", 0x1008FF26},
    {0xA7, "Browser Forward", 0x1008FF27},
    {0xA8, "Browser Refresh", 0x1008FF29},
    {0xA9, "Browser Stop", 0x1008FF28},
    {0xAA, "Browser Search", 0x1008FF1B},
    {0xAB, "Browser Favorites", 0x1008FF30},
    {0xAC, "Browser Home", 0x1008FF18},
    {0xAD, "Volume Mute", 0x1008FF12},
    {0xAE, "Volume Down", 0x1008FF11},
    {0xAF, "Volume Up", 0x1008FF13},
    {0xB0, "Next Track", 0x1008FF17},
    {0xB1, "Previous Track", 0x1008FF16},
    {0xB2, "Stop Media", 0x1008FF15},
    {0xB3, "Play/Pause Media", 0x1008FF14},
    {0xB4, "Start Mail", 0x1008FF19},
    {0xB5, "Select Media", 0x1008FF32},
    {0xB6, "Start Application 1", 0x1008FF33},
    {0xB7, "Start Application 2", 0x1008FF1D},
    // Punctuation as on a US layout, which is how Windows names these codes.
    {0xBA, ";", 0x003B},
    {0xBB, "=", 0x003D},
    {0xBC, ",", 0x002C},
    {0xBD, "-", 0x002D},
    {0xBE, ".", 0x002E},
    {0xBF, "/", 0x002F},
    {0xC0, "`", 0x0060},
    {0xDB, "[", 0x005B},
    {0xDC, "\\", 0x005C},
    {0xDD, "]", 0x005D},
    {0xDE, "'", 0x0027},
    {0xE2, "\\", 0x003C}, // the extra key beside left Shift on 102-key keyboards
};

// A table slot; a code that nothing fills keeps an empty name and keysym 0.
struct Key {
    QString name;
    quint32 keysym = 0;
};

// Built once, on the first call, by a function-local static, whose initialisation the language
// runs only once even across threads.
const std::array<Key, 256>& KeyTable() {
    static const std::array<Key, 256> table = [] {
        std::array<Key, 256> keys;
        // Digits go at 0x30-0x39 and number-pad digits at 0x60-0x69; for example i = 7 gives code
        // 0x37 named "7" and code 0x67 named "Num 7".
        for (int i = 0; i <= 9; ++i) {
            keys[0x30 + i] = {QString::number(i), quint32(0x30 + i)};        // XK_0..XK_9
            keys[0x60 + i] = {QStringLiteral("Num %1").arg(i), 0xFFB0u + i}; // XK_KP_0..XK_KP_9
        }
        // Letters are named in capitals but get the lowercase keysym: i = 0 gives code 0x41, name
        // "A", keysym 0x61.
        for (int i = 0; i < 26; ++i)
            keys[0x41 + i] = {QString(QChar(u'A' + i)), quint32(0x61 + i)}; // XK_a..XK_z
        // F1-F24 fill codes 0x70-0x87; i = 23 gives code 0x87 named "F24".
        for (int i = 0; i < 24; ++i)
            keys[0x70 + i] = {QStringLiteral("F%1").arg(i + 1), 0xFFBEu + i}; // XK_F1..XK_F24
        // The named rows go in last, so a named row would overwrite a patterned slot with the same
        // code.
        for (const KeyRow& row : kNamedKeys)
            keys[row.vk] = {QString::fromLatin1(row.name), row.keysym};
        return keys;
    }();
    return table;
}

} // namespace

// Codes outside 1-255 give an empty name, as does any code the table leaves unfilled.
QString VirtualKeyName(int vk) {
    return vk > 0 && vk < 256 ? KeyTable()[vk].name : QString();
}

// Gives 0 for codes outside 1-255 and for keys without a keysym, such as "Print".
quint32 VirtualKeyKeysym(int vk) {
    return vk > 0 && vk < 256 ? KeyTable()[vk].keysym : 0;
}

QString ShortcutText(quint16 shortcut) {
    if (shortcut == 0)
        return QStringLiteral("(none)");
    // Modifier names always come in the fixed order Shift, Ctrl, Alt, whatever order their bits
    // have.
    QString text;
    if (shortcut & ShortcutWord::Shift)
        text += QLatin1String("Shift+");
    if (shortcut & ShortcutWord::Ctrl)
        text += QLatin1String("Ctrl+");
    if (shortcut & ShortcutWord::Alt)
        text += QLatin1String("Alt+");
    const int key = ShortcutWord::Key(shortcut);
    // A word with modifiers but no key gives text ending in "+", such as "Shift+Ctrl+".
    if (key == 0)
        return text;
    const QString name = VirtualKeyName(key);
    if (!name.isEmpty())
        return text + name;
    // A key without a name is shown by its code in upper-case hex with at least two digits: code
    // 0x07 gives "#0x07" and 0xE9 gives "#0xE9".
    return text + QLatin1String("#0x") + QString::number(key, 16).toUpper().rightJustified(2, u'0');
}
