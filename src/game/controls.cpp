#include "game/controls.h"

std::string KeyName(int keyCode) {
    switch (keyCode) {
        case 0: return "(None)";
        case 8: return "Backspace";
        case 9: return "Tab";
        case 13: return "Enter";
        case 16: return "Shift";
        case 17: return "Control";
        case 32: return "Spacebar";
        case 33: return "Page Up";
        case 34: return "Page Down";
        case 35: return "End";
        case 36: return "Home";
        case 37: return "Left Arrow";
        case 38: return "Up Arrow";
        case 39: return "Right Arrow";
        case 40: return "Down Arrow";
        case 45: return "Insert";
        case 46: return "Delete";
        case 106: return "Numpad *";
        case 107: return "Numpad +";
        case 109: return "Numpad -";
        case 110: return "Numpad .";
        case 111: return "Numpad /";
        default: break;
    }
    if ((keyCode >= 48 && keyCode <= 57) || (keyCode >= 65 && keyCode <= 90))
        return std::string(1, static_cast<char>(keyCode));
    if (keyCode >= 96 && keyCode <= 105) return "Numpad " + std::string(1, static_cast<char>('0' + keyCode - 96));
    return "";
}

std::string DescribeControl(const Controls& controls, int action) {
    const Controls& c = controls;
    if (action == 10 && c.KeyOf(1) == 37 && c.KeyOf(2) == 39 && c.KeyOf(3) == 38 && c.KeyOf(4) == 40)
        return "Use arrow keys";
    if (action >= 1 && action < 7 && c.KeyOf(action) != 0) return "Press " + KeyName(c.KeyOf(action));
    if (action == c.MouseBindings[0]) return "Left-click";
    if (action == c.MouseBindings[1]) return "Right-click";
    if (action == c.MouseBindings[2]) return "Double-click";
    if (action == 10)
        return "Press " + KeyName(c.KeyOf(1)) + ", " + KeyName(c.KeyOf(2)) + ", " + KeyName(c.KeyOf(3)) + " or " +
               KeyName(c.KeyOf(4));
    return "No control specified";
}

std::string IntroductionText(const Controls& controls) {
    const std::string crlf = "\r\n";
    return "It's feeding time in the jungle! There are plenty of bananas to go round, but unfortunately the "
           "apes are greedy and don't want to share." + crlf + crlf +
           "Your job is to negotiate each level, handing out the bananas EQUALLY between the hungry apes, "
           "while avoiding beasts and hazards." + crlf + crlf +
           DescribeControl(controls, 10) + " to move." + crlf +
           DescribeControl(controls, 5) + " to grab a banana." + crlf +
           DescribeControl(controls, 6) + " to drop a banana." + crlf + crlf +
           "Press F1 for more information.";
}

