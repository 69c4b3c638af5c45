// Tiles copied out of synthetic sheets: each expected copy is replayed on a second
// surface and the two surfaces compared pixel for pixel.

#include <gtest/gtest.h>

#include "display/draw_tile.h"
#include "display/ground.h"
#include "display/tile_pieces.h"
#include "game/board.h"
#include "game/tile_codes.h"
#include "synthetic_sheets.h"
#include "test_context.h"

namespace {

class DrawTileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ctx.sheets = SievedSheets();
        surface = PatternedSurface(240, 200);
        expected = surface;
    }
    // An unscaled view as large as the surface, scrolled to the board's top-left.
    void UnscaledView() {
        ctx.view.ViewBoardWidth = ctx.view.ViewWidth = surface.Width();
        ctx.view.ViewBoardHeight = ctx.view.ViewHeight = surface.Height();
    }

    TestContext tc;
    Context& ctx = tc.ctx;
    Surface surface;
    Surface expected;
};

constexpr int kObjects = ObjectLayer;
constexpr int kItems = FloorLayer;

TEST_F(DrawTileTest, ApeWorkedPlacementsInPlainAndViewModes) {
    struct Case {
        int code;
        std::vector<Copy> copies;   // body, arm, face
    };
    const Case cases[] = {
        {MakeCode(10, 0), {{395, 30, 44, 46, 14, 22}, {0, 78, 28, 40, 29, 21}, {28, 0, 28, 30, 22, 2}}},
        {MakeCode(10, 2), {{218, 30, 46, 53, 4, 15}, {27, 78, 28, 40, 32, 25}, {194, 0, 28, 30, 40, 5}}},
    };
    UnscaledView();
    for (TileDrawMode mode : {TileDrawMode::Plain, TileDrawMode::View}) {
        for (const Case& c : cases) {
            SetUp();
            EXPECT_EQ(DrawTile(ctx, surface, c.code, kObjects, 0, 0, mode), 28);
            ApplyCopies(expected, ctx.sheets, c.copies);
            EXPECT_EQ(surface, expected) << "code " << c.code << " mode " << static_cast<int>(mode);
        }
    }
}

TEST_F(DrawTileTest, PlayerAndApePosesFollowTheirTables) {
    struct Case {
        const char* what;
        int code;
        std::vector<Copy> copies;   // relative to (40, 40), in drawing order
    };
    const Case cases[] = {
        {"player facing right: mirrored arm, mirrored anchor", MakeCode(2, 2),
         {{84, 118, 21, 64, 7, 4}, {136, 182, 10, 26, 9, 26}}},
        {"carrying, facing left: the mirrored side", MakeCode(5, 1), {{64, 118, 21, 64, 7, 4}, {169, 182, 19, 26, 6, 26}}},
        {"carrying and walking right", MakeCode(7, 2), {{133, 118, 29, 64, 3, 4}, {237, 182, 32, 24, 13, 26}}},
        {"pushing up: the body covers the arm", MakeCode(4, 3), {{488, 190, 12, 30, 22, 0}, {193, 118, 34, 64, 1, 4}}},
        {"walking down", MakeCode(3, 4), {{30, 118, 34, 64, 1, 4}, {146, 182, 12, 26, 23, 26}}},
        {"ape that has just taken a banana, facing left", MakeCode(18, 1),
         {{173, 30, 46, 53, 22, 15}, {0, 182, 45, 29, -16, 26}, {167, 0, 28, 30, 4, 5}}},
        {"empty-handed ape walking up: arm, face, body", MakeCode(13, 3),
         {{517, 30, 12, 40, 44, 22}, {332, 0, 28, 23, 22, 10}, {131, 30, 41, 48, 13, 20}}},
    };
    for (const Case& c : cases) {
        SetUp();
        DrawTile(ctx, surface, c.code, kObjects, 40, 40, TileDrawMode::Plain);
        std::vector<Copy> copies = c.copies;
        for (Copy& copy : copies) {
            copy.dx += 40;
            copy.dy += 40;
        }
        ApplyCopies(expected, ctx.sheets, copies);
        EXPECT_EQ(surface, expected) << c.what;
    }

    // Icons: the head alone, or the alternative portrait.
    SetUp();
    DrawTile(ctx, surface, MakeCode(2, 1), kObjects, 0, 0, TileDrawMode::Icon);
    ctx.Game.CheatFlags = 1;
    DrawTile(ctx, surface, MakeCode(2, 1), kObjects, 40, 0, TileDrawMode::Icon);
    ApplyCopies(expected, ctx.sheets, {{0, 118, 28, 30, 4, 6}, {461, 0, 23, 30, 46, 3}});
    EXPECT_EQ(surface, expected);
}

