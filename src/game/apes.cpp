/*
 * Moves bananas between floor piles, apes and the player. BananaCount reads what a cell's floor or
 * object holds and can hold, TransferBananas checks whether a hand-over is allowed, and SetBananas
 * rewrites both cell codes while keeping Game.ApeCounts in step. HandleBananas runs one turn: an
 * ape (action 0), or the player taking (5) or dropping (6), tries its own cells first and then its
 * neighbours in SearchOrder. An ape that got nothing may wander, and BestBananaDirection pulls it
 * toward bananas. SharesEqual reads ApeCounts to tell whether all counted apes hold the same
 * number, from 1 to 3.
 */
#include "game/apes.h"

#include <algorithm>
#include <array>

#include "game/status_line.h"
#include "game/movement.h"
#include "game/cheat_flags.h"
#include "game/tile_codes.h"
#include "game/game_world.h"
#include "game/controls.h"
#include "platform/ui_text.h"

namespace {

// An ape holds at most three bananas, and a floor pile or an empty floor cell takes up to the same
// number.
constexpr int kApeCapacity = 3;
// FeedCooldown is set to this when an ape hands bananas to the player; while FeedCooldown is above
// 0, the player cannot feed an ape.
constexpr int kFeedCooldownAfterTaking = 8;

bool Inside(const GameWorld& world, int x, int y) {
    return x >= 0 && y >= 0 && x < world.Level.Width && y < world.Level.Height;
}

// Kinds 9 to 12 give 0 to 3. The reaching kinds 18 to 20, which SetBananas writes as 17 + m, give
// (18 - 9) % 4 = 1 up to 3, so both forms report the same count.
int ApeHeld(int kind) { return (kind - 9) % 4; }

bool IsBananaPile(int itemCode) { return KindOf(itemCode) == item::BananaPile; }

// The directions an object looks for bananas in: ahead, the two sides, behind.
std::array<int, 4> SearchOrder(int facing) {
    // A facing of 0, as a standing ape has, falls to the fixed order left, right, up, down.
    switch (facing) {
        case DirLeft:
        case DirRight: return {facing, DirUp, DirDown, Opposite(facing)};
        case DirUp:
        case DirDown: return {facing, DirLeft, DirRight, Opposite(facing)};
        default: return {DirLeft, DirRight, DirUp, DirDown};
    }
}

// Takes a banana from a neighbouring cell on the side `direction` of the footprint.
bool TakeFromSide(GameWorld& world, int x, int y, int w, int h, int direction) {
    // The strip runs along the whole side, just outside the footprint: for a 2 by 2 object at
    // (5,5) and DirUp, it is row 4, columns 5 and 6.
    int x1 = x, y1 = y, x2 = x, y2 = y;
    switch (direction) {
        case DirLeft: x1 = x2 = x - 1; y2 = y + h - 1; break;
        case DirRight: x1 = x2 = x + w; y2 = y + h - 1; break;
        case DirUp: y1 = y2 = y - 1; x2 = x + w - 1; break;
        default: y1 = y2 = y + h; x2 = x + w - 1; break;
    }
    for (int cy = y1; cy <= y2; ++cy) {
        for (int cx = x1; cx <= x2; ++cx) {
            if (!Inside(world, cx, cy)) continue;
            int layer;
            // A floor pile is preferred to an object on the same cell. An object holding nothing
            // is refused by TransferBananas, and the scan moves on.
            if (IsBananaPile(world.board.At(FloorLayer, cx, cy)))
                layer = FloorLayer;
            else if (world.board.At(ObjectLayer, cx, cy) != 0)
                layer = ObjectLayer;
            else
                continue;
            // Passing the direction puts the receiver in its reaching form; the first cell that
            // succeeds ends the search.
            if (TransferBananas(world, cx, cy, layer, x, y, ObjectLayer, direction)) return true;
        }
    }
    return false;
}

bool AtEdge(const GameWorld& world, int x, int y, int direction) {
    switch (direction) {
        case DirLeft: return x == 0;
        case DirRight: return x == world.Level.Width - 1;
        case DirUp: return y == 0;
        default: return y == world.Level.Height - 1;
    }
}

// The footprint's cells from the bottom row up, each row from the left.
template <typename Visit>
bool ForOwnCells(int x, int y, int w, int h, Visit visit) {
    // Stops at the first cell whose visit returns true and reports whether any did.
    for (int cy = y + h - 1; cy >= y; --cy)
        for (int cx = x; cx < x + w; ++cx)
            if (visit(cx, cy)) return true;
    return false;
}

// An ape not driven this step may pick a new way to walk, drawn to bananas.
void ApeWander(GameWorld& world, int x, int y, int kind, int state) {
    // The ape keeps its current way (its state) unless the draw below chooses a new one.
    int d = state;
    // A standing ape (state 0) chooses again with chance 0.85, a walking one with 0.65.
    if (world.rng.Fraction() < (state != 0 ? 0.65 : 0.85)) {
        d = 0;
        // Half the time, and only while it has room for more, the ape turns toward the richest
        // window. BestBananaDirection returns 0 when it sees none, and then the random choice
        // below applies.
        if (world.rng.Chance(1, 2) && ApeHeld(kind) < kApeCapacity) d = BestBananaDirection(world, x, y);
        if (d == 0) d = world.rng.Below(5);
    }
    // Writing the kind with state 0 stores the standing state, so the next turn sees the ape
    // standing.
    if (d == 0) {
        world.board.At(ObjectLayer, x, y) = static_cast<std::uint8_t>(MakeCode(kind, 0));   // stands still
        return;
    }
    MoveObject(world, x, y, d, Animate);
}

}  // namespace

