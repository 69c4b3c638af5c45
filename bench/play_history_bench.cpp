// The way back through a level: what half an hour of play at the fastest speed keeps in
// memory, and how long one step back takes, on the largest level of the standard set.
// Targets: under 32 MB for the history, under 2 ms for a step back.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/game_step.h"
#include "levels/level_set.h"
#include "largest_level.h"
#include "shell/replay_session.h"
#include "shell/sound_speed_menu.h"

namespace {

constexpr double kTargetMegabytes = 32.0;
constexpr double kTargetStepBackMs = 2.0;

// Thirty minutes of the game clock at the fastest speed.
int HalfAnHourOfSteps() { return 30 * 60 * 1000 / ClockInterval(4); }

std::size_t HeapInUse() { return mallinfo2().uordblks; }

struct HalfAnHourPlayed {
    HeadlessSession session;
    int level = 0;
    int steps = 0;
    double megabytes = 0;

    HalfAnHourPlayed() {
        level = LargestStandardLevel(session.ctx);
        if (level == 0) return;
        Play();
    }

    // The level from its start: nothing catches the player and the time does not run out, so
    // the whole half hour is play; a key every few ticks, as a player presses them.
    void Play() {
        Context& ctx = session.ctx;
        StartReplay(ctx, level, 1);
        ReplayAction codes;
        codes.kind = ReplayAction::Kind::Type;
        codes.text = "marblehawksilvermoth";
        ApplyReplayAction(ctx, session.host, codes);
        session.services.sounds.clear();
        session.services.messages.clear();
        const std::size_t before = HeapInUse();
        std::uint32_t choice = 12345;
        const int total = HalfAnHourOfSteps();
        for (steps = 0; steps < total && ctx.Mode == GameMode::Playing; ++steps) {
            choice = choice * 1664525u + 1013904223u;
            ReplayAction next;
            const int pick = static_cast<int>((choice >> 24) % 10);
            if (pick < 6) {
                next.kind = ReplayAction::Kind::Act;
                next.action = action::Left + pick;
            }
            ApplyReplayAction(ctx, session.host, next);
            if (steps % 1024 == 0) {
                session.services.sounds.clear();   // the recorded sounds are the session's, not the history's
                session.services.messages.clear();
            }
        }
        session.services.sounds.clear();
        session.services.messages.clear();
        megabytes = static_cast<double>(HeapInUse() - std::min(before, HeapInUse())) / (1024.0 * 1024.0);
    }
};

HalfAnHourPlayed& Played() {
    static const auto game = std::make_unique<HalfAnHourPlayed>();
    return *game;
}

void Describe(benchmark::State& state, const HalfAnHourPlayed& game) {
    const Context& ctx = game.session.ctx;
    state.SetLabel("level " + std::to_string(game.level) + ", " + std::to_string(ctx.Level.Width) + "x" +
                   std::to_string(ctx.Level.Height) + ", " + std::to_string(game.steps) + " steps");
}

void BM_PlayHistoryHalfAnHour(benchmark::State& state) {
    HalfAnHourPlayed& game = Played();
    for (auto _ : state) benchmark::DoNotOptimize(game.megabytes);
    state.counters["MB"] = game.megabytes;
    state.counters["steps"] = game.steps;
    state.counters["snapshots"] = static_cast<double>(game.session.ctx.History.SnapshotCount());
    Describe(state, game);
    if (game.steps < HalfAnHourOfSteps()) state.SkipWithError("the level was left before the half hour was up");
    else if (game.megabytes >= kTargetMegabytes) state.SkipWithError("the history takes 32 MB or more");
}
BENCHMARK(BM_PlayHistoryHalfAnHour)->Iterations(1);

// One step back from anywhere in the half hour, each timed: the slowest and the 99th
// percentile are reported beside the mean (on a busy machine the slowest one also catches
// the moments the step was not running at all).
void BM_PlayHistoryStepBack(benchmark::State& state) {
    HalfAnHourPlayed& game = Played();
    Context& ctx = game.session.ctx;
    std::vector<double> times;
    for (auto _ : state) {
        if (ctx.History.Steps() < 2) {
            state.PauseTiming();
            game.Play();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ctx.History.StepBack(ctx));
        ctx.Requests = WorldRequests{};
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    const double p99 = times.empty() ? 0 : times[times.size() * 99 / 100];
    state.counters["p99_ms"] = p99;
    state.counters["slowest_ms"] = times.empty() ? 0 : times.back();
    Describe(state, game);
    if (p99 >= kTargetStepBackMs) state.SkipWithError("one step back in a hundred took 2 ms or more");
}
BENCHMARK(BM_PlayHistoryStepBack)->Unit(benchmark::kMicrosecond);

}  // namespace