TEST_F(DrawTileTest, ViewScaledByOneAndAHalf) {
    surface = PatternedSurface(600, 600);
    expected = surface;
    ctx.view.ViewBoardWidth = ctx.view.ViewBoardHeight = 360;
    ctx.view.ViewWidth = ctx.view.ViewHeight = 540;
    ctx.view.ViewLeft = 10;
    ctx.view.ViewTop = 20;
    ctx.view.ScrollX = 36;

    // A cell becomes 54 pixels.
    DrawTile(ctx, surface, MakeCode(obj::Cage, 0), kObjects, 36, 0, TileDrawMode::View);
    // The hunter's eyes, 17 × 8 at offset (9, 14): 17 pixels become ⌊25.5 + 0.9⌋ = 26; 67.5 rounds to 68.
    EXPECT_EQ(DrawTile(ctx, surface, MakeCode(obj::Hunter, 0), kObjects, 72, 36, TileDrawMode::View), 17);
    // A rock at offset (3, 1): 4.5 and 1.5 round to the even neighbours 4 and 2.
    DrawTile(ctx, surface, MakeCode(obj::Rock, 0), kObjects, 38, 0, TileDrawMode::View);
    ApplyCopies(expected, ctx.sheets,
                {{0, 259, 36, 36, 10, 20, 54, 54}, {227, 174, 17, 8, 78, 95, 26, 12}, {360, 83, 34, 34, 14, 22, 51, 51}});
    EXPECT_EQ(surface, expected);
}

TEST_F(DrawTileTest, ClipsToTheViewEdges) {
    // A 100 × 80 view at (5, 7) of the window, showing the board from (36, 36).
    ctx.view.ViewBoardWidth = ctx.view.ViewWidth = 100;
    ctx.view.ViewBoardHeight = ctx.view.ViewHeight = 80;
    ctx.view.ViewLeft = 5;
    ctx.view.ViewTop = 7;
    ctx.view.ScrollX = ctx.view.ScrollY = 36;
    const int rock = MakeCode(obj::Rock, 0);   // 34 × 34 at (360, 83), one pixel in from the cell's corner

    struct Case {
        const char* what;
        int x, y;
        int width;                 // the result
        std::vector<Copy> copies;  // what reaches the window
    };
    const Case cases[] = {
        {"left: the source moves right with the cut", 26, 36, 25, {{369, 83, 25, 34, 5, 8}}},
        {"top", 36, 26, 34, {{360, 92, 34, 25, 6, 7}}},
        {"right", 126, 36, 9, {{360, 83, 9, 34, 96, 8}}},
        {"bottom", 36, 106, 34, {{360, 83, 34, 9, 6, 78}}},
        {"at the right edge: not drawn", 136, 36, 0, {}},
        {"at the bottom edge: not drawn", 36, 116, 0, {}},
        {"wholly above", 36, -10, 0, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        EXPECT_EQ(DrawTile(ctx, surface, rock, kObjects, c.x, c.y, TileDrawMode::View), c.width) << c.what;
        ApplyCopies(expected, ctx.sheets, c.copies);
        EXPECT_EQ(surface, expected) << c.what;
    }

    // Open jaws that would reach back into the view from the right edge are not drawn.
    SetUp();
    ctx.Game.AttackDirection = DirLeft;
    EXPECT_EQ(DrawTile(ctx, surface, MakeCode(obj::Crocodile, 0), kObjects, 136, 36, TileDrawMode::Attacker), 0);
    EXPECT_EQ(surface, expected);
}

TEST_F(DrawTileTest, CaughtPlayerIsDrawnInvertedInsideItsMaskOnly) {
    UnscaledView();
    const Surface background = surface;
    ctx.Game.PlayerDown = -2;
    const int player = MakeCode(2, 0);
    DrawTile(ctx, surface, player, kObjects, 0, 0, TileDrawMode::View);
    // Body 30 × 64 from (0, 118) at (3, 4); arm 10 × 26 from (117, 182) at (22, 26).
    const std::vector<Copy> copies{{0, 118, 30, 64, 3, 4}, {117, 182, 10, 26, 22, 26}};
    ApplyCopies(expected, ctx.sheets, copies, RasterOp::SrcErase, RasterOp::NotSrcErase);
    EXPECT_EQ(surface, expected);

    // Where only the body lies: its own pixels inverted, the transparent ones untouched.
    for (int y = 4; y < 26; ++y) {
        for (int x = 3; x < 33; ++x) {
            const int sx = x - 3, sy = 118 + y - 4;
            const Pixel want = (sx + sy) % 3 == 0 ? background.GetPixel(x, y) : (~CoordinatePixel(sx, sy) | kOpaque);
            ASSERT_EQ(surface.GetPixel(x, y), want) << x << "," << y;
        }
    }

    // Outside View mode, or once the player is back, the ordinary copy.
    for (TileDrawMode mode : {TileDrawMode::Plain, TileDrawMode::View}) {
        ctx.Game.PlayerDown = mode == TileDrawMode::View ? 0 : -2;
        surface = expected = background;
        DrawTile(ctx, surface, player, kObjects, 0, 0, mode);
        ApplyCopies(expected, ctx.sheets, copies);
        EXPECT_EQ(surface, expected);
    }
}

TEST_F(DrawTileTest, MeasureDrawsNothingAndReturnsThePlainWidth) {
    struct Case {
        int code, layer, width;
    };
    const Case cases[] = {
        {MakeCode(10, 0), kObjects, 28},                 // ape: the face is the last piece
        {MakeCode(2, 0), kObjects, 10},                  // player: the arm
        {MakeCode(2, 3), kObjects, 31},                  // player seen from behind: the body
        {MakeCode(obj::Tortoise, 1), kObjects, 36},      // the shell
        {MakeCode(obj::Rodent, 2), kObjects, 50},        // the body
        {MakeCode(item::Raft, 0), kItems, 36},
        {MakeCode(item::HorizontalLockedGate, 3), kItems, 22},
        {MakeCode(item::BananaPile, 1), kItems, 16},
        {MakeCode(obj::Cage, 0), kItems, 36},            // the sunken cage
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawTile(ctx, surface, c.code, c.layer, 3, 4, TileDrawMode::Measure), c.width) << c.code;
        EXPECT_EQ(surface, expected) << c.code;
        EXPECT_EQ(DrawTile(ctx, surface, c.code, c.layer, 3, 4, TileDrawMode::Plain), c.width) << c.code;
        surface = expected;
    }
}

