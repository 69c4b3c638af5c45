/*
 * Tests scrolling of the ground buffers, which hold a margin of cells around the view. A random 40
 * × 40 board is drawn from coordinate sheets, so a cell in the wrong place shows. After each
 * scroll, the shifted buffers are compared with a rebuild from nothing at the same origin. Further
 * checks cover clamping to the board, where the buffer origin sits, centring on the player,
 * copying to the window, lake frames, and the final screen.
 */
#include "display/view_scroll.h"

#include <random>

#include "display/redraw.h"
#include "display_fixture.h"
#include "synthetic_sheets.h"

namespace {

// A 40 × 40 board of every kind of ground with random shape bits, drawn from sheets whose
// pixels tell where they came from, so any cell drawn in the wrong place shows.
class ViewScrollTest : public DisplayTest {
protected:
    void SetUp() override {
        ctx.sheets = CoordinateSheets();   // opaque: no cell shows what was under it
        // A fixed seed gives the same board on every run, so a failure repeats.
        std::mt19937 random(7);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ctx.board.At(TerrainLayer, x, y) = static_cast<std::uint8_t>(16 * (random() % 7) + random() % 16);
        LayOut(GameMode::Playing, 40, 40, 500, 400);
    }

    // The buffers as a rebuild from nothing draws them for the current origin.
    std::array<Surface, 2> Rebuilt() {
        const std::array<Surface, 2> kept = ctx.groundBuffers;
        // Whitening first means any cell the rebuild misses shows up in the comparison.
        for (Surface& buffer : ctx.groundBuffers) buffer.Fill(kWhitePixel);
        RebuildGroundBuffers(ctx);
        std::array<Surface, 2> rebuilt = ctx.groundBuffers;
        // The kept buffers go back, so the test still checks the result of the scroll, not of the
        // rebuild.
        ctx.groundBuffers = kept;
        return rebuilt;
    }
};

TEST_F(ViewScrollTest, SmallScrollsShiftTheBuffersToWhatARebuildDraws) {
    // The view is 338 board pixels, so 338 / 36 + 2 ≈ 11.4 rounds out to 12 columns.
    ASSERT_EQ(view.BufferColumns, 12);   // 338 / 36 + 2, away from zero
    ASSERT_EQ(view.BufferRows, 14);
    ScrollView(ctx, 400, 400, true);
    struct Step { int dx, dy; };
    for (const Step& s : {Step{36, 0}, Step{0, 72}, Step{108, 36}, Step{-72, -36}, Step{36, -108}, Step{-36, 72},
                          Step{300, 300}, Step{-300, -200}}) {
        const int columnBefore = view.BufferColumn, rowBefore = view.BufferRow;
        ScrollView(ctx, view.ScrollX + s.dx, view.ScrollY + s.dy, false);
        // Each step must move the buffer origin, so the shifting path, not just the position, is
        // exercised.
        ASSERT_TRUE(view.BufferColumn != columnBefore || view.BufferRow != rowBefore) << s.dx << "," << s.dy;
        const auto expected = Rebuilt();
        EXPECT_TRUE(ctx.groundBuffers[0] == expected[0]) << s.dx << "," << s.dy;
        EXPECT_TRUE(ctx.groundBuffers[1] == expected[1]) << s.dx << "," << s.dy;
    }
}

TEST_F(ViewScrollTest, ScrollPositionIsHeldToTheBoard) {
    ScrollView(ctx, -50, 99999, false);
    EXPECT_EQ(view.ScrollX, 0);
    EXPECT_EQ(view.ScrollY, view.ScrollMaxY);
    // The bottom position puts the buffer's last row on the board's last row: 40 − 14 = 26.
    EXPECT_EQ(view.BufferRow, 40 - view.BufferRows);
}

TEST_F(ViewScrollTest, BufferOriginKeepsAMarginAroundTheView) {
    struct Case { int scroll, column; };
    // The origin stays at column 0 up to a scroll of 53, becomes 1 at 54 and 2 at 90, and reaches
    // 27 at 1000.
    for (const Case& c : {Case{0, 0}, Case{17, 0}, Case{53, 0}, Case{54, 1}, Case{90, 2}, Case{1000, 27}}) {
        ScrollView(ctx, c.scroll, 0, false);
        EXPECT_EQ(view.BufferColumn, c.column) << c.scroll;
    }
}

TEST_F(ViewScrollTest, PlayerIsCentredAsFarAsTheEdgesAllow) {
    ctx.Game.PlayerX = 0;
    ctx.Game.PlayerY = 0;
    KeepPlayerInView(ctx, false);
    EXPECT_EQ(view.ScrollX, 0);
    EXPECT_EQ(view.ScrollY, 0);

    ctx.Game.PlayerX = 20;
    ctx.Game.PlayerY = 20;
    KeepPlayerInView(ctx, false);
    // Cell 20 starts at 720 board pixels, and the view is offset back by half its width less one
    // cell. The vertical offset uses two cells (72).
    EXPECT_EQ(view.ScrollX, 720 - (view.ViewBoardWidth - 36) / 2);
    EXPECT_EQ(view.ScrollY, 720 - (view.ViewBoardHeight - 72) / 2);

    ctx.Game.PlayerX = -1;
    // A player off the board's left is clamped, so the scroll stays at 0.
    KeepPlayerInView(ctx, false);
    EXPECT_EQ(view.ScrollX, 0);
}

TEST_F(ViewScrollTest, UnscaledRedrawShowsTheBufferAtTheScrollPosition) {
    ctx.viewOptions.ComplexAnimation = false;
    LayOut(GameMode::Playing, 40, 40, 500, 400);
    ScrollView(ctx, 100, 50, false);
    const Surface& buffer = ctx.groundBuffers[0];
    // This is where the scroll position falls inside the buffer, whose origin is a whole number of
    // cells earlier.
    const int sx = view.ScrollX - 36 * view.BufferColumn, sy = view.ScrollY - 36 * view.BufferRow;
    for (int y : {0, 17, view.ViewHeight - 1})
        for (int x : {0, 33, view.ViewWidth - 1})
            EXPECT_EQ(ctx.window.GetPixel(view.ViewLeft + x, view.ViewTop + y), buffer.GetPixel(sx + x, sy + y));
}

TEST_F(ViewScrollTest, LakeFramesAlternateEveryTwoSteps) {
    ctx.Level.Width = ctx.Level.Height = 40;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ctx.board.At(TerrainLayer, x, y) = 16;   // all lake
    LayOut(GameMode::Playing, 40, 40, 500, 400);
    auto pixel = [&] { return ctx.window.GetPixel(view.ViewLeft + 6, view.ViewTop + 5); };
    ctx.Game.Tick = 0;
    RedrawView(ctx);
    const Pixel first = pixel();
    ctx.Game.Tick = 2;
    RedrawView(ctx);
    EXPECT_NE(pixel(), first);
    ctx.Game.Tick = 4;
    RedrawView(ctx);
    // Tick 4 gives the tick-0 frame again, so the frame changes every two ticks.
    EXPECT_EQ(pixel(), first);
}

}  // namespace

namespace {

// The final screen's buffer holds the view itself: its picture does not move with a scroll
// position left over from the last level.
TEST_F(ViewScrollTest, FinalScreenShowsItsBufferFromTheOrigin) {
    LayOut(GameMode::SetComplete, 40, 40, 800, 600);
    ASSERT_GT(view.ScrollMaxX, 0);
    ScrollView(ctx, view.ScrollMaxX, 0, true);
    // With the flying slots emptied, nothing is drawn over the sampled point.
    for (auto& slot : ctx.Game.FlyingSlots) slot.Code = 0;
    RedrawView(ctx);
    // The view shows buffer pixel (3, 3) at its own (3, 3) even though the scroll was left at its
    // maximum.
    EXPECT_EQ(ctx.window.GetPixel(view.ViewLeft + 3, view.ViewTop + 3), ctx.groundBuffers[0].GetPixel(3, 3));
}

}  // namespace
