#include "game/outcome.h"

#include "game/floor_items.h"
#include "game/level_start.h"
#include "game/cheat_flags.h"
#include "levels/textures.h"
#include "shell/context.h"
#include "shell/sound.h"
#include "shell/text_utils.h"

namespace {

constexpr int kFallPixels = 14;     // how far a falling object drops in a step
constexpr int kCatcherWidth = 72;   // the catcher covers two cells
constexpr int kBurstFirst = -65, kBurstLast = -66;

bool IsLastLevel(const Context& ctx) {
    return ctx.Set.CurrentLevel >= static_cast<int>(ctx.Set.Levels.size());
}

void StartNextLevel(Context& ctx) { StartLevel(ctx, ctx.Set.CurrentLevel + 1, 0, 0, false); }

// A falling object at the catcher: caught when it reaches more than 8 pixels below the
// catcher's top edge and overlaps its two columns by at least a pixel.
bool AtCatcher(const GameState& game, const FlyingSlot& slot) {
    return slot.Y + slot.H * kCellPixels > game.PlayerY + 8 && game.PlayerX * kCellPixels < slot.X + slot.W * kCellPixels &&
           slot.X < game.PlayerX * kCellPixels + kCatcherWidth;
}

void CatchFallingObject(Context& ctx, int i) {
    GameState& game = ctx.Game;
    FlyingSlot& slot = game.FlyingSlots[static_cast<std::size_t>(i)];
    if (slot.Code >= -13 && slot.Code <= -11) {
        const int bananas = -slot.Code - 10;
        game.BonusCatch = static_cast<std::int16_t>(game.BonusCatch + bananas);
        game.Score += 3 * bananas;
        PlayGameSound(ctx, "Pop");
        Burst(ctx, i);
    } else if (slot.Code == -70) {
        AddTime(ctx);
        Burst(ctx, i);
    } else if (slot.Code > 0 && slot.Y + slot.H * kCellPixels < game.PlayerY + 28 &&
               (game.CheatFlags & cheat::Invincibility) == 0) {
        // Only a rock coming from above knocks the catcher down; one sliding into its side passes.
        game.PlayerY = static_cast<std::int16_t>(slot.Y + slot.H * kCellPixels - 28);
        game.PlayerDown = -1;
    }
}

}  // namespace

void EndLevel(Context& ctx, bool won) {
    GameState& game = ctx.Game;
    if (won || game.InBonusLevel) {
        std::string text;
        if (!game.InBonusLevel) {
            game.Score += 100;
            const int limit = ctx.Level.TimeLimit;
            if (limit > 0)
                game.Score = static_cast<std::int32_t>(
                    RoundHalfEven(game.Score + static_cast<double>(game.TimeLeft) / (limit * 4) * 100.0));
            if (game.Lives == game.LevelLivesAtStart) game.Score += 50;
        } else {
            text = game.TimeLeft != 0 ? "Watch out for falling rocks!" : "Time up!";
        }
        PlayGameSound(ctx, "Win");
        SetGameMode(ctx, GameMode::LevelComplete, text);
    } else {
        SetGameMode(ctx, GameMode::LevelFailed, game.TimeLeft == 0 ? "Time up!" : "Press F5 to try again");
    }
    ctx.host->DrawInfoBar(0);
    ctx.host->RedrawView();
}

bool ProceedAfterLevel(Context& ctx) {
    GameState& game = ctx.Game;
    if (ctx.Mode == GameMode::LevelFailed) {
        if (game.Testing) {
            StartLevel(ctx, 0, -1, 0, false);
        } else if (!game.SkipDeclined && SkipOffered(ctx)) {
            const MessageAnswer answer = ctx.services.ShowMessage(
                "You have spent a lot of time on this level.\r\nWould you like to skip to the next?",
                MessageIcon::Question, MessageButtons::YesNo, kProgramTitle);
            if (answer == MessageAnswer::Yes) {
                StartNextLevel(ctx);
            } else {
                game.SkipDeclined = true;
                StartLevel(ctx, 0, 0, 0, false);
            }
        } else {
            StartLevel(ctx, 0, 0, 0, false);
        }
        return true;
    }
    if (ctx.Mode == GameMode::LevelComplete) {
        if (game.Testing) {
            StartLevel(ctx, 0, -1, 0, false);
        } else if (game.BonusAwarded || !IsLastLevel(ctx)) {
            game.InBonusLevel = game.BonusAwarded;
            if (game.InBonusLevel) {
                // The bonus level starts by the restart path; it keeps what the won level earned.
                game.LevelScoreAtStart = game.Score;
                game.LevelLivesAtStart = game.Lives;
                StartLevel(ctx, 0, 0, 0, false);
            } else {
                StartNextLevel(ctx);
            }
        } else {
            EndGame(ctx, true);
        }
        return true;
    }
    return false;
}

