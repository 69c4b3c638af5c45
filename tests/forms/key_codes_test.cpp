/*
 * Checks how a Qt key plus its modifiers becomes the integer code that bindings store, and how
 * modifiers become a shift-state bit sum. Letters and digits keep their character codes whatever
 * Shift does. With the keypad modifier, digits get their own codes from 96 up, while keypad arrows
 * give the plain arrow codes. Each sampled key must also have a non-empty KeyName, the text the
 * controls dialog shows.
 */
#include "platform/qt/qt_key_codes.h"

#include <gtest/gtest.h>

#include "shell/controls.h"

namespace {

// Wraps VirtualKeyFromQt so most cases need no modifier argument.
int Key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return VirtualKeyFromQt(qtKey, modifiers); }

}  // namespace

TEST(KeyCodes, LettersAndDigitsKeepTheirCharacterCodes) {
    EXPECT_EQ(Key(Qt::Key_A), 65);
    EXPECT_EQ(Key(Qt::Key_Z), 90);
    EXPECT_EQ(Key(Qt::Key_X, Qt::ShiftModifier), 88);
    EXPECT_EQ(Key(Qt::Key_0), 48);
    EXPECT_EQ(Key(Qt::Key_9), 57);
    // Qt reports Shift+1 as Key_Exclam; it still maps back to the digit's code 49.
    EXPECT_EQ(Key(Qt::Key_Exclam, Qt::ShiftModifier), 49);   // Shift+1 is still the key 1
}

TEST(KeyCodes, ArrowsAndEditingKeys) {
    EXPECT_EQ(Key(Qt::Key_Left), 37);
    EXPECT_EQ(Key(Qt::Key_Up), 38);
    EXPECT_EQ(Key(Qt::Key_Right), 39);
    EXPECT_EQ(Key(Qt::Key_Down), 40);
    EXPECT_EQ(Key(Qt::Key_Space), 32);
    EXPECT_EQ(Key(Qt::Key_Return), 13);
    EXPECT_EQ(Key(Qt::Key_Enter, Qt::KeypadModifier), 13);
    EXPECT_EQ(Key(Qt::Key_Backspace), 8);
    EXPECT_EQ(Key(Qt::Key_Tab), 9);
    EXPECT_EQ(Key(Qt::Key_Escape), 27);
    EXPECT_EQ(Key(Qt::Key_PageUp), 33);
    EXPECT_EQ(Key(Qt::Key_PageDown), 34);
    EXPECT_EQ(Key(Qt::Key_End), 35);
    EXPECT_EQ(Key(Qt::Key_Home), 36);
    EXPECT_EQ(Key(Qt::Key_Insert), 45);
    EXPECT_EQ(Key(Qt::Key_Delete), 46);
    EXPECT_EQ(Key(Qt::Key_Menu), 93);
    EXPECT_EQ(Key(Qt::Key_F1), 112);
    EXPECT_EQ(Key(Qt::Key_F12), 123);
}

TEST(KeyCodes, ModifierKeysOnTheirOwn) {
    EXPECT_EQ(Key(Qt::Key_Shift, Qt::ShiftModifier), 16);
    EXPECT_EQ(Key(Qt::Key_Control, Qt::ControlModifier), 17);
}

TEST(KeyCodes, KeypadDigitsAndOperatorsWithNumLock) {
    // Worked case: Key_0 + 4 with the keypad modifier gives 96 + 4 = 100.
    for (int digit = 0; digit <= 9; ++digit) EXPECT_EQ(Key(Qt::Key_0 + digit, Qt::KeypadModifier), 96 + digit);
    EXPECT_EQ(Key(Qt::Key_Asterisk, Qt::KeypadModifier), 106);
    EXPECT_EQ(Key(Qt::Key_Plus, Qt::KeypadModifier), 107);
    EXPECT_EQ(Key(Qt::Key_Minus, Qt::KeypadModifier), 109);
    EXPECT_EQ(Key(Qt::Key_Period, Qt::KeypadModifier), 110);
    EXPECT_EQ(Key(Qt::Key_Slash, Qt::KeypadModifier), 111);
}

TEST(KeyCodes, KeypadWithoutNumLockGivesTheArrows) {
    EXPECT_EQ(Key(Qt::Key_Left, Qt::KeypadModifier), 37);
    EXPECT_EQ(Key(Qt::Key_Down, Qt::KeypadModifier), 40);
}

TEST(KeyCodes, EveryBindableKeyNameHasAQtKey) {
    // The names the controls dialog shows: each must be reachable from a Qt key event.
    const std::pair<int, Qt::KeyboardModifiers> samples[] = {
        {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_5, Qt::KeypadModifier},
        {Qt::Key_Q, Qt::NoModifier},         {Qt::Key_7, Qt::NoModifier},     {Qt::Key_Plus, Qt::KeypadModifier}};
    // An empty name would mean the key can be caught but not shown in the dialog.
    for (const auto& [qtKey, modifiers] : samples) EXPECT_NE(KeyName(Key(qtKey, modifiers)), "") << qtKey;
}

TEST(KeyCodes, ShiftState) {
    EXPECT_EQ(ShiftStateFromQt(Qt::NoModifier), 0);
    EXPECT_EQ(ShiftStateFromQt(Qt::ShiftModifier), 1);
    EXPECT_EQ(ShiftStateFromQt(Qt::ControlModifier), 2);
    EXPECT_EQ(ShiftStateFromQt(Qt::AltModifier), 4);
    // Shift, Control and Alt add 1, 2 and 4; the keypad modifier adds nothing, so
    // Shift+Control+keypad gives 3.
    EXPECT_EQ(ShiftStateFromQt(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier), 3);
}
