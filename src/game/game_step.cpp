/*
 * Advances the game by one step for each clock tick or player action. GameStep handles boss,
 * pop-up and pause directly and resolves the other actions. It then runs the falling step in bonus
 * levels and on the final screen, and otherwise the board pass, in which every object acts,
 * followed by the arrows. Only after that does the player's own action run, so creatures act on
 * the player's old position. On every second tick, CountDown spends time and checks the outcome.
 * Tick then advances modulo 60; the board pass's stamps and the holes' timing depend on it.
 */
#include "game/game_step.h"

#include <cstdlib>

#include "game/apes.h"
#include "game/creatures.h"
#include "game/floor_items.h"
#include "game/level_start.h"
#include "game/movement.h"
#include "game/tile_codes.h"
#include "game/outcome.h"
#include "game/game_world.h"
#include "game/controls.h"
#include "platform/ui_text.h"

namespace {

// Turns a player action into the move it makes, or refuses it (−1). Action 10 becomes a
// move towards the pointer's cell; in a bonus level and for a controlled rodent only
// sideways moves exist.
int ResolvePlayerAction(GameWorld& world, int act) {
    GameState& game = world.Game;
    // While the player is down or absent, every action is refused.
    if (game.PlayerDown != 0 || game.PlayerX < 0 || game.PlayerY < 0) return -1;

    const int kind = game.InBonusLevel ? 0 : KindOf(world.board.At(ObjectLayer, game.PlayerX, game.PlayerY));
    if (act == action::Grab || act == action::Drop) {
        const bool player = IsPlayerKind(kind) && kind != obj::PlayerReaching;
        const bool ape = kind >= obj::ApeFirst && kind <= 17;        // not just after taking a banana
        if (!player && !ape) return -1;
    }
    const bool sideways = kind == obj::Rodent || game.InBonusLevel;

    if (act == action::TowardsPointer) {
        int cellX = 0, cellY = 0;
        if (!world.input.PointerOnBoard) return -1;
        cellX = world.input.PointerCellX;
        cellY = world.input.PointerCellY;
        const int dx = cellX - game.PlayerX, dy = cellY - game.PlayerY;
        if (dx == 0 && dy == 0) return -1;
        // Example: the player at (3, 3) and the pointer at (4, 6) give dx = 1 and dy = 3, so the
        // move is Down. Ties and sideways-only cases go horizontal.
        if (!sideways && std::abs(dx) < std::abs(dy)) act = dy < 0 ? action::Up : action::Down;
        else if (dx != 0) act = dx < 0 ? action::Left : action::Right;
    }

    // Down in a bonus level still runs a step, as None.
    if (game.InBonusLevel && act == action::Down) return action::None;   // a step without a move
    if (sideways && (act == action::Up || act == action::Down)) return -1;
    return act;
}

// Every object on the board acts once, row by row from the top; the tick stamps keep an
// object that moved ahead of the pass from acting twice.
void BoardPass(GameWorld& world, int act) {
    GameState& game = world.Game;
    Board& board = world.board;
    // Tick stays below 60, so it fits in a byte-wide stamp.
    const auto tick = static_cast<std::uint8_t>(game.Tick);
    for (int y = 0; y < world.Level.Height; ++y) {
        for (int x = 0; x < world.Level.Width; ++x) {
            const int code = board.At(ObjectLayer, x, y);
            // Codes below 10 and cells already stamped with this tick do not act.
            if (board.At(StampLayer, x, y) != tick && code >= 10) {
                const int kind = KindOf(code);
                if (IsPlayerKind(kind)) {
                    PoseStep(world, x, y, act);
                } else if (IsApeKind(kind)) {
                    const bool forced = ApplyForce(world, x, y, 2, 2);
                    const bool controlled = x == game.PlayerX && y == game.PlayerY;
                    // After being carried away the ape no longer stands here; its turn is over.
                    if (!controlled && IsApeKind(KindOf(board.At(ObjectLayer, x, y))))
                        HandleBananas(world, x, y, action::None, forced);
                } else {
                    CreatureAct(world, x, y, code);
                }
            }
            // Every visited cell is stamped, empty or not.
            board.At(StampLayer, x, y) = tick;
            // The floor steps after the object has acted, so a raft sees whether its cell was left
            // this pass.
            FloorItemStep(world, x, y);
        }
    }
}

void PlayerAction(GameWorld& world, int act) {
    GameState& game = world.Game;
    // CatcherMove is cleared every step and set only when the catcher moves: 1 for left, 2 for
    // right.
    game.CatcherMove = 0;
    if (game.PlayerDown != 0) return;
    if (game.InBonusLevel) {
        if (act == action::Left && game.PlayerX > 0) {
            --game.PlayerX;
            game.CatcherMove = 1;
        } else if (act == action::Right && game.PlayerX < world.Level.Width - 2) {
            ++game.PlayerX;
            game.CatcherMove = 2;
        }
        return;
    }
    if (game.PlayerX < 0 || game.PlayerY < 0 || act == action::None) return;
    if (act >= action::Left && act <= action::Down) {
        // A move that fails plays the push sound.
        if (!MoveObject(world, game.PlayerX, game.PlayerY, act, Animate)) RequestSound(world, "Push");
    } else if (act == action::Grab || act == action::Drop || act == action::TowardsPointer) {
        HandleBananas(world, game.PlayerX, game.PlayerY, act, false);
    }
}

// The time and the outcome, on every second step while Playing. False when the level ended.
bool CountDown(GameWorld& world) {
    GameState& game = world.Game;
    // A win through equal shares is not tested in bonus levels.
    if (!game.InBonusLevel && SharesEqual(world)) {
        EndLevel(world, true);   // shares are tested before time, so a last-moment win counts
        return false;
    }
    // The level fails on the call after TimeLeft reaches 0. A negative limit never reaches this
    // point and is never decremented.
    if (game.TimeLeft == 0) {
        EndLevel(world, false);
        return false;
    }
    if (game.TimeLeft > 0) --game.TimeLeft;
    ++game.LevelTicks;
    const int t = game.TimeLeft;
    // The function runs on every second step, so these values click once per second over the last
    // four seconds.
    if (t == 15 || t == 11 || t == 7 || t == 3) RequestSound(world, "Click");   // the last four seconds
    CountDownStatus(world);
    world.Requests.DrawInfoBar = true;
    return true;
}

}  // namespace

