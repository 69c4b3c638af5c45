/*
 * Handles the floor layer, which sits under the objects. FloorItemStep runs for each cell in the
 * board pass: a stood-on raft sinks once it is empty, a hole sends its rabbit out or calls it in,
 * and a splash fades over two passes. TouchFloorItem is called when the player enters a cell,
 * first with test set to ask whether the item responds, then for real to apply it. AddTime is
 * shared with the extra-time item.
 */
#include "game/floor_items.h"

#include <algorithm>

#include "game/status_line.h"
#include "game/cheat_flags.h"
#include "game/tile_codes.h"
#include "game/game_world.h"
#include "game/controls.h"
#include "levels/level_set.h"
#include "platform/ui_text.h"

namespace {

// At this many lives, an extra-life heart is refused and stays on the floor.
constexpr int kMostLives = 99;
// It also keeps TimeLeft within its 16-bit field.
constexpr int kMostTimeLeft = 23996;   // 5999 seconds in quarter seconds
constexpr int kExtraTime = 80;         // 20 seconds

std::uint8_t& FloorItem(GameWorld& world, int x, int y) { return world.board.At(FloorLayer, x, y); }

bool RepelBeastsOn(const GameWorld& world) { return (world.Game.CheatFlags & cheat::RepelBeasts) != 0; }

// A hole lets its rabbit out for nine steps in every twenty, its phase choosing which half.
void HoleStep(GameWorld& world, int x, int y, int phase) {
    const int tick = world.Game.Tick;
    // Phase 0 is open on ticks 0–8 of each 20 and phase 1 on ticks 10–18; ticks ending in 9 are
    // closed. Tick wraps at 60, a multiple of 20, so the cycle never breaks. Repel beasts keeps
    // every hole closed.
    const bool open = phase == (tick % 20) / 10 && tick % 10 != 9 && !RepelBeastsOn(world);
    std::uint8_t& object = world.board.At(ObjectLayer, x, y);
    // A rabbit marked 2 is removed by its own turn, and one marked 1 becomes an ordinary rabbit. A
    // new rabbit appears only in an empty cell.
    if (!open && KindOf(object) == obj::Rabbit)
        object = MakeCode(obj::Rabbit, 2);   // going in
    else if (open && object == 0)
        object = MakeCode(obj::Rabbit, 1);   // coming out
}

}  // namespace

void FloorItemStep(GameWorld& world, int x, int y) {
    std::uint8_t& item = FloorItem(world, x, y);
    const int kind = KindOf(item), state = StateOf(item);
    switch (kind) {
        case item::Raft:
            // A sinking raft goes under once nothing stands on it.
            if (state != 0 && world.board.At(ObjectLayer, x, y) == 0) {
                item = MakeCode(item::Splash, 0);
                RequestSound(world, "Splash");
            }
            break;
        case item::Hole: HoleStep(world, x, y, state); break;
        // A splash lasts two passes: state 0, then state 1, then gone.
        case item::Splash: item = state == 0 ? MakeCode(item::Splash, 1) : 0; break;
        default: break;
    }
}

std::string HintSignText(const LevelSet& set, const std::string& hint) {
    return Ui::Format(Ui::Tr("Hint: %1"), {ShownLevelText(set, hint)});
}

// True when the item responds to the player. In the test pass every case except the hint sign and
// the heart at the lives cap answers true before changing anything.
bool TouchFloorItem(GameWorld& world, int x, int y, bool test) {
    std::uint8_t& item = FloorItem(world, x, y);
    GameState& g = world.Game;
    switch (KindOf(item)) {
        case item::BananaPile: {
            if (test) return true;
            if (g.PlayerX < 0 || g.PlayerY < 0) return false;
            const int kind = KindOf(world.board.At(ObjectLayer, g.PlayerX, g.PlayerY));
            // The status text is shown only for the standing and walking player kinds.
            if (kind != obj::PlayerStanding && kind != obj::PlayerWalking) return false;   // only an empty-handed player is told
            SetStatusText(world, Ui::Format(Ui::Tr("%1 to pick up a banana"), {DescribeControl(world.controls, 5)}));
            return true;
        }
        case item::Key:
            if (test) return true;
            // Each key colour sets its own bit, so a second key of a colour taken before leaves
            // KeysHeld unchanged but still scores.
            g.KeysHeld = static_cast<std::uint8_t>(g.KeysHeld | (1 << StateOf(item)));
            g.Score += 5;
            RequestSound(world, "Click");
            item = 0;
            return true;
        case item::Raft:
            // Stepping on a raft marks it sinking unless no-clipping is on. It responds in both
            // passes either way.
            if (!test && (g.CheatFlags & cheat::NoClipping) == 0) item = MakeCode(item::Raft, 1);
            return true;
        case item::HintSign:
            // A hint sign with no hint returns false even in the test pass.
            if (world.Level.Hint.empty()) return false;
            if (!test) SetStatusText(world, HintSignText(world.Set, world.Level.Hint));
            return true;
        case item::BonusStar:
            if (test) return true;
            g.Score += 5;
            SetStatusText(world, Ui::Tr("Bonus level awarded!"));
            g.BonusAwarded = true;
            RequestSound(world, "Bonus");
            item = 0;
            return true;
        case item::ExtraTime:
            if (test) return true;
            AddTime(world);
            item = 0;
            return true;
        case item::ExtraLife:
            // The cap is checked before the test, so at 99 lives the heart does not respond.
            if (g.Lives >= kMostLives) return false;   // the heart stays on the floor
            if (test) return true;
            ++g.Lives;
            g.Score += 5;
            SetStatusText(world, Ui::Tr("Extra life"));
            RequestSound(world, "Pop");
            item = 0;
            return true;
        case item::Starfish:
            if (!test) SetStatusText(world, Ui::Tr("The winking brown starfish is watching you!"));
            return true;
        default: return false;
    }
}

// Example: TimeLeft 23950 + 80 = 24030 is capped at 23996. With no time limit (negative), no time
// is added and no message is shown, but the points and the sound still follow.
void AddTime(GameWorld& world) {
    GameState& g = world.Game;
    if (g.TimeLeft >= 0) {
        g.TimeLeft = static_cast<std::int16_t>(std::min(g.TimeLeft + kExtraTime, kMostTimeLeft));
        SetStatusText(world, Ui::Tr("Extra time"));
    }
    g.Score += 5;
    RequestSound(world, "Pop");
}
