/*
 * Drives a QLineEdit through the KeyEvents attachment and checks that its KeyPress, KeyDown and
 * KeyUp handlers see each key and can change or suppress it. KeyPress gets the typed character by
 * reference, so rewriting it changes what the field inserts, and setting it to 0 drops the key.
 * KeyDown gets a key code and a shift state; zeroing the code keeps the key from the widget, while
 * KeyPress and KeyUp still run. The last test sends raw events to show that a shifted key reaches
 * KeyDown as the digit code 48 with shift 1, whatever symbol the keyboard layout gives it.
 */
#include "platform/ui/KeyEvents.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(KeyEvents, KeyPressChangesOrSwallowsTheTypedCharacter)
{
    QLineEdit veld;
    std::vector<int> gehoord;
    // Writing through the reference decides what the field inserts: ',' becomes '.', 'x' is
    // dropped by 0, and 0xE9 inserts é, so typing "1,5x e" leaves "1.5 é".
    KeyEvents::of(veld).KeyPress = [&](int& KeyAscii) {
        gehoord.push_back(KeyAscii);
        if (KeyAscii == ',')
            KeyAscii = '.';
        else if (KeyAscii == 'x')
            KeyAscii = 0;
        else if (KeyAscii == 'e')
            KeyAscii = 0xE9; // é
    };
    QTest::keyClicks(&veld, QStringLiteral("1,5x e"));
    EXPECT_EQ(veld.text(), QStringLiteral("1.5 \u00e9"));
    // Each key was heard once, the changed character not again.
    EXPECT_EQ(gehoord, (std::vector<int>{'1', ',', '5', 'x', ' ', 'e'}));
    // of() hands back the same object for a widget on every call, so handlers set through one call
    // are the ones that fire later.
    EXPECT_EQ(&KeyEvents::of(veld), &KeyEvents::of(veld));
}

TEST(KeyEvents, KeyDownZeroKeepsTheKeyFromTheWidgetButKeyPressStillHearsIt)
{
    QLineEdit veld(QStringLiteral("abc"));
    veld.setCursorPosition(0);
    int key_press = 0;
    std::vector<int> key_up;
    auto& toetsen = KeyEvents::of(veld);
    toetsen.KeyDown = [](int& KeyCode, int) {
        if (KeyCode == 46 || KeyCode == 65) // Delete, A
            KeyCode = 0;
    };
    toetsen.KeyPress = [&](int& KeyAscii) { key_press = KeyAscii; };
    toetsen.KeyUp = [&](int& KeyCode, int) { key_up.push_back(KeyCode); };

    // Delete at position 0 would remove the 'a', but KeyDown zeroed its code (46), so the text
    // stays "abc".
    QTest::keyClick(&veld, Qt::Key_Delete);
    EXPECT_EQ(veld.text(), QStringLiteral("abc"));
    QTest::keyClick(&veld, Qt::Key_A);
    EXPECT_EQ(veld.text(), QStringLiteral("abc"));
    // Key A was kept from the widget by KeyDown, yet KeyPress still received the lowercase
    // character 'a'.
    EXPECT_EQ(key_press, 'a');
    QTest::keyClick(&veld, Qt::Key_B);
    EXPECT_EQ(veld.text(), QStringLiteral("babc"));
    // KeyUp hears the original codes, including the two that KeyDown set to 0.
    EXPECT_EQ(key_up, (std::vector<int>{46, 65, 66}));
}

TEST(KeyEvents, ShiftZeroReachesKeyDownAsTheDigitWithShift)
{
    QLineEdit veld;
    std::vector<std::pair<int, int>> gehoord;
    KeyEvents::of(veld).KeyDown = [&](int& KeyCode, int Shift) { gehoord.emplace_back(KeyCode, Shift); };
    // US, German and French layouts: the same physical key, three symbols.
    for (auto [key, tekst] : {std::pair{Qt::Key_ParenRight, ")"}, {Qt::Key_Equal, "="}, {Qt::Key_0, "0"}}) {
        // Each event carries the same native scan code 19 with Shift, but a different Qt key and
        // text, as three layouts would give for one physical key.
        QKeyEvent e(QEvent::KeyPress, key, Qt::ShiftModifier, 19, 0, 0, QString::fromLatin1(tekst));
        QCoreApplication::sendEvent(&veld, &e);
    }
    EXPECT_EQ(gehoord, (std::vector<std::pair<int, int>>(3, {48, 1})));
    // KeyDown changes nothing here, so the text of each event still reaches the field.
    EXPECT_EQ(veld.text(), QStringLiteral(")=0"));
}

} // namespace
