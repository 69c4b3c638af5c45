/*
 * Runs the board-pass turn of every object that is not a player or an ape. CreatureAct picks the
 * behaviour by kind and mostly tries ApplyForce first, so an object that reports being carried
 * does nothing else that pass. Hunters put arrows into the shared FlyingSlots, which FlyArrows
 * moves each step. A strike goes through CatchPlayer, which records the attacker and sets
 * PlayerDown to −1; the step loop then calls Reappear to bring the player back. PlayerX/PlayerY,
 * AttackerX/AttackerY and PlayerDown in GameState are the state these functions share.
 */
#include "game/creatures.h"

#include <cstdlib>

#include "game/status_line.h"
#include "game/level_start.h"
#include "game/movement.h"
#include "game/cheat_flags.h"
#include "game/tile_codes.h"
#include "game/game_world.h"
#include "platform/ui_text.h"

namespace {

constexpr const char* kBeastMessage = Ui::Mark("Beware of beasts!");

// A negative coordinate means there is no player on the board.
bool HasPlayer(const GameWorld& world) { return world.Game.PlayerX >= 0 && world.Game.PlayerY >= 0; }
bool IsControlled(const GameWorld& world, int x, int y) { return x == world.Game.PlayerX && y == world.Game.PlayerY; }
// The creature that made the catch stays where it is until the step loop clears
// AttackerX/AttackerY before Reappear.
bool IsAttacker(const GameWorld& world, int x, int y) { return x == world.Game.AttackerX && y == world.Game.AttackerY; }

void SetCode(GameWorld& world, int x, int y, int code) { world.board.At(ObjectLayer, x, y) = static_cast<std::uint8_t>(code); }

// The player (two cells tall, anchored on its upper cell) is next to the one-cell
// creature at (x, y) on side d.
bool PlayerAdjacent(const GameWorld& world, int x, int y, int d) {
    // Example: for a creature at (5, 5), the player is on its left when anchored at (4, 4) or (4,
    // 5). It is above when anchored at (5, 3), whose lower cell is (5, 4), and below when anchored
    // at (5, 6).
    const int px = world.Game.PlayerX, py = world.Game.PlayerY;
    switch (d) {
        case DirLeft: return px == x - 1 && (py == y - 1 || py == y);
        case DirRight: return px == x + 1 && (py == y - 1 || py == y);
        case DirUp: return px == x && py == y - 2;
        case DirDown: return px == x && py == y + 1;
        default: return false;
    }
}

// The rodent (two cells wide) bites a player beside it, the side it faces first.
void RodentAct(GameWorld& world, int x, int y, int code) {
    // The rodent that caught the player is frozen, like any attacker.
    if (IsAttacker(world, x, y)) return;
    // When ApplyForce reports true, the rodent does nothing else this pass.
    if (ApplyForce(world, x, y, 2, 1)) return;
    const int state = StateOf(code);
    if (world.Game.PlayerDown == 0 && HasPlayer(world)) {
        const int px = world.Game.PlayerX, py = world.Game.PlayerY;
        // The rodent covers x and x+1, so a player anchored at y−1 or y overlaps its row. The
        // player is on the left at x−1 and on the right at x+2.
        const bool level = py == y - 1 || py == y;
        const bool onLeft = level && px == x - 1, onRight = level && px == x + 2;
        // A rodent whose state is DirRight checks its right side first; any other state checks the
        // left side first.
        const int first = state == DirRight ? DirRight : DirLeft;
        for (int side : {first, Opposite(first)}) {
            if (side == DirLeft ? onLeft : onRight) {
                CatchPlayer(world, kBeastMessage, x, y, side);
                break;
            }
        }
    }
    // Once a catch has happened, PlayerDown is non-zero and the rodent stops, so it does not pace
    // away from the caught player.
    if (world.Game.PlayerDown != 0 || IsControlled(world, x, y)) return;
    // Only a rodent whose state is a horizontal direction paces.
    if (state != DirLeft && state != DirRight) return;
    MoveObject(world, x, y, kOwnDirection, Bounce);   // paces, turning at obstacles
}

// Ghosts, crocodiles, snakes, bees and scorpions strike a player next to them; otherwise
// some of them move.
void BeastAct(GameWorld& world, int x, int y, int kind) {
    if (IsAttacker(world, x, y)) return;
    if (world.Game.PlayerDown == 0 && HasPlayer(world) && !IsControlled(world, x, y)) {
        // The loop tries sides in their numbering order from firstSide up to DirDown, so a snake
        // checks just one side. The first adjacent side wins, and the return skips movement after
        // a catch.
        const int firstSide = kind == obj::Snake ? DirDown : DirLeft;   // a snake strikes only downwards
        for (int d = firstSide; d <= DirDown; ++d) {
            if (PlayerAdjacent(world, x, y, d)) {
                CatchPlayer(world, kBeastMessage, x, y, d);
                return;
            }
        }
    }
    switch (kind) {
        case obj::Scorpion:
            if (!ApplyForce(world, x, y, 1, 1)) Chase(world, x, y, Animate);
            break;
        case obj::Ghost: Chase(world, x, y, 0); break;
        case obj::Bee:
            // A bee that is not carried steps in a random direction.
            if (!ApplyForce(world, x, y, 1, 1)) MoveObject(world, x, y, 1 + world.rng.Below(4), 0);
            break;
        default: break;   // crocodiles and snakes lie in wait
    }
}

// Aims at a player in its rows or its column, shoots, then reloads for three steps.
void HunterAct(GameWorld& world, int x, int y, int code) {
    // States above 1 count down the reload. State 1 means aiming, and 0 means ready to fire. After
    // a shot (state 4), the steps give 3, 2 and 1, then 0 if the player is in line, then a shot.
    int s = StateOf(code);
    if (s >= 2) {
        --s;
    } else {
        const int px = world.Game.PlayerX, py = world.Game.PlayerY;
        int u = 0;
        if (HasPlayer(world)) {
            // The player is two cells tall, so the hunter's row matches either its upper cell (py)
            // or its lower one (py + 1). For a column, only x is compared.
            if (y == py || y == py + 1)
                u = px < x ? DirLeft : DirRight;
            else if (x == px)
                u = py < y ? DirUp : DirDown;
        }
        // With no player in line, the hunter goes back to aiming. While the player is down, or no
        // flying slot is free, the hunter stays at 0 and tries again next step.
        if (u == 0)
            s = 1;
        else if (s == 1)
            s = 0;
        else if (world.Game.PlayerDown == 0 && FireArrow(world, x, y, MakeCode(obj::Arrow, u)))
            s = 4;
    }
    // The state is written back on every call, including the reload countdown.
    SetCode(world, x, y, MakeCode(obj::Hunter, s));
}

// n div 2, negated when n is odd: 0, +1, −1, +2, −2, ... for n = 1, 2, 3, 4, 5, ...
int SpiralOffset(int n) { return n % 2 != 0 ? -(n / 2) : n / 2; }

}  // namespace

