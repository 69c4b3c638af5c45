#include "shell/rewind.h"

#include "game/status_line.h"
#include "levels/level_set.h"
#include "shell/context.h"
#include "shell/options.h"
#include "shell/world_driver.h"

bool RewindOffered(const Context& ctx) {
    return ctx.controls.RewindAllowed && ctx.History.Active() && !ctx.Game.InBonusLevel &&
           (ctx.Mode == GameMode::Playing || ctx.Mode == GameMode::LevelFailed);
}

bool RewindByPlayer(Context& ctx) {
    if (!RewindOffered(ctx) || !ctx.History.StepBack(ctx)) return false;
    GameState& game = ctx.Game;
    if (!game.Aided) {
        game.Aided = true;
        // Only a game that could have entered the table is told what it lost.
        if (!game.Testing && SamePath(ctx.Set.SetPath, ctx.Set.StandardSetPath))
            SetStatusText(ctx, Ui::Tr(kRewindAidedMessage));
    }
    ctx.History.Follow(ctx, {});   // the mark and the message belong to the state now
    CarryOut(ctx);
    return true;
}

void ToggleAllowRewind(Context& ctx) {
    ctx.controls.RewindAllowed = !ctx.controls.RewindAllowed;
    WriteYesNoOption(ctx.storage, kAllowRewindValue, ctx.controls.RewindAllowed);
}
