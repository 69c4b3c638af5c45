/*
 * Turns window events into game steps. A key, pad button or click first tries Proceed to move the
 * game on from a level's intro or end; otherwise keys and pad buttons try controls 1 to
 * kStepControlCount in order and stop at the first whose GameStep reports success, then fall back
 * to fixed directions. Mouse clicks and double clicks act through the three mouse bindings.
 * InputState in the world keeps the held buttons, Shift and the pointer between events, and
 * ClockTick repeats the held buttons' action on each tick that does not pause.
 */
#include "game/input.h"

#include "game/game_step.h"
#include "game/level_start.h"
#include "game/cheat_flags.h"
#include "game/typed_codes.h"
#include "game/game_world.h"
#include "platform/gamepad.h"

namespace {

// Keys that always move, whatever the bindings: the arrows and the numeric keypad's 4, 8, 6, 2,
// and the context-menu key.
int FixedKeyAction(int keyCode) {
    switch (keyCode) {
        case 37: case 100: return action::Left;
        case 38: case 104: return action::Up;
        case 39: case 102: return action::Right;
        case 40: case 98: return action::Down;
        case 93: return action::PopUpMenu;
        default: return action::None;
    }
}

// Shift, Ctrl and Alt only change what another key does: pressed alone (or as the first
// key of a menu shortcut) they do not move the game on from a level's intro or end.
bool IsModifierKey(int keyCode) { return keyCode == 16 || keyCode == 17 || keyCode == 18; }

}  // namespace

int MouseAction(const GameWorld& world, int buttons) {
    // Left wins when both buttons are held: buttons 3 gives MouseBindings[0].
    if (buttons & kLeftButton) return world.controls.MouseBindings[0];
    if (buttons & kRightButton) return world.controls.MouseBindings[1];
    return action::None;
}

void KeyDown(GameWorld& world, int keyCode, int shift) {
    world.input.Shift = shift;
    // Modifier keys skip Proceed, so Shift or Ctrl held for a shortcut does not dismiss an intro;
    // any other key is used up entirely when Proceed moves the game on.
    if (!IsModifierKey(keyCode) && Proceed(world)) return;
    // A key bound to several controls tries them in control order; if GameStep refuses one, a
    // later binding or the fixed keys still get the key.
    for (int control = 1; control <= kStepControlCount; ++control)
        if (world.controls.KeyOf(control) == keyCode && GameStep(world, control)) return;
    // Fixed keys come only after the bindings, so an arrow bound to a control that GameStep
    // accepts does that instead of walking.
    const int fixed = FixedKeyAction(keyCode);
    if (fixed != action::None) GameStep(world, fixed);
}

void PadButtonDown(GameWorld& world, int button) {
    if (Proceed(world)) return;
    for (int control = 1; control <= kStepControlCount; ++control)
        if (world.controls.PadButtonOf(control) == button && GameStep(world, control)) return;
    const PadButton pressed = static_cast<PadButton>(button);
    // Start pauses or resumes only when no control bound to it took the press.
    if (pressed == PadButton::Start) {
        TogglePause(world);
        return;
    }
    const int direction = PadButtonDirection(pressed);
    if (direction != action::None) GameStep(world, direction);
}

void KeyUp(GameWorld& world, int /*keyCode*/, int shift) { world.input.Shift = shift; }

void MouseDown(GameWorld& world, int button, int shift, int x, int y, bool takenByEditor) {
    InputState& input = world.input;
    input.PointerX = x;
    input.PointerY = y;
    input.Shift = shift;
    input.HeldButtons |= button;
    // Shift, pointer and the held bit are recorded before these returns, so MouseUp and ClockTick
    // see the button even when the click only moved the game on or was neither left nor right.
    if (Proceed(world) || (button != kLeftButton && button != kRightButton)) return;
    if (world.Mode != GameMode::Editing) {
        // With the ChooseControl cheat, a click on the board in Playing or Paused picks the
        // creature under it instead of stepping, and the chosen cell is passed to the shell.
        if ((world.Mode == GameMode::Playing || world.Mode == GameMode::Paused) &&
            (world.Game.CheatFlags & cheat::ChooseControl) != 0 && input.PointerOnBoard) {
            ChooseControlledCreature(world, input.PointerCellX, input.PointerCellY);
            world.Requests.Played.ChosenCell = std::pair{input.PointerCellX, input.PointerCellY};
            return;
        }
    } else if (takenByEditor) {
        return;
    }
    const int act = MouseAction(world, button);
    if (act != action::None) GameStep(world, act);
}

void MouseUp(GameWorld& world, int button, int shift, int /*x*/, int /*y*/) {
    world.input.HeldButtons &= ~button;
    world.input.Shift = shift;
}

void ReleaseMouseButtons(GameWorld& world) { world.input.HeldButtons = 0; }

void DblClick(GameWorld& world) {
    const int act = world.controls.MouseBindings[2];
    if (act != action::None) GameStep(world, act);
}

void ClockTick(GameWorld& world, bool windowActive) {
    // The game pauses itself when the player switches to another window.
    if (world.Mode == GameMode::Playing && world.Game.Tick % 2 == 0 && !windowActive) {
        SetGameMode(world, GameMode::Paused, "");
        return;
    }
    // Called on every tick that does not pause, with action::None when no button is held.
    GameStep(world, MouseAction(world, world.input.HeldButtons));
}
