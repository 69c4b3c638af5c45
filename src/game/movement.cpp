/*
 * Moves objects across the board. MoveObject works out the destination, checks bounds and terrain
 * over the whole footprint, then runs RunPass over the cells being entered as a test; only when
 * that test found no block and something that acts does it run again for real, so gates open and
 * objects are pushed only when the whole move succeeds. Pushing calls MoveObject for the pushed
 * object. Arrival then sets the new pose and state, or turns a sinking mover into splashes, and
 * keeps the flying slot or the player position in step. ApplyForce turns the force arrows under an
 * object into one MoveObject call, and OpenGate both tests and opens gates for RunPass.
 */
#include "game/movement.h"

#include <cstdlib>

#include "game/creatures.h"
#include "game/floor_items.h"
#include "game/level_start.h"
#include "game/cheat_flags.h"
#include "game/tile_codes.h"
#include "game/game_world.h"
#include "platform/ui_text.h"

namespace {

// How a kind of mover treats water and what else it may do.
enum class MoverClass { Player, WaterStopped, Sinking, Immovable, WaterBound, Free };

// WaterStopped movers refuse open water, Sinking ones may enter it and sink, WaterBound ones may
// stand only on open water, Immovable ones never change place, and players are kept off open water
// and other terrain unless NoClipping; any kind not named is Free.
MoverClass ClassOf(int kind) {
    if (IsPlayerKind(kind)) return MoverClass::Player;
    if (IsApeKind(kind) || kind == obj::Rodent || kind == obj::Scorpion) return MoverClass::WaterStopped;
    switch (kind) {
        case obj::Tortoise:
        case obj::Boulder:
        case obj::Rock:
        case obj::Ball: return MoverClass::Sinking;
        case obj::Hunter:
        case obj::Snake:
        case obj::Rabbit: return MoverClass::Immovable;
        case obj::Ghost:
        case obj::Crocodile: return MoverClass::WaterBound;
        default: return MoverClass::Free;   // arrows, bees, cages
    }
}

bool Inside(const GameWorld& world, int x, int y) {
    return x >= 0 && y >= 0 && x < world.Level.Width && y < world.Level.Height;
}

bool HasCheat(const GameWorld& world, int bit) { return (world.Game.CheatFlags & bit) != 0; }

// A lake cell that holds nothing a mover could stand on (a splash is still water).
bool IsOpenWater(const GameWorld& world, int x, int y) {
    const int item = world.board.At(FloorLayer, x, y);
    return world.board.TerrainType(x, y) == terrain::Lake && (item == 0 || KindOf(item) == item::Splash);
}

// Relies on the four gate kinds being numbered in a row from HorizontalGate to VerticalLockedGate.
bool IsGateKind(int kind) { return kind >= item::HorizontalGate && kind <= item::VerticalLockedGate; }

// The gate at (x, y) lets the player through in `direction`: the right orientation, and
// its key taken (locked) or its one way matching (plain and one-way).
bool GatePasses(const GameWorld& world, int x, int y, int direction, bool horizontal) {
    const int code = world.board.At(FloorLayer, x, y);
    const int kind = KindOf(code), state = StateOf(code);
    const bool rightOrientation = horizontal
        ? (kind == item::HorizontalGate || kind == item::HorizontalLockedGate)
        : (kind == item::VerticalGate || kind == item::VerticalLockedGate);
    if (!rightOrientation) return false;
    if (kind == item::HorizontalLockedGate || kind == item::VerticalLockedGate)
        return (world.Game.KeysHeld & (1 << state)) != 0;
    // A plain gate with state 0 passes either way; any other state is the one direction it passes.
    return state == 0 || state == direction;
}

// The state a board object takes when it arrives (or stays) after a move.
int ArrivalState(const GameWorld& world, int kind, int state, int direction, int flags, bool moved, bool jump,
                 int destX, int destY) {
    const bool isPlayer = IsPlayerKind(kind);
    // Without Animate or Bounce only the player's pose is reset, to state 0; others keep their
    // state.
    if ((flags & (Animate | Bounce)) == 0) return isPlayer ? 0 : state;
    if (isPlayer || moved) {
        // A jump arrives facing no direction, and a rodent moving up or down keeps its facing;
        // every other mover faces where it went.
        if (jump) return 0;
        if (kind == obj::Rodent && (direction == DirUp || direction == DirDown)) return state;
        return direction;
    }
    // A bouncing mover that did not move turns round: blocked going left, it faces right.
    if (flags & Bounce) return Opposite(direction);
    switch (kind) {
        case obj::Scorpion: {   // turns to face the player
            const int px = world.Game.PlayerX, py = world.Game.PlayerY;
            if (px < 0 || py < 0) return 0;
            // Turns along the axis with the larger distance, the vertical one on a tie: a scorpion
            // at (5, 5) with the player at (2, 4) faces left.
            if (std::abs(destY - py) < std::abs(destX - px)) return px < destX ? DirLeft : DirRight;
            return py < destY ? DirUp : DirDown;
        }
        case obj::Tortoise: return direction != 0 ? direction : state;
        case obj::Rodent: return state;
        default: return 0;
    }
}

// The walking frame or the pushing pose after a move that changed place.
int AnimatedKind(int kind, bool pushed) {
    if (IsPlayerKind(kind)) {
        if (kind == obj::PlayerReaching) return kind;
        if (pushed) return PlayerCarries(kind) ? obj::PlayerPushingCarrying : obj::PlayerPushing;
        if (kind == obj::PlayerStanding) return obj::PlayerWalking;
        if (kind == obj::PlayerStandingCarrying) return obj::PlayerWalkingCarrying;
        if (kind == obj::PlayerWalking || kind == obj::PlayerWalkingCarrying) return PlayerStandingKind(kind);
        return kind;
    }
    // Kinds 9–12 and 13–16 swap by four on each animated move, so a mover toggles within a pair
    // such as 10 and 14.
    if (kind >= 9 && kind <= 12) return kind + 4;
    if (kind >= 13 && kind <= 16) return kind - 4;
    return kind;
}

// What one pass over the leading edge met.
struct PassResult {
    bool blocked = false;
    bool acted = false;      // a gate passed, a floor item touched, an object pushed
    bool pushed = false;
    bool hitPlayer = false;  // a flying arrow entered a player's cell
};

struct Mover {
    // The anchor x, y is the top-left cell of a w × h footprint, as LeadingEdge and the placing
    // loops treat it.
    int x, y, w, h;
    int kind;
    int slot;                // −1 for a board object
    int direction;
    int flags;
    bool jump;
};

// One pass over the cells the mover enters: floor items first, then objects.
PassResult RunPass(GameWorld& world, const Mover& m, const CellRect& edge, bool testPass) {
    PassResult result;
    const bool isPlayer = IsPlayerKind(m.kind);

    // Floor items come before any object, so a gate that refuses stops the pass before anything is
    // pushed; only players open gates, so any other mover is blocked by one.
    for (int cy = edge.y1; cy <= edge.y2; ++cy) {
        for (int cx = edge.x1; cx <= edge.x2; ++cx) {
            const int code = world.board.At(FloorLayer, cx, cy);
            if (code == 0) continue;
            const int kind = KindOf(code);
            if (IsGateKind(kind)) {
                const bool horizontal = kind == item::HorizontalGate || kind == item::HorizontalLockedGate;
                // In the test pass OpenGate only checks; in the real pass it opens the gate and
                // its line.
                if (!isPlayer || !OpenGate(world, cx, cy, m.direction, testPass, horizontal)) {
                    result.blocked = true;
                    return result;
                }
                result.acted = true;
            } else if (isPlayer && TouchFloorItem(world, cx, cy, testPass)) {
                result.acted = true;
            }
        }
    }

    for (int cy = edge.y1; cy <= edge.y2; ++cy) {
        for (int cx = edge.x1; cx <= edge.x2; ++cx) {
            if (world.board.At(ObjectLayer, cx, cy) == 0) continue;
            // ax, ay are copies passed to ObjectAt, and the push below starts from whatever cell
            // it leaves in them.
            int ax = cx, ay = cy;
            const int kind = KindOf(ObjectAt(world, ax, ay));
            if (kind == 0) continue;
            // A flying arrow is reported, not blocked, when it enters a player, and is stopped by
            // any other object.
            if (m.slot >= 0) {
                if (IsPlayerKind(kind)) {   // the arrow flies into the player
                    result.hitPlayer = true;
                    continue;
                }
                result.blocked = true;
                return result;
            }
            // Only an animated player that is not jumping pushes, and never a rodent; any other
            // mover is blocked by an object in its way.
            const bool mayPush = isPlayer && (m.flags & Animate) && !m.jump && kind != obj::Rodent;
            if (!mayPush) {
                result.blocked = true;
                return result;
            }
            // The pushed object inherits Bounce, and a ball also gets Animate so it faces the push
            // direction on arrival; during the test pass the push is TestOnly and changes nothing.
            int pushFlags = (m.flags & Bounce) | (kind == obj::Ball ? Animate : 0);
            if (testPass || (m.flags & TestOnly)) pushFlags |= TestOnly;
            // The pushed object is not a player, so it cannot push in turn: a second object behind
            // it blocks the whole move.
            if (!MoveObject(world, ax, ay, m.direction, pushFlags)) {
                result.blocked = true;
                return result;
            }
            result.acted = true;
            result.pushed = true;
        }
    }
    return result;
}

// The cells a mover enters: the column or row ahead of it, or the whole target of a jump.
CellRect LeadingEdge(const Mover& m, int destX, int destY) {
    // A one-cell step checks only the new column or row, as the rest of the target overlaps the
    // mover itself: a 2 × 2 mover at (3, 3) going right checks column 5, rows 3 and 4.
    switch (m.direction) {
        case DirLeft: return {m.x - 1, destY, m.x - 1, destY + m.h - 1};
        case DirRight: return {m.x + m.w, destY, m.x + m.w, destY + m.h - 1};
        case DirUp: return {destX, m.y - 1, destX + m.w - 1, m.y - 1};
        case DirDown: return {destX, m.y + m.h, destX + m.w - 1, m.y + m.h};
        default: return {destX, destY, destX + m.w - 1, destY + m.h - 1};
    }
}

// Whether the mover may stand on every cell of the target, and whether it sinks there.
bool TerrainAllows(const GameWorld& world, MoverClass cls, int x1, int y1, int w, int h, bool& sink) {
    const bool noClipping = HasCheat(world, cheat::NoClipping);
    // sink starts true only for Sinking movers and any floor or covered lake cell clears it, so an
    // object sinks only when every target cell is open water.
    for (int cy = y1; cy < y1 + h; ++cy) {
        for (int cx = x1; cx < x1 + w; ++cx) {
            const int type = world.board.TerrainType(cx, cy);
            if (type == terrain::Floor) {
                if (cls == MoverClass::WaterBound) return false;
                sink = false;
            } else if (type == terrain::Lake) {
                if (IsOpenWater(world, cx, cy)) {
                    if (cls == MoverClass::Player && !noClipping) return false;
                    if (cls == MoverClass::WaterStopped) return false;
                } else {
                    if (cls == MoverClass::WaterBound) return false;
                    sink = false;
                }
            } else if (!(cls == MoverClass::Player && noClipping)) {
                return false;   // wall, bush or fence
            }
        }
    }
    return true;
}

}  // namespace

