// The resize dialog's mini-map colours: each character drawn with all its layers into the
// scratch cell and averaged there.

#include <gtest/gtest.h>

#include "display/draw_tile.h"
#include "display/mini_map_colours.h"
#include "synthetic_sheets.h"
#include "test_context.h"

namespace {

TEST(MiniMapColours, EachCharacterIsTheAverageOfItsOwnPicture) {
    TestContext tc;
    Context& ctx = tc.ctx;
    ctx.sheets = CoordinateSheets();
    const MiniMapColours colours = MakeMiniMapColours(ctx, ".o~");
    for (char c : std::string(".o~")) {
        DrawMapCharacter(ctx, ctx.sheets.colour, c, kScratchCellX, kScratchCellY, false);
        EXPECT_EQ(colours[static_cast<unsigned char>(c)], AverageCellColour(ctx.sheets.colour, kScratchCellX, kScratchCellY))
            << c;
    }
    // Different pictures, different colours; characters not asked for have none.
    EXPECT_NE(colours['.'], colours['o']);
    EXPECT_NE(colours['.'], colours['~']);
    EXPECT_EQ(colours['a'], -1);
}

}  // namespace
