/*
 * Ends levels and games, and moves the falling objects of the bonus level and the final screen.
 * EndLevel and EndGame set an ending mode and raise requests for the shell. ProceedAfterLevel then
 * chooses what follows, sometimes through the skip question that AnswerSkip answers. FallingStep
 * moves every slot, catches only in Playing mode, renews slots that pass the bottom and ages
 * bursts. A renewal places each slot one BonusSpacing above the one before it, so
 * SetUpFallingObjects must run first.
 */
#include "game/outcome.h"

#include "game/floor_items.h"
#include "game/level_start.h"
#include "game/cheat_flags.h"
#include "game/game_world.h"
#include "platform/text_utils.h"
#include "platform/ui_text.h"

namespace {

constexpr int kFallPixels = 14;     // how far a falling object drops in a step
constexpr int kCatcherWidth = 72;   // the catcher covers two cells
// Burst sets kBurstFirst. FallingStep then turns it into kBurstLast and then into 0, an empty slot
// that keeps falling until it is renewed.
constexpr int kBurstFirst = -65, kBurstLast = -66;

bool IsLastLevel(const GameWorld& world) {
    return world.Set.CurrentLevel >= static_cast<int>(world.Set.Levels.size());
}

// A falling object at the catcher: caught when it reaches more than 8 pixels below the
// catcher's top edge and overlaps its two columns by at least a pixel.
bool AtCatcher(const GameState& game, const FlyingSlot& slot) {
    return slot.Y + slot.H * kCellPixels > game.PlayerY + 8 && game.PlayerX * kCellPixels < slot.X + slot.W * kCellPixels &&
           slot.X < game.PlayerX * kCellPixels + kCatcherWidth;
}

void CatchFallingObject(GameWorld& world, int i) {
    GameState& game = world.Game;
    FlyingSlot& slot = game.FlyingSlots[static_cast<std::size_t>(i)];
    // Codes -11 to -13 hold one to three bananas: -12 gives 2 bananas and 6 points.
    if (slot.Code >= -13 && slot.Code <= -11) {
        const int bananas = -slot.Code - 10;
        game.BonusCatch = static_cast<std::int16_t>(game.BonusCatch + bananas);
        game.Score += 3 * bananas;
        RequestSound(world, "Pop");
        Burst(world, i);
    } else if (slot.Code == -70) {
        AddTime(world);
        Burst(world, i);
    } else if (slot.Code > 0 && slot.Y + slot.H * kCellPixels < game.PlayerY + 28 &&
               (game.CheatFlags & cheat::Invincibility) == 0) {
        // Only a rock coming from above knocks the catcher down; one sliding into its side passes.
        game.PlayerY = static_cast<std::int16_t>(slot.Y + slot.H * kCellPixels - 28);
        // PlayerDown -1 stops further catches and makes FallingStep drop the catcher each step
        // until it passes the bottom. PlayerY was first set so that the catcher's top is 28 pixels
        // above the rock's bottom.
        game.PlayerDown = -1;
    }
}

}  // namespace

void EndLevel(GameWorld& world, bool won) {
    GameState& game = world.Game;
    // A bonus level always takes this branch, even when called with won false, so it counts as
    // completed.
    if (won || game.InBonusLevel) {
        std::string text;
        if (!game.InBonusLevel) {
            game.Score += 100;
            const int limit = world.Level.TimeLimit;
            // With limit 60, TimeLeft 90 and Score 1000 the sum is 1000 + 90/240*100 = 1037.5,
            // which rounds half to even to 1038. A limit of 0 skips the time bonus.
            if (limit > 0)
                game.Score = static_cast<std::int32_t>(
                    RoundHalfEven(game.Score + static_cast<double>(game.TimeLeft) / (limit * 4) * 100.0));
            // 50 more when no life was lost on the level.
            if (game.Lives == game.LevelLivesAtStart) game.Score += 50;
        } else {
            text = game.TimeLeft != 0 ? Ui::Tr("Watch out for falling rocks!") : Ui::Tr("Time up!");
        }
        RequestSound(world, "Win");
        SetGameMode(world, GameMode::LevelComplete, text);
    } else {
        SetGameMode(world, GameMode::LevelFailed, game.TimeLeft == 0 ? Ui::Tr("Time up!") : Ui::Tr("Press F5 to try again"));
    }
    world.Requests.DrawInfoBar = true;
    world.Requests.RedrawView = true;
}