// One call per object per board pass, made by the step loop.
void CreatureAct(GameWorld& world, int x, int y, int code) {
    const int kind = KindOf(code);
    switch (kind) {
        case obj::Tortoise:
            if (ApplyForce(world, x, y, 1, 1)) return;
            // A tortoise paces only on odd ticks, so it moves at half speed and not while the
            // player controls it.
            if (world.Game.Tick % 2 != 0 && !IsControlled(world, x, y)) MoveObject(world, x, y, kOwnDirection, Bounce);
            return;
        case obj::Rodent: RodentAct(world, x, y, code); return;
        case obj::Boulder: ApplyForce(world, x, y, 2, 2); return;
        case obj::Ball:
            if (ApplyForce(world, x, y, 1, 1)) return;
            if (!IsControlled(world, x, y)) MoveObject(world, x, y, kOwnDirection, Animate);   // rolls until blocked
            return;
        case obj::Hunter: HunterAct(world, x, y, code); return;
        case obj::Ghost:
        case obj::Crocodile:
        case obj::Snake:
        case obj::Bee:
        case obj::Scorpion: BeastAct(world, x, y, kind); return;
        case obj::Rabbit: {
            const int state = StateOf(code);
            // States 1 and 2 are set by the hole's floor step: 1 becomes an ordinary rabbit, and 2
            // empties the cell.
            if (state == 1) SetCode(world, x, y, MakeCode(obj::Rabbit, 0));   // out of its hole
            else if (state == 2) SetCode(world, x, y, 0);                    // gone in
            return;
        }
        default: ApplyForce(world, x, y, 1, 1); return;   // rocks and cages are only carried
    }
}

