#pragma once

#include <array>

// The clock's global hotkeys: how many there are, and their shortcut words (see ShortcutWords) as
// the settings keep them, "HotKey0" to "HotKey13", 0 = none.
inline constexpr int HotkeyCount = 14;
using HotkeyWords = std::array<int, HotkeyCount>;
