// The cost of drawing the view: a redraw of a crowded 40 × 40 level unscaled (600 × 600)
// and stretched to fill a full-HD window, a whole rebuild of the ground buffers, a small
// scroll (the buffers shifted onto themselves), against a plain copy of one frame.
// Targets: unscaled redraw under 1 ms, full-HD stretched under 4 ms; and, as ratios taken in
// the same run (the counter x_memcpy: the redraw's processor time over that of a memcpy of the
// view's frame, as many times), at most 2.5 unscaled and 3 stretched.

#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <random>
#include <utility>
#include <vector>

#include "display/draw_tile.h"
#include "display/redraw.h"
#include "display/view_layout.h"
#include "display/view_scroll.h"
#include "game/board.h"
#include "fake_services.h"
#include "shell/context.h"

namespace {

// One-cell objects that walk, roll or sit: rocks, balls, tortoises, bees, scorpions, ghosts.
constexpr int kObjectCodes[] = {120, 125, 106, 165, 171, 145, 131};
// Floor items: banana piles, keys, force arrows, clocks, hearts, stars.
constexpr int kItemCodes[] = {11, 12, 13, 20, 21, 16, 17, 70, 75, 60, 80};

struct Scene {
    FakeServices services;
    MemorySettingsStorage storage;
    Context ctx{services, storage};

    Scene(int clientWidth, int clientHeight, bool stretch) {
        std::mt19937 random(1);
        ctx.sheets.colour.Resize(565, 327);
        ctx.sheets.mask.Resize(565, 327);
        for (int y = 0; y < 327; ++y)
            for (int x = 0; x < 565; ++x) {
                ctx.sheets.colour.SetPixel(x, y, kOpaque | (random() & 0xFFFFFF));
                ctx.sheets.mask.SetPixel(x, y, random() % 3 == 0 ? kWhitePixel : kBlackPixel);
            }
        ctx.Level.Width = ctx.Level.Height = 40;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                ctx.board.At(TerrainLayer, x, y) = static_cast<std::uint8_t>(16 * (random() % 7) + random() % 16);
                ctx.board.At(FloorLayer, x, y) = static_cast<std::uint8_t>(kItemCodes[random() % std::size(kItemCodes)]);
                if (random() % 2 == 0)
                    ctx.board.At(ObjectLayer, x, y) =
                        static_cast<std::uint8_t>(kObjectCodes[random() % std::size(kObjectCodes)]);
            }
        ctx.board.At(ObjectLayer, 20, 20) = 10;   // the player
        ctx.Game.PlayerX = ctx.Game.PlayerY = 20;
        ctx.Mode = GameMode::Playing;
        ctx.viewOptions.Stretch = stretch;
        ctx.display.SlowDrawingWatch = -1;
        ctx.display.ScaleWidth = clientWidth;
        ctx.display.ScaleHeight = clientHeight;
        LayoutView(ctx, true);
    }
};

// The processor time of this thread, which other programs on a busy machine do not add to.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The processor time of count memcpy calls of a width × height frame.
double FrameCopySeconds(std::size_t width, std::size_t height, std::int64_t count) {
    std::vector<Pixel> from(width * height, kWhitePixel), to(width * height);
    const double started = ThreadSeconds();
    for (std::int64_t i = 0; i < count; ++i) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(Pixel));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    return ThreadSeconds() - started;
}

// One redraw per game step (the Tick moves on, so animations and the lake frames change).
void RedrawSteps(benchmark::State& state, Scene& scene) {
    const double started = ThreadSeconds();
    for (auto _ : state) {
        scene.ctx.Game.Tick = static_cast<std::int16_t>((scene.ctx.Game.Tick + 1) % 60);
        RedrawView(scene.ctx);
        benchmark::DoNotOptimize(std::as_const(scene.ctx.window).Data());   // looked at, as the window shows it
    }
    const double redraws = ThreadSeconds() - started;
    const ViewGeometry& v = scene.ctx.view;
    state.counters["view"] = v.ViewWidth;
    state.counters["x_memcpy"] =
        redraws / FrameCopySeconds(static_cast<std::size_t>(v.ViewWidth), static_cast<std::size_t>(v.ViewHeight),
                                   static_cast<std::int64_t>(state.iterations()));
}

void BM_RedrawUnscaled600(benchmark::State& state) {
    Scene scene(600 + 162, 600, false);
    RedrawSteps(state, scene);
}
BENCHMARK(BM_RedrawUnscaled600)->Unit(benchmark::kMicrosecond);

void BM_RedrawStretchedFullHd(benchmark::State& state) {
    Scene scene(1920, 1080, true);
    RedrawSteps(state, scene);
}
BENCHMARK(BM_RedrawStretchedFullHd)->Unit(benchmark::kMicrosecond);

void BM_RebuildGroundBuffers(benchmark::State& state) {
    Scene scene(600 + 162, 600, false);
    for (auto _ : state) {
        RebuildGroundBuffers(scene.ctx);
        benchmark::DoNotOptimize(scene.ctx.groundBuffers[0].Data());
    }
    state.counters["cells"] = scene.ctx.view.BufferColumns * scene.ctx.view.BufferRows;
}
BENCHMARK(BM_RebuildGroundBuffers)->Unit(benchmark::kMicrosecond);

// One cell right and back: each scroll shifts the buffers and draws one uncovered column,
// then redraws the view as every scroll does.
void BM_SmallScrollWithRedraw(benchmark::State& state) {
    Scene scene(600 + 162, 600, false);
    ScrollView(scene.ctx, 360, 360, true);
    int step = 36;
    for (auto _ : state) {
        ScrollView(scene.ctx, scene.ctx.view.ScrollX + step, 360, false);
        step = -step;
        benchmark::DoNotOptimize(std::as_const(scene.ctx.window).Data());   // looked at, as the window shows it
    }
}
BENCHMARK(BM_SmallScrollWithRedraw)->Unit(benchmark::kMicrosecond);

void FrameCopy(benchmark::State& state, std::size_t width, std::size_t height) {
    std::vector<Pixel> from(width * height, kWhitePixel), to(width * height);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(Pixel));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
void BM_MemcpyFrame600(benchmark::State& state) { FrameCopy(state, 600, 600); }
BENCHMARK(BM_MemcpyFrame600)->Unit(benchmark::kMicrosecond);
// The stretched view's own size (1067 × 1067 in a 1920 × 1080 window).
void BM_MemcpyFrame1067(benchmark::State& state) { FrameCopy(state, 1067, 1067); }
BENCHMARK(BM_MemcpyFrame1067)->Unit(benchmark::kMicrosecond);

}  // namespace
