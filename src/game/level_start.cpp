#include "game/level_start.h"

#include "shell/context.h"

bool SetGameMode(Context& ctx, GameMode mode, const std::string& text) {
    if (mode == GameMode::Paused && ctx.Mode != GameMode::Playing) return false;
    ctx.Mode = mode;
    SetStatusText(ctx, text);
    ctx.host->UpdateInterface();
    return true;
}

bool StartLevel(Context&, int, int, int, bool) { return false; }
bool LocatePlayer(Context&, int, int) { return false; }
