#include "platform/EvdevVirtualKeys.h"

#include <array>

namespace orvex {
namespace {

struct EvdevRow {
    int evdev;
    int virtualKey;
};

// Key codes from <linux/input-event-codes.h> (KEY_ESC = 1 ...), as the US
// keyboard labels them.
constexpr EvdevRow kEvdevKeys[] = {
    {1, 0x1B},                                                   // Esc
    {2, 0x31}, {3, 0x32}, {4, 0x33}, {5, 0x34}, {6, 0x35},       // 1 .. 5
    {7, 0x36}, {8, 0x37}, {9, 0x38}, {10, 0x39}, {11, 0x30},     // 6 .. 0
    {12, 0xBD}, {13, 0xBB}, {14, 0x08}, {15, 0x09},              // - = Backspace Tab
    {16, 'Q'}, {17, 'W'}, {18, 'E'}, {19, 'R'}, {20, 'T'},
    {21, 'Y'}, {22, 'U'}, {23, 'I'}, {24, 'O'}, {25, 'P'},
    {26, 0xDB}, {27, 0xDD}, {28, 0x0D}, {29, 0xA2},              // [ ] Enter LeftCtrl
    {30, 'A'}, {31, 'S'}, {32, 'D'}, {33, 'F'}, {34, 'G'},
    {35, 'H'}, {36, 'J'}, {37, 'K'}, {38, 'L'},
    {39, 0xBA}, {40, 0xDE}, {41, 0xC0}, {42, 0xA0}, {43, 0xDC},  // ; ' ` LeftShift backslash
    {44, 'Z'}, {45, 'X'}, {46, 'C'}, {47, 'V'}, {48, 'B'}, {49, 'N'}, {50, 'M'},
    {51, 0xBC}, {52, 0xBE}, {53, 0xBF}, {54, 0xA1},              // , . / RightShift
    {55, 0x6A}, {56, 0xA4}, {57, 0x20}, {58, 0x14},              // KP* LeftAlt Space CapsLock
    {59, 0x70}, {60, 0x71}, {61, 0x72}, {62, 0x73}, {63, 0x74},  // F1 .. F5
    {64, 0x75}, {65, 0x76}, {66, 0x77}, {67, 0x78}, {68, 0x79},  // F6 .. F10
    {69, 0x90}, {70, 0x91},                                      // NumLock ScrollLock
    {71, 0x67}, {72, 0x68}, {73, 0x69}, {74, 0x6D},              // KP7 KP8 KP9 KP-
    {75, 0x64}, {76, 0x65}, {77, 0x66}, {78, 0x6B},              // KP4 KP5 KP6 KP+
    {79, 0x61}, {80, 0x62}, {81, 0x63}, {82, 0x60}, {83, 0x6E},  // KP1 KP2 KP3 KP0 KP.
    {87, 0x7A}, {88, 0x7B},                                      // F11 F12
    {96, 0x0D}, {97, 0xA3}, {98, 0x6F}, {99, 0x2C}, {100, 0xA5}, // KPEnter RightCtrl KP/ SysRq RightAlt
    {102, 0x24}, {103, 0x26}, {104, 0x21}, {105, 0x25},          // Home Up PageUp Left
    {106, 0x27}, {107, 0x23}, {108, 0x28}, {109, 0x22},          // Right End Down PageDown
    {110, 0x2D}, {111, 0x2E},                                    // Insert Delete
    {113, 0xAD}, {114, 0xAE}, {115, 0xAF},                       // Mute VolumeDown VolumeUp
    {119, 0x13}, {121, 0x6C},                                    // Pause KPComma (separator)
    {125, 0x5B}, {126, 0x5C}, {127, 0x5D},                       // LeftMeta RightMeta Compose
    {128, 0xA9}, {138, 0x2F}, {139, 0x5D}, {140, 0xB7},          // Stop Help Menu Calc
    {155, 0xB4}, {156, 0xAB}, {157, 0xB6},                       // Mail Bookmarks Computer
    {158, 0xA6}, {159, 0xA7},                                    // Back Forward
    {163, 0xB0}, {164, 0xB3}, {165, 0xB1}, {166, 0xB2},          // Next Play/Pause Previous StopCD
    {172, 0xAC}, {173, 0xA8},                                    // Homepage Refresh
    {183, 0x7C}, {184, 0x7D}, {185, 0x7E}, {186, 0x7F},          // F13 .. F16
    {187, 0x80}, {188, 0x81}, {189, 0x82}, {190, 0x83},          // F17 .. F20
    {191, 0x84}, {192, 0x85}, {193, 0x86}, {194, 0x87},          // F21 .. F24
    {210, 0x2C}, {217, 0xAA}, {226, 0xB5},                       // Print Search Media
    {353, 0x29}, {355, 0x0C},                                    // Select Clear
};

constexpr int kHighestCode = 383;

std::array<unsigned char, kHighestCode + 1> BuildTable()
{
    std::array<unsigned char, kHighestCode + 1> table{};
    for (const EvdevRow& row : kEvdevKeys)
        table[row.evdev] = static_cast<unsigned char>(row.virtualKey);
    return table;
}

// X servers number keys from 8: X key code = evdev code + 8.
constexpr int kXKeyCodeOffset = 8;

}  // namespace

int VirtualKeyForEvdevCode(int evdevCode)
{
    static const std::array<unsigned char, kHighestCode + 1> table = BuildTable();
    if (evdevCode < 0 || evdevCode > kHighestCode)
        return 0;
    return table[evdevCode];
}

int VirtualKeyForXKeyCode(int xKeyCode)
{
    return VirtualKeyForEvdevCode(xKeyCode - kXKeyCodeOffset);
}

}  // namespace orvex
