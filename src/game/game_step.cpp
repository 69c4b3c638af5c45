#include "game/game_step.h"

#include <cstdlib>

#include "game/apes.h"
#include "game/creatures.h"
#include "game/floor_items.h"
#include "game/level_start.h"
#include "game/movement.h"
#include "game/tile_codes.h"
#include "game/outcome.h"
#include "shell/context.h"
#include "shell/controls.h"
#include "shell/sound.h"

namespace {

// Turns a player action into the move it makes, or refuses it (−1). Action 10 becomes a
// move towards the pointer's cell; in a bonus level and for a controlled rodent only
// sideways moves exist.
int ResolvePlayerAction(Context& ctx, int act) {
    GameState& game = ctx.Game;
    if (game.PlayerDown != 0 || game.PlayerX < 0 || game.PlayerY < 0) return -1;

    const int kind = game.InBonusLevel ? 0 : KindOf(ctx.board.At(ObjectLayer, game.PlayerX, game.PlayerY));
    if (act == action::Grab || act == action::Drop) {
        const bool player = kind >= obj::PlayerFirst && kind <= 7;   // not while reaching
        const bool ape = kind >= obj::ApeFirst && kind <= 17;        // not just after taking a banana
        if (!player && !ape) return -1;
    }
    const bool sideways = kind == obj::Rodent || game.InBonusLevel;

    if (act == action::TowardsPointer) {
        int cellX = 0, cellY = 0;
        if (!ctx.host->MouseOverGame(cellX, cellY)) return -1;
        const int dx = cellX - game.PlayerX, dy = cellY - game.PlayerY;
        if (dx == 0 && dy == 0) return -1;
        if (!sideways && std::abs(dx) < std::abs(dy)) act = dy < 0 ? action::Up : action::Down;
        else if (dx != 0) act = dx < 0 ? action::Left : action::Right;
    }

    if (game.InBonusLevel && act == action::Down) return action::None;   // a step without a move
    if (sideways && (act == action::Up || act == action::Down)) return -1;
    return act;
}

// Every object on the board acts once, row by row from the top; the tick stamps keep an
// object that moved ahead of the pass from acting twice.
void BoardPass(Context& ctx, int act) {
    GameState& game = ctx.Game;
    Board& board = ctx.board;
    const auto tick = static_cast<std::uint8_t>(game.Tick);
    for (int y = 0; y < ctx.Level.Height; ++y) {
        for (int x = 0; x < ctx.Level.Width; ++x) {
            const int code = board.At(ObjectLayer, x, y);
            if (board.At(StampLayer, x, y) != tick && code >= 10) {
                const int kind = KindOf(code);
                if (IsPlayerKind(kind)) {
                    PoseStep(ctx, x, y, act);
                } else if (IsApeKind(kind)) {
                    const bool forced = ApplyForce(ctx, x, y, 2, 2);
                    const bool controlled = x == game.PlayerX && y == game.PlayerY;
                    // After being carried away the ape no longer stands here; its turn is over.
                    if (!controlled && IsApeKind(KindOf(board.At(ObjectLayer, x, y))))
                        HandleBananas(ctx, x, y, action::None, forced);
                } else {
                    CreatureAct(ctx, x, y, code);
                }
            }
            board.At(StampLayer, x, y) = tick;
            FloorItemStep(ctx, x, y);
        }
    }
}

void PlayerAction(Context& ctx, int act) {
    GameState& game = ctx.Game;
    game.CatcherMove = 0;
    if (game.PlayerDown != 0) return;
    if (game.InBonusLevel) {
        if (act == action::Left && game.PlayerX > 0) {
            --game.PlayerX;
            game.CatcherMove = 1;
        } else if (act == action::Right && game.PlayerX < ctx.Level.Width - 2) {
            ++game.PlayerX;
            game.CatcherMove = 2;
        }
        return;
    }
    if (game.PlayerX < 0 || game.PlayerY < 0 || act == action::None) return;
    if (act >= action::Left && act <= action::Down) {
        if (!MoveObject(ctx, game.PlayerX, game.PlayerY, act, Animate)) PlayGameSound(ctx, "Push");
    } else if (act == action::Grab || act == action::Drop || act == action::TowardsPointer) {
        HandleBananas(ctx, game.PlayerX, game.PlayerY, act, false);
    }
}

// The time and the outcome, on every second step while Playing. False when the level ended.
bool CountDown(Context& ctx) {
    GameState& game = ctx.Game;
    if (!game.InBonusLevel && SharesEqual(ctx)) {
        EndLevel(ctx, true);   // shares are tested before time, so a last-moment win counts
        return false;
    }
    if (game.TimeLeft == 0) {
        EndLevel(ctx, false);
        return false;
    }
    if (game.TimeLeft > 0) --game.TimeLeft;
    ++game.LevelTicks;
    const int t = game.TimeLeft;
    if (t == 15 || t == 11 || t == 7 || t == 3) PlayGameSound(ctx, "Click");   // the last four seconds
    CountDownStatus(ctx);
    ctx.host->DrawInfoBar(0);
    return true;
}

}  // namespace

