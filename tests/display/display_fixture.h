#pragma once
// A context with a level of a given size laid out in a client area of a given size, for
// the tests of the view, the information bar and the overlays.

#include <gtest/gtest.h>

#include "display/view_layout.h"
#include "game/board.h"
#include "test_context.h"

class DisplayTest : public ::testing::Test {
protected:
    // A board of width × height cells in a client area of clientWidth × clientHeight pixels.
    void LayOut(GameMode mode, int width, int height, int clientWidth, int clientHeight, bool keepPlayer = false) {
        ctx.Mode = mode;
        ctx.Level.Width = static_cast<std::int16_t>(width);
        ctx.Level.Height = static_cast<std::int16_t>(height);
        ctx.display.ScaleWidth = clientWidth;
        ctx.display.ScaleHeight = clientHeight;
        LayoutView(ctx, keepPlayer);
    }

    // The client size whose available area is areaWidth × areaHeight with the bar on the left.
    void LayOutArea(GameMode mode, int width, int height, int areaWidth, int areaHeight) {
        LayOut(mode, width, height, areaWidth + 138 + 24, areaHeight);
    }

    TestContext tc;
    Context& ctx = tc.ctx;
    const ViewGeometry& view = ctx.view;
};