bool GameStep(GameWorld& world, int act) {
    GameState& game = world.Game;
    // The requested action is recorded before it is resolved into a move.
    const int asked = act;
    if (act == action::Boss) {
        world.Requests.Minimise = true;
        return true;
    }
    if (act == action::PopUpMenu) {
        world.Requests.ShowPopUpMenu = true;
        return true;
    }
    if (act != action::None) {
        // Outside Playing, every player action other than boss and pop-up is refused, and no step
        // runs.
        if (world.Mode != GameMode::Playing) return false;
        if (act == action::Pause) {
            SetGameMode(world, GameMode::Paused, "");
            return true;
        }
        act = ResolvePlayerAction(world, act);
        if (act < 0) return false;
    }

    if (world.Mode == GameMode::SetComplete || game.InBonusLevel) FallingStep(world);

    if ((world.Mode == GameMode::Playing || world.Mode == GameMode::Idle) && !game.InBonusLevel) {
        if (world.Mode == GameMode::Playing) {
            // A catch during step N gives −2 at step N+1. At step N+2 the attacker is cleared and
            // the player reappears before the board pass.
            if (game.PlayerDown == -1) {
                game.PlayerDown = -2;
            } else if (game.PlayerDown == -2) {
                game.AttackerX = game.AttackerY = -1;
                Reappear(world);
            }
            if (game.FeedCooldown > 0) --game.FeedCooldown;
            if (game.StartGrace > 0) --game.StartGrace;
        }
        BoardPass(world, act);
        FlyArrows(world);
    }

    if (world.Mode == GameMode::Playing) {
        world.Requests.Played.StepAction = asked;
        PlayerAction(world, act);
        // When the level ends, the step returns false without redrawing or advancing Tick.
        if (game.Tick % 2 == 0 && !CountDown(world)) return false;
    }

    world.Requests.RedrawView = true;
    // The tick is frozen on the final screen.
    if (world.Mode != GameMode::SetComplete) game.Tick = static_cast<std::int16_t>((game.Tick + 1) % 60);
    return true;
}

void PoseStep(GameWorld& world, int x, int y, int act) {
    std::uint8_t& cell = world.board.At(ObjectLayer, x, y);
    const int kind = KindOf(cell), state = StateOf(cell);
    int code = cell;
    // Short-lived poses return to standing. A walking pose stops only on a step with no action.
    if (kind == obj::PlayerReaching) {
        code = MakeCode(obj::PlayerStandingCarrying, 0);   // holds the banana now
    } else if (kind == obj::PlayerPushing || kind == obj::PlayerPushingCarrying) {
        code = MakeCode(PlayerStandingKind(kind), state);   // pushing ends
    } else if ((kind == obj::PlayerWalking || kind == obj::PlayerWalkingCarrying) && act == action::None) {
        code = MakeCode(PlayerStandingKind(kind), state);   // walking stops
    }
    cell = static_cast<std::uint8_t>(code);
    // The force under the player is applied only while it is not down.
    if (world.Game.PlayerDown == 0) ApplyForce(world, x, y, 1, 2);
}

bool Proceed(GameWorld& world) {
    if (world.Mode == GameMode::LevelIntro) {
        const std::string text =
            world.Game.InBonusLevel ? Ui::Tr("Catch bananas and beware of falling rocks!")
                                    : Ui::Format(Ui::Tr("%1 to move"), {DescribeControl(world.controls, action::TowardsPointer)});
        SetGameMode(world, GameMode::Playing, text);
        // The announcement goes now, not at the first clock tick, which a pause may forestall.
        world.Requests.RedrawView = true;
        return true;
    }
    return ProceedAfterLevel(world);
}

bool TogglePause(GameWorld& world) {
    // SetGameMode decides whether the switch is allowed; any mode other than Paused asks for
    // Paused.
    return SetGameMode(world, world.Mode == GameMode::Paused ? GameMode::Playing : GameMode::Paused, "");
}

bool ResumePlay(GameWorld& world) { return SetGameMode(world, GameMode::Playing, ""); }

bool RestartLevel(GameWorld& world) { return StartLevel(world, LevelStart::Restart); }

