/*
 * Checks how vbkeys turns a Qt key event into a key code, a shift state and a key character. The
 * key code is taken from the physical key where a scan code is given, and from the Qt key
 * otherwise.
 */
#include "platform/VbKeys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

TEST(VbKeys, DigitRowGivesItsDigitWhateverTheLayoutMakesOfIt)
{
    struct Geval {
        const char* wat;
        int qt_key;
        Qt::KeyboardModifiers modifiers;
        quint32 scan;
        const char* tekst;
        int key_code;
        int shift;
        int key_ascii;
    };
    // The same scan code gives the same key code under every layout: 19 gives 48 with US, German
    // or French text. key_ascii follows the text the layout produced. A keypad key keeps its own
    // code, 96 for 0.
    const Geval gevallen[] = {
        {"US Shift+0", Qt::Key_ParenRight, Qt::ShiftModifier, 19, ")", 48, 1, ')'},
        {"German Shift+0", Qt::Key_Equal, Qt::ShiftModifier, 19, "=", 48, 1, '='},
        {"French Shift+0", Qt::Key_0, Qt::ShiftModifier, 19, "0", 48, 1, '0'},
        {"French 0", Qt::Key_Agrave, Qt::NoModifier, 19, "\xc3\xa0", 48, 0, 0xE0},
        {"US Shift+1", Qt::Key_Exclam, Qt::ShiftModifier, 10, "!", 49, 1, '!'},
        {"French 9", Qt::Key_Ccedilla, Qt::NoModifier, 18, "\xc3\xa7", 57, 0, 0xE7},
        {"keypad 0 keeps its own code", Qt::Key_0, Qt::KeypadModifier, 90, "0", 96, 0, '0'},
        {"letter by Qt key", Qt::Key_Q, Qt::ShiftModifier, 24, "Q", 81, 1, 'Q'},
        // Without a physical key (offscreen platform) the Qt key counts.
        {"no scan code", Qt::Key_ParenRight, Qt::ShiftModifier, 0, ")", 0, 1, ')'},
        {"no scan code, digit", Qt::Key_7, Qt::NoModifier, 0, "7", 55, 0, '7'},
    };
    for (const Geval& g : gevallen) {
        // The native virtual key and native modifiers are left at 0, so only the scan code, Qt
        // key, modifiers and text can matter.
        const QKeyEvent e(QEvent::KeyPress, g.qt_key, g.modifiers, g.scan, 0, 0, QString::fromUtf8(g.tekst));
        EXPECT_EQ(vbkeys::key_code(e), g.key_code) << g.wat;
        EXPECT_EQ(vbkeys::shift_state(e.modifiers()), g.shift) << g.wat;
        EXPECT_EQ(vbkeys::key_ascii(e), g.key_ascii) << g.wat;
    }
}

} // namespace
