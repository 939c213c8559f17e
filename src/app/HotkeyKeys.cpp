/*
 * Turns a key combination from Qt into the virtual-key code and modifier flags of a shortcut word,
 * and decides whether it may be a hotkey. VirtualKey tries the number pad first when
 * Qt::KeypadModifier is set, then letters and digits, then F1 to F24, then the table of other
 * keys. Check uses it to refuse keys with no code before it looks at the modifiers, and Word
 * should only see combinations Check has passed.
 */
#include "app/HotkeyKeys.h"

#include "settings/ShortcutWords.h"

#include <QCoreApplication>
#include <iterator>

namespace HotkeyKeys {
namespace {

// One table row: a Qt key and its virtual-key code. Several Qt keys may share a code, as the
// unshifted and shifted keys of one US key do.
struct KeyRow {
    Qt::Key key;
    int vk;
};

// The keys that follow no pattern. Letters and digits share their codes with Qt; F1-F24 and the
// number pad are handled in VirtualKey().
constexpr KeyRow kKeys[] = {
    {Qt::Key_Backspace, 0x08},
    {Qt::Key_Tab, 0x09},
    {Qt::Key_Backtab, 0x09}, // Shift+Tab
    {Qt::Key_Clear, 0x0C},
    {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},
    {Qt::Key_Pause, 0x13},
    {Qt::Key_CapsLock, 0x14},
    {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20},
    {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},
    {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},
    {Qt::Key_Select, 0x29},
    {Qt::Key_Execute, 0x2B},
    {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E},
    {Qt::Key_Help, 0x2F},
    {Qt::Key_Menu, 0x5D},
    {Qt::Key_Sleep, 0x5F},
    {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91},
    {Qt::Key_Back, 0xA6},
    {Qt::Key_Forward, 0xA7},
    {Qt::Key_Refresh, 0xA8},
    {Qt::Key_Stop, 0xA9},
    {Qt::Key_Search, 0xAA},
    {Qt::Key_Favorites, 0xAB},
    {Qt::Key_HomePage, 0xAC},
    {Qt::Key_VolumeMute, 0xAD},
    {Qt::Key_VolumeDown, 0xAE},
    {Qt::Key_VolumeUp, 0xAF},
    {Qt::Key_MediaNext, 0xB0},
    {Qt::Key_MediaPrevious, 0xB1},
    {Qt::Key_MediaStop, 0xB2},
    {Qt::Key_MediaTogglePlayPause, 0xB3},
    {Qt::Key_MediaPlay, 0xB3},
    {Qt::Key_LaunchMail, 0xB4},
    {Qt::Key_LaunchMedia, 0xB5},
    {Qt::Key_Launch0, 0xB6},
    {Qt::Key_Launch1, 0xB7},
    // Punctuation on a US layout, unshifted and shifted.
    {Qt::Key_Semicolon, 0xBA},
    {Qt::Key_Colon, 0xBA},
    {Qt::Key_Equal, 0xBB},
    {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC},
    {Qt::Key_Less, 0xBC},
    {Qt::Key_Minus, 0xBD},
    {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE},
    {Qt::Key_Greater, 0xBE},
    {Qt::Key_Slash, 0xBF},
    {Qt::Key_Question, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0},
    {Qt::Key_AsciiTilde, 0xC0},
    {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_BraceLeft, 0xDB},
    {Qt::Key_Backslash, 0xDC},
    {Qt::Key_Bar, 0xDC},
    {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_BraceRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},
    {Qt::Key_QuoteDbl, 0xDE},
    // Shifted digits on a US layout.
    {Qt::Key_ParenRight, 0x30},
    {Qt::Key_Exclam, 0x31},
    {Qt::Key_At, 0x32},
    {Qt::Key_NumberSign, 0x33},
    {Qt::Key_Dollar, 0x34},
    {Qt::Key_Percent, 0x35},
    {Qt::Key_AsciiCircum, 0x36},
    {Qt::Key_Ampersand, 0x37},
    {Qt::Key_Asterisk, 0x38},
    {Qt::Key_ParenLeft, 0x39},
};

// Number pad keys other than the digits; with Num Lock off the pad reports the navigation keys,
// which keep their own codes.
constexpr KeyRow kPadKeys[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},  {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},   {Qt::Key_Comma, 0x6E}, {Qt::Key_Slash, 0x6F},
};

// A linear scan from begin to end in which the first row with the key wins. A result of 0 means
// the key is not in the table, which callers read as no code.
int Lookup(const KeyRow* begin, const KeyRow* end, Qt::Key key) {
    for (const KeyRow* row = begin; row != end; ++row)
        if (row->key == key)
            return row->vk;
    return 0;
}

// Counts Shift, Ctrl and Alt, giving 0 to 3; Meta and the keypad flag are not counted. Shift+Ctrl
// gives 2.
int ModifierCount(Qt::KeyboardModifiers modifiers) {
    return int(modifiers.testFlag(Qt::ShiftModifier)) +
           int(modifiers.testFlag(Qt::ControlModifier)) + int(modifiers.testFlag(Qt::AltModifier));
}

} // namespace

int VirtualKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The pad tables are tried only with the keypad flag, so the pad's 5 gives 0x60 + 5 = 0x65
    // while the top-row 5 gives its own code. A pad key in neither pad table, such as Enter, or
    // the navigation keys with Num Lock off, falls through to the general checks below.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 0x60 + (key - Qt::Key_0);
        if (const int vk = Lookup(std::begin(kPadKeys), std::end(kPadKeys), key))
            return vk;
    }
    // Qt's codes for A to Z and 0 to 9 are returned unchanged, because the letters and digits
    // share them.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return int(key);
    // F1 gives 0x70 and F5 gives 0x70 + 4 = 0x74, continuing in steps of one up to F24.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 0x70 + (key - Qt::Key_F1);
    return Lookup(std::begin(kKeys), std::end(kKeys), key);
}

// The order of the tests decides which refusal the user sees. A key with no code is refused before
// any modifier is looked at, and the Windows key before the count. Shift+A gives ShiftAlone;
// Ctrl+A gives SingleModifier when two modifiers are needed and None otherwise; Shift+Ctrl+F5
// passes either way.
Refusal Check(QKeyCombination combination, bool needsTwoModifiers) {
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    if (VirtualKey(combination.key(), modifiers) == 0)
        return Refusal::UnknownKey;
    if (modifiers.testFlag(Qt::MetaModifier))
        return Refusal::WindowsKey;
    const int count = ModifierCount(modifiers);
    if (count == 0)
        return Refusal::NoModifier;
    if (count == 1 && modifiers.testFlag(Qt::ShiftModifier))
        return Refusal::ShiftAlone;
    if (count == 1 && needsTwoModifiers)
        return Refusal::SingleModifier;
    return Refusal::None;
}

// None produces an empty string by breaking out of the switch.
QString RefusalText(Refusal refusal) {
    switch (refusal) {
    case Refusal::None:
        break;
    case Refusal::UnknownKey:
        return QCoreApplication::translate("HotkeyKeys", "This key cannot be part of a hotkey.");
    case Refusal::WindowsKey:
        return QCoreApplication::translate("HotkeyKeys",
                                           "The Windows key cannot be part of a hotkey.");
    case Refusal::NoModifier:
        return QCoreApplication::translate("HotkeyKeys",
                                           "A key alone cannot be a hotkey: add Ctrl or Alt.");
    case Refusal::ShiftAlone:
        return QCoreApplication::translate("HotkeyKeys",
                                           "Shift with a key cannot be a hotkey: add Ctrl or Alt.");
    case Refusal::SingleModifier:
        return QCoreApplication::translate(
            "HotkeyKeys", "This hotkey needs two of Shift, Ctrl and Alt, such as Shift+Ctrl.");
    }
    return QString();
}

// Starts from the virtual-key code and ORs in the ShortcutWord flag for each of Shift, Ctrl and
// Alt that is held; Meta and the keypad flag add nothing. A key with no code would leave only the
// flags, hence the precondition that Check passed.
quint16 Word(QKeyCombination combination) {
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    quint16 word = quint16(VirtualKey(combination.key(), modifiers));
    if (modifiers.testFlag(Qt::ShiftModifier))
        word |= ShortcutWord::Shift;
    if (modifiers.testFlag(Qt::ControlModifier))
        word |= ShortcutWord::Ctrl;
    if (modifiers.testFlag(Qt::AltModifier))
        word |= ShortcutWord::Alt;
    return word;
}

} // namespace HotkeyKeys