// Example: with the creature at (5, 5) and the player at (7, 2), |dx| = 2 < |dy| = 3, so it tries
// Up first and Right if that move fails. On a tie it tries the horizontal axis first.
bool Chase(GameWorld& world, int x, int y, int flags) {
    if (!HasPlayer(world) || IsControlled(world, x, y)) return false;
    const int px = world.Game.PlayerX, py = world.Game.PlayerY;
    const bool repel = (world.Game.CheatFlags & cheat::RepelBeasts) != 0;
    const bool verticalFirst = std::abs(px - x) < std::abs(py - y);
    for (int pass = 0; pass < 2; ++pass) {
        // Pass 0 takes the preferred axis and pass 1 the other. An axis on which the creature
        // already lines up with the player gives direction 0 and is skipped.
        const bool vertical = (pass == 0) == verticalFirst;
        int direction = 0;
        if (vertical && py != y)
            direction = py < y ? DirUp : DirDown;
        else if (!vertical && px != x)
            direction = px < x ? DirLeft : DirRight;
        if (direction == 0) continue;
        // The direction is chosen towards the player and then reversed, so a repelled creature
        // backs away along the same axis.
        if (repel) direction = Opposite(direction);
        if (MoveObject(world, x, y, direction, flags)) return true;
    }
    return false;
}

bool FireArrow(GameWorld& world, int x, int y, int code) {
    for (auto& slot : world.Game.FlyingSlots) {
        // Only a slot whose code is exactly 0 is taken.
        if (slot.Code != 0) continue;
        slot.Code = static_cast<std::int16_t>(code);
        slot.X = static_cast<std::int16_t>(x);
        slot.Y = static_cast<std::int16_t>(y);
        slot.W = slot.H = 1;
        return true;
    }
    return false;
}

void FlyArrows(GameWorld& world) {
    for (int i = 0; i < kFlyingSlotCount; ++i) {
        auto& slot = world.Game.FlyingSlots[static_cast<std::size_t>(i)];
        // Free slots (0) and any negative codes are skipped.
        if (slot.Code <= 0) continue;
        const int kind = KindOf(slot.Code);
        if (kind == obj::Arrow) {
            int destX = 0, destY = 0;
            // The slot index goes to MoveObject so that the move works on this slot's position.
            MoveObject(world, slot.X, slot.Y, kOwnDirection, Animate, destX, destY, i);
        } else if (kind == obj::SpentArrow && world.Game.PlayerDown == 0) {
            // A spent arrow stays in its slot for as long as the player is down.
            slot.Code = 0;   // the player is back: the arrow that caught it goes
        }
    }
}

bool CatchPlayer(GameWorld& world, const std::string& message, int x, int y, int direction) {
    GameState& g = world.Game;
    // Refused outside Playing, while the player is already down or absent, during the start grace,
    // and under invincibility.
    if (world.Mode != GameMode::Playing || g.PlayerDown != 0 || !HasPlayer(world) || g.StartGrace > 0 ||
        (g.CheatFlags & cheat::Invincibility) != 0)
        return false;
    // The object at the player's anchor must be of a player kind.
    if (!IsPlayerKind(KindOf(world.board.At(ObjectLayer, g.PlayerX, g.PlayerY)))) return false;
    // Only one catch at a time: a second creature is refused until the attacker is cleared.
    if (g.AttackerX >= 0 && g.AttackerY >= 0) return false;

    g.AttackerX = static_cast<std::int16_t>(x);
    g.AttackerY = static_cast<std::int16_t>(y);
    g.AttackDirection = static_cast<std::int16_t>(direction);
    // In a bonus level, being caught ends the level as complete. Otherwise a life is spent while
    // any remain, and with none left the level fails.
    if (g.InBonusLevel) {
        SetGameMode(world, GameMode::LevelComplete, "");
        RequestSound(world, "Pop");
    } else if (g.Lives > 0) {
        --g.Lives;
        RequestSound(world, "Lose");
    } else {
        SetGameMode(world, GameMode::LevelFailed, "");
        RequestSound(world, "Over");
    }
    // At −1, the step loop counts two steps: −1 becomes −2 on the next step, and on the one after
    // that the attacker is cleared and Reappear runs.
    g.PlayerDown = -1;
    // An empty message leaves the status line as it is.
    if (!message.empty()) SetStatusText(world, Ui::Tr(message));
    return true;
}

// Rows are searched in the order StartY, +1, −1, +2, …, up to 40 rows. Row i tries i + 2 columns
// in the same alternating order: row 1 tries offsets 0, +1, −1, and row 2 tries 0, +1, −1, +2. The
// first jump that succeeds ends the search. If none does, the player stays where it was with
// PlayerDown back at 0.
void Reappear(GameWorld& world) {
    GameState& g = world.Game;
    g.PlayerDown = 0;
    for (int i = 1; i <= 40; ++i) {
        for (int j = 1; j <= i + 2; ++j) {
            int destX = g.StartX + SpiralOffset(j);
            int destY = g.StartY + SpiralOffset(i);
            if (MoveObject(world, g.PlayerX, g.PlayerY, kJump, Animate, destX, destY, -1)) return;
        }
    }
}
