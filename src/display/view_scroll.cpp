#include "display/view_scroll.h"

#include <algorithm>
#include <cstdlib>

#include "display/draw_tile.h"
#include "display/ground.h"
#include "display/redraw.h"
#include "game/board.h"
#include "shell/context.h"

namespace {

// The night texture and the ape of the final screen.
constexpr int kNightX = 414, kNightY = 181, kNightSize = 18;
constexpr int kHappyApeCode = 60;

bool SecondBufferInUse(const Context& ctx) {
    return ctx.viewOptions.ComplexAnimation && ctx.Mode != GameMode::Editing;
}

// Moves the block of cells that stays visible by (du, dv) cells within each buffer in use,
// and returns where it now stands.
BufferCells ShiftBuffers(Context& ctx, int du, int dv) {
    const ViewGeometry& v = ctx.view;
    const int columns = v.BufferColumns - std::abs(du), rows = v.BufferRows - std::abs(dv);
    const BufferCells kept{std::max(-du, 0), std::max(-dv, 0), columns, rows};
    const int buffers = SecondBufferInUse(ctx) ? 2 : 1;
    for (int b = 0; b < buffers; ++b) {
        Surface& buffer = ctx.groundBuffers[static_cast<std::size_t>(b)];
        BitBlt(buffer, kCellPixels * kept.column, kCellPixels * kept.row, kCellPixels * columns, kCellPixels * rows,
               buffer, kCellPixels * std::max(du, 0), kCellPixels * std::max(dv, 0), RasterOp::SrcCopy);
    }
    return kept;
}

}  // namespace

void ScrollView(Context& ctx, int x, int y, bool force) {
    ViewGeometry& v = ctx.view;
    x = std::clamp(x, 0, v.ScrollMaxX);
    y = std::clamp(y, 0, v.ScrollMaxY);
    if (!force && x == v.ScrollX && y == v.ScrollY) return;
    v.ScrollX = x;
    v.ScrollY = y;
    if (ctx.Mode == GameMode::Editing) {
        if (ctx.display.hscLevel.Place.Visible) ctx.display.hscLevel.Value = x;
        if (ctx.display.vscLevel.Place.Visible) ctx.display.vscLevel.Value = y;
    }

    // The origin keeps half a cell to a cell and a half of margin around the view.
    const int column = std::clamp(static_cast<int>(x / double(kCellPixels) - 0.5), 0,
                                  std::max(ctx.Level.Width - v.BufferColumns, 0));
    const int row = std::clamp(static_cast<int>(y / double(kCellPixels) - 0.5), 0,
                               std::max(ctx.Level.Height - v.BufferRows, 0));
    const int du = column - v.BufferColumn, dv = row - v.BufferRow;
    v.BufferColumn = column;
    v.BufferRow = row;
    if (force || std::abs(du) >= v.BufferColumns || std::abs(dv) >= v.BufferRows) {
        RebuildGroundBuffers(ctx);
    } else if (du != 0 || dv != 0) {
        RebuildGroundBuffers(ctx, ShiftBuffers(ctx, du, dv));
    }

    RedrawView(ctx);
    ctx.host->UpdatePointer();
}

void KeepPlayerInView(Context& ctx, bool force) {
    const ViewGeometry& v = ctx.view;
    const GameState& game = ctx.Game;
    if (game.PlayerX < 0 || game.PlayerY < 0) {
        ScrollView(ctx, 0, 0, force);
        return;
    }
    ScrollView(ctx, kCellPixels * game.PlayerX - (v.ViewBoardWidth - kCellPixels) / 2,
               kCellPixels * game.PlayerY - (v.ViewBoardHeight - 2 * kCellPixels) / 2, force);
}

void RebuildGroundBuffers(Context& ctx, BufferCells excluded) {
    const ViewGeometry& v = ctx.view;
    if (ctx.Mode == GameMode::SetComplete) {
        Surface& sky = ctx.groundBuffers[0];
        TileFill(sky, 0, 0, v.ViewBoardWidth, v.ViewBoardHeight, ctx.sheets.colour, kNightX, kNightY, kNightSize,
                 kNightSize);
        DrawTile(ctx, sky, kHappyApeCode, ObjectLayer, (v.ViewBoardWidth - 2 * kCellPixels) / 2,
                 v.ViewBoardHeight - 46, TileDrawMode::Plain);
        return;
    }
    const bool both = SecondBufferInUse(ctx);
    for (int r = 0; r < v.BufferRows; ++r) {
        for (int c = 0; c < v.BufferColumns; ++c) {
            if (excluded.Contains(c, r)) continue;
            const int t = ctx.board.At(TerrainLayer, v.BufferColumn + c, v.BufferRow + r);
            DrawGround(ctx, ctx.groundBuffers[0], kCellPixels * c, kCellPixels * r, t / 16, t % 16, 0);
            if (both) DrawGround(ctx, ctx.groundBuffers[1], kCellPixels * c, kCellPixels * r, t / 16, t % 16, 1);
        }
    }
}
