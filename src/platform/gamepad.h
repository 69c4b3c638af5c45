#pragma once
// Gamepads as the game sees them: buttons by the project's own numbers, the left stick's
// position, and pads coming and going. The device layer behind it (platform/sdl) reads the
// pads; nothing above this header knows which library that is.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui_text.h"

// A pad's buttons, numbered as the settings store keeps them. The four stick directions are
// the left stick pushed past its dead zone: they come from the reader of the stick, never
// from a device, and cannot be bound.
enum class PadButton {
    None = 0,
    A = 1, B = 2, X = 3, Y = 4,
    Back = 5, Start = 6,
    LeftShoulder = 7, RightShoulder = 8,
    LeftStickPress = 9, RightStickPress = 10,
    DpadUp = 11, DpadDown = 12, DpadLeft = 13, DpadRight = 14,
    StickUp = 15, StickDown = 16, StickLeft = 17, StickRight = 18,
};
inline constexpr int kPadButtonLimit = 18;   // the highest number a stored binding may hold

// The buttons a control may be bound to, in the order the controls dialog lists them (after
// "(None)"). Start and Back stay the pad's pause and restart, and the stick always walks.
inline constexpr PadButton kBindablePadButtons[] = {
    PadButton::A, PadButton::B, PadButton::X, PadButton::Y, PadButton::LeftShoulder, PadButton::RightShoulder,
    PadButton::LeftStickPress, PadButton::RightStickPress, PadButton::DpadUp, PadButton::DpadDown,
    PadButton::DpadLeft, PadButton::DpadRight};

bool IsBindablePadButton(int button);
// The button's name as the controls dialog and the help show it; "(None)" for 0.
std::string PadButtonName(int button);
// The direction (1 left, 2 right, 3 up, 4 down) a d-pad button or a stick direction walks; 0 for
// any other button.
int PadButtonDirection(PadButton button);

// One thing that happened on a pad since the last poll. Pad numbers tell pads apart for as long
// as they stay connected; the stick's position runs from -32768 to 32767 on each axis, up and
// left negative.
struct PadEvent {
    enum class Kind { Pressed, Released, StickMoved, Connected, Disconnected };
    Kind kind = Kind::Pressed;
    int pad = 0;
    PadButton button = PadButton::None;
    int stickX = 0, stickY = 0;
    bool operator==(const PadEvent&) const = default;
};

class Gamepads {
public:
    virtual ~Gamepads() = default;
    // What happened on every pad since the last call, oldest first.
    virtual std::vector<PadEvent> Poll() = 0;
};