// Returns count and capacity. A result of {0, 0} marks a cell that can neither give nor receive,
// because TransferBananas refuses a target whose count equals its capacity.
BananaHold BananaCount(const GameWorld& world, int x, int y, int layer) {
    if (!Inside(world, x, y)) return {0, 0};
    if (layer == ObjectLayer) {
        const int kind = KindOf(world.board.At(ObjectLayer, x, y));
        // The player counts only when it is not of kind PlayerReaching and PlayerDown is 0, and
        // then carries at most one banana.
        if (IsPlayerKind(kind) && kind != obj::PlayerReaching && world.Game.PlayerDown == 0)
            return {PlayerCarries(kind) ? 1 : 0, 1};
        if (kind >= 9 && kind <= 17) return {ApeHeld(kind), kApeCapacity};
        return {0, 0};
    }
    if (layer == FloorLayer) {
        const int itemCode = world.board.At(FloorLayer, x, y);
        if (IsBananaPile(itemCode)) return {StateOf(itemCode), kApeCapacity};
        // An empty floor cell whose terrain code is below 16 can receive a new pile.
        if (itemCode == 0 && world.board.At(TerrainLayer, x, y) < 16) return {0, kApeCapacity};
    }
    return {0, 0};
}

bool TransferBananas(GameWorld& world, int fromX, int fromY, int fromLayer, int toX, int toY, int toLayer,
                     int direction) {
    // Example: a pile of 3 giving to an ape that holds 1 moves min(3 - 1, 3) = 2 bananas.
    const int have = BananaCount(world, fromX, fromY, fromLayer).count;
    if (have == 0) return false;
    const BananaHold to = BananaCount(world, toX, toY, toLayer);
    if (to.count == to.capacity) return false;
    const int n = std::min(to.capacity - to.count, have);

    // Bananas under a rock, a cage or a creature cannot be taken.
    int sourceKind = 0;
    if (world.board.At(ObjectLayer, fromX, fromY) != 0) {
        // These are copies, so fromX and fromY stay as given even if ObjectAt changes its
        // arguments.
        int ax = fromX, ay = fromY;
        sourceKind = KindOf(ObjectAt(world, ax, ay));
        // Only object kinds 2 to 20 let bananas be taken from their cell, and this applies to
        // floor sources under them too.
        if (sourceKind < 2 || sourceKind > 20) return false;
    }
    const bool fromHands = fromLayer == ObjectLayer && IsPlayerKind(sourceKind);
    const bool fromApe = fromLayer == ObjectLayer && IsApeKind(sourceKind);
    // With the GoodBehaviour cheat flag, apes take neither from the player nor from each other.
    const bool goodBehaviour = (world.Game.CheatFlags & cheat::GoodBehaviour) != 0;

    if (toLayer == ObjectLayer) {
        const int receiverKind = KindOf(world.board.At(ObjectLayer, toX, toY));
        if (IsApeKind(receiverKind)) {
            if (fromHands) {
                // Feeding an ape is refused during the cooldown; otherwise it scores 2 points.
                if (world.Game.FeedCooldown > 0 || goodBehaviour) return false;
                world.Game.Score += 2;
            }
            // An ape only takes from an ape holding no more than itself.
            if (fromApe && (to.count < have || goodBehaviour)) return false;
        } else if (IsPlayerKind(receiverKind) && fromApe) {
            // Taking from an ape starts the cooldown, so the player cannot pass bananas to an ape
            // until FeedCooldown is 0 again.
            world.Game.FeedCooldown = kFeedCooldownAfterTaking;
        }
    }

    SetBananas(world, fromX, fromY, fromLayer, have, -n, 0);
    SetBananas(world, toX, toY, toLayer, to.count, n, direction);
    // Control 6 is the same number that HandleBananas treats as a drop.
    if (toLayer == ObjectLayer && toX == world.Game.PlayerX && toY == world.Game.PlayerY)
        SetStatusText(world, Ui::Format(Ui::Tr("%1 to drop the banana"), {DescribeControl(world.controls, 6)}));
    return true;
}