bool ProceedAfterLevel(GameWorld& world) {
    GameState& game = world.Game;
    // A test returns to the editor first. The skip question is asked only until the player
    // declines it, which AnswerSkip records in SkipDeclined.
    if (world.Mode == GameMode::LevelFailed) {
        if (game.Testing) world.Requests.BackToEditor = true;
        else if (game.Practice) StartLevel(world, LevelStart::Restart);
        else if (!game.SkipDeclined && SkipOffered(world)) world.Requests.Question = WorldQuestion::OfferSkip;
        else StartLevel(world, LevelStart::Restart);
        return true;
    }
    // In any mode but the two endings, nothing is done and the result is false.
    if (world.Mode == GameMode::LevelComplete) {
        if (game.Testing) world.Requests.BackToEditor = true;
        else if (game.Practice) StartLevel(world, LevelStart::Practice, world.Set.CurrentLevel);   // again, alone
        else if (game.BonusAwarded) StartLevel(world, LevelStart::BonusLevel);
        else if (!IsLastLevel(world)) StartLevel(world, LevelStart::NextLevel);
        else EndGame(world, true);
        return true;
    }
    return false;
}

void AnswerSkip(GameWorld& world, bool skip) {
    if (skip) {
        StartLevel(world, LevelStart::NextLevel);
    } else {
        world.Game.SkipDeclined = true;
        StartLevel(world, LevelStart::Restart);
    }
}

bool SkipOffered(const GameWorld& world) {
    // Modes 1 to 4 by number, outside a bonus level, after at least 16000 ticks on the level, and
    // with a later level to skip to.
    const int mode = static_cast<int>(world.Mode);
    return mode >= 1 && mode <= 4 && !world.Game.InBonusLevel && world.Game.LevelTicks > 15999 && !IsLastLevel(world);
}

void EndGame(GameWorld& world, bool completed) {
    if (completed) {
        SetGameMode(world, GameMode::SetComplete, Ui::Tr("Press F2 to start a new game"));
        world.Requests.FinalScreen = true;   // sized to the window, which only the shell knows
    } else {
        SetGameMode(world, GameMode::GameOver, "");
        world.Requests.RedrawView = true;
    }
    world.Requests.HighScore = world.Game.Score;
}

void FillBonusLevelRecord(GameWorld& world) {
    LevelRecord& level = world.Level;
    level.Width = 10;
    level.Height = 14;
    level.TimeLimit = 60;
    level.Styles[BackStyle].Texture = 6;
    level.Map.assign(static_cast<std::size_t>(level.Width * level.Height), '.');
    // The one other cell, 'a', sits in the second row from the bottom at column 4, which is index
    // 10*12+4.
    level.Map[static_cast<std::size_t>(level.Width * (level.Height - 2) + (level.Width - 2) / 2)] = 'a';
}

void SetUpFinalScreen(GameWorld& world, int widthCells, int heightCells) {
    world.Level.Width = static_cast<std::int16_t>(widthCells);
    world.Level.Height = static_cast<std::int16_t>(heightCells);
    SetUpFallingObjects(world);
}

void SetUpFallingObjects(GameWorld& world) {
    GameState& game = world.Game;
    game.BonusSpacing = static_cast<std::int16_t>(RoundHalfEven(world.Level.Height * kCellPixels / 9.0));
    // A last-slot Y of 0 makes slot 0, which renews behind it, start one spacing above the board.
    // Each later slot starts one spacing above the one before.
    game.FlyingSlots[kFlyingSlotCount - 1].Y = 0;
    for (int i = 0; i < kFlyingSlotCount; ++i) RenewFallingObject(world, i);
}

