#include "game/input.h"

#include "game/game_step.h"
#include "game/level_start.h"
#include "game/cheat_flags.h"
#include "game/typed_codes.h"
#include "shell/context.h"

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

}  // namespace

int MouseAction(const Context& ctx, int buttons) {
    if (buttons & kLeftButton) return ctx.controls.MouseBindings[0];
    if (buttons & kRightButton) return ctx.controls.MouseBindings[1];
    return action::None;
}

void KeyDown(Context& ctx, int keyCode, int shift) {
    ctx.input.Shift = shift;
    if (Proceed(ctx)) return;
    for (int control = 1; control <= kControlCount; ++control)
        if (ctx.controls.KeyOf(control) == keyCode && GameStep(ctx, control)) return;
    const int fixed = FixedKeyAction(keyCode);
    if (fixed != action::None) GameStep(ctx, fixed);
}

void KeyUp(Context& ctx, int /*keyCode*/, int shift) { ctx.input.Shift = shift; }

void MouseDown(Context& ctx, int button, int shift, int x, int y, const std::function<bool()>& editorClick) {
    InputState& input = ctx.input;
    input.PointerX = x;
    input.PointerY = y;
    input.Shift = shift;
    input.HeldButtons |= button;
    if (Proceed(ctx) || (button != kLeftButton && button != kRightButton)) return;
    if (ctx.Mode != GameMode::Editing) {
        int cellX = 0, cellY = 0;
        if ((ctx.Mode == GameMode::Playing || ctx.Mode == GameMode::Paused) &&
            (ctx.Game.CheatFlags & cheat::ChooseControl) != 0 && ctx.host->MouseOverGame(cellX, cellY)) {
            ChooseControlledCreature(ctx, cellX, cellY);
            return;
        }
    } else if (editorClick && editorClick()) {
        return;
    }
    const int act = MouseAction(ctx, button);
    if (act != action::None) GameStep(ctx, act);
}

void MouseUp(Context& ctx, int button, int shift, int /*x*/, int /*y*/) {
    ctx.input.HeldButtons &= ~button;
    ctx.input.Shift = shift;
}

void ReleaseMouseButtons(Context& ctx) { ctx.input.HeldButtons = 0; }

void DblClick(Context& ctx) {
    const int act = ctx.controls.MouseBindings[2];
    if (act != action::None) GameStep(ctx, act);
}

void ClockTick(Context& ctx, bool windowActive) {
    // The game pauses itself when the player switches to another window.
    if (ctx.Mode == GameMode::Playing && ctx.Game.Tick % 2 == 0 && !windowActive) {
        SetGameMode(ctx, GameMode::Paused, "");
        return;
    }
    GameStep(ctx, MouseAction(ctx, ctx.input.HeldButtons));
}
