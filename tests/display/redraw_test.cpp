#include "display/redraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "display/hint_trail.h"
#include "display/overlays.h"
#include "display/view_layout.h"
#include "display/view_scroll.h"
#include "game/cheat_flags.h"
#include "game/game_step.h"
#include "levels/level_record.h"
#include "levels/map_editor.h"
#include "shell/editor_mouse.h"
#include "shell/world_driver.h"
#include "synthetic_sheets.h"
#include "test_context.h"

namespace {

// The view as drawing everything anew onto the window draws it, written with the surface's
// plain copies: the ground buffer copied (scaled when the view is), each tile's mask and
// colours copied over it in turn, then the mode's message.
void DrawWholeViewByHand(Context& ctx) {
    const ViewGeometry& v = ctx.view;
    const bool final = ctx.Mode == GameMode::SetComplete;
    const bool lakeFrames = ctx.viewOptions.ComplexAnimation && ctx.Mode != GameMode::Editing && !final;
    const Surface& buffer = ctx.groundBuffers[lakeFrames ? static_cast<std::size_t>((ctx.Game.Tick / 2) % 2) : 0];
    const int sx = final ? 0 : v.ScrollX - 36 * v.BufferColumn;
    const int sy = final ? 0 : v.ScrollY - 36 * v.BufferRow;
    if (v.ViewWidth != v.ViewBoardWidth || v.ViewHeight != v.ViewBoardHeight) {
        StretchBlt(ctx.window, v.ViewLeft, v.ViewTop, v.ViewWidth, v.ViewHeight, buffer, sx, sy, v.ViewBoardWidth,
                   v.ViewBoardHeight, RasterOp::SrcCopy);
    } else {
        const int w = std::min(v.ViewWidth, 36 * v.BufferColumns), h = std::min(v.ViewHeight, 36 * v.BufferRows);
        BitBlt(ctx.window, v.ViewLeft + (v.ViewWidth - w) / 2, v.ViewTop + (v.ViewHeight - h) / 2, w, h, buffer, sx, sy,
               RasterOp::SrcCopy);
    }
    std::vector<TileCopy> copies;
    PlanViewCopies(ctx, copies);
    for (const TileCopy& c : copies) {
        if (c.opaque) {
            StretchBlt(ctx.window, c.dx, c.dy, c.dw, c.dh, ctx.sheets.colour, c.sx, c.sy, c.sw, c.sh,
                       c.inverted ? RasterOp::NotSrcCopy : RasterOp::SrcCopy);
            continue;
        }
        StretchBlt(ctx.window, c.dx, c.dy, c.dw, c.dh, ctx.sheets.mask, c.sx, c.sy, c.sw, c.sh,
                   c.inverted ? RasterOp::SrcErase : RasterOp::SrcAnd);
        StretchBlt(ctx.window, c.dx, c.dy, c.dw, c.dh, ctx.sheets.colour, c.sx, c.sy, c.sw, c.sh,
                   c.inverted ? RasterOp::NotSrcErase : RasterOp::SrcPaint);
    }
    if (!final && !ctx.Game.InBonusLevel) DrawHintTrail(ctx);
    ShowModeMessage(ctx);
}

int DifferentPixels(const Surface& a, const Surface& b) {
    int count = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) count += a.GetPixel(x, y) != b.GetPixel(x, y);
    return count;
}

// Rows of 40 built from 2 × 2 blocks: apes, rocks, piles, scorpions, bees, tortoises,
// rodents, ghosts in ponds, force arrows, hunters, keys, gates, hearts and clocks.
std::string CrowdedMap() {
    static const char* const kBlocks[] = {"a`", "``", "o.", ".2", "P.", ".p", "R.", "1.", "E`", "..",
                                          "~Q", "~~", "h.", ".r", "L.", ".3", "..", ".o", "a`", "``"};
    std::string map;
    for (int row = 0; row < 40; ++row)
        for (int column = 0; column < 40; column += 2) map += kBlocks[((row / 2 * 3 + column / 2) % 10) * 2 + row % 2];
    map[static_cast<std::size_t>(20 * 40 + 20)] = '@';
    map[static_cast<std::size_t>(21 * 40 + 20)] = '.';
    return map;
}

