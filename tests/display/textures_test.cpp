// Ground tiles made from sheet patterns: tiling, staggered bricks, colour replacement,
// and the colours collected for the colour and texture dialog.

#include <gtest/gtest.h>

#include "display/draw_tile.h"
#include "game/outcome.h"
#include "display/textures.h"
#include "test_context.h"
#include "shell/current_level.h"
#include "shell/world_driver.h"

namespace {

// Ground tiles sit in one row of the colour sheet, 36 × 36 each and side by side. Tile() puts
// style s at x 271 + 36·s, so style 2 starts at x 343.
constexpr int kTileY = 259;

// The same encoding as CoordinatePixel: x shifted ten bits and y + 1 in the low bits. A pixel is
// never black and shows which sheet pixel it was copied from.
Pixel Coordinate(int x, int y) { return kOpaque | (static_cast<Pixel>(x) << 10) | static_cast<Pixel>(y + 1); }

class TexturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        AttachDrawingSurfaces(ctx.sheets);
        // Only the rows above kTileY are painted, so anything in the tile row comes from
        // BuildTexture.
        for (int y = 0; y < 259; ++y)
            for (int x = 0; x < ctx.sheets.colour.Width(); ++x) ctx.sheets.colour.SetPixel(x, y, Coordinate(x, y));
    }
    Pixel Sheet(int x, int y) const { return ctx.sheets.colour.GetPixel(x, y); }
    Pixel Tile(int style, int x, int y) const { return Sheet(271 + 36 * style + x, kTileY + y); }
    // Paints an 18-wide pattern with colours from a list, in reading order, repeating.
    void PaintPattern(const TexturePattern& p, const std::vector<std::int32_t>& colours) {
        // k runs on across rows, so the colour list continues in reading order. With {a, b, a, c}
        // and 18 pixels a row, row 0 ends at k = 17 and row 1 starts at k = 18, which is 18 % 4 =
        // 2, colour a.
        std::size_t k = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < kPatternWidth; ++x)
                ctx.sheets.colour.SetPixel(p.x + x, p.y + y, PixelFromColour(colours[k++ % colours.size()]));
    }

    TestContext tc;
    Context& ctx = tc.ctx;
};

TEST_F(TexturesTest, PatternsFillTheTileWithoutSeams) {
    struct Case {
        int style, texture;
        int x, y, height;   // the pattern
    };
    // Each case gives a texture's pattern place and height. Height 12 repeats three times down the
    // 36-pixel tile and height 18 repeats twice.
    const Case cases[] = {
        {BackStyle, 0, 96, 235, 12},  {BackStyle, 2, 132, 235, 12}, {BackStyle, 3, 360, 181, 18},
        {BackStyle, 6, 414, 181, 18}, {LakeStyle, 1, 18, 247, 12},
    };
    for (const Case& c : cases) {
        // Calling SetUp again repaints the sheet, so each case checks its tile against fresh
        // coordinate pixels.
        SetUp();
        ctx.Level.Styles[static_cast<std::size_t>(c.style)].Texture = static_cast<std::int16_t>(c.texture);
        BuildTexture(ctx.sheets, ctx.Level, c.style);
        // An 18 × 12 pattern goes twice across and three times down.
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 36; ++x)
                ASSERT_EQ(Tile(c.style, x, y), Sheet(c.x + x % 18, c.y + y % c.height)) << c.style << "/" << c.texture;
    }
}

TEST_F(TexturesTest, WallsAreStaggeredBricks) {
    for (int texture : {0, 1, 2}) {
        SetUp();
        ctx.Level.Styles[WallStyle].Texture = static_cast<std::int16_t>(texture);
        BuildTexture(ctx.sheets, ctx.Level, WallStyle);
        // Wall texture t takes its 18 × 9 brick from x 269 + 18·t, y 199.
        const int px = 269 + 18 * texture, py = 199;
        for (int y = 0; y < 36; ++y) {
            for (int x = 0; x < 36; ++x) {
                // The second row of bricks is the first shifted by nine pixels.
                const int shift = (y % 18) >= 9 ? 9 : 0;
                // For example, (12, 10) lies in a shifted row, so it reads source x (12 + 9) % 18
                // = 3 and y 10 % 9 = 1.
                ASSERT_EQ(Tile(WallStyle, x, y), Sheet(px + (x + shift) % 18, py + y % 9)) << x << "," << y;
            }
        }
    }
}

