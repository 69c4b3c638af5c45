/*
 * Turns a Qt key code and its modifiers into the virtual-key number and shift-state bits that the
 * game's key bindings use. VirtualKeyFromQt tries three tables in a fixed order. First come keys
 * numbered the same everywhere, then the keypad's digits and operators (only when the keypad
 * modifier is set), then the main keyboard's characters. The first non-zero answer wins, and 0
 * means the key has no number. The order matters because the keypad and main tables share Qt codes
 * such as Key_Plus and Key_0.
 */
#include "platform/qt/qt_key_codes.h"

namespace {

// Keys whose number does not depend on the keypad modifier.
int CommonKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Backspace: return 8;
        // Qt reports Shift+Tab as Key_Backtab, so both give 9 and only the shift state tells them
        // apart.
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return 9;
        case Qt::Key_Clear: return 12;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Pause: return 19;
        case Qt::Key_CapsLock: return 20;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Print: return 44;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        case Qt::Key_Menu: return 93;
        case Qt::Key_NumLock: return 144;
        case Qt::Key_ScrollLock: return 145;
        default: break;
    }
    // Qt numbers F1 to F24 consecutively, so F5 gives 112 + 4 = 116 and F24 gives 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    return 0;
}

// The keypad's digits and operators (with Num Lock on; with it off they arrive as arrows,
// Home, End and so on, which CommonKey numbers like the main keys).
int KeypadKey(int qtKey) {
    // Key_0 to Key_9 are 48 to 57, so keypad 7 gives 96 + 7 = 103.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + (qtKey - Qt::Key_0);
    switch (qtKey) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        // Period and comma both give 110, so the keypad's decimal key gets one number whichever of
        // the two characters it produces.
        case Qt::Key_Period:
        case Qt::Key_Comma: return 110;
        case Qt::Key_Slash: return 111;
        default: return 0;
    }
}

// The main keyboard's letters, digits and punctuation (US layout numbering).
int MainKey(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;   // Qt numbers them 65..90 too
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;   // 48..57
    switch (qtKey) {
        // Shifted digits arrive as their symbols; the key is the digit's.
        case Qt::Key_ParenRight: return 48;
        case Qt::Key_Exclam: return 49;
        case Qt::Key_At: return 50;
        case Qt::Key_NumberSign: return 51;
        case Qt::Key_Dollar: return 52;
        case Qt::Key_Percent: return 53;
        case Qt::Key_AsciiCircum: return 54;
        case Qt::Key_Ampersand: return 55;
        // This is the asterisk on Shift+8 (56). With the keypad modifier set, the keypad's
        // asterisk reaches KeypadKey first and gives 106.
        case Qt::Key_Asterisk: return 56;
        case Qt::Key_ParenLeft: return 57;
        // Each pair is one key's unshifted and shifted character on a US layout, and both give
        // that key's number; for example, ':' gives 186 like ';'.
        case Qt::Key_Semicolon:
        case Qt::Key_Colon: return 186;
        case Qt::Key_Equal:
        case Qt::Key_Plus: return 187;
        case Qt::Key_Comma:
        case Qt::Key_Less: return 188;
        case Qt::Key_Minus:
        case Qt::Key_Underscore: return 189;
        case Qt::Key_Period:
        case Qt::Key_Greater: return 190;
        case Qt::Key_Slash:
        case Qt::Key_Question: return 191;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return 192;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return 219;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return 220;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return 221;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return 222;
        default: return 0;
    }
}

}  // namespace

int VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
    // Common keys come first, so an arrow or Home arriving with the keypad modifier (Num Lock off)
    // still gets the main key's number.
    if (const int common = CommonKey(qtKey); common != 0) return common;
    // Only the keypad modifier separates keypad '+' (107) from main '+' (187). Without it, or when
    // KeypadKey has no number, the main table answers.
    if (modifiers.testFlag(Qt::KeypadModifier))
        if (const int keypad = KeypadKey(qtKey); keypad != 0) return keypad;
    return MainKey(qtKey);
}

int ShiftStateFromQt(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    // The bits add up: Ctrl+Shift gives 1 | 2 = 3, and all three give 7. Other modifiers, such as
    // Meta, add nothing.
    if (modifiers.testFlag(Qt::ShiftModifier)) shift |= 1;
    if (modifiers.testFlag(Qt::ControlModifier)) shift |= 2;
    if (modifiers.testFlag(Qt::AltModifier)) shift |= 4;
    return shift;
}
