// Speed of one game step: on a 40 × 40 level crowded with creatures, apes, rocks and a
// hunter's arrows, and on a typical small level.

#include <benchmark/benchmark.h>

#include <string>

#include "game/game_step.h"
#include "game/level_start.h"
#include "shell/world_driver.h"
#include "game/cheat_flags.h"
#include "levels/level_record.h"
#include "fake_services.h"
#include "shell/context.h"

namespace {

// Rows of 40 built from a repeating pattern of 2 × 2 blocks: apes, rocks, piles, scorpions,
// bees, tortoises, rodents, ghosts in ponds, force arrows and hunters on the edge.
std::string CrowdedMap() {
    static const char* const kBlocks[] = {"a`", "``", "o.", ".2", "P.", ".p", "R.", "1.", "E`", "..",
                                          "~Q", "~~", "h.", ".r", "L.", ".3", "..", ".o", "a`", "``"};
    std::string map;
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 40; column += 2) {
            const int block = (row / 2 * 3 + column / 2) % 10;
            map += kBlocks[block * 2 + row % 2];
        }
    }
    map[static_cast<std::size_t>(20 * 40 + 20)] = '@';
    map[static_cast<std::size_t>(21 * 40 + 20)] = '.';
    return map;
}

const std::string kSmallMap =
    "0000000000"
    "0@...1..a0"
    "0.......`0"
    "0..o..1..0"
    "0.-----..0"
    "0...5....0"
    "0a....v..0"
    "0`..P..2.0"
    "0........0"
    "0000000000";

struct BenchGame {
    FakeServices services;
    MemorySettingsStorage storage;
    Context ctx{services, storage};

    BenchGame(const std::string& map, int side) {
        LevelRecord level;
        level.Width = level.Height = static_cast<std::int16_t>(side);
        level.TimeLimit = 0;
        level.Map = map;
        ctx.Set.Levels = {LevelToText(level)};
        ctx.Set.Loaded = true;
        ctx.Set.SetPath = "bench.qby";
        ctx.Game.CheatFlags = cheat::Invincibility;   // the player survives the crowd
        Restart();
    }

    void Restart() {
        EnterLevel(ctx, LevelStart::GoToLevel, 1);
        Proceed(ctx);
    }
};

void RunSteps(benchmark::State& state, BenchGame& game) {
    static constexpr int kMoves[] = {0, 2, 0, 4, 0, 1, 5, 3, 0, 6};
    int i = 0;
    for (auto _ : state) {
        if (game.ctx.Mode != GameMode::Playing) {
            state.PauseTiming();
            game.Restart();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(GameStep(game.ctx, kMoves[i++ % 10]));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GameStepCrowded40x40(benchmark::State& state) {
    BenchGame game(CrowdedMap(), 40);
    RunSteps(state, game);
}
BENCHMARK(BM_GameStepCrowded40x40);

void BM_GameStepSmallLevel(benchmark::State& state) {
    BenchGame game(kSmallMap, 10);
    RunSteps(state, game);
}
BENCHMARK(BM_GameStepSmallLevel);

}  // namespace