// Plays and edits a crowded level in every view setting, redrawing after each event from
// what the redraw before it left, and compares the whole window with drawing all anew.
class RedrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ctx.sheets = SievedSheets();   // every pixel tells where it came from; a third see through
        LevelRecord level;
        level.Width = level.Height = 40;
        level.TimeLimit = 0;
        level.Map = CrowdedMap();
        ctx.Set.Levels = {LevelToText(level)};
        ctx.Set.Loaded = true;
        ctx.Set.SetPath = "crowded.qby";
    }

    void Configure(bool stretch, bool complex, int clientWidth, int clientHeight) {
        ctx.viewOptions.Stretch = stretch;
        ctx.viewOptions.ComplexAnimation = complex;
        ctx.display.SlowDrawingWatch = -1;
        ctx.display.ScaleWidth = clientWidth;
        ctx.display.ScaleHeight = clientHeight;
    }

    void Play(int steps) {
        ctx.Game.CheatFlags = cheat::Invincibility;   // the player survives the crowd
        for (int i = 0; i < steps; ++i) {
            if (ctx.Mode == GameMode::Playing) {
                const int move = static_cast<int>(random() % 8);   // stand, walk, grab, drop, and pause
                Drive(ctx, GameStep, move == 7 ? static_cast<int>(action::Pause) : move);
            } else if (ctx.Mode == GameMode::Paused) {
                Drive(ctx, TogglePause);
            } else if (!Drive(ctx, Proceed)) {
                return;
            }
            RedrawAndCompare("step " + std::to_string(i));
            if (HasFailure()) return;
        }
    }

    // Clicks and drags at random over the editor's palette and board, with both buttons.
    void Edit(int events) {
        for (int i = 0; i < events; ++i) {
            const int x = static_cast<int>(random() % static_cast<unsigned>(ctx.display.ScaleWidth));
            const int y = static_cast<int>(random() % static_cast<unsigned>(ctx.display.ScaleHeight));
            const int button = random() % 3 == 0 ? kEditRightButton : kEditLeftButton;
            EditorMouseEvent(ctx, EditorMouseKind::Down, button, random() % 4 == 0, x, y);
            EditorMouseEvent(ctx, EditorMouseKind::Up, button, false, x, y);
            RedrawAndCompare("edit " + std::to_string(i));
            if (random() % 5 == 0) {
                const ViewGeometry& v = ctx.view;
                ScrollView(ctx, v.ScrollX + static_cast<int>(random() % 200) - 100,
                           v.ScrollY + static_cast<int>(random() % 200) - 100, false);
                RedrawAndCompare("scroll " + std::to_string(i));
            }
            if (HasFailure()) return;
        }
    }

    // Redraws the view as things stand, from what the last redraw left behind, and checks
    // the whole window against drawing everything anew onto the window as it was.
    void RedrawAndCompare(const std::string& when) {
        const Surface before = ctx.window;
        RedrawView(ctx);
        const Surface drawn = ctx.window;
        ctx.window = before;
        DrawWholeViewByHand(ctx);
        EXPECT_TRUE(ctx.window == drawn) << when << ": " << DifferentPixels(ctx.window, drawn)
                                         << " pixels differ, mode " << static_cast<int>(ctx.Mode) << ", tick "
                                         << ctx.Game.Tick << ", scroll " << ctx.view.ScrollX << "," << ctx.view.ScrollY;
        // The window goes back to the pixels the redraw left, as if never touched since, so the
        // next redraw may copy only what changed onto it.
        ctx.window = drawn;
        ctx.viewCache.windowAfter = ctx.window.Stamp();
        ++compared;
    }

    TestContext tc;
    Context& ctx = tc.ctx;
    std::mt19937 random{2026};
    int compared = 0;
};

struct ViewSetting {
    bool stretch, complex;
    int clientWidth, clientHeight;
};
// Unscaled, stretched by whole and by odd factors, simple animation, a board wider than the view.
constexpr ViewSetting kSettings[] = {{false, true, 762, 600}, {true, true, 1920, 1080}, {true, true, 1000, 700},
                                     {true, false, 800, 777},  {false, false, 540, 420}};

TEST_F(RedrawTest, EveryStepOfPlayDrawsWhatDrawingAllAnewDraws) {
    for (const ViewSetting& s : kSettings) {
        SCOPED_TRACE(std::to_string(s.clientWidth) + " x " + std::to_string(s.clientHeight) +
                     (s.stretch ? " stretched" : "") + (s.complex ? " complex" : ""));
        Configure(s.stretch, s.complex, s.clientWidth, s.clientHeight);
        ASSERT_TRUE(EnterLevel(ctx, LevelStart::GoToLevel, 1));
        RedrawAndCompare("the level's announcement");
        Play(160);
        if (HasFailure()) return;
    }
    EXPECT_GT(compared, 500);
}

TEST_F(RedrawTest, ResizingAndChangingOptionsDrawWhatDrawingAllAnewDraws) {
    Configure(false, true, 762, 600);
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::GoToLevel, 1));
    Drive(ctx, Proceed);
    for (const ViewSetting& s : kSettings) {
        Configure(s.stretch, s.complex, s.clientWidth, s.clientHeight);
        RelayOut(ctx, true);
        RedrawAndCompare("after the layout for " + std::to_string(s.clientWidth));
        Play(20);
    }
}

