#pragma once
// Which keys and mouse actions steer the game, and how the bindings are put into words.

#include <array>
#include <string>

#include "platform/ui_text.h"


inline constexpr int kControlCount = 9;   // Left, Right, Up, Down, Grab, Drop, Boss key, Hint, Rewind
// Controls 1..7 perform the game step's action of their number; the hint control asks the
// shell for a hint, and the rewind control takes the level back a step, which only the shell
// can do.
inline constexpr int kStepControlCount = 7;
inline constexpr int kHintControl = 8;
inline constexpr int kRewindControl = 9;
inline constexpr const char* kControlNames = "Left|Right|Up|Down|Grab|Drop|Boss key|Hint|Rewind";
inline constexpr const char* kDefaultKeys = "37|39|38|40|90|88|0|72|8";
// The pad's buttons of the controls, by the numbers of platform/gamepad.h: the d-pad walks,
// A grabs, B drops, Y asks for a hint and X rewinds; the boss key has no button.
inline constexpr const char* kDefaultPadButtons = "13|14|11|12|1|2|0|4|3";
inline constexpr const char* kMouseNames = "Left button|Right button|Double-click";
inline constexpr const char* kDefaultMouse = "10|9";
// The controls' names as the player reads them, in the order of the list above.
inline constexpr const char* kControlCaptions[] = {
    Ui::Mark("Left"), Ui::Mark("Right"), Ui::Mark("Up"),  Ui::Mark("Down"),
    Ui::Mark("Grab"), Ui::Mark("Drop"),  Ui::Mark("Boss key"), Ui::Mark("Hint"), Ui::Mark("Rewind")};
static_assert(std::size(kControlCaptions) == kControlCount, "one caption for each control");

struct Controls {
    // Virtual-key numbers of the controls 1..9 at indexes 0..8; 0 = no key.
    std::array<int, kControlCount> KeyBindings{37, 39, 38, 40, 90, 88, 0, 72, 8};
    // Pad buttons (PadButton numbers) of the controls 1..9 at indexes 0..8; 0 = no button.
    std::array<int, kControlCount> PadBindings{13, 14, 11, 12, 1, 2, 0, 4, 3};
    // Actions of the left button, the right button and the double-click.
    std::array<int, 3> MouseBindings{10, 9, 0};
    // The player may take a level back step by step (the option "Allow rewind"); off, the
    // rewind control does nothing, as in the classic game.
    bool RewindAllowed = true;

    int KeyOf(int control) const { return KeyBindings[static_cast<std::size_t>(control - 1)]; }
    int PadButtonOf(int control) const { return PadBindings[static_cast<std::size_t>(control - 1)]; }
    // The control (1..9) bound to a pad button, or 0.
    int ControlOfPadButton(int button) const;
};

// The display name of a bindable key; "" for a key that cannot be bound.
std::string KeyName(int keyCode);
// How to perform the action with the current bindings ("Use arrow keys", "Press Z", ...).
std::string DescribeControl(const Controls& controls, int action);
// The start-up screen's message.
std::string IntroductionText(const Controls& controls);
