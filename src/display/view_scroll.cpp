/*
 * Keeps the shown part of the board and the ground buffers in step. ScrollView clamps the scroll
 * to the board and places the buffers' origin around it. It then either redraws the whole ground,
 * or shifts the buffers onto themselves and draws only the cells the shift uncovered, and redraws
 * the view. KeepPlayerInView works out the scroll for the player and passes it on. The second
 * buffer is drawn only with ComplexAnimation outside the editor, and every step in the file
 * follows that same test.
 */
#include "display/view_scroll.h"

#include <algorithm>
#include <cstdlib>

#include "display/draw_tile.h"
#include "display/ground.h"
#include "display/redraw.h"
#include "game/board.h"
#include "display/screen.h"
#include "game/game_world.h"

namespace {

// The night texture and the ape of the final screen.
constexpr int kNightX = 414, kNightY = 181, kNightSize = 18;
constexpr int kHappyApeCode = 60;

// The editor draws into the first buffer only.
bool SecondBufferInUse(const Screen& screen) {
    const GameWorld& world = screen.World();
    return screen.viewOptions.ComplexAnimation && world.Mode != GameMode::Editing;
}

// Moves the block of cells that stays visible by (du, dv) cells within each buffer in use,
// and returns where it now stands.
BufferCells ShiftBuffers(Screen& screen, int du, int dv) {
    const ViewGeometry& v = screen.view;
    // Example: du = 2 keeps BufferColumns − 2 columns and copies them from column 2 to column 0.
    // du = −2 copies from column 0 to column 2.
    const int columns = v.BufferColumns - std::abs(du), rows = v.BufferRows - std::abs(dv);
    const BufferCells kept{std::max(-du, 0), std::max(-dv, 0), columns, rows};
    const int buffers = SecondBufferInUse(screen) ? 2 : 1;
    for (int b = 0; b < buffers; ++b) {
        Surface& buffer = screen.groundBuffers[static_cast<std::size_t>(b)];
        BitBlt(buffer, kCellPixels * kept.column, kCellPixels * kept.row, kCellPixels * columns, kCellPixels * rows,
               buffer, kCellPixels * std::max(du, 0), kCellPixels * std::max(dv, 0), RasterOp::SrcCopy);
    }
    return kept;
}

}  // namespace

void ScrollView(Screen& screen, int x, int y, bool force) {
    const GameWorld& world = screen.World();
    ViewGeometry& v = screen.view;
    x = std::clamp(x, 0, v.ScrollMaxX);
    y = std::clamp(y, 0, v.ScrollMaxY);
    // Without force, an unchanged scroll costs nothing.
    if (!force && x == v.ScrollX && y == v.ScrollY) return;
    v.ScrollX = x;
    v.ScrollY = y;
    // Keeps the editor's bars showing the new position.
    if (world.Mode == GameMode::Editing) {
        if (screen.display.hscLevel.Place.Visible) screen.display.hscLevel.Value = x;
        if (screen.display.vscLevel.Place.Visible) screen.display.vscLevel.Value = y;
    }

    // The origin keeps half a cell to a cell and a half of margin around the view.
    const int column = std::clamp(static_cast<int>(x / double(kCellPixels) - 0.5), 0,
                                  std::max(world.Level.Width - v.BufferColumns, 0));
    const int row = std::clamp(static_cast<int>(y / double(kCellPixels) - 0.5), 0,
                               std::max(world.Level.Height - v.BufferRows, 0));
    // The buffers' origin moves by whole cells. du and dv are measured before the new origin is
    // stored.
    const int du = column - v.BufferColumn, dv = row - v.BufferRow;
    v.BufferColumn = column;
    v.BufferRow = row;
    // A forced rebuild, or a jump at least as large as a buffer, leaves nothing reusable, so every
    // cell is redrawn.
    if (force || std::abs(du) >= v.BufferColumns || std::abs(dv) >= v.BufferRows) {
        RebuildGroundBuffers(screen);
    } else if (du != 0 || dv != 0) {
        // Otherwise the kept block is shifted and excluded, so only the newly uncovered cells are
        // drawn.
        RebuildGroundBuffers(screen, ShiftBuffers(screen, du, dv));
    }

    RedrawView(screen);
}

void KeepPlayerInView(Screen& screen, bool force) {
    const GameWorld& world = screen.World();
    const ViewGeometry& v = screen.view;
    const GameState& game = world.Game;
    // A negative position means there is no player to follow, so the view goes to the board's
    // top-left.
    if (game.PlayerX < 0 || game.PlayerY < 0) {
        ScrollView(screen, 0, 0, force);
        return;
    }
    // Puts the player's cell, and the cell below it, at the middle of the view. ScrollView then
    // holds the result to the board.
    ScrollView(screen, kCellPixels * game.PlayerX - (v.ViewBoardWidth - kCellPixels) / 2,
               kCellPixels * game.PlayerY - (v.ViewBoardHeight - 2 * kCellPixels) / 2, force);
}

void RebuildGroundBuffers(Screen& screen, BufferCells excluded) {
    const GameWorld& world = screen.World();
    const ViewGeometry& v = screen.view;
    // The final screen ignores the buffer geometry: the night texture covers the view and the ape
    // is drawn near its bottom.
    if (world.Mode == GameMode::SetComplete) {
        Surface& sky = screen.groundBuffers[0];
        TileFill(sky, 0, 0, v.ViewBoardWidth, v.ViewBoardHeight, screen.sheets.colour, kNightX, kNightY, kNightSize,
                 kNightSize);
        DrawTile(screen, sky, kHappyApeCode, ObjectLayer, (v.ViewBoardWidth - 2 * kCellPixels) / 2,
                 v.ViewBoardHeight - 46, TileDrawMode::Plain);
        return;
    }
    const bool both = SecondBufferInUse(screen);
    for (int r = 0; r < v.BufferRows; ++r) {
        for (int c = 0; c < v.BufferColumns; ++c) {
            if (excluded.Contains(c, r)) continue;
            const int t = world.board.At(TerrainLayer, v.BufferColumn + c, v.BufferRow + r);
            // The terrain code is passed as its quotient and remainder by 16. The last argument is
            // the buffer's index.
            DrawGround(screen, screen.groundBuffers[0], kCellPixels * c, kCellPixels * r, t / 16, t % 16, 0);
            if (both) DrawGround(screen, screen.groundBuffers[1], kCellPixels * c, kCellPixels * r, t / 16, t % 16, 1);
        }
    }
}