TEST_F(DrawTileTest, CodesWithoutAPictureDrawNothing) {
    UnscaledView();
    struct Case {
        int code, layer;
    };
    const Case cases[] = {
        {0, kObjects}, {9, kObjects}, {9, kItems}, {MakeCode(17, 0), kItems}, {MakeCode(49, 4), kItems},
        {MakeCode(1, 2), kItems}, {MakeCode(35, 0), kObjects}, {MakeCode(49, 0), kObjects},
        {MakeCode(51, 0), kObjects}, {MakeCode(item::Key, 0), TerrainLayer}, {MakeCode(obj::Rock, 0), StampLayer},
    };
    for (const Case& c : cases) {
        for (TileDrawMode mode : {TileDrawMode::View, TileDrawMode::Icon, TileDrawMode::Plain}) {
            EXPECT_EQ(DrawTile(ctx, surface, c.code, c.layer, 10, 10, mode), 0) << c.code << "/" << c.layer;
        }
    }
    EXPECT_EQ(surface, expected);
}

TEST_F(DrawTileTest, RodentFacingRightUsesTheMirroredCopies) {
    EXPECT_EQ(DrawTile(ctx, surface, MakeCode(obj::Rodent, 2), kObjects, 10, 20, TileDrawMode::Plain), 50);
    ApplyCopies(expected, ctx.sheets,
                {{25, 295, 26, 26, 10 + 45, 22}, {89, 295, 39, 12, 10 + 8, 22}, {100, 307, 50, 20, 10 + 1, 34}});
    EXPECT_EQ(surface, expected);
}