void SetBananas(GameWorld& world, int x, int y, int layer, int count, int change, int direction) {
    // m is the new count; a receiving change with a non-zero direction means a hand-over from a
    // neighbour.
    const int m = count + change;
    const bool receiving = change > 0;
    const bool reaching = receiving && direction != 0;
    if (layer == FloorLayer) {
        // A pile of m is written as 10 + m, so 2 bananas become 12; a count of 0 empties the floor
        // cell.
        world.board.At(FloorLayer, x, y) = static_cast<std::uint8_t>(m == 0 ? 0 : 10 + m);
        return;
    }
    std::uint8_t& object = world.board.At(ObjectLayer, x, y);
    const int oldKind = KindOf(object);
    int kind = oldKind;
    if (IsApeKind(oldKind)) {
        // ApeCounts is indexed by the number of bananas held, so the ape moves from its old slot
        // to its new one; SharesEqual depends on this.
        --world.Game.ApeCounts[static_cast<std::size_t>(count)];
        ++world.Game.ApeCounts[static_cast<std::size_t>(m)];
        // An ape that reached for bananas becomes kind 17 + m and keeps the direction as its
        // state, until HandleBananas sets it standing on its next turn.
        kind = reaching ? 17 + m : 9 + m;
    } else if (IsPlayerKind(oldKind)) {
        // A player that gives becomes kind 2, one that receives from a neighbour becomes kind 8,
        // and otherwise it becomes kind 5.
        kind = !receiving ? 2 : (reaching ? 8 : 5);
    }
    const int state = reaching ? direction : StateOf(object);
    object = static_cast<std::uint8_t>(MakeCode(kind, state));
}