int Opposite(int direction) {
    switch (direction) {
        case DirLeft: return DirRight;
        case DirRight: return DirLeft;
        case DirUp: return DirDown;
        case DirDown: return DirUp;
        default: return 0;
    }
}

bool MoveObject(GameWorld& world, int x, int y, int direction, int flags, int& destX, int& destY, int slot) {
    const bool isSlot = slot >= 0;
    // A slot number past the table fails, and a board anchor must be inside the level.
    if (isSlot && slot >= kFlyingSlotCount) return false;
    if (!isSlot && !Inside(world, x, y)) return false;   // no object can be outside the level

    FlyingSlot* flying = isSlot ? &world.Game.FlyingSlots[static_cast<std::size_t>(slot)] : nullptr;
    const int code = isSlot ? flying->Code : world.board.At(ObjectLayer, x, y);
    int kind = KindOf(code);
    const int state = StateOf(code);

    if (direction == kOwnDirection) {
        // Codes under 10 are refused when the direction is to come from the state.
        if (code < 10) return false;
        direction = state;
    }

    Mover m{x, y, 1, 1, kind, slot, direction, flags, false};
    if (isSlot) {
        m.w = flying->W;
        m.h = flying->H;
    } else {
        const CellSize size = Footprint(code);
        m.w = size.w;
        m.h = size.h;
    }

    bool moved = false, sink = false, hitPlayer = false;
    const MoverClass cls = ClassOf(kind);

    // Direction 0 keeps the object in place and only gives it an arrival state, e.g. a scorpion
    // turning to face the player; the call then returns true.
    if (direction == 0) {
        destX = x;
        destY = y;
    } else {
        switch (direction) {
            case DirLeft: destX = x - 1; destY = y; break;
            case DirRight: destX = x + 1; destY = y; break;
            case DirUp: destX = x; destY = y - 1; break;
            case DirDown: destX = x; destY = y + 1; break;
            default:
                m.jump = true;
                // Any other direction is a jump to the destX, destY passed in; a jump onto the
                // start cell fails.
                if (destX == x && destY == y) return false;
        }
        // Immovable kinds fail any move in a direction, pushes included.
        if (cls == MoverClass::Immovable) return false;
        // Without Animate a WaterBound mover's state changes on arrival only when Bounce is set.
        if (cls == MoverClass::WaterBound) m.flags &= ~Animate;
        sink = cls == MoverClass::Sinking;

        // Both the top-left and bottom-right corners of the target must lie inside the level.
        bool blocked = !Inside(world, destX, destY) || !Inside(world, destX + m.w - 1, destY + m.h - 1) ||
                       !TerrainAllows(world, cls, destX, destY, m.w, m.h, sink);
        bool pushed = false;
        if (!blocked) {
            const CellRect edge = LeadingEdge(m, destX, destY);
            // The test pass always runs first. The real pass runs only when the test found no
            // block and something that acts, and never under TestOnly, so nothing is opened or
            // pushed by a move that then fails; a move into empty cells needs no real pass.
            const PassResult test = RunPass(world, m, edge, true);
            blocked = test.blocked;
            hitPlayer = test.hitPlayer;
            if (!blocked && test.acted && !(m.flags & TestOnly)) {
                const PassResult real = RunPass(world, m, edge, false);
                blocked = real.blocked;
                pushed = real.pushed;
                hitPlayer = real.hitPlayer;
            }
        }

        if (blocked) {
            // A blocked arrow leaves its slot; a blocked board object stays put but still gets an
            // arrival state, which is how Bounce turns it round.
            if (isSlot) {
                flying->Code = 0;   // the arrow is gone
                return false;
            }
            destX = x;
            destY = y;
            sink = false;
            hitPlayer = false;
        } else {
            moved = true;
            if (!(m.flags & TestOnly)) {
                // The old footprint is cleared before the new one is written, so cells shared by
                // both are not wiped.
                if (!isSlot) PlaceObject(world, x, y, 0, m.w, m.h);
                if (m.flags & Animate) kind = AnimatedKind(kind, pushed);
            }
        }
    }

    // TestOnly ends here with nothing changed, reporting whether the move would succeed.
    if (m.flags & TestOnly) return direction == 0 || moved;

    // Arrival.
    if (sink) {
        // A sinking mover is not placed again: its old footprint is already cleared and each
        // target cell becomes a splash.
        for (int cy = destY; cy < destY + m.h; ++cy)
            for (int cx = destX; cx < destX + m.w; ++cx) world.board.At(FloorLayer, cx, cy) = MakeCode(item::Splash, 0);
        RequestSound(world, "Splash");
    } else if (!isSlot) {
        const int newState = ArrivalState(world, kind, state, direction, m.flags, moved, m.jump, destX, destY);
        const int newCode = MakeCode(kind, newState);
        // A mover that stayed and kept its code is not rewritten.
        if (moved || newCode != code) {
            const int item = world.board.At(FloorLayer, destX, destY);
            // A cage arriving on lake becomes a sunken cage in the floor layer instead of an
            // object, scoring 1; if it was the controlled object, the player is searched for
            // again.
            if (kind == obj::Cage && world.board.TerrainType(destX, destY) == terrain::Lake &&
                KindOf(item) != item::SunkenCage) {
                world.board.At(FloorLayer, destX, destY) = MakeCode(item::SunkenCage, 0);
                world.Game.Score += 1;
                RequestSound(world, "Splash");
                if (x == world.Game.PlayerX && y == world.Game.PlayerY) LocatePlayer(world, -1, -1);
            } else {
                PlaceObject(world, destX, destY, newCode, m.w, m.h);
            }
        }
    }

    if (isSlot) {
        // An arrow that entered a player's cell calls CatchPlayer, and the slot's code changes
        // when that returns true.
        if (hitPlayer && CatchPlayer(world, Ui::Mark("Beware of arrows!"), -1, -1, 0))
            flying->Code = static_cast<std::int16_t>(direction + 140);
        // The slot's position is stored even when the arrow did not move.
        flying->X = static_cast<std::int16_t>(destX);
        flying->Y = static_cast<std::int16_t>(destY);
    } else if (moved && x == world.Game.PlayerX && y == world.Game.PlayerY) {
        if (sink) {
            world.Game.PlayerX = world.Game.PlayerY = -1;
        } else {
            world.Game.PlayerX = static_cast<std::int16_t>(destX);
            world.Game.PlayerY = static_cast<std::int16_t>(destY);
            world.Requests.KeepPlayerInView = true;
        }
    }
    return direction == 0 || moved;
}

