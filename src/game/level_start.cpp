#include "game/level_start.h"

#include <algorithm>

#include "game/outcome.h"
#include "game/tile_codes.h"
#include "platform/file_system.h"
#include "shell/context.h"
#include "shell/controls.h"
#include "shell/sound.h"

namespace {

// The set must be in memory before a level can be played or edited; editing is refused
// on the standard set and on read-only files.
bool MakeSetReady(Context& ctx, bool play) {
    LevelSet& set = ctx.Set;
    if (!set.Loaded && set.SetPath.empty()) set.SetPath = set.StandardSetPath;
    if (!play) {
        if (SamePath(set.SetPath, set.StandardSetPath)) {
            Inform(ctx.services, "You cannot edit the default set of levels.", MessageIcon::Warning);
            return false;
        }
        if (IsReadOnlyPath(set.SetPath)) {
            Inform(ctx.services, "This set of levels is read-only.", MessageIcon::Warning);
            return false;
        }
    }
    return set.Loaded || ReadLevelSet(ctx, set.SetPath);
}

void ResetLevelCounters(GameState& game) {
    game.KeysHeld = 0;
    game.Tick = 60;
    game.AttackerX = game.AttackerY = -1;
    game.PlayerDown = 0;
    game.FeedCooldown = 4;
    game.StartGrace = 6;
    game.TypedKeys.clear();
    for (FlyingSlot& slot : game.FlyingSlots) slot.Code = 0;
}

std::int16_t CountMapChar(const std::string& map, char c) {
    return static_cast<std::int16_t>(std::count(map.begin(), map.end(), c));
}

}  // namespace

bool SetGameMode(Context& ctx, GameMode mode, const std::string& text) {
    if (mode == GameMode::Paused && ctx.Mode != GameMode::Playing) return false;
    ctx.Mode = mode;
    SetStatusText(ctx, text);
    ctx.host->UpdateInterface();
    return true;
}

bool StartLevel(Context& ctx, int level, int edit, int startUp, bool testing) {
    GameState& game = ctx.Game;
    const bool play = edit == 0;
    game.Testing = testing;

    if (startUp != 0) {
        SetGameMode(ctx, GameMode::Idle, IntroductionText(ctx));
    } else {
        if (!MakeSetReady(ctx, play)) return false;

        if (level != 0 || testing) {
            if (level < 0) ctx.Set.CurrentLevel = 1;
            else if (level > 0) ctx.Set.CurrentLevel = static_cast<std::int16_t>(level);
            if (testing || level < 0) {
                game.Score = 0;
                game.Lives = 3;
                game.InBonusLevel = false;
            }
            game.LevelScoreAtStart = game.Score;
            game.LevelLivesAtStart = game.Lives;
            game.LevelTicks = 0;
            game.SkipDeclined = false;
        } else {
            game.Score = game.LevelScoreAtStart;
            game.Lives = game.LevelLivesAtStart;
        }

        if (play) {
            SetGameMode(ctx, GameMode::LevelIntro, "Press any key to continue");
        } else if (ctx.Mode == GameMode::Editing) {
            ctx.host->UpdateInterface();
        } else {
            game.InBonusLevel = false;
            ctx.host->ResetEditorTools();
            ctx.host->ChangeZoom(1);
            SetGameMode(ctx, GameMode::Editing, "");
        }
    }

    // A plain restart keeps the record, so a test plays the level exactly as edited.
    if (level != 0 || startUp != 0 || game.InBonusLevel) {
        if (game.InBonusLevel && startUp == 0) FillBonusLevelRecord(ctx);
        else FillLevelRecord(ctx);
    }
    if (!play) ctx.host->UpdateLevelList();

    ResetLevelCounters(game);
    BuildBoard(ctx, 0, 0, -1, -1);
    LocatePlayer(ctx, -1, -1);

    if (startUp == 0 && play) {
        const int limit = ctx.Level.TimeLimit;
        game.TimeLeft = static_cast<std::int16_t>(limit > 0 ? limit * 4 : -1);
        game.StartX = game.PlayerX;
        game.StartY = game.PlayerY;
        game.BonusAwarded = false;
        if (game.InBonusLevel) {
            game.BonusCatch = 0;
            SetUpFallingObjects(ctx);
            PlayGameSound(ctx, "Bonus");
        } else {
            const std::string& map = ctx.Level.Map;
            game.ApeCounts = {CountMapChar(map, 'a'), CountMapChar(map, 'A'), CountMapChar(map, 'b'),
                              CountMapChar(map, 'B')};
        }
    }
    ctx.host->LayoutView(true);
    return true;
}

bool LocatePlayer(Context& ctx, int x, int y) {
    GameState& game = ctx.Game;
    if (game.InBonusLevel) {
        game.PlayerX = static_cast<std::int16_t>((ctx.Level.Width - 2) / 2);
        game.PlayerY = static_cast<std::int16_t>(ctx.Level.Height * kCellPixels - 68);
        game.CatcherMove = 0;
        return false;
    }
    if (x < 0 || y < 0) {
        for (int row = 0; row < ctx.Level.Height; ++row) {
            for (int column = 0; column < ctx.Level.Width; ++column) {
                if (IsPlayerKind(KindOf(ctx.board.At(ObjectLayer, column, row)))) {
                    game.PlayerX = static_cast<std::int16_t>(column);
                    game.PlayerY = static_cast<std::int16_t>(row);
                    return true;
                }
            }
        }
        game.PlayerX = game.PlayerY = -1;
        return false;
    }
    int anchorX = x, anchorY = y;
    if (ObjectAt(ctx, anchorX, anchorY) <= 0) return false;
    game.PlayerX = static_cast<std::int16_t>(anchorX);
    game.PlayerY = static_cast<std::int16_t>(anchorY);
    return true;
}
