/*
 * Starts levels and changes modes. StartLevel settles which level number applies and whether score
 * and lives start fresh, return to their level-start values or carry on; then it sets the mode,
 * refills the LevelRecord when a new level, the bonus level or the start-up screen needs it,
 * resets the per-level counters, builds the board and finds the player. For play it also sets the
 * timer and either the bonus objects or the ape counts. Whatever the shell must redraw or lay out
 * is only flagged in Requests.
 */
#include "game/level_start.h"

#include <algorithm>

#include "game/outcome.h"
#include "game/tile_codes.h"
#include "game/game_world.h"
#include "game/controls.h"
#include "platform/ui_text.h"

namespace {

// Reset on every start, whatever its kind; flying slots are emptied by zeroing their codes, and
// the rest of each slot is left as it was.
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

bool SetGameMode(GameWorld& world, GameMode mode, const std::string& text) {
    // Pausing from any mode but Playing is refused and leaves mode and status untouched; any other
    // change is applied, even to the same mode.
    if (mode == GameMode::Paused && world.Mode != GameMode::Playing) return false;
    world.Mode = mode;
    SetStatusText(world, text);
    world.Requests.UpdateInterface = true;
    return true;
}

bool StartLevel(GameWorld& world, LevelStart kind, int level) {
    GameState& game = world.Game;
    const bool startUp = kind == LevelStart::StartupScreen;
    const bool play = kind != LevelStart::Edit && kind != LevelStart::BackToEditor;
    // Restart keeps the test and practice flags of the level being restarted; other kinds clear
    // them unless they are Test or Practice themselves.
    const bool testing = kind == LevelStart::Test || (kind == LevelStart::Restart && game.Testing);
    const bool practice = kind == LevelStart::Practice || (kind == LevelStart::Restart && game.Practice);
    // Every kind but the start-up screen fails here, with nothing changed, when no set is loaded.
    if (!startUp && !world.Set.Loaded) return false;

    switch (kind) {
        // −1 marks a new game: CurrentLevel becomes 1 and score and lives are reset below.
        case LevelStart::NewGame: level = -1; break;
        case LevelStart::NextLevel:
            game.InBonusLevel = false;
            level = world.Set.CurrentLevel + 1;
            break;
        case LevelStart::GoToLevel: case LevelStart::SavedGame: case LevelStart::Edit: break;
        case LevelStart::Practice: game.InBonusLevel = false; break;
        case LevelStart::BonusLevel:
            // The bonus level starts by the restart path; it keeps what the won level earned.
            game.InBonusLevel = true;
            game.LevelScoreAtStart = game.Score;
            game.LevelLivesAtStart = game.Lives;
            level = 0;
            break;
        // Restart, Test, BackToEditor and StartupScreen use level 0, which keeps CurrentLevel.
        default: level = 0; break;
    }
    game.Testing = testing;
    game.Practice = practice;

    if (startUp) {
        SetGameMode(world, GameMode::Idle, IntroductionText(world.controls));
    } else {
        // A level number or a test starts the level's counts afresh. Level 0 otherwise restores
        // the values held at the level's start, e.g. a level begun with 120 points and 2 lives
        // restarts with 120 and 2; BonusLevel has just set them to the current ones, so nothing
        // changes.
        if (level != 0 || testing) {
            if (level < 0) world.Set.CurrentLevel = 1;
            else if (level > 0) world.Set.CurrentLevel = static_cast<std::int16_t>(level);
            // Test, practice and a new game reset to 0 points and 3 lives; GoToLevel, NextLevel,
            // SavedGame and Edit keep the current ones.
            if (testing || practice || level < 0) {
                game.Score = 0;
                game.Lives = 3;
                game.InBonusLevel = false;
                game.Aided = false;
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
            SetGameMode(world, GameMode::LevelIntro, Ui::Tr("Press any key to continue"));
        } else if (world.Mode == GameMode::Editing) {
            world.Requests.UpdateInterface = true;
        } else {
            game.InBonusLevel = false;
            SetGameMode(world, GameMode::Editing, "");
        }
    }

    // A plain restart keeps the record, so a test plays the level exactly as edited.
    if (level != 0 || startUp || game.InBonusLevel) {
        // The start-up screen takes the FillLevelRecord path even if InBonusLevel is still set.
        if (game.InBonusLevel && !startUp) FillBonusLevelRecord(world);
        else FillLevelRecord(world.Level, world.Set, world.StartupLevel, startUp);
        world.Requests.GroundChanged = true;
    }
    if (!play) world.Requests.UpdateLevelList = true;

    ResetLevelCounters(game);
    BuildBoard(world, 0, 0, -1, -1);
    // With (−1, −1) LocatePlayer searches the board BuildBoard has just filled, so it must come
    // after it.
    LocatePlayer(world, -1, -1);

    if (!startUp && play) {
        const int limit = world.Level.TimeLimit;
        // Four per unit of the limit, and −1 for none: a TimeLimit of 30 gives 120, one of 0 gives
        // −1.
        game.TimeLeft = static_cast<std::int16_t>(limit > 0 ? limit * 4 : -1);
        // Taken after LocatePlayer, so with no player found the start cell is (−1, −1).
        game.StartX = game.PlayerX;
        game.StartY = game.PlayerY;
        game.BonusAwarded = false;
        if (game.InBonusLevel) {
            game.BonusCatch = 0;
            SetUpFallingObjects(world);
            RequestSound(world, "Bonus");
        } else {
            const std::string& map = world.Level.Map;
            game.ApeCounts = {CountMapChar(map, 'a'), CountMapChar(map, 'A'), CountMapChar(map, 'b'),
                              CountMapChar(map, 'B')};
        }
    }
    world.Requests.LayoutView = true;
    world.Requests.LayoutBringsPlayer = true;
    return true;
}

bool LocatePlayer(GameWorld& world, int x, int y) {
    GameState& game = world.Game;
    if (game.InBonusLevel) {
        // In the bonus level X is the middle column and Y is in pixels from the level's height,
        // e.g. a 20 × 15 level gives X 9 and Y 15 × kCellPixels − 68; false is returned though a
        // position is set.
        game.PlayerX = static_cast<std::int16_t>((world.Level.Width - 2) / 2);
        game.PlayerY = static_cast<std::int16_t>(world.Level.Height * kCellPixels - 68);
        game.CatcherMove = 0;
        return false;
    }
    if (x < 0 || y < 0) {
        // Row by row over the object layer, so the topmost, then leftmost, player cell wins.
        for (int row = 0; row < world.Level.Height; ++row) {
            for (int column = 0; column < world.Level.Width; ++column) {
                if (IsPlayerKind(KindOf(world.board.At(ObjectLayer, column, row)))) {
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
    // ObjectAt gets copies of the cell, so the player is placed at whatever cell it leaves in
    // them; a code of 0 or less leaves the player where it was.
    if (ObjectAt(world, anchorX, anchorY) <= 0) return false;
    game.PlayerX = static_cast<std::int16_t>(anchorX);
    game.PlayerY = static_cast<std::int16_t>(anchorY);
    return true;
}
