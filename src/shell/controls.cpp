#include "shell/controls.h"

#include "shell/context.h"
#include "shell/settings.h"
#include "shell/text_utils.h"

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

std::string DescribeControl(const Context& ctx, int action) {
    const Controls& c = ctx.controls;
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

std::string IntroductionText(const Context& ctx) {
    const std::string crlf = "\r\n";
    return "It's feeding time in the jungle! There are plenty of bananas to go round, but unfortunately the "
           "apes are greedy and don't want to share." + crlf + crlf +
           "Your job is to negotiate each level, handing out the bananas EQUALLY between the hungry apes, "
           "while avoiding beasts and hazards." + crlf + crlf +
           DescribeControl(ctx, 10) + " to move." + crlf +
           DescribeControl(ctx, 5) + " to grab a banana." + crlf +
           DescribeControl(ctx, 6) + " to drop a banana." + crlf + crlf +
           "Press F1 for more information.";
}

void ReadControls(Context& ctx) {
    for (int i = 0; i < kControlCount; ++i) {
        const int fallback = static_cast<int>(ParseWholeNumber(ListItem(i, kDefaultKeys, '|'), 0, 0, 127));
        const std::string text = ReadSetting(ctx.storage, "Keys", ListItem(i, kControlNames, '|'));
        int key = static_cast<int>(ParseWholeNumber(text, fallback, 0, 127));
        if (KeyName(key).empty()) key = fallback;   // a key that cannot be bound
        ctx.controls.KeyBindings[static_cast<std::size_t>(i)] = key;
    }
    for (int i = 0; i < 3; ++i) {
        const int fallback = static_cast<int>(ParseWholeNumber(ListItem(i, kDefaultMouse, '|'), 0, 0, 10));
        const std::string text = ReadSetting(ctx.storage, "Mouse", ListItem(i, kMouseNames, '|'));
        ctx.controls.MouseBindings[static_cast<std::size_t>(i)] =
            static_cast<int>(ParseWholeNumber(text, fallback, 0, 10));
    }
}

void WriteControls(Context& ctx) {
    for (int i = 0; i < kControlCount; ++i)
        WriteSetting(ctx.storage, "Keys", ListItem(i, kControlNames, '|'),
                     DecimalText(ctx.controls.KeyBindings[static_cast<std::size_t>(i)]));
    for (int i = 0; i < 3; ++i)
        WriteSetting(ctx.storage, "Mouse", ListItem(i, kMouseNames, '|'),
                     DecimalText(ctx.controls.MouseBindings[static_cast<std::size_t>(i)]));
}
