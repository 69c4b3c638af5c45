#pragma once
// The logic of the controls dialog frmControls: its list entries, the defaults of
// "Reset", the key catcher's answer and the checks of "OK" with their messages.

#include <array>
#include <string>
#include <vector>

#include "shell/controls.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"

struct Context;

inline constexpr const char* kCannotUseKeyMessage = Ui::Mark("Sorry, you cannot use this key.");
inline constexpr const char* kDuplicateKeyMessage = Ui::Mark("You can only use each key for one control.");
inline constexpr const char* kDuplicatePadButtonMessage = Ui::Mark("You can only use each pad button for one control.");
inline constexpr const char* kMissingControlsMessage = Ui::Mark("You must specify controls for moving, grabbing and dropping.");
inline constexpr const char* kBossKeyNote =
    Ui::Mark("(Quick minimize when your boss walks into the room and catches you playing games!)");
inline constexpr const char* kCatchKeyPrompt = Ui::Mark("Please press the key that you wish to use for this control.");
inline constexpr const char* kCatchKeyCancelNote = Ui::Mark("(Press Escape to cancel.)");
inline constexpr int kEscapeKey = 27;

// What the dialog's lists have selected.
struct ControlsChoice {
    std::array<int, kControlCount> Keys{};   // key codes of the controls 1..8
    std::array<int, 3> Mouse{};              // actions of the left button, right button, double-click
    std::array<int, kControlCount> Pad{};    // pad buttons of the controls 1..9
};

// The 68 bindable keys in ascending code order, each carrying its code.
std::vector<ListEntry> KeyListEntries();
// "(None)", "Grab", "Drop", "Boss (quick minimize)", "Pause", "Pop-up menu", "Move towards pointer",
// carrying the actions 0 and 5..10.
std::vector<ListEntry> MouseListEntries();

// "(None)" and the buttons a control may be bound to, each carrying its PadButton number.
std::vector<ListEntry> PadListEntries();

// The label of row n (0..7): "Left:" ... "Rewind:", and the control's bare name.
std::string ControlName(int row);
std::string KeyRowLabel(int row);
// "Left-click:", "Right-click:", "Double-click:".
std::string MouseRowLabel(int row);

ControlsChoice CurrentControlsChoice(const Controls& controls);
// What "Reset" selects: the keys 37, 39, 38, 40, 90, 88, none, H and Backspace; the mouse 10,
// 9 and nothing; the pad's d-pad, A, B, none, Y and X.
ControlsChoice DefaultControlsChoice();

enum class KeyCatch { Cancelled, Refused, Accepted };
// The key catcher's answer to a pressed key: Escape cancels, a key without a name is refused.
KeyCatch CatchKey(int keyCode);

// The warning that keeps the dialog open, or "" when the choice may be stored.
std::string CheckControlsChoice(const ControlsChoice& choice);

// "OK" after the checks: the bindings are replaced and written, and the start-up screen's
// message or the window's pointer and hint are brought up to date.
void ApplyControlsChoice(Context& ctx, const ControlsChoice& choice);
