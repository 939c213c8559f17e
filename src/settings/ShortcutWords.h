#pragma once

#include <QString>
#include <Qt>
#include <QtGlobal>

// A shortcut word as the settings store it: a Windows virtual-key code in the low bits and three
// modifier flags on top; 0 is no shortcut.
namespace ShortcutWord {
constexpr quint16 Shift = 0x2000;
constexpr quint16 Ctrl = 0x4000;
constexpr quint16 Alt = 0x8000;
constexpr quint16 Flags = Shift | Ctrl | Alt;

// The word without its flags: the virtual-key code, 0 when only flags are set. Anything above
// 0xFF is no virtual key and is treated as unknown.
constexpr int Key(quint16 shortcut) {
    return shortcut & ~Flags;
}

// The word's flags as the modifiers of a key combination.
Qt::KeyboardModifiers Modifiers(quint16 shortcut);
} // namespace ShortcutWord

// How the shortcut reads in menus and dialogs: "Shift+", "Ctrl+", "Alt+" in that order, then the
// key's name ("Shift+Ctrl+F12"). 0 reads "(none)"; flags alone read as the prefixes alone; a key
// the table does not know reads as "#0x" and its hex code ("Alt+#0x97").
QString ShortcutText(quint16 shortcut);

// Windows' name of a virtual key ("F12", "PgUp", "Num 5"), empty for a code the table lacks.
QString VirtualKeyName(int vk);