void RenewFallingObject(GameWorld& world, int i) {
    GameState& game = world.Game;
    FlyingSlot& slot = game.FlyingSlots[static_cast<std::size_t>(i)];
    int code;
    if (world.Mode == GameMode::SetComplete) {
        code = world.rng.Chance(1, 2) ? -60 : -61;
    } else {
        const int r = world.rng.Below(80);
        // Out of 80 draws, 21 give -11, 17 give -12, 15 give -13, 17 give 120, 9 give 115 and 1
        // gives -70.
        code = r <= 20 ? -11 : r <= 37 ? -12 : r <= 52 ? -13 : r <= 69 ? 120 : r <= 78 ? 115 : -70;
    }
    slot.Code = static_cast<std::int16_t>(code);
    const CellSize size = code < 1 ? CellSize{1, 1} : Footprint(code);
    slot.W = static_cast<std::int16_t>(size.w);
    slot.H = static_cast<std::int16_t>(size.h);
    slot.X = static_cast<std::int16_t>(kCellPixels * world.rng.Below(world.Level.Width - size.w));
    const FlyingSlot& before = game.FlyingSlots[static_cast<std::size_t>((i + kFlyingSlotCount - 1) % kFlyingSlotCount)];
    // The object trails the slot before it in the ring: with that slot at Y -40 and a spacing of
    // 50, this one starts at -90.
    slot.Y = static_cast<std::int16_t>(before.Y - game.BonusSpacing);
}

void Burst(GameWorld& world, int i) {
    FlyingSlot& slot = world.Game.FlyingSlots[static_cast<std::size_t>(i)];
    if (slot.Code == 0 || slot.Code == kBurstFirst || slot.Code == kBurstLast) return;
    // The burst shrinks to one cell centred on the old object, so a two-cell-wide object moves
    // half a cell right.
    slot.X = static_cast<std::int16_t>(slot.X + (slot.W * kCellPixels - kCellPixels) / 2);
    slot.Y = static_cast<std::int16_t>(slot.Y + (slot.H * kCellPixels - kCellPixels) / 2);
    slot.W = slot.H = 1;
    slot.Code = kBurstFirst;
}

void BurstAll(GameWorld& world) {
    for (int i = 0; i < kFlyingSlotCount; ++i) Burst(world, i);
}

void FallingStep(GameWorld& world) {
    GameState& game = world.Game;
    const bool playing = world.Mode == GameMode::Playing;
    const int bottom = world.Level.Height * kCellPixels;
    if (playing && game.TimeLeft == 2) BurstAll(world);   // everything bursts just before the time runs out

    for (int i = 0; i < kFlyingSlotCount; ++i) {
        FlyingSlot& slot = game.FlyingSlots[static_cast<std::size_t>(i)];
        slot.Y = static_cast<std::int16_t>(slot.Y + kFallPixels);
        // A renewed slot skips the catch check for this step.
        if (slot.Y >= bottom) {
            RenewFallingObject(world, i);
            continue;
        }
        if (playing && slot.Code != 0 && game.PlayerDown == 0 && AtCatcher(game, slot)) CatchFallingObject(world, i);
        // A burst made earlier in this step, by a catch or by BurstAll, becomes kBurstLast at once
        // and empty on the next step.
        if (slot.Code == kBurstFirst) slot.Code = kBurstLast;
        else if (slot.Code == kBurstLast) slot.Code = 0;
    }

    if (playing && game.PlayerDown == -1) {
        game.PlayerY = static_cast<std::int16_t>(game.PlayerY + kFallPixels);
        if (game.PlayerY >= bottom) EndLevel(world, false);
    }
}