TEST_F(TexturesTest, ReplacedColoursAndColoursNotInTheTexture) {
    const TexturePattern grass = PatternOf(BackStyle, 0);
    const std::int32_t a = 0x102030, b = 0x405060, c = 0x708090, x = 0xABCDEF;
    PaintPattern(grass, {a, b, a, c});
    StyleRecord& style = ctx.Level.Styles[BackStyle];

    // Normal a → x; b kept (replacement equal); a colour the texture lacks changes nothing.
    style.NormalColours = {a, b, 0x111111, -1};
    // Slots pair by index. Only a changes, to x, because b maps to itself and 0x111111 is not in
    // the painted pattern.
    style.ReplacementColours = {x, b, 0x222222, 0};
    BuildTexture(ctx.sheets, ctx.Level, BackStyle);
    for (int y = 0; y < 36; ++y) {
        for (int col = 0; col < 36; ++col) {
            const std::int32_t source = ColourFromPixel(Sheet(grass.x + col % 18, grass.y + y % 12));
            // Every pixel equals its source pixel except where the source is a, which becomes x.
            ASSERT_EQ(ColourFromPixel(Tile(BackStyle, col, y)), source == a ? x : source);
        }
    }

    // Only absent colours: the plain texture.
    style.NormalColours = {0x111111, -1, -1, -1};
    // A list whose only colour is absent must give the tile the sheet's pattern bit for bit.
    style.ReplacementColours = {0x222222, 0, 0, 0};
    BuildTexture(ctx.sheets, ctx.Level, BackStyle);
    for (int y = 0; y < 36; ++y)
        for (int col = 0; col < 36; ++col)
            ASSERT_EQ(Tile(BackStyle, col, y), Sheet(grass.x + col % 18, grass.y + y % 12));
}

TEST_F(TexturesTest, CollectingFillsFreeSlotsInReadingOrder) {
    const std::int32_t a = 0x010101, b = 0x020202, c = 0x030303, d = 0x040404, e = 0x050505;
    const TexturePattern calm = PatternOf(LakeStyle, 1);
    Surface sample(60, 40);
    struct Case {
        std::vector<std::int32_t> pattern;
        std::array<std::int32_t, 4> normalBefore, replacementBefore, normalAfter, replacementAfter;
    };
    const Case cases[] = {
        {{a, b, a, c, d, e}, {-1, -1, -1, -1}, {0, 0, 0, 0}, {a, b, c, d}, {a, b, c, d}},
        {{a, b, a, c, d, e}, {-1, c, -1, -1}, {0, e, 0, 0}, {a, c, b, d}, {a, e, b, d}},   // slot 1 kept
        {{b, a}, {-1, -1, -1, -1}, {0, 0, 0, 0}, {b, a, -1, -1}, {b, a, 0, 0}},            // used up
    };
    // Collect mode fills the slots whose normal colour is -1 with the pattern's colours in
    // first-seen order, skips colours a kept slot already holds, and sets each new replacement to
    // the colour itself. In case two, a goes to slot 0, c stays in slot 1 with its e, b goes to
    // slot 2 and d to slot 3, and e finds no room. In case three, the two unused slots keep -1 and
    // 0.
    for (const Case& k : cases) {
        // The list repeats over the whole pattern, so no colour from the previous case is left in
        // it.
        PaintPattern(calm, k.pattern);
        StyleRecord working;
        working.Texture = 1;
        working.NormalColours = k.normalBefore;
        working.ReplacementColours = k.replacementBefore;
        BuildTexture(ctx.sheets, ctx.Level, LakeStyle, TextureMode::Collect, working, sample);
        EXPECT_EQ(working.NormalColours, k.normalAfter);
        EXPECT_EQ(working.ReplacementColours, k.replacementAfter);
    }
}