TEST_F(RedrawTest, EditingDrawsWhatDrawingAllAnewDraws) {
    for (const ViewSetting& s : {kSettings[0], kSettings[1]}) {
        Configure(s.stretch, s.complex, s.clientWidth, s.clientHeight);
        ASSERT_TRUE(EnterLevel(ctx, LevelStart::Edit, 1));
        RedrawAndCompare("the editor");
        Edit(120);
        if (HasFailure()) return;
    }
}

// The final screen (its falling objects) and a level played after edits in the editor.
TEST_F(RedrawTest, TheFinalScreenAndATestPlayDrawWhatDrawingAllAnewDraws) {
    Configure(true, true, 1000, 700);
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::GoToLevel, 1));
    ctx.Level.Map = std::string(40 * 40, '.');
    ctx.Mode = GameMode::SetComplete;
    RelayOut(ctx, false);
    for (int i = 0; i < 60; ++i) {
        Drive(ctx, GameStep, 0);
        RedrawAndCompare("final screen " + std::to_string(i));
    }
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::Edit, 1));
    Edit(30);
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::Test, 1));
    Play(60);
}

// A change of the sheets or of a ground buffer behind the redraw's back still shows.
TEST_F(RedrawTest, ChangedSheetsAndGroundBuffersShowAtTheNextRedraw) {
    Configure(true, true, 1000, 700);
    ASSERT_TRUE(EnterLevel(ctx, LevelStart::GoToLevel, 1));
    Drive(ctx, Proceed);
    RedrawAndCompare("playing");
    for (int y = 0; y < kSheetHeight; y += 2) ctx.sheets.colour.SetPixel(y % kSheetWidth, y, kWhitePixel);
    RedrawAndCompare("colour sheet changed");
    ctx.sheets.mask.Fill(kBlackPixel);
    RedrawAndCompare("mask sheet changed");
    for (Surface& buffer : ctx.groundBuffers) buffer.FillRect(0, 0, 100, 100, Rgb(1, 2, 3));
    RedrawAndCompare("ground changed");
    RedrawAndCompare("nothing changed");
}

// What lies over the view after a redraw (the hint's trail, the mode's message, anything
// drawn on the window by other code) is covered again by the next redraw, unscaled and stretched.
TEST_F(RedrawTest, WhatIsDrawnOverTheViewBetweenRedrawsIsCoveredAgain) {
    for (const ViewSetting& s : {kSettings[0], kSettings[2]}) {
        SCOPED_TRACE(std::to_string(s.clientWidth) + (s.stretch ? " stretched" : ""));
        Configure(s.stretch, s.complex, s.clientWidth, s.clientHeight);
        ASSERT_TRUE(EnterLevel(ctx, LevelStart::GoToLevel, 1));
        Drive(ctx, Proceed);
        RedrawAndCompare("playing");
        RedrawAndCompare("nothing changed");

        ctx.display.HintTrail = {{20, 20}, {21, 20}, {22, 20}, {22, 21}, {22, 22}};
        RedrawAndCompare("the trail shown");
        ctx.display.HintTrail.clear();
        RedrawAndCompare("the trail gone");
        RedrawAndCompare("the trail gone, nothing changed");

        ASSERT_EQ(ctx.Mode, GameMode::Playing);
        Drive(ctx, GameStep, static_cast<int>(action::Pause));
        RedrawAndCompare("the pause's message shown");
        Drive(ctx, TogglePause);
        RedrawAndCompare("the pause's message gone");

        // Other code drawing on the window, over the view and beside it.
        const ViewGeometry& v = ctx.view;
        ctx.window.FillRect(v.ViewLeft + v.ViewWidth / 2 - 30, v.ViewTop + v.ViewHeight / 2 - 30, 60, 60, kWhitePixel);
        RedrawAndCompare("a square drawn over the view");
        ctx.window.SetPixel(v.ViewLeft + 5, v.ViewTop + v.ViewHeight - 5, kWhitePixel);
        RedrawAndCompare("a pixel drawn in the view's corner");
        ctx.window.Fill(Rgb(9, 9, 9));
        RedrawAndCompare("the whole window painted");
        const Surface painted = ctx.window;
        ctx.window = painted;
        ctx.window.FillRect(v.ViewLeft, v.ViewTop, v.ViewWidth, v.ViewHeight, kBlackPixel);
        RedrawAndCompare("the window replaced");
        Play(20);
        if (HasFailure()) return;
    }
}

}  // namespace
