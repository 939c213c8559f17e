#pragma once

#include <QKeyCombination>
#include <QString>
#include <QtGlobal>

// Between a key the keyboard reports and the shortcut word the settings store (see
// ShortcutWords): which virtual key a Qt key is, and which combinations a hotkey may not be.
namespace HotkeyKeys {

// The virtual-key code of a key, 0 for a key the words cannot hold. The number pad is told
// apart by Qt::KeypadModifier; shifted punctuation and digits of a US layout give the key they
// are on.
int VirtualKey(Qt::Key key, Qt::KeyboardModifiers modifiers);

enum class Refusal {
    None,
    UnknownKey,     // no virtual key for it
    WindowsKey,     // the word has no flag for it
    NoModifier,     // a bare key would be taken from every other program
    ShiftAlone,     // Shift with a key is ordinary typing
    SingleModifier, // the Options hotkey needs two of Shift, Ctrl and Alt
};

// Whether a combination may be a hotkey; `needsTwoModifiers` is the Options hotkey's rule.
Refusal Check(QKeyCombination combination, bool needsTwoModifiers);
// What the user is told about a refusal.
QString RefusalText(Refusal refusal);

// The shortcut word of a combination that passes Check.
quint16 Word(QKeyCombination combination);

} // namespace HotkeyKeys