TEST_F(TexturesTest, SampleTilesTheWholePictureWithTheWorkingColours) {
    const TexturePattern stone = PatternOf(BackStyle, 4);
    const std::int32_t a = 0x0000FF, b = 0x00FF00, x = 0xFF0000;
    PaintPattern(stone, {a, b, b});
    StyleRecord working;
    working.Texture = 4;
    working.NormalColours = {a, b, -1, -1};
    working.ReplacementColours = {x, b, -1, -1};
    // The size 50 × 41 is not a multiple of 18, so the checks cover partial repeats at the edges.
    // Column 49 reads pattern column 49 % 18 = 13.
    Surface sample(50, 41);
    BuildTexture(ctx.sheets, ctx.Level, BackStyle, TextureMode::Sample, working, sample);
    for (int y = 0; y < 41; ++y) {
        for (int col = 0; col < 50; ++col) {
            const std::int32_t source = ColourFromPixel(Sheet(stone.x + col % 18, stone.y + y % 18));
            ASSERT_EQ(ColourFromPixel(sample.GetPixel(col, y)), source == a ? x : source);
        }
    }
    // The game tiles are left alone.
    EXPECT_EQ(Tile(BackStyle, 0, 0), kBlackPixel);
}

// With no surfaces attached, BuildGroundTiles sizes the sheets itself to 565 × 327 and still
// completes.
TEST(BuildGroundTiles, BuildsAllThreeTilesEvenWithoutLoadedSheets) {
    TestContext tc;
    Context& ctx = tc.ctx;
    BuildGroundTiles(ctx.sheets, ctx.Level);
    EXPECT_EQ(ctx.sheets.colour.Width(), 565);
    EXPECT_EQ(ctx.sheets.mask.Height(), 327);

    AttachDrawingSurfaces(ctx.sheets);
    for (int style = 0; style < 3; ++style) {
        const TexturePattern p = PatternOf(style, ctx.Level.Styles[static_cast<std::size_t>(style)].Texture);
        // Each style's current pattern is filled with its own colour, so each tile shows which
        // pattern it was built from.
        ctx.sheets.colour.FillRect(p.x, p.y, kPatternWidth, p.height, Rgb(10 + style, 20, 30));
    }
    BuildGroundTiles(ctx.sheets, ctx.Level);
    for (int style = 0; style < 3; ++style) {
        EXPECT_EQ(ctx.sheets.colour.GetPixel(271 + 36 * style, 259), Rgb(10 + style, 20, 30));
        // Pixel (35, 35) is the last pixel of the tile, so both ends of each tile are checked.
        EXPECT_EQ(ctx.sheets.colour.GetPixel(271 + 36 * style + 35, 259 + 35), Rgb(10 + style, 20, 30));
    }
}

TEST_F(TexturesTest, FillingALevelsRecordBuildsItsGroundTiles) {
    // Each background texture's pattern painted in a colour of its own.
    for (int texture = 0; texture <= 6; ++texture) {
        const TexturePattern p = PatternOf(BackStyle, texture);
        ctx.sheets.colour.FillRect(p.x, p.y, kPatternWidth, p.height, Rgb(100 + texture, 0, 0));
    }
    // The level's back line picks background texture 2, so its tile takes the pattern colour 102.
    ctx.Set.Levels = {"\r\nback:\t2\r\ndata:\t@a`1```.........\r\n"};
    ctx.Set.CurrentLevel = 1;
    ctx.Mode = GameMode::LevelIntro;
    FillCurrentLevel(ctx);
    EXPECT_EQ(Tile(BackStyle, 5, 5), Rgb(102, 0, 0));

    ctx.Set.Loaded = true;   // the bonus level's starry background, as the level start makes it
    // Entering the bonus level rebuilds the background tile from texture 6, colour 106.
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::BonusLevel));
    EXPECT_EQ(Tile(BackStyle, 5, 5), Rgb(106, 0, 0));
}

}  // namespace
