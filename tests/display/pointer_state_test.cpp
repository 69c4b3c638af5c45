/*
 * Checks how the pointer's place turns into a palette item, a hint, a pointer shape and a marker
 * over the board. The fixture sets the view geometry by hand, so every expected number follows
 * from it. Board cells are 36 pixels square from (100, 50). Palette items are 36-pixel squares on
 * a 40-pixel pitch from (12, 40), three to a row and numbered from 1. ComputePointerState reads
 * the pointer and buttons from ctx.input and takes the brush as its second argument.
 */
#include "display/pointer_state.h"

#include <gtest/gtest.h>

#include "test_context.h"

namespace {

// A 10 × 10 board shown unscaled in a 360 × 360 view at (100, 50); the palette in three
// columns at (12, 40).
class PointerStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ctx.Mode = GameMode::Editing;
        ctx.Level.Width = 10;
        ctx.Level.Height = 10;
        ViewGeometry& v = ctx.view;
        v.ViewLeft = 100;
        v.ViewTop = 50;
        v.ViewWidth = v.ViewHeight = 360;
        v.ViewBoardWidth = v.ViewBoardHeight = 360;
        v.InfoPanelLeft = 12;
        v.PaletteTop = 40;
        v.PaletteColumns = 3;
    }

    void PointAt(int x, int y) {
        ctx.input.PointerX = x;
        ctx.input.PointerY = y;
    }
    // Aims 10 pixels into the cell, clear of its edges.
    void PointAtCell(int x, int y) { PointAt(100 + 36 * x + 10, 50 + 36 * y + 10); }

    TestContext t;
    Context& ctx = t.ctx;
};

}  // namespace

TEST_F(PointerStateTest, PaletteItemsOnAFortyPixelPitch) {
    // Row r and column c give item 3r + c + 1, so (12 + 85, 40 + 85) is row 2, column 2: item 9.
    EXPECT_EQ(PaletteItemAt(ctx, 12, 40), 1);
    EXPECT_EQ(PaletteItemAt(ctx, 12 + 35, 40 + 35), 1);
    EXPECT_EQ(PaletteItemAt(ctx, 12 + 40, 40), 2);
    EXPECT_EQ(PaletteItemAt(ctx, 12, 40 + 40), 4);
    EXPECT_EQ(PaletteItemAt(ctx, 12 + 80 + 5, 40 + 80 + 5), 9);
}

TEST_F(PointerStateTest, NoPaletteItemInTheGapsOrOutside) {
    EXPECT_EQ(PaletteItemAt(ctx, 12 + 36, 40), 0);        // the gap to the right
    EXPECT_EQ(PaletteItemAt(ctx, 12, 40 + 38), 0);        // the gap below
    EXPECT_EQ(PaletteItemAt(ctx, 11, 40), 0);
    EXPECT_EQ(PaletteItemAt(ctx, 12, 39), 0);
    EXPECT_EQ(PaletteItemAt(ctx, 12 + 120, 40), 0);       // a fourth column does not exist
    EXPECT_EQ(PaletteItemAt(ctx, 12, 40 + 40 * 19), 0);   // item 58
    EXPECT_EQ(PaletteItemAt(ctx, 12 + 80, 40 + 40 * 18), 57);
    ctx.Mode = GameMode::Playing;
    EXPECT_EQ(PaletteItemAt(ctx, 12, 40), 0);
}

TEST_F(PointerStateTest, OverThePaletteTheHintInvitesAChoice) {
    // (20, 50) lies 8 and 10 pixels into item 1.
    PointAt(20, 50);
    const PointerState p = ComputePointerState(ctx, {});
    EXPECT_EQ(p.Hint, "Click to select this block.");
    EXPECT_EQ(p.Shape, PointerShape::UpArrow);
    EXPECT_FALSE(p.MarkerVisible);
    EXPECT_TRUE(p.ShowsHint);
}

TEST_F(PointerStateTest, OverTheBoardTheMarkerCoversTheBrush) {
    PointAtCell(2, 3);
    // The brush is its character, its width and height in cells, and the cell a drag began from,
    // with -1 for none. The marker at cell (2, 3) starts 72 and 108 pixels in and is 37 wide, one
    // pixel more than a cell.
    const PointerState p = ComputePointerState(ctx, {'.', 1, 1, -1, -1});
    EXPECT_EQ(p.Hint, "(2,3) - click to clear a space");
    EXPECT_EQ(p.Shape, PointerShape::UpArrow);
    ASSERT_TRUE(p.MarkerVisible);
    EXPECT_EQ(p.MarkerLeft, 100 + 72);
    EXPECT_EQ(p.MarkerTop, 50 + 108);
    EXPECT_EQ(p.MarkerWidth, 37);
    EXPECT_EQ(p.MarkerHeight, 37);
}

TEST_F(PointerStateTest, TheHintNamesWhatAClickDoes) {
    PointAtCell(4, 4);
    EXPECT_EQ(ComputePointerState(ctx, {'@', 1, 2, -1, -1}).Hint, "(4,4) - click to move the player");
    EXPECT_EQ(ComputePointerState(ctx, {'a', 2, 2, -1, -1}).Hint,
              "(4,4) - left-click to add a block, right-click to remove it");
}

