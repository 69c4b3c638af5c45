#include "game_play_input.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/board.h"
#include "game/tile_codes.h"
#include "game/game_step.h"
#include "game/input.h"
#include "game/level_start.h"
#include "game/typed_codes.h"
#include "levels/level_set.h"
#include "fake_services.h"
#include "shell/context.h"
#include "replay.h"

namespace {

// Names the broken invariant on stderr, so a find is understood without a debugger.
void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}

int ApesOnBoard(const Context& ctx) {
    int apes = 0;
    for (int y = 0; y < ctx.Level.Height; ++y)
        for (int x = 0; x < ctx.Level.Width; ++x) {
            const int code = ctx.board.At(ObjectLayer, x, y);
            if (code >= 10 && IsApeKind(KindOf(code))) ++apes;
        }
    return apes;
}

// Every anchor's other cells hold its continuation markers. A hand-written map can
// overlap two objects where neither's anchor is covered; such a board starts broken.
bool FootprintsIntact(const Context& ctx) {
    for (int y = 0; y < ctx.Level.Height; ++y)
        for (int x = 0; x < ctx.Level.Width; ++x) {
            const int code = ctx.board.At(ObjectLayer, x, y);
            if (code < 10) continue;
            const CellSize size = Footprint(code);
            for (int l = 0; l < size.h; ++l)
                for (int m = 0; m < size.w; ++m)
                    if ((l || m) && ctx.board.At(ObjectLayer, x + m, y + l) != m + 2 * l) return false;
        }
    return true;
}

// What must hold after every step, whatever the level and the actions. On a board that
// starts whole, no move may break an object's footprint, and every ape on the board is
// counted once by the number of bananas it holds.
void CheckInvariants(const Context& ctx, bool wholeBoard) {
    const GameState& game = ctx.Game;
    Require(ctx.Level.Width >= 4 && ctx.Level.Width <= 40 && ctx.Level.Height >= 4 && ctx.Level.Height <= 40, "level size");
    Require(game.Tick >= 0 && game.Tick <= 60, "tick range");
    Require(game.Lives >= 0, "lives");
    int apes = 0;
    for (int count : game.ApeCounts) {
        Require(count >= 0, "ape count");
        apes += count;
    }
    if (!wholeBoard || game.InBonusLevel || ctx.Mode == GameMode::SetComplete) return;
    Require(FootprintsIntact(ctx), "footprints intact");
    Require(ApesOnBoard(ctx) == apes, "apes on the board match their counts");
}

}  // namespace

void RunGamePlayInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    if (split == std::string::npos) return;

    FakeServices services;
    services.clipboard = bytes.substr(0, split);
    MemorySettingsStorage storage;
    Context ctx(services, storage);
    ReplayHost host;
    ctx.host = &host;
    ctx.Headless = true;
    if (!ReadLevelSet(ctx.Set, ctx.services, "")) return;
    ctx.Set.SetPath = "fuzz.qby";   // never read again: the set stays loaded
    if (!StartReplay(ctx, 1, split)) return;
    int counted = 0;
    for (int count : ctx.Game.ApeCounts) counted += count;
    const bool wholeBoard = FootprintsIntact(ctx) && counted == ApesOnBoard(ctx);
    CheckInvariants(ctx, wholeBoard);

    // Each byte: a step with an action, a clock tick, a typed letter, a pointer or a click.
    for (std::size_t i = split + 1; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        ReplayAction step;
        if (b < 110) {
            step.kind = ReplayAction::Kind::Act;
            step.action = b % 11 == 7 || b % 11 == 9 ? 0 : b % 11;   // no boss key or pop-up menu
        } else if (b < 150) {
            step.kind = ReplayAction::Kind::Tick;
        } else if (b < 200) {
            step.kind = ReplayAction::Kind::Type;
            step.text = std::string(1, static_cast<char>('A' + (b - 150) % 26));
        } else if (b < 230) {
            step.kind = b % 2 ? ReplayAction::Kind::Pointer : ReplayAction::Kind::Click;
            step.x = (b * 7) % 41 - 1;
            step.y = (b * 13) % 41 - 1;
        } else {
            step.kind = ReplayAction::Kind::Proceed;
        }
        ApplyReplayAction(ctx, host, step);
        CheckInvariants(ctx, wholeBoard);
    }
}