bool SkipOffered(const Context& ctx) {
    const int mode = static_cast<int>(ctx.Mode);
    return mode >= 1 && mode <= 4 && !ctx.Game.InBonusLevel && ctx.Game.LevelTicks > 15999 && !IsLastLevel(ctx);
}

void EndGame(Context& ctx, bool completed) {
    if (completed) {
        SetGameMode(ctx, GameMode::SetComplete, "Press F2 to start a new game");
        ctx.host->LayoutView(false);   // the final screen takes the window's size in cells, and its stars
    } else {
        SetGameMode(ctx, GameMode::GameOver, "");
        ctx.host->RedrawView();
    }
    ctx.host->InsertHighScore(ctx.Game.Score);
}

void FillBonusLevelRecord(Context& ctx) {
    LevelRecord& level = ctx.Level;
    level.Width = 10;
    level.Height = 14;
    level.TimeLimit = 60;
    level.Styles[BackStyle].Texture = 6;
    level.Map.assign(static_cast<std::size_t>(level.Width * level.Height), '.');
    level.Map[static_cast<std::size_t>(level.Width * (level.Height - 2) + (level.Width - 2) / 2)] = 'a';
    BuildGroundTiles(ctx);   // the starry background, like any level's ground after it is filled
}

void SetUpFallingObjects(Context& ctx) {
    GameState& game = ctx.Game;
    game.BonusSpacing = static_cast<std::int16_t>(RoundHalfEven(ctx.Level.Height * kCellPixels / 9.0));
    game.FlyingSlots[kFlyingSlotCount - 1].Y = 0;
    for (int i = 0; i < kFlyingSlotCount; ++i) RenewFallingObject(ctx, i);
}

void RenewFallingObject(Context& ctx, int i) {
    GameState& game = ctx.Game;
    FlyingSlot& slot = game.FlyingSlots[static_cast<std::size_t>(i)];
    int code;
    if (ctx.Mode == GameMode::SetComplete) {
        code = ctx.rng.Chance(1, 2) ? -60 : -61;
    } else {
        const int r = ctx.rng.Below(80);
        code = r <= 20 ? -11 : r <= 37 ? -12 : r <= 52 ? -13 : r <= 69 ? 120 : r <= 78 ? 115 : -70;
    }
    slot.Code = static_cast<std::int16_t>(code);
    const CellSize size = code < 1 ? CellSize{1, 1} : Footprint(code);
    slot.W = static_cast<std::int16_t>(size.w);
    slot.H = static_cast<std::int16_t>(size.h);
    slot.X = static_cast<std::int16_t>(kCellPixels * ctx.rng.Below(ctx.Level.Width - size.w));
    const FlyingSlot& before = game.FlyingSlots[static_cast<std::size_t>((i + kFlyingSlotCount - 1) % kFlyingSlotCount)];
    slot.Y = static_cast<std::int16_t>(before.Y - game.BonusSpacing);
}

void Burst(Context& ctx, int i) {
    FlyingSlot& slot = ctx.Game.FlyingSlots[static_cast<std::size_t>(i)];
    if (slot.Code == 0 || slot.Code == kBurstFirst || slot.Code == kBurstLast) return;
    slot.X = static_cast<std::int16_t>(slot.X + (slot.W * kCellPixels - kCellPixels) / 2);
    slot.Y = static_cast<std::int16_t>(slot.Y + (slot.H * kCellPixels - kCellPixels) / 2);
    slot.W = slot.H = 1;
    slot.Code = kBurstFirst;
}

void BurstAll(Context& ctx) {
    for (int i = 0; i < kFlyingSlotCount; ++i) Burst(ctx, i);
}

void FallingStep(Context& ctx) {
    GameState& game = ctx.Game;
    const bool playing = ctx.Mode == GameMode::Playing;
    const int bottom = ctx.Level.Height * kCellPixels;
    if (playing && game.TimeLeft == 2) BurstAll(ctx);   // everything bursts just before the time runs out

    for (int i = 0; i < kFlyingSlotCount; ++i) {
        FlyingSlot& slot = game.FlyingSlots[static_cast<std::size_t>(i)];
        slot.Y = static_cast<std::int16_t>(slot.Y + kFallPixels);
        if (slot.Y >= bottom) {
            RenewFallingObject(ctx, i);
            continue;
        }
        if (playing && slot.Code != 0 && game.PlayerDown == 0 && AtCatcher(game, slot)) CatchFallingObject(ctx, i);
        if (slot.Code == kBurstFirst) slot.Code = kBurstLast;
        else if (slot.Code == kBurstLast) slot.Code = 0;
    }

    if (playing && game.PlayerDown == -1) {
        game.PlayerY = static_cast<std::int16_t>(game.PlayerY + kFallPixels);
        if (game.PlayerY >= bottom) EndLevel(ctx, false);
    }
}
