#include "platform/x11/VirtualKeysyms.h"

#include <array>

namespace {

struct KeysymRow {
    int vk;
    quint32 keysym;
};

// The keys that follow no pattern, by virtual-key code. Letters, digits, F1-F24 and the number
// pad digits are filled in by KeysymTable(). Print (0x2A) has no key of its own on X; Print
// Screen is 0x2C.
constexpr KeysymRow kNamedKeys[] = {
    {0x08, 0xFF08},     // Backspace
    {0x09, 0xFF09},     // Tab
    {0x0C, 0xFF0B},     // Clear
    {0x0D, 0xFF0D},     // Enter
    {0x10, 0xFFE1},     // Shift
    {0x11, 0xFFE3},     // Ctrl
    {0x12, 0xFFE9},     // Alt
    {0x13, 0xFF13},     // Pause
    {0x14, 0xFFE5},     // Caps Lock
    {0x1B, 0xFF1B},     // Esc
    {0x20, 0x0020},     // Space
    {0x21, 0xFF55},     // PgUp
    {0x22, 0xFF56},     // PgDn
    {0x23, 0xFF57},     // End
    {0x24, 0xFF50},     // Home
    {0x25, 0xFF51},     // Left
    {0x26, 0xFF52},     // Up
    {0x27, 0xFF53},     // Right
    {0x28, 0xFF54},     // Down
    {0x29, 0xFF60},     // Select
    {0x2B, 0xFF62},     // Execute
    {0x2C, 0xFF61},     // Print Screen
    {0x2D, 0xFF63},     // Ins
    {0x2E, 0xFFFF},     // Del
    {0x2F, 0xFF6A},     // Help
    {0x5B, 0xFFEB},     // Left Win
    {0x5C, 0xFFEC},     // Right Win
    {0x5D, 0xFF67},     // Apps
    {0x5F, 0x1008FF2F}, // Sleep
    {0x6A, 0xFFAA},     // Num *
    {0x6B, 0xFFAB},     // Num +
    {0x6C, 0xFFAC},     // Num ,
    {0x6D, 0xFFAD},     // Num -
    {0x6E, 0xFFAE},     // Num .
    {0x6F, 0xFFAF},     // Num /
    {0x90, 0xFF7F},     // Num Lock
    {0x91, 0xFF14},     // Scroll Lock
    {0xA0, 0xFFE1},     // Left Shift
    {0xA1, 0xFFE2},     // Right Shift
    {0xA2, 0xFFE3},     // Left Ctrl
    {0xA3, 0xFFE4},     // Right Ctrl
    {0xA4, 0xFFE9},     // Left Alt
    {0xA5, 0xFFEA},     // Right Alt
    {0xA6, 0x1008FF26}, // Browser Back
    {0xA7, 0x1008FF27}, // Browser Forward
    {0xA8, 0x1008FF29}, // Browser Refresh
    {0xA9, 0x1008FF28}, // Browser Stop
    {0xAA, 0x1008FF1B}, // Browser Search
    {0xAB, 0x1008FF30}, // Browser Favorites
    {0xAC, 0x1008FF18}, // Browser Home
    {0xAD, 0x1008FF12}, // Volume Mute
    {0xAE, 0x1008FF11}, // Volume Down
    {0xAF, 0x1008FF13}, // Volume Up
    {0xB0, 0x1008FF17}, // Next Track
    {0xB1, 0x1008FF16}, // Previous Track
    {0xB2, 0x1008FF15}, // Stop Media
    {0xB3, 0x1008FF14}, // Play/Pause Media
    {0xB4, 0x1008FF19}, // Start Mail
    {0xB5, 0x1008FF32}, // Select Media
    {0xB6, 0x1008FF33}, // Start Application 1
    {0xB7, 0x1008FF1D}, // Start Application 2
    // Punctuation as on a US layout, which is what these codes stand for.
    {0xBA, 0x003B}, // ;
    {0xBB, 0x003D}, // =
    {0xBC, 0x002C}, // ,
    {0xBD, 0x002D}, // -
    {0xBE, 0x002E}, // .
    {0xBF, 0x002F}, // /
    {0xC0, 0x0060}, // `
    {0xDB, 0x005B}, // [
    {0xDC, 0x005C}, // backslash
    {0xDD, 0x005D}, // ]
    {0xDE, 0x0027}, // '
    {0xE2, 0x003C}, // the extra key beside left Shift on 102-key keyboards
};

const std::array<quint32, 256>& KeysymTable() {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> keysyms{};
        for (int i = 0; i <= 9; ++i) {
            keysyms[0x30 + i] = quint32(0x30 + i); // XK_0..XK_9
            keysyms[0x60 + i] = 0xFFB0u + i;       // XK_KP_0..XK_KP_9
        }
        for (int i = 0; i < 26; ++i)
            keysyms[0x41 + i] = quint32(0x61 + i); // XK_a..XK_z
        for (int i = 0; i < 24; ++i)
            keysyms[0x70 + i] = 0xFFBEu + i; // XK_F1..XK_F24
        for (const KeysymRow& row : kNamedKeys)
            keysyms[row.vk] = row.keysym;
        return keysyms;
    }();
    return table;
}

} // namespace

quint32 VirtualKeyKeysym(int vk) {
    return vk > 0 && vk < 256 ? KeysymTable()[vk] : 0;
}
