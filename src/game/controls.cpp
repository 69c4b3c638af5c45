/*
 * Turns key codes and the player's bindings into the words shown on screen, and finds which
 * control a pad button drives. DescribeControl uses the first description that fits an action,
 * trying keys, then mouse bindings, then a list of the four movement keys. IntroductionText fills
 * the start-up message with its answers for moving (action 10), grabbing (5) and dropping (6).
 */
#include "game/controls.h"

#include "platform/ui_text.h"

// Codes 48..57 and 65..90 match the ASCII digits and capital letters, so the code itself is the
// name. Codes 96..105 become "Numpad 0" to "Numpad 9", and every other unlisted code gives "".
std::string KeyName(int keyCode) {
    switch (keyCode) {
        case 0: return Ui::Tr("(None)");
        case 8: return Ui::Tr("Backspace");
        case 9: return Ui::Tr("Tab");
        case 13: return Ui::Tr("Enter");
        case 16: return Ui::Tr("Shift");
        case 17: return Ui::Tr("Control");
        case 32: return Ui::Tr("Spacebar");
        case 33: return Ui::Tr("Page Up");
        case 34: return Ui::Tr("Page Down");
        case 35: return Ui::Tr("End");
        case 36: return Ui::Tr("Home");
        case 37: return Ui::Tr("Left Arrow");
        case 38: return Ui::Tr("Up Arrow");
        case 39: return Ui::Tr("Right Arrow");
        case 40: return Ui::Tr("Down Arrow");
        case 45: return Ui::Tr("Insert");
        case 46: return Ui::Tr("Delete");
        case 106: return Ui::Tr("Numpad *");
        case 107: return Ui::Tr("Numpad +");
        case 109: return Ui::Tr("Numpad -");
        case 110: return Ui::Tr("Numpad .");
        case 111: return Ui::Tr("Numpad /");
        default: break;
    }
    if ((keyCode >= 48 && keyCode <= 57) || (keyCode >= 65 && keyCode <= 90))
        return std::string(1, static_cast<char>(keyCode));
    if (keyCode >= 96 && keyCode <= 105) return Ui::Format(Ui::Tr("Numpad %1"), {std::string(1, static_cast<char>('0' + keyCode - 96))});
    return "";
}

// Button 0 means no button and is never matched, so a control bound to 0, such as the default boss
// key, is never returned. When two controls share a button, the lower-numbered one wins.
int Controls::ControlOfPadButton(int button) const {
    if (button == 0) return 0;
    for (int control = 1; control <= kControlCount; ++control)
        if (PadButtonOf(control) == button) return control;
    return 0;
}

std::string DescribeControl(const Controls& controls, int action) {
    const Controls& c = controls;
    // Action 10 is called "Use arrow keys" only when controls 1..4 are bound to exactly 37, 39, 38
    // and 40.
    if (action == 10 && c.KeyOf(1) == 37 && c.KeyOf(2) == 39 && c.KeyOf(3) == 38 && c.KeyOf(4) == 40)
        return Ui::Tr("Use arrow keys");
    // Only actions 1..6 are described by key; with the defaults, action 5 gives "Press Z". A mouse
    // binding is named only when no key fits, and action 10 falls back to listing all four
    // movement keys.
    if (action >= 1 && action < 7 && c.KeyOf(action) != 0) return Ui::Format(Ui::Tr("Press %1"), {KeyName(c.KeyOf(action))});
    if (action == c.MouseBindings[0]) return Ui::Tr("Left-click");
    if (action == c.MouseBindings[1]) return Ui::Tr("Right-click");
    if (action == c.MouseBindings[2]) return Ui::Tr("Double-click");
    if (action == 10)
        return Ui::Format(Ui::Tr("Press %1, %2, %3 or %4"),
                          {KeyName(c.KeyOf(1)), KeyName(c.KeyOf(2)), KeyName(c.KeyOf(3)), KeyName(c.KeyOf(4))});
    return Ui::Tr("No control specified");
}

std::string IntroductionText(const Controls& controls) {
    return Ui::Format(Ui::Tr("It's feeding time in the jungle! There are plenty of bananas to go round, but unfortunately the "
                             "apes are greedy and don't want to share.\r\n\r\n"
                             "Your job is to negotiate each level, handing out the bananas EQUALLY between the hungry apes, "
                             "while avoiding beasts and hazards.\r\n\r\n"
                             "%1 to move.\r\n"
                             "%2 to grab a banana.\r\n"
                             "%3 to drop a banana.\r\n\r\n"
                             "Press F1 for more information."),
                      {DescribeControl(controls, 10), DescribeControl(controls, 5), DescribeControl(controls, 6)});
}

