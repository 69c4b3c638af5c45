#include "game/floor_items.h"

#include <algorithm>

#include "display/status_text.h"
#include "game/cheat_flags.h"
#include "game/tile_codes.h"
#include "shell/context.h"
#include "shell/controls.h"
#include "shell/sound.h"

namespace {

constexpr int kMostLives = 99;
constexpr int kMostTimeLeft = 23996;   // 5999 seconds in quarter seconds
constexpr int kExtraTime = 80;         // 20 seconds

std::uint8_t& FloorItem(Context& ctx, int x, int y) { return ctx.board.At(FloorLayer, x, y); }

bool RepelBeastsOn(const Context& ctx) { return (ctx.Game.CheatFlags & cheat::RepelBeasts) != 0; }

// A hole lets its rabbit out for nine steps in every twenty, its phase choosing which half.
void HoleStep(Context& ctx, int x, int y, int phase) {
    const int tick = ctx.Game.Tick;
    const bool open = phase == (tick % 20) / 10 && tick % 10 != 9 && !RepelBeastsOn(ctx);
    std::uint8_t& object = ctx.board.At(ObjectLayer, x, y);
    if (!open && KindOf(object) == obj::Rabbit)
        object = MakeCode(obj::Rabbit, 2);   // going in
    else if (open && object == 0)
        object = MakeCode(obj::Rabbit, 1);   // coming out
}

}  // namespace

void FloorItemStep(Context& ctx, int x, int y) {
    std::uint8_t& item = FloorItem(ctx, x, y);
    const int kind = KindOf(item), state = StateOf(item);
    switch (kind) {
        case item::Raft:
            // A sinking raft goes under once nothing stands on it.
            if (state != 0 && ctx.board.At(ObjectLayer, x, y) == 0) {
                item = MakeCode(item::Splash, 0);
                PlayGameSound(ctx, "Splash");
            }
            break;
        case item::Hole: HoleStep(ctx, x, y, state); break;
        case item::Splash: item = state == 0 ? MakeCode(item::Splash, 1) : 0; break;
        default: break;
    }
}

bool TouchFloorItem(Context& ctx, int x, int y, bool test) {
    std::uint8_t& item = FloorItem(ctx, x, y);
    GameState& g = ctx.Game;
    switch (KindOf(item)) {
        case item::BananaPile: {
            if (test) return true;
            if (g.PlayerX < 0 || g.PlayerY < 0) return false;
            const int kind = KindOf(ctx.board.At(ObjectLayer, g.PlayerX, g.PlayerY));
            if (kind != 2 && kind != 3) return false;   // only an empty-handed player is told
            SetStatusText(ctx, DescribeControl(ctx, 5) + " to pick up a banana");
            return true;
        }
        case item::Key:
            if (test) return true;
            g.KeysHeld = static_cast<std::uint8_t>(g.KeysHeld | (1 << StateOf(item)));
            g.Score += 5;
            PlayGameSound(ctx, "Click");
            item = 0;
            return true;
        case item::Raft:
            if (!test && (g.CheatFlags & cheat::NoClipping) == 0) item = MakeCode(item::Raft, 1);
            return true;
        case item::HintSign:
            if (ctx.Level.Hint.empty()) return false;
            if (!test) SetStatusText(ctx, "Hint: " + ctx.Level.Hint);
            return true;
        case item::BonusStar:
            if (test) return true;
            g.Score += 5;
            SetStatusText(ctx, "Bonus level awarded!");
            g.BonusAwarded = true;
            PlayGameSound(ctx, "Bonus");
            item = 0;
            return true;
        case item::ExtraTime:
            if (test) return true;
            AddTime(ctx);
            item = 0;
            return true;
        case item::ExtraLife:
            if (g.Lives >= kMostLives) return false;   // the heart stays on the floor
            if (test) return true;
            ++g.Lives;
            g.Score += 5;
            SetStatusText(ctx, "Extra life");
            PlayGameSound(ctx, "Pop");
            item = 0;
            return true;
        case item::Starfish:
            if (!test) SetStatusText(ctx, "The winking brown starfish is watching you!");
            return true;
        default: return false;
    }
}

void AddTime(Context& ctx) {
    GameState& g = ctx.Game;
    if (g.TimeLeft >= 0) {
        g.TimeLeft = static_cast<std::int16_t>(std::min(g.TimeLeft + kExtraTime, kMostTimeLeft));
        SetStatusText(ctx, "Extra time");
    }
    g.Score += 5;
    PlayGameSound(ctx, "Pop");
}
