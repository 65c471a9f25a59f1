#pragma once
// Key codes, Shift states and typed characters as the program's key handlers know them (KeyDown's
// KeyCode and Shift, KeyPress's KeyAscii), from Qt's key events.
#include <Qt>

class QKeyEvent;

namespace vbkeys {

constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyShift = 16;
constexpr int vbKeyControl = 17;
constexpr int vbKeyMenu = 18;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;
constexpr int vbKeyF1 = 112;

// Shift bits.
constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// The KeyCode of the key (letters 65..90 whatever the case, digits 48..57, keypad digits 96..105,
// F1.. 112..), 0 for a key without one. A key of the digit row gives its digit whatever the
// keyboard layout and Shift make of it, when the event carries the physical key (a native scan
// code); without one (0, as with the offscreen platform) Qt's key counts.
int key_code(const QKeyEvent& event);
int shift_state(Qt::KeyboardModifiers modifiers);
// The KeyAscii of the character the key typed (Enter 13, Backspace 8, Escape 27, Ctrl+letter
// 1..26), 0 when it typed none; characters beyond Latin-1 give their Windows-1252 code, or 0.
int key_ascii(const QKeyEvent& event);

} // namespace vbkeys