bool MoveObject(GameWorld& world, int x, int y, int direction, int flags) {
    int destX = 0, destY = 0;
    return MoveObject(world, x, y, direction, flags, destX, destY, -1);
}

bool ApplyForce(GameWorld& world, int x, int y, int w, int h) {
    int sideways = 0, upright = 0;
    // Each force arrow under the footprint counts one: left −1 and right +1 sideways, up −1 and
    // down +1 upright.
    for (int cy = y; cy < y + h; ++cy) {
        for (int cx = x; cx < x + w; ++cx) {
            if (!Inside(world, cx, cy)) continue;
            const int code = world.board.At(FloorLayer, cx, cy);
            if (KindOf(code) != item::ForceArrow) continue;
            switch (StateOf(code)) {
                case DirLeft: --sideways; break;
                case DirRight: ++sideways; break;
                case DirUp: --upright; break;
                case DirDown: ++upright; break;
                default: break;
            }
        }
    }
    if (sideways == 0 && upright == 0) return false;   // arrows that cancel out
    // NoForce shields only the controlled object.
    if (x == world.Game.PlayerX && y == world.Game.PlayerY && HasCheat(world, cheat::NoForce)) return false;

    int direction;
    // The larger sum wins, sideways on a tie: sideways 1 and upright −1 move right, sideways 0 and
    // upright 2 move down.
    if (std::abs(sideways) < std::abs(upright))
        direction = upright < 0 ? DirUp : DirDown;
    else
        direction = sideways < 0 ? DirLeft : DirRight;
    MoveObject(world, x, y, direction, Animate);
    return true;
}

bool OpenGate(GameWorld& world, int x, int y, int direction, bool test, bool horizontal) {
    if (HasCheat(world, cheat::NoClipping)) return true;   // passes without opening anything
    if (!GatePasses(world, x, y, direction, horizontal)) return false;
    if (test) return true;

    // The gate itself is cleared first; GatePasses then tests each neighbour by the same rules, so
    // the line ends at the first cell that is not a passable gate of the same orientation.
    world.board.At(FloorLayer, x, y) = 0;
    // The rest of the line: towards the start of the row or column, then towards its end.
    const int dx = horizontal ? 1 : 0, dy = horizontal ? 0 : 1;
    for (int sign : {-1, 1}) {
        int cx = x + sign * dx, cy = y + sign * dy;
        while (Inside(world, cx, cy) && GatePasses(world, cx, cy, direction, horizontal)) {
            world.board.At(FloorLayer, cx, cy) = 0;
            cx += sign * dx;
            cy += sign * dy;
        }
    }
    // Three points per opening, however long the line.
    world.Game.Score += 3;
    RequestSound(world, "Click");
    return true;
}