TEST_F(PointerStateTest, TheBrushIsKeptOnTheBoard) {
    PointAtCell(9, 9);
    // A 2 × 2 brush at (9, 9) would leave the 10 × 10 board, so it moves back to (8, 8) and its
    // marker is 2 × 36 + 1 = 73 wide.
    const PointerState p = ComputePointerState(ctx, {'a', 2, 2, -1, -1});
    EXPECT_EQ(p.Hint, "(8,8) - left-click to add a block, right-click to remove it");
    EXPECT_EQ(p.MarkerLeft, 100 + 36 * 8);
    EXPECT_EQ(p.MarkerWidth, 361 + 100 - (100 + 36 * 8));   // clipped to the view and one pixel more
}

TEST_F(PointerStateTest, AShiftDragShowsTheRectangleInWholeBrushes) {
    ctx.input.Shift = 1;
    ctx.input.HeldButtons = kLeftButton;
    PointAtCell(5, 3);
    // Dragging from (2, 2) to cell (5, 3) spans columns 2 to 5, two whole brushes, and rows 2 to
    // 3, one brush, so the marker is 4 × 36 + 1 wide.
    PointerState p = ComputePointerState(ctx, {'a', 2, 2, 2, 2});
    EXPECT_EQ(p.Hint, "(2,2)-(5,3) - hold down Shift to draw out a rectangular area");
    EXPECT_EQ(p.MarkerLeft, 100 + 72);
    EXPECT_EQ(p.MarkerWidth, 36 * 4 + 1);

    PointAtCell(2, 5);   // leftwards from (5, 5)
    // Four columns leftwards again make two brushes, and the single row grows to the brush's two
    // rows.
    p = ComputePointerState(ctx, {'a', 2, 2, 5, 5});
    EXPECT_EQ(p.Hint, "(2,5)-(5,6) - hold down Shift to draw out a rectangular area");
}

TEST_F(PointerStateTest, NoRectangleWithoutShiftOrForThePlayer) {
    // The left button places the brush, so without Shift a block gets no rectangle, and the player
    // gets none even with Shift.
    ctx.input.HeldButtons = kLeftButton;
    PointAtCell(5, 3);
    EXPECT_EQ(ComputePointerState(ctx, {'a', 2, 2, 2, 2}).Hint,
              "(5,3) - left-click to add a block, right-click to remove it");
    ctx.input.Shift = 1;
    EXPECT_EQ(ComputePointerState(ctx, {'@', 1, 2, 2, 2}).Hint, "(5,3) - click to move the player");
    ctx.input.HeldButtons = kRightButton;   // the right button removes, whatever the block
    EXPECT_EQ(ComputePointerState(ctx, {'@', 1, 2, 2, 2}).Hint,
              "(2,2)-(5,3) - hold down Shift to draw out a rectangular area");
}

TEST_F(PointerStateTest, ElsewhereInTheEditorTheHintIsCleared) {
    // (90, 500) lies left of the view and in the gap after the palette's second column, so the
    // hint is cleared, not hidden.
    PointAt(90, 500);
    const PointerState p = ComputePointerState(ctx, {});
    EXPECT_EQ(p.Hint, "");
    EXPECT_TRUE(p.ShowsHint);
    EXPECT_EQ(p.Shape, PointerShape::Default);
    EXPECT_FALSE(p.MarkerVisible);
}

TEST_F(PointerStateTest, TheCrosshairWhilePlayingWithAPointerBinding) {
    ctx.Mode = GameMode::Playing;
    ctx.Game.PlayerX = 1;
    ctx.Game.PlayerY = 1;
    // While playing, pointing at a board cell with 10 as the first mouse binding shows the
    // crosshair, and no hint or marker.
    ctx.controls.MouseBindings = {10, 9, 0};
    PointAtCell(5, 5);
    PointerState p = ComputePointerState(ctx, {});
    EXPECT_EQ(p.Shape, PointerShape::Crosshair);
    EXPECT_FALSE(p.ShowsHint);
    EXPECT_FALSE(p.MarkerVisible);

    PointAtCell(1, 1);   // the player's own (anchor) cell
    EXPECT_EQ(ComputePointerState(ctx, {}).Shape, PointerShape::Default);
    PointAtCell(1, 2);   // its lower cell: a click would move it down
    EXPECT_EQ(ComputePointerState(ctx, {}).Shape, PointerShape::Crosshair);

    // A 5 there gives the default shape, a 10 in the third slot alone brings the crosshair back,
    // and pausing turns it off.
    ctx.controls.MouseBindings = {5, 9, 0};
    PointAtCell(5, 5);
    EXPECT_EQ(ComputePointerState(ctx, {}).Shape, PointerShape::Default);
    ctx.controls.MouseBindings = {0, 0, 10};   // the double-click counts too
    EXPECT_EQ(ComputePointerState(ctx, {}).Shape, PointerShape::Crosshair);
    ctx.Mode = GameMode::Paused;
    EXPECT_EQ(ComputePointerState(ctx, {}).Shape, PointerShape::Default);
}
