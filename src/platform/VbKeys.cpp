/*
 * Translates Qt key events into the numbers the program's key handlers use: a KeyCode, a Shift bit
 * set and a KeyAscii. key_code prefers the physical digit-row key when a native scan code is
 * present, then maps Qt key ranges and single keys. key_ascii handles the control keys and
 * Ctrl+letter itself, then encodes the typed text with textfile::to_windows1252.
 */
#include "platform/VbKeys.h"

#include "platform/TextFile.h"

#include <QKeyEvent>

namespace vbkeys {

int key_code(const QKeyEvent& event)
{
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    // The digit row by its physical key (xkb key codes 10..19 under X11 and Wayland): Qt names the
    // symbol the layout makes of it, ")" or "=" for Shift+0, "à" for 0 on a French keyboard.
    const quint32 scan = event.nativeScanCode();
    // Scan code 10 gives 49 ("1") through 18, which gives 57 ("9"); 19 gives 48 ("0"). Keypad keys
    // are excluded because their digits need codes 96..105.
    if (!keypad && scan >= 10 && scan <= 19)
        return scan == 19 ? 48 : 49 + int(scan - 10);
    // Letters give 65..90 in either case, because Qt reports the same key with or without Shift.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? 96 + (key - Qt::Key_0) : 48 + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 65 + (key - Qt::Key_A);
    // F1..F24 give 112..135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return vbKeyF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return vbKeyBack;
    // Shift+Tab arrives as Backtab and must give the Tab code as well.
    case Qt::Key_Tab: case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return: case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    // These symbols get different codes on the keypad and on the main keyboard; "*" and "+" off
    // the keypad give 0.
    case Qt::Key_Asterisk: return keypad ? 106 : 0;
    case Qt::Key_Plus: return keypad ? 107 : 0;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Comma: return 188;
    default: return 0;
    }
}

int shift_state(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

int key_ascii(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return vbKeyReturn;
    if (key == Qt::Key_Backspace)
        return vbKeyBack;
    if (key == Qt::Key_Escape)
        return vbKeyEscape;
    // Ctrl+C gives 3: the letter's place in the alphabet, whatever Qt puts in text().
    if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return 1 + (key - Qt::Key_A);
    const QString text = event.text();
    // Empty text and a character of two UTF-16 units, such as an emoji, give 0.
    if (text.size() != 1)
        return 0;
    const QByteArray ansi = textfile::to_windows1252(text);
    const auto code = ansi.isEmpty() ? 0 : int(static_cast<unsigned char>(ansi.at(0)));
    // The encoder writes "?" for a character it cannot hold, so "?" counts as a code only when "?"
    // was typed. A Greek "α" gives 0.
    return code == '?' && text != u"?" ? 0 : code;
}

} // namespace vbkeys