void HandleBananas(GameWorld& world, int x, int y, int action, bool forced) {
    const int code = world.board.At(ObjectLayer, x, y);
    const int kind = KindOf(code), state = StateOf(code);
    // Action 0 is the ape's own turn; 5 takes and 6 drops for the object at (x, y).
    const bool apeTurn = action == 0;
    int held, capacity, w, h;
    if (apeTurn) {
        if (!IsApeKind(kind)) return;   // carried away by force arrows: its turn is over
        capacity = kApeCapacity;
        held = ApeHeld(kind);
        if (kind >= 18 && kind <= 20) {   // took a banana last turn: stands again
            world.board.At(ObjectLayer, x, y) = static_cast<std::uint8_t>(MakeCode(9 + held, state));
            return;
        }
        // Apes always use a 2 by 2 footprint.
        w = h = 2;
    } else {
        const BananaHold hold = BananaCount(world, x, y, ObjectLayer);
        held = hold.count;
        capacity = hold.capacity;
        // Taking stops when the object is full, any other action when it is empty.
        if (action == 5 ? held == capacity : held == 0) return;
        const CellSize size = Footprint(code);
        w = size.w;
        h = size.h;
    }
    const bool drop = action == 6;
    // The player may always try; an ape only while it has room left.
    const bool canTake = !apeTurn || held < capacity;

    // From piles under its own cells (or onto them, for a drop).
    if (canTake) {
        const bool done = ForOwnCells(x, y, w, h, [&](int cx, int cy) {
            if (!IsBananaPile(world.board.At(FloorLayer, cx, cy))) return false;
            return drop ? TransferBananas(world, x, y, ObjectLayer, cx, cy, FloorLayer, 0)
                        : TransferBananas(world, cx, cy, FloorLayer, x, y, ObjectLayer, 0);
        });
        if (done) return;
        // A drop that found no pile under its cells goes onto the first empty floor cell instead,
        // and never reaches the neighbours.
        if (drop) {
            ForOwnCells(x, y, w, h, [&](int cx, int cy) {
                return world.board.At(FloorLayer, cx, cy) == 0 &&
                       TransferBananas(world, x, y, ObjectLayer, cx, cy, FloorLayer, 0);
            });
            return;
        }
    }

    // From the neighbours: ahead first, then the sides, then behind.
    if (canTake) {
        for (int d : SearchOrder(state)) {
            if (AtEdge(world, x, y, d)) continue;
            if (TakeFromSide(world, x, y, w, h, d)) return;
        }
    }
    // Only an ape on its own turn that was not moved by force may wander after finding nothing.
    if (!apeTurn || forced) return;
    ApeWander(world, x, y, kind, state);
}

int BestBananaDirection(const GameWorld& world, int x, int y) {
    struct Window {
        int x1, y1, x2, y2;
    };
    // Each window is 2 cells deep and 6 wide, one cell clear of the 2 by 2 ape on that side: for
    // an ape at (10,10), the left window covers x 7 to 8 and y 8 to 13.
    const Window windows[4] = {
        {x - 3, y - 2, x - 2, y + 3},   // left
        {x + 3, y - 2, x + 4, y + 3},   // right
        {x - 2, y - 3, x + 3, y - 2},   // up
        {x - 2, y + 3, x + 3, y + 4},   // down
    };
    int best = 0, bestSum = 0;
    for (int i = 0; i < 4; ++i) {
        int sum = 0;
        for (int cy = windows[i].y1; cy <= windows[i].y2; ++cy) {
            for (int cx = windows[i].x1; cx <= windows[i].x2; ++cx) {
                if (!Inside(world, cx, cy)) continue;
                const int kind = KindOf(world.board.At(ObjectLayer, cx, cy));
                if (PlayerCarries(kind)) sum += 1;
                else if (IsApeKind(kind)) sum += ApeHeld(kind);
                const int itemCode = world.board.At(FloorLayer, cx, cy);
                if (IsBananaPile(itemCode)) sum += StateOf(itemCode);
            }
        }
        // Only a strictly greater sum wins, so a tie keeps the earlier window. The result is 0
        // when no window holds a banana, else 1 to 4 in window order.
        if (sum > bestSum) {
            bestSum = sum;
            best = i + 1;
        }
    }
    return best;
}

bool SharesEqual(const GameWorld& world) {
    const auto& counts = world.Game.ApeCounts;
    for (int n = 1; n <= 3; ++n) {
        int others = 0;
        for (int k = 0; k <= 3; ++k)
            if (k != n) others += counts[static_cast<std::size_t>(k)];
        // True when some apes hold n and none hold any other count: counts {0, 0, 3, 0} give true
        // at n = 2, while all apes holding 0 never do.
        if (counts[static_cast<std::size_t>(n)] > 0 && others == 0) return true;
    }
    return false;
}
