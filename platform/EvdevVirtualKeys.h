#pragma once

namespace orvex {

// The Windows virtual key of a Linux input key code (the evdev codes of
// <linux/input-event-codes.h>, the key's place on the keyboard, not its
// character): the key table's keys only, with left and right modifiers
// apart (0xA0 .. 0xA5, 0x5B / 0x5C); 0 for keys the table has no key for.
int VirtualKeyForEvdevCode(int evdevCode);

// The same for an X key code, which is the evdev code + 8 on every X server
// with the evdev or libinput driver (and on Wayland's xkb key codes).
int VirtualKeyForXKeyCode(int xKeyCode);

}  // namespace orvex
