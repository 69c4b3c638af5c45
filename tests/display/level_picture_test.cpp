// The small picture of a level's map in the levels window: whole blocks inside 64 × 40 with
// the map's aspect, and the same colours as the resize dialog's mini-map of that level.

#include "display/level_picture.h"

#include <gtest/gtest.h>

#include "display/mini_map_colours.h"
#include "display/textures.h"
#include "shell/resize_dialog.h"
#include "synthetic_sheets.h"
#include "test_context.h"

namespace {

TEST(LevelPicture, BlocksAreTheLargestThatKeepTheMapInsideTheBox) {
    struct Case {
        int width, height, block;
    };
    const Case cases[] = {
        {11, 11, 3}, {40, 40, 1}, {30, 20, 2}, {4, 4, 10}, {40, 4, 1}, {16, 4, 4}, {8, 5, 8}, {21, 13, 3}, {33, 4, 1},
    };
    for (const Case& c : cases) {
        const int block = LevelPictureBlock(c.width, c.height);
        EXPECT_EQ(block, c.block) << c.width << " x " << c.height;
        EXPECT_LE(c.width * block, kLevelPictureWidth);
        EXPECT_LE(c.height * block, kLevelPictureHeight);
        EXPECT_TRUE(c.width * (block + 1) > kLevelPictureWidth || c.height * (block + 1) > kLevelPictureHeight);
    }
}

LevelRecord Level(int width, int height, std::string map, int backTexture) {
    LevelRecord level;
    level.Width = static_cast<std::int16_t>(width);
    level.Height = static_cast<std::int16_t>(height);
    level.Map = std::move(map);
    level.Styles[BackStyle].Texture = static_cast<std::int16_t>(backTexture);
    return level;
}

// Each level drawn on its own ground; an ape covers its four cells; and every cell has the
// colour the resize dialog's mini-map gives it while that level is edited, whatever the game
// was doing when the pictures were made.
TEST(LevelPicture, AgreesWithTheResizeDialogsMiniMapOfEachLevel) {
    TestContext tc;
    Context& ctx = tc.ctx;
    ctx.sheets = CoordinateSheets();
    const std::vector<LevelRecord> levels = {
        Level(8, 5,
              "@a`..1.F"
              ".``.~~.F"
              "........"
              "..1....."
              "F.......",
              0),
        Level(6, 6,
              "......"
              ".@..1."
              "..a`.."
              "..``.."
              "~~...."
              "......",
              3),
    };
    ctx.Mode = GameMode::LevelComplete;   // the apes cheer in the view now, not in the editor
    const SpriteSheet before = ctx.sheets;
    const std::vector<Surface> pictures = DrawLevelPictures(ctx, levels);
    EXPECT_TRUE(ctx.sheets.colour == before.colour) << "the screen's sheets are only read";
    ASSERT_EQ(pictures.size(), levels.size());
    EXPECT_EQ(pictures[0].Width(), 64);
    EXPECT_EQ(pictures[0].Height(), 40);
    EXPECT_EQ(pictures[1].Width(), 36);
    EXPECT_EQ(pictures[1].Height(), 36);
    EXPECT_NE(pictures[0].GetPixel(60, 20), pictures[1].GetPixel(30, 30)) << "each level's own ground";
    // The ape's four cells are one colour, not the ground's.
    EXPECT_EQ(pictures[0].GetPixel(8, 0), pictures[0].GetPixel(23, 15));
    EXPECT_NE(pictures[0].GetPixel(8, 0), pictures[0].GetPixel(60, 20));

    for (std::size_t n = 0; n < levels.size(); ++n) {
        const LevelRecord& level = levels[n];
        // The editor on that level: its ground tiles made, the resize dialog opened.
        ctx.Mode = GameMode::Editing;
        ctx.Level = level;
        BuildGroundTiles(ctx.sheets, level);
        ResizeDialog dialog = OpenResizeDialog(level);
        LayoutMiniMap(dialog, 200, 200);
        Surface miniMap(200, 200);
        DrawMiniMap(miniMap, dialog, MakeMiniMapColours(ctx, MiniMapCharacters(dialog)));

        const int block = LevelPictureBlock(level.Width, level.Height);
        const int cell = dialog.CellSize;
        for (int y = 0; y < level.Height; ++y)
            for (int x = 0; x < level.Width; ++x) {
                const Pixel shown = miniMap.GetPixel(dialog.OriginX + x * cell + cell / 2, dialog.OriginY + y * cell + cell / 2);
                for (int j = 0; j < block; ++j)
                    for (int i = 0; i < block; ++i)
                        ASSERT_EQ(pictures[n].GetPixel(x * block + i, y * block + j), shown)
                            << "level " << n + 1 << ", cell " << x << "," << y;
            }
    }
}

}  // namespace