bool GameStep(Context& ctx, int act) {
    GameState& game = ctx.Game;
    if (act == action::Boss) {
        ctx.host->Minimise();
        return true;
    }
    if (act == action::PopUpMenu) {
        ctx.host->ShowPopUpMenu();
        return true;
    }
    if (act != action::None) {
        if (ctx.Mode != GameMode::Playing) return false;
        if (act == action::Pause) {
            SetGameMode(ctx, GameMode::Paused, "");
            return true;
        }
        act = ResolvePlayerAction(ctx, act);
        if (act < 0) return false;
    }

    if (ctx.Mode == GameMode::SetComplete || game.InBonusLevel) FallingStep(ctx);

    if ((ctx.Mode == GameMode::Playing || ctx.Mode == GameMode::Idle) && !game.InBonusLevel) {
        if (ctx.Mode == GameMode::Playing) {
            if (game.PlayerDown == -1) {
                game.PlayerDown = -2;
            } else if (game.PlayerDown == -2) {
                game.AttackerX = game.AttackerY = -1;
                Reappear(ctx);
            }
            if (game.FeedCooldown > 0) --game.FeedCooldown;
            if (game.StartGrace > 0) --game.StartGrace;
        }
        BoardPass(ctx, act);
        FlyArrows(ctx);
    }

    if (ctx.Mode == GameMode::Playing) {
        PlayerAction(ctx, act);
        if (game.Tick % 2 == 0 && !CountDown(ctx)) return false;
    }

    ctx.host->RedrawView();
    if (ctx.Mode != GameMode::SetComplete) game.Tick = static_cast<std::int16_t>((game.Tick + 1) % 60);
    return true;
}

void PoseStep(Context& ctx, int x, int y, int act) {
    std::uint8_t& cell = ctx.board.At(ObjectLayer, x, y);
    const int kind = KindOf(cell), state = StateOf(cell);
    int code = cell;
    if (kind == 8) code = MakeCode(5, 0);                                  // reaching: holds the banana now
    else if (kind == 4 || kind == 7) code = MakeCode(kind - 2, state);     // pushing ends
    else if ((kind == 3 || kind == 6) && act == action::None) code = MakeCode(kind - 1, state);   // walking stops
    cell = static_cast<std::uint8_t>(code);
    if (ctx.Game.PlayerDown == 0) ApplyForce(ctx, x, y, 1, 2);
}

bool Proceed(Context& ctx) {
    if (ctx.Mode == GameMode::LevelIntro) {
        const std::string text = ctx.Game.InBonusLevel ? "Catch bananas and beware of falling rocks!"
                                                       : DescribeControl(ctx, action::TowardsPointer) + " to move";
        SetGameMode(ctx, GameMode::Playing, text);
        // The announcement goes now, not at the first clock tick, which a pause may forestall.
        ctx.host->RedrawView();
        return true;
    }
    return ProceedAfterLevel(ctx);
}

bool TogglePause(Context& ctx) {
    return SetGameMode(ctx, ctx.Mode == GameMode::Paused ? GameMode::Playing : GameMode::Paused, "");
}

bool ResumePlay(Context& ctx) { return SetGameMode(ctx, GameMode::Playing, ""); }

bool RestartLevel(Context& ctx) { return StartLevel(ctx, 0, 0, 0, ctx.Game.Testing); }

bool NewGame(Context& ctx) { return StartLevel(ctx, -1, 0, 0, false); }