TEST_F(DrawTileTest, AttackersThatMoveOneCellAreDrawnInTheCellStruck) {
    UnscaledView();
    ctx.Game.Tick = 1;   // no wing frame in Attacker mode
    ctx.Game.AttackDirection = DirRight;
    DrawTile(ctx, surface, MakeCode(obj::Bee, 0), kObjects, 36, 36, TileDrawMode::Attacker);
    ctx.Game.AttackDirection = DirUp;
    DrawTile(ctx, surface, MakeCode(obj::Scorpion, 0), kObjects, 108, 108, TileDrawMode::Attacker);
    // A snake stays in its cell and stretches down instead.
    DrawTile(ctx, surface, MakeCode(obj::Snake, 0), kObjects, 180, 36, TileDrawMode::Attacker);
    ApplyCopies(expected, ctx.sheets,
                {{446, 75, 21, 24, 36 + 36 + 7, 36 + 6}, {501, 131 + 96, 32, 32, 110, 108 - 36 + 2},
                 {390, 117, 27, 63, 184, 36}});
    EXPECT_EQ(surface, expected);
}

TEST(TileFill, EqualsANaiveTiling) {
    const SpriteSheet sheets = CoordinateSheets();
    struct Case {
        int x, y, w, h, tw, th;
    };
    const Case cases[] = {{0, 0, 36, 36, 18, 12}, {3, 5, 100, 7, 18, 12}, {1, 1, 5, 5, 18, 12},
                          {2, 0, 37, 25, 4, 3},   {0, 0, 64, 64, 1, 1},   {7, 9, 0, 10, 4, 4}};
    for (const Case& c : cases) {
        Surface surface(120, 80, Rgb(1, 2, 3));
        Surface naive = surface;
        for (int j = 0; j < c.h; ++j)
            for (int i = 0; i < c.w; ++i)
                naive.SetPixel(c.x + i, c.y + j, sheets.colour.GetPixel(200 + i % c.tw, 100 + j % c.th));
        TileFill(surface, c.x, c.y, c.w, c.h, sheets.colour, 200, 100, c.tw, c.th);
        EXPECT_EQ(surface, naive) << c.w << "x" << c.h << " by " << c.tw << "x" << c.th;
    }
}

TEST_F(DrawTileTest, TitleLogoSideBySideOrStacked) {
    ctx.window = PatternedSurface(400, 100);
    struct Case {
        int x, flags;
        int first, second, secondTop;   // left edges, and the second word's top
    };
    const Case cases[] = {
        {100, 0, 100, 158, 10},
        {200, logo::CentreX, 112, 170, 10},                  // 176 pixels in all
        {300, logo::AlignRight, 124, 182, 10},
        {200, logo::CentreX | logo::Stacked, 176, 141, 36},  // each word centred by itself
        {200, logo::AlignRight | logo::Stacked, 152, 82, 36},
    };
    for (const Case& c : cases) {
        Surface want = PatternedSurface(400, 100);
        ctx.window = want;
        DrawTitleLogo(ctx, c.x, 10, c.flags);
        ApplyCopies(want, ctx.sheets, {{162, 235, 48, 24, c.first, 10}, {210, 235, 118, 24, c.second, c.secondTop}},
                    RasterOp::SrcAnd, RasterOp::SrcInvert);
        EXPECT_EQ(ctx.window, want) << c.flags;
    }
}

TEST_F(DrawTileTest, MapCharacterOnThePaletteShowsTheTopObjectOrTheGround) {
    ctx.sheets = CoordinateSheets();
    for (char character : {'a', '1', '.', '~', '%'}) {
        Surface drawn = PatternedSurface(40, 40), want = drawn;
        DrawMapCharacter(ctx, drawn, character, 2, 2, true);
        bool drewObject = false;
        for (int layer : {ObjectLayer, FloorLayer}) {
            int code = TileForChar(character, layer);
            if (!drewObject && code != 0) drewObject = DrawTile(ctx, want, code, layer, 2, 2, TileDrawMode::Icon) != 0;
        }
        if (!drewObject) {
            int t = TileForChar(character, TerrainLayer);
            DrawGround(ctx, want, 2, 2, t >> 4, t & 15, kIconFrame);
        }
        EXPECT_EQ(drawn, want) << character;
    }
    // The ape's palette icon is its face alone, in a cheerful mood while editing.
    ctx.Mode = GameMode::Editing;
    Surface drawn = PatternedSurface(40, 40), want = drawn;
    DrawMapCharacter(ctx, drawn, 'a', 0, 0, true);
    ApplyCopies(want, ctx.sheets, {{56, 0, 28, 30, 4, 3}});
    EXPECT_EQ(drawn, want);
}

}  // namespace
