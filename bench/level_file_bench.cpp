// How fast a level set is read and a level is started from it: reading the standard set,
// reading a file as large as the reader takes whatever it holds, filling and checking a
// full 40 × 40 level, and building its board.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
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

// Files of the largest size read, each built to stress one part of the reader; every one
// must read in well under a second.
std::string LargeFile(int kind) {
    const std::size_t size = kMaxSetFileChars;
    std::string text;
    switch (kind) {
        case 0: text.assign(size, '@'); break;                            // one run of "@"
        case 1: while (text.size() < size) text += "@@ Other @@"; break;  // headers that do not match
        case 2: while (text.size() < size) text += "@@@ x @"; break;      // runs, words and lone "@"
        case 3: text.assign(size, '['); break;                            // openings without a close
        case 4: while (text.size() < size) text += "[]"; break;           // empty blocks
        default: {                                                        // bytes of every value
            std::uint32_t state = 1;
            text.resize(size);
            for (char& c : text) {
                state = state * 1664525u + 1013904223u;
                c = static_cast<char>(state >> 24);
            }
        }
    }
    text.resize(size);
    return text;
}

void BM_ReadLargeFile(benchmark::State& state) {
    FakeServices services;
    MemorySettingsStorage storage;
    Context ctx(services, storage);
    char path[] = "/tmp/quillaby-bench-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) {
        state.SkipWithError("no scratch file");
        return;
    }
    const std::string text = LargeFile(static_cast<int>(state.range(0)));
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    if (!written) state.SkipWithError("scratch file not written");
    for (auto _ : state) benchmark::DoNotOptimize(written && ReadLevelSet(ctx.Set, ctx.services, path));
    ::unlink(path);
}
BENCHMARK(BM_ReadLargeFile)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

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
