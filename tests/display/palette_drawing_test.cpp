// The editor's palette on the window: every icon drawn as the palette draws a character,
// and the red frame that moves with the selection.

#include <gtest/gtest.h>

#include "display/draw_tile.h"
#include "display/palette_drawing.h"
#include "display/view_layout.h"
#include "levels/palette_layout.h"
#include "synthetic_sheets.h"
#include "test_context.h"

namespace {

constexpr Pixel kRed = Rgb(255, 0, 0);

class PaletteDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ctx.sheets = CoordinateSheets();
        ctx.Mode = GameMode::Editing;
        ctx.Level.Width = 10;
        ctx.Level.Height = 10;
        ctx.display.ScaleWidth = 900;
        ctx.display.ScaleHeight = 700;
        LayoutView(ctx, false);
    }
    PaletteGrid Grid() const { return {ctx.view.InfoPanelLeft, ctx.view.PaletteTop, ctx.view.PaletteColumns}; }
    // Every pixel of the item's frame has this colour.
    bool FrameIs(int item, Pixel colour) const {
        const PixelRect f = PaletteFrameRect(Grid(), item);
        for (int i = 0; i < f.w; ++i)
            if (ctx.window.GetPixel(f.x + i, f.y) != colour || ctx.window.GetPixel(f.x + i, f.y + f.h - 1) != colour)
                return false;
        for (int j = 0; j < f.h; ++j)
            if (ctx.window.GetPixel(f.x, f.y + j) != colour || ctx.window.GetPixel(f.x + f.w - 1, f.y + j) != colour)
                return false;
        return true;
    }

    TestContext tc;
    Context& ctx = tc.ctx;
};

TEST_F(PaletteDrawingTest, LayoutDrawsEveryIconAsThePaletteDrawsItsCharacter) {
    for (int item = 1; item <= 57; ++item) {
        const PixelRect icon = PaletteIconRect(Grid(), item);
        Surface expected(36, 36);
        DrawMapCharacter(ctx, expected, kMapAlphabet[static_cast<std::size_t>(item - 1)], 0, 0, true);
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 36; ++x)
                ASSERT_EQ(ctx.window.GetPixel(icon.x + x, icon.y + y), expected.GetPixel(x, y))
                    << "item " << item << " at " << x << "," << y;
    }
    // Seven columns on the 40-pixel pitch: item 8 starts the second row.
    EXPECT_EQ(PaletteIconRect(Grid(), 8).y - PaletteIconRect(Grid(), 1).y, 40);
    EXPECT_TRUE(FrameIs(1, kRed));
}

TEST_F(PaletteDrawingTest, FrameMovesAndTheOldOneIsDrawnOver) {
    MovePaletteFrame(ctx, 9);
    EXPECT_TRUE(FrameIs(9, kRed));
    EXPECT_TRUE(FrameIs(1, kBlackPixel));
    EXPECT_EQ(ctx.display.PaletteSelection, 9);

    // A later layout draws the frame where the selection now is.
    LayoutView(ctx, false);
    EXPECT_TRUE(FrameIs(9, kRed));
    EXPECT_TRUE(FrameIs(1, kBlackPixel));
}

TEST_F(PaletteDrawingTest, NothingIsDrawnOutsideTheEditor) {
    ctx.Mode = GameMode::Playing;
    LayoutView(ctx, false);
    const PixelRect f = PaletteFrameRect(Grid(), 1);
    MovePaletteFrame(ctx, 3);
    DrawPalette(ctx);
    EXPECT_NE(ctx.window.GetPixel(f.x, f.y), kRed);
    EXPECT_EQ(ctx.display.PaletteSelection, 3);
}

}  // namespace
