/*
 * Names gamepad buttons for display, decides which of them may be bound, and turns direction
 * buttons into walking directions.
 */
#include "platform/gamepad.h"

#include <algorithm>
#include <iterator>

bool IsBindablePadButton(int button) {
    // A linear scan of the twelve bindable buttons, comparing by number.
    return std::any_of(std::begin(kBindablePadButtons), std::end(kBindablePadButtons),
                       [button](PadButton bindable) { return static_cast<int>(bindable) == button; });
}

std::string PadButtonName(int button) {
    // A number that is no enumerator matches no case and falls through to "". Only the four letter
    // buttons are left untranslated.
    switch (static_cast<PadButton>(button)) {
        case PadButton::None: return Ui::Tr("(None)");
        case PadButton::A: return "A";
        case PadButton::B: return "B";
        case PadButton::X: return "X";
        case PadButton::Y: return "Y";
        case PadButton::Back: return Ui::Tr("Back");
        case PadButton::Start: return Ui::Tr("Start");
        case PadButton::LeftShoulder: return Ui::Tr("Left shoulder");
        case PadButton::RightShoulder: return Ui::Tr("Right shoulder");
        case PadButton::LeftStickPress: return Ui::Tr("Left stick press");
        case PadButton::RightStickPress: return Ui::Tr("Right stick press");
        case PadButton::DpadUp: return Ui::Tr("D-pad up");
        case PadButton::DpadDown: return Ui::Tr("D-pad down");
        case PadButton::DpadLeft: return Ui::Tr("D-pad left");
        case PadButton::DpadRight: return Ui::Tr("D-pad right");
        case PadButton::StickUp: return Ui::Tr("Stick up");
        case PadButton::StickDown: return Ui::Tr("Stick down");
        case PadButton::StickLeft: return Ui::Tr("Stick left");
        case PadButton::StickRight: return Ui::Tr("Stick right");
    }
    return "";
}

int PadButtonDirection(PadButton button) {
    switch (button) {
        // A d-pad button and the stick direction of the same way give the same number, so either
        // one walks alike.
        case PadButton::DpadLeft: case PadButton::StickLeft: return 1;
        case PadButton::DpadRight: case PadButton::StickRight: return 2;
        case PadButton::DpadUp: case PadButton::StickUp: return 3;
        case PadButton::DpadDown: case PadButton::StickDown: return 4;
        default: return 0;
    }
}
