// Copying, comparing and hashing the level in play, on the largest level of the standard
// set a few seconds into play: what keeping a level's past and searching its futures cost.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/play_state.h"
#include "levels/level_set.h"
#include "largest_level.h"
#include "shell/replay_session.h"

namespace {

// The largest standard level by cells, started on seed 1 and played for 20 ticks.
struct LargestLevelInPlay {
    HeadlessSession session;
    int level = 0;

    LargestLevelInPlay() {
        Context& ctx = session.ctx;
        level = LargestStandardLevel(ctx);
        if (level == 0) return;
        StartReplay(ctx, level, 1);
        const ReplayAction tick;
        for (int i = 0; i < 20; ++i) ApplyReplayAction(ctx, session.host, tick);
    }
    const PlayState& State() const { return session.ctx.Play(); }
};

const LargestLevelInPlay& Largest() {
    static const auto game = std::make_unique<LargestLevelInPlay>();
    return *game;
}

void Describe(benchmark::State& state) {
    const Context& ctx = Largest().session.ctx;
    state.SetLabel("level " + std::to_string(Largest().level) + ", " + std::to_string(ctx.Level.Width) + "x" +
                   std::to_string(ctx.Level.Height) + ", " + std::to_string(sizeof(PlayState)) + " bytes");
}

// Putting a kept state back over the one in play.
void BM_PlayStateCopyOver(benchmark::State& state) {
    const PlayState& original = Largest().State();
    PlayState copy = original;
    for (auto _ : state) {
        copy = original;
        benchmark::DoNotOptimize(&copy);
        benchmark::ClobberMemory();
    }
    Describe(state);
}
BENCHMARK(BM_PlayStateCopyOver);

// Keeping a new copy, as a history or a search does.
void BM_PlayStateCopyNew(benchmark::State& state) {
    const PlayState& original = Largest().State();
    for (auto _ : state) {
        PlayState copy = original;
        benchmark::DoNotOptimize(&copy);
        benchmark::ClobberMemory();
    }
    Describe(state);
}
BENCHMARK(BM_PlayStateCopyNew);

// Equal states: the comparison reads every field to the end.
void BM_PlayStateCompareEqual(benchmark::State& state) {
    const PlayState& original = Largest().State();
    const PlayState copy = original;
    for (auto _ : state) benchmark::DoNotOptimize(copy == original);
    Describe(state);
}
BENCHMARK(BM_PlayStateCompareEqual);

void BM_PlayStateHash(benchmark::State& state) {
    const PlayState& original = Largest().State();
    for (auto _ : state) benchmark::DoNotOptimize(HashPlayState(original));
    Describe(state);
}
BENCHMARK(BM_PlayStateHash);

}  // namespace
