/*
 * Checks how the layout places the view, panels, buffers, frames, buttons and scroll bars for each
 * game mode and window size, and how pointer positions map to cells. LayOutArea sizes only the
 * play area, while LayOut includes the side panel, which the play tests show as 162 pixels to the
 * left of the area. In the editor, a scroll bar that one pass brings in can force the other bar on
 * a second pass. On the start-up screen the panel takes the buttons' places from the previous
 * layout. The view menu helpers store their choice in the options.
 */
#include "display/view_layout.h"

#include "display/view_menu.h"
#include "shell/view_options.h"
#include "display/view_scroll.h"
#include "display_fixture.h"

namespace {

TEST(RoundAwayFromZero, WholeNumbersStayOthersMoveOutwards) {
    struct Case { double value; int expected; };
    // Whole values and zero stay put. Anything else moves outwards, so 0.5 gives 1 and -2.1 gives
    // -3.
    for (const Case& c : {Case{2.0, 2}, Case{2.1, 3}, Case{-2.1, -3}, Case{-2.0, -2}, Case{0.0, 0}, Case{0.5, 1}})
        EXPECT_EQ(RoundAwayFromZero(c.value), c.expected) << c.value;
}

using ViewLayoutTest = DisplayTest;

TEST_F(ViewLayoutTest, StretchGivesWholePixelsPerCellAndCentresTheView) {
    ctx.viewOptions.Stretch = true;
    LayOutArea(GameMode::Playing, 10, 8, 700, 500);
    // z = ⌊36 · min(700 / 360, 500 / 288)⌋ / 36 = 62 / 36.
    EXPECT_EQ(view.ViewBoardWidth, 360);
    EXPECT_EQ(view.ViewBoardHeight, 288);
    // 10 × 8 cells is 360 × 288 board pixels. min(700 / 360, 500 / 288) ≈ 1.736, and 36 × 1.736 =
    // 62.5 floors to 62. So 360·62/36 = 620 and 288·62/36 = 496.
    EXPECT_EQ(view.ViewWidth, 620);
    EXPECT_EQ(view.ViewHeight, 496);
    // The view is centred in the 700 × 500 area: (700 − 620) / 2 = 40 across and (500 − 496) / 2 =
    // 2 down.
    EXPECT_EQ(view.ViewLeft, 162 + 40);
    EXPECT_EQ(view.ViewTop, 2);
    EXPECT_GE(ctx.display.SlowDrawingWatch, 1);   // stretching arms the watch
}

TEST_F(ViewLayoutTest, LargeBoardShowsAtMost600BoardPixels) {
    LayOutArea(GameMode::Playing, 40, 40, 900, 720);
    EXPECT_EQ(view.ViewBoardWidth, 600);
    EXPECT_EQ(view.ViewWidth, 600);
    // 40 cells is 1440 board pixels, and only 600 show, so scrolling reaches 840.
    EXPECT_EQ(view.ScrollMaxX, 1440 - 600);

    ctx.viewOptions.Stretch = true;
    LayOutArea(GameMode::Playing, 40, 40, 900, 720);
    EXPECT_EQ(view.ViewBoardWidth, 600);   // ⌊43.2⌋ / 36
    // min(900 / 600, 720 / 600) = 1.2 gives 43 window pixels a cell, and 600 · 43 / 36 ≈ 716.67
    // comes out as 717.
    EXPECT_EQ(view.ViewWidth, 717);
    EXPECT_EQ(view.ViewHeight, 717);
}

TEST_F(ViewLayoutTest, StretchNeverGoesBeyondThreeTimes) {
    ctx.viewOptions.Stretch = true;
    LayOutArea(GameMode::Playing, 4, 4, 1000, 1000);
    // Four cells is 144 pixels. 1000 / 144 would allow almost seven times, but the scale stops at
    // three.
    EXPECT_EQ(view.ViewWidth, 3 * 144);
}

TEST_F(ViewLayoutTest, BuffersKeepAMarginOfCellsAroundTheView) {
    LayOutArea(GameMode::Playing, 40, 40, 900, 720);
    EXPECT_EQ(view.BufferColumns, 19);   // 600 / 36 + 2 = 18.67, away from zero
    EXPECT_EQ(view.BufferRows, 19);
    EXPECT_EQ(ctx.groundBuffers[0].Width(), 19 * 36);

    LayOutArea(GameMode::Playing, 10, 8, 900, 720);
    EXPECT_EQ(view.BufferColumns, 10);   // never more than the board
    EXPECT_EQ(view.BufferRows, 8);
}

TEST_F(ViewLayoutTest, PanelPositions) {
    // The panel is 138 wide at x 12, so the area starts at 162. The view centres in it at 162 +
    // (800 − 162 − 360) / 2 = 301.
    LayOut(GameMode::Playing, 10, 10, 800, 600);
    EXPECT_EQ(view.InfoPanelLeft, 12);
    EXPECT_EQ(view.InfoPanelWidth, 138);
    EXPECT_EQ(view.ViewLeft, 162 + (800 - 162 - 360) / 2);

    ctx.viewOptions.InfoBarPosition = 1;
    LayOut(GameMode::Playing, 10, 10, 800, 600);
    // Position 1 moves the panel to the right edge, and the area starts at 0.
    EXPECT_EQ(view.InfoPanelLeft, 800 - 138 - 12);
    EXPECT_EQ(view.ViewLeft, (800 - 162 - 360) / 2);

    ctx.viewOptions.InfoBarPosition = 2;
    LayOut(GameMode::Playing, 10, 10, 800, 600);
    // Position 2 lays the panel across the top, 12 in from each side. The view is then centred in
    // the height left after 40 above and 40 below.
    EXPECT_EQ(view.InfoPanelWidth, 800 - 24);
    EXPECT_EQ(view.ViewTop, 40 + (600 - 80 - 360) / 2);
}

TEST_F(ViewLayoutTest, FramesAreDrawnOutsideTheStartUpScreen) {
    constexpr Pixel kFrame = Rgb(153, 102, 0);
    LayOut(GameMode::Playing, 10, 10, 800, 600);
    // The frame lies one pixel outside the view on each side.
    EXPECT_EQ(ctx.window.GetPixel(view.ViewLeft - 1, view.ViewTop - 1), kFrame);
    EXPECT_EQ(ctx.window.GetPixel(view.ViewLeft + view.ViewWidth, view.ViewTop + view.ViewHeight), kFrame);
    EXPECT_EQ(ctx.window.GetPixel(161, 300), kFrame);   // the area's left edge, beside the panel

    LayOut(GameMode::Idle, 10, 10, 800, 600);
    // On the start-up screen no frame is drawn around the view.
    EXPECT_NE(ctx.window.GetPixel(view.ViewLeft - 1, view.ViewTop - 1), kFrame);
}

TEST_F(ViewLayoutTest, FinalScreenTakesTheAreaInCells) {
    LayOut(GameMode::SetComplete, 10, 10, 800, 600);
    // The final screen fills the area in whole cells: (800 − 162) / 36 = 17 across and 600 / 36 =
    // 16 down.
    EXPECT_EQ(ctx.display.FinalScreenWidth, (800 - 162) / 36);
    EXPECT_EQ(ctx.display.FinalScreenHeight, 600 / 36);
    EXPECT_EQ(ctx.Level.Width, 10);   // the layout only measures; the rules size the board
    EXPECT_EQ(view.BufferColumns, ctx.Level.Width);
    // The final screen's buffer is the size of the view itself, not a band of cells.
    EXPECT_EQ(ctx.groundBuffers[0].Width(), view.ViewWidth);
}

// The editor with a 900-pixel client: the panel is 276 wide, leaving an area 600 wide.
class EditorLayoutTest : public DisplayTest {
protected:
    // With the defaults, 900 − 276 − 24 leaves the 600 × 700 area the editor tests assume.
    void Edit(int width, int height, int zoom, int clientWidth = 900, int clientHeight = 700) {
        ctx.viewOptions.EditorZoom = zoom;
        LayOut(GameMode::Editing, width, height, clientWidth, clientHeight);
    }
    const ScrollBarPlace& h = ctx.display.hscLevel;
    const ScrollBarPlace& v = ctx.display.vscLevel;
};

TEST_F(EditorLayoutTest, PanelHoldsTheLevelListAndThePalette) {
    Edit(10, 10, 1);
    // The palette begins below the level list: 8 margin, 21 list, 8 gap, so 37.
    EXPECT_EQ(view.PaletteTop, 8 + 21 + 8);
    EXPECT_EQ(view.InfoPanelWidth, 276);
    EXPECT_EQ(view.PaletteColumns, 7);
    EXPECT_TRUE(ctx.display.cmbLevels.Visible);
    EXPECT_EQ(ctx.display.cmbLevels.Width, 276);
}

TEST_F(EditorLayoutTest, ZoomedOutShowsUpTo1200BoardPixelsAtHalfSize) {
    // Zoom -2 halves the picture. 30 cells is 1080 board pixels, which fits in 1200, so the view
    // is 540 wide and needs no bars.
    Edit(30, 30, -2);   // 1080 board pixels fit
    EXPECT_EQ(view.ViewBoardWidth, 1080);
    EXPECT_EQ(view.ViewWidth, 540);
    EXPECT_FALSE(h.Place.Visible);
    EXPECT_FALSE(v.Place.Visible);

    // 1440 exceeds the 1200 limit, so only 1200 board pixels show, at 600 window pixels, and only
    // the horizontal bar appears.
    Edit(40, 10, -2);   // 1440 do not
    EXPECT_EQ(view.ViewBoardWidth, 1200);
    EXPECT_EQ(view.ViewWidth, 600);
    EXPECT_TRUE(h.Place.Visible);
    EXPECT_FALSE(v.Place.Visible);
}

TEST_F(EditorLayoutTest, ZoomedInBoardThatDoesNotFitGetsScrollBarsToReachAllOfIt) {
    Edit(20, 10, 2);   // 720 × 360 board pixels at twice their size in a 600 × 700 area
    EXPECT_TRUE(h.Place.Visible);
    EXPECT_TRUE(v.Place.Visible);
    EXPECT_LE(view.ViewWidth, 600 - 17);
    EXPECT_LE(view.ViewHeight, 700 - 17);
    EXPECT_EQ(view.ViewWidth, 583);
    // Both bars take 17, leaving 583 window pixels. At zoom 2 that is 291.5 board pixels, given as
    // 292, so ScrollMaxX is 720 − 292 = 428.
    EXPECT_EQ(view.ViewBoardWidth, 292);   // 583 / 2, halves to even
    // The last board pixel can be scrolled into the view, across and down.
    EXPECT_EQ(view.ScrollMaxX + view.ViewBoardWidth, 720);
    EXPECT_EQ(view.ScrollMaxY + view.ViewBoardHeight, 360);
    EXPECT_EQ(h.Max, view.ScrollMaxX);
    EXPECT_EQ(v.Max, view.ScrollMaxY);

    // Six cells is 216 board pixels, or 432 at zoom 2. That fits both ways, so there are no bars
    // and no scrolling.
    Edit(6, 6, 2);   // 432 × 432 window pixels fit: no bars
    EXPECT_FALSE(h.Place.Visible);
    EXPECT_FALSE(v.Place.Visible);
    EXPECT_EQ(view.ViewWidth, 432);
    EXPECT_EQ(view.ScrollMaxX, 0);
}

TEST_F(EditorLayoutTest, HorizontalBarBringsInTheVerticalOneOnTheSecondPass) {
    // 720 exceeds 600, so the horizontal bar comes first. It leaves 683 of the 700 rows, fewer
    // than 684, so the vertical bar follows, and the corner between the bars is shown.
    Edit(20, 19, 1);   // 720 wide in 600; 684 high fits 700 until the bar takes 17
    EXPECT_TRUE(h.Place.Visible);
    EXPECT_TRUE(v.Place.Visible);
    EXPECT_EQ(view.ViewBoardHeight, 683);
    EXPECT_EQ(view.ViewBoardWidth, 583);
    EXPECT_TRUE(ctx.display.ScrollCornerShown);
}

TEST_F(EditorLayoutTest, VerticalBarBringsInTheHorizontalOneOnlyOnTheSecondPass) {
    // Client 920 gives a 620-wide area. 40 rows need the vertical bar, which leaves 603 columns,
    // fewer than the 612 needed, so the horizontal bar follows.
    Edit(17, 40, 1, 920);   // 612 wide fits 620 until the vertical bar takes 17
    EXPECT_TRUE(v.Place.Visible);
    EXPECT_TRUE(h.Place.Visible);
    EXPECT_EQ(view.ViewBoardWidth, 603);
    EXPECT_EQ(view.ViewBoardHeight, 683);
}

TEST_F(EditorLayoutTest, ScrollBarsSitBesideTheView) {
    Edit(40, 40, 1);
    EXPECT_EQ(h.Place.Left, view.ViewLeft);
    EXPECT_EQ(h.Place.Top, view.ViewTop + view.ViewHeight);
    EXPECT_EQ(h.Place.Width, view.ViewWidth);
    EXPECT_EQ(h.Max, view.ScrollMaxX);
    // A page step is one cell less than the view, so one cell stays in sight after paging.
    EXPECT_EQ(h.LargeChange, view.ViewBoardWidth - 36);
    EXPECT_EQ(h.SmallChange, 36);
    EXPECT_EQ(v.Place.Left, view.ViewLeft + view.ViewWidth);
    EXPECT_EQ(v.Place.Height, view.ViewHeight);

    // The true argument selects the horizontal bar, whose value becomes ScrollX.
    ScrollBarChanged(ctx, true, 100);
    EXPECT_EQ(view.ScrollX, 100);
    // ScrollView holds 5000 to ScrollMaxX and copies both positions back into the bars.
    ScrollView(ctx, 5000, 72, false);
    EXPECT_EQ(h.Value, view.ScrollMaxX);   // the bars follow the view
    EXPECT_EQ(v.Value, 72);
}

TEST_F(ViewLayoutTest, ChangeZoomRefusesTheSameValue) {
    // The zoom is already 1 here, so asking for 1 changes nothing and returns false.
    EXPECT_FALSE(ChangeZoom(ctx, 1));
    EXPECT_TRUE(ChangeZoom(ctx, -2));
    EXPECT_EQ(ctx.viewOptions.EditorZoom, -2);
}

TEST_F(ViewLayoutTest, ViewMenuStoresTheOptions) {
    LayOut(GameMode::Playing, 10, 10, 800, 600);
    // Each menu choice writes its option at once: "True", "False", or the position number. The
    // position change also lays the window out again.
    ToggleStretch(ctx);
    EXPECT_TRUE(ctx.viewOptions.Stretch);
    EXPECT_EQ(tc.storage.Read("Options", "Stretch"), "True");
    ChooseAnimation(ctx, 0);
    EXPECT_EQ(tc.storage.Read("Options", "Complex Animation"), "False");
    ChooseInfoBarPosition(ctx, 2);
    EXPECT_EQ(tc.storage.Read("Options", "InfoBar Position"), "2");
    EXPECT_EQ(view.InfoPanelWidth, 800 - 24);
}

class StartupLayoutTest : public DisplayTest {};

TEST_F(StartupLayoutTest, ButtonsAreCentredAlongTheBottom) {
    LayOut(GameMode::Idle, 11, 11, 900, 600);
    const auto& buttons = ctx.display.cmdSplash;
    // Three 160-wide buttons with two 12-pixel gaps take 504 pixels, so the first starts at (900 −
    // 504) / 2 = 198. Each next button starts 172 further on.
    EXPECT_EQ(buttons[0].Left, (900 - 3 * 160 - 24) / 2);
    EXPECT_EQ(buttons[1].Left, buttons[0].Left + 172);
    EXPECT_EQ(buttons[2].Left, buttons[1].Left + 172);
    for (const ControlPlace& button : buttons) {
        // The buttons sit 64 high and 8 above the bottom, at 600 − 72 = 528.
        EXPECT_EQ(button.Top, 600 - 64 - 8);
        EXPECT_TRUE(button.Visible);
    }
    // The 11-cell view (396 pixels) is centred between the top margin and the buttons.
    EXPECT_EQ(view.ViewTop, 8 + (600 - 64 - 24 - 396) / 2);
}

TEST_F(StartupLayoutTest, PanelFollowsTheViewButNeverPassesTheFirstButton) {
    LayOut(GameMode::Idle, 11, 11, 1400, 700);   // places the buttons
    // The panel's place depends on where the previous layout put the buttons, so it takes two
    // layouts to settle.
    LayOut(GameMode::Idle, 11, 11, 1400, 700);   // the panel reads their places
    // The 240-wide panel ends 12 pixels left of the view.
    EXPECT_EQ(view.InfoPanelLeft + 240, view.ViewLeft - 12);

    LayOut(GameMode::Idle, 4, 4, 1400, 700);   // a small view stands far right of the panel's place
    LayOut(GameMode::Idle, 4, 4, 1400, 700);
    // Following the small view would push the panel right of the first button, so it stops at that
    // button's left edge.
    EXPECT_EQ(view.InfoPanelLeft, ctx.display.cmdSplash[0].Left);
    EXPECT_LT(view.InfoPanelLeft, view.ViewLeft - 252);
}

TEST_F(StartupLayoutTest, ThePanelStaysBesideTheViewWhenTheWindowIsEnlarged) {
    LayOut(GameMode::Idle, 11, 11, 800, 600);
    const int gap = view.ViewLeft - view.InfoPanelLeft;
    for (const auto& [width, height] : {std::pair{1400, 900}, std::pair{1100, 700}, std::pair{1600, 1000}}) {
        // After a resize, one layout keeps the panel 12 pixels left of the view. It also keeps the
        // panel no further right than the first button.
        LayOut(GameMode::Idle, 11, 11, width, height);   // one layout, as a resize gives
        EXPECT_EQ(view.InfoPanelLeft + 240, view.ViewLeft - 12) << width;
        EXPECT_LE(view.InfoPanelLeft, ctx.display.cmdSplash[0].Left) << width;
        // The panel's top is the smaller of the view's top and half of (button top − 320), and
        // never less than 8.
        EXPECT_EQ(ctx.display.SplashPanelTop, std::max(8, std::min(view.ViewTop, (ctx.display.cmdSplash[0].Top - 320) / 2)))
            << width;
    }
    LayOut(GameMode::Idle, 11, 11, 800, 600);
    // Returning to 800 × 600 gives the first gap back, so no place from the larger windows
    // remains.
    EXPECT_EQ(view.ViewLeft - view.InfoPanelLeft, gap);
}

TEST_F(StartupLayoutTest, OtherModesHideTheButtons) {
    LayOut(GameMode::Idle, 11, 11, 900, 600);
    LayOut(GameMode::Playing, 11, 11, 900, 600);
    for (const ControlPlace& button : ctx.display.cmdSplash) EXPECT_FALSE(button.Visible);
}

TEST_F(ViewLayoutTest, StatusAreaByMode) {
    struct Case { GameMode mode; int position; TextRect expected; };
    const int H = 600;
    // Playing with the panel at left puts the status in the panel column, 64 high, ending 56 above
    // the bottom. Game over with the panel on top gives a 34-high strip right of x 162. The editor
    // gives a 48-high strip across its 276-wide panel.
    for (const Case& c : {Case{GameMode::Playing, 0, {12, H - 120, 12 + 138 - 12, H - 56}},
                          Case{GameMode::GameOver, 2, {12 + 150, H - 34, 12 + 776 - 150, H}},
                          Case{GameMode::Editing, 0, {12, H - 48, 12 + 276 - 12, H}}}) {
        ctx.viewOptions.InfoBarPosition = c.position;
        LayOut(c.mode, 10, 10, 800, H);
        const TextRect& r = ctx.display.StatusRect;
        EXPECT_EQ(r.left, c.expected.left) << static_cast<int>(c.mode);
        EXPECT_EQ(r.top, c.expected.top) << static_cast<int>(c.mode);
        EXPECT_EQ(r.right, c.expected.right) << static_cast<int>(c.mode);
        EXPECT_EQ(r.bottom, c.expected.bottom) << static_cast<int>(c.mode);
    }
    ctx.viewOptions.InfoBarPosition = 0;
    LayOut(GameMode::Idle, 10, 10, 800, H);
    // On the start-up screen, status text fills the space between the splash panel and the
    // buttons.
    EXPECT_EQ(ctx.display.StatusRect.top, ctx.display.SplashPanelTop + 80);
    EXPECT_EQ(ctx.display.StatusRect.bottom, ctx.display.cmdSplash[0].Top - 12);
}

class PointerCellTest : public DisplayTest {
protected:
    void PointAt(int x, int y) {
        ctx.input.PointerX = x;
        ctx.input.PointerY = y;
    }
};

TEST_F(PointerCellTest, EditorLeavesRoomForTheBrush) {
    LayOut(GameMode::Editing, 10, 10, 900, 700);
    PointAt(view.ViewLeft + view.ViewWidth - 1, view.ViewTop);
    int x = -1, y = -1;
    ASSERT_TRUE(MouseOverGame(ctx, x, y, 2, 2));
    // In the editor, a pointer on the last column gives column 8, so a 2 × 2 brush still fits
    // inside the 10 columns. Play mode gives the real column, 9.
    EXPECT_EQ(x, 8);
    ctx.Mode = GameMode::Playing;
    ASSERT_TRUE(MouseOverGame(ctx, x, y, 2, 2));
    EXPECT_EQ(x, 9);
    EXPECT_EQ(y, 0);
}

TEST_F(PointerCellTest, OnlyOverTheViewWhilePlayingOrEditing) {
    ctx.viewOptions.Stretch = true;
    LayOutArea(GameMode::Playing, 10, 8, 700, 500);
    int x = -1, y = -1;
    // A cell is 62 window pixels, so x 62 falls in cell 1 and y 61 is still in cell 0.
    PointAt(view.ViewLeft + 62, view.ViewTop + 61);   // 62 / 36 pixels per board pixel
    ASSERT_TRUE(MouseOverGame(ctx, x, y));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0);
    // One pixel past the view's right edge is outside the game.
    PointAt(view.ViewLeft + view.ViewWidth, view.ViewTop);
    EXPECT_FALSE(MouseOverGame(ctx, x, y));
    PointAt(view.ViewLeft, view.ViewTop);
    ctx.Mode = GameMode::Paused;
    // Paused is neither playing nor editing, so even a point inside the view is not over the game.
    EXPECT_FALSE(MouseOverGame(ctx, x, y));
}

}  // namespace
