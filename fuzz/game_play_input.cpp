#include "game_play_input.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/board_invariants.h"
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

// What must hold after every step, whatever the level and the actions. Every level start
// goes through the level checks, which leave no overlapping objects, so every board of a
// level of the set starts whole and no move may break it.
void CheckInvariants(const Context& ctx) {
    const std::string broken =
        FindBrokenStepInvariant(ctx.board, ctx.Level.Width, ctx.Level.Height, ctx.Game, ctx.Mode);
    if (!broken.empty()) std::fprintf(stderr, "%s\n", broken.c_str());
    Require(broken.empty(), "game invariants");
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
    CheckInvariants(ctx);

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
        CheckInvariants(ctx);
    }
}
