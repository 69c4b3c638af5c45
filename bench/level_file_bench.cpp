// How fast a level set is read and a level is started from it: reading the standard set,
// filling and checking a full 40 × 40 level, and building its board.

#include <benchmark/benchmark.h>

#include <string>

#include "game/board.h"
#include "levels/level_set.h"
#include "levels/validation.h"
#include "fake_services.h"
#include "shell/context.h"
#include "shell/current_level.h"

namespace {

std::string CrowdedLevelSet() {
    std::string map = "@";
    const std::string pattern = "aOEe1oq~0F=!hkJ-|5V.";
    while (map.size() < 1600) map += pattern;
    map.resize(1600);
    return "@@ Quillaby Levels 1.0 @@\r\n\r\n[\r\nwidth:\t40\r\nheight:\t40\r\ndata:\t" + map + "\r\n]";
}

void BM_ReadStandardSet(benchmark::State& state) {
    FakeServices services;
    MemorySettingsStorage storage;
    Context ctx(services, storage);
    const std::string path = std::string(QUILLABY_DATA) + "/Default.qby";
    for (auto _ : state) benchmark::DoNotOptimize(ReadLevelSet(ctx.Set, ctx.services, path));
}
BENCHMARK(BM_ReadStandardSet);

void BM_FillCheckAndBuildCrowdedLevel(benchmark::State& state) {
    FakeServices services;
    MemorySettingsStorage storage;
    Context ctx(services, storage);
    services.clipboard = CrowdedLevelSet();
    ReadLevelSet(ctx.Set, ctx.services, "");
    ctx.Mode = GameMode::LevelIntro;
    for (auto _ : state) {
        FillCurrentLevel(ctx);
        CheckLevel(ctx.Level, &ctx.services);
        BuildBoard(ctx, 0, 0, -1, -1);
        benchmark::DoNotOptimize(ctx.board.layers[0][0]);
    }
}
BENCHMARK(BM_FillCheckAndBuildCrowdedLevel);

}  // namespace
