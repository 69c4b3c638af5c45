#include "display/redraw.h"

#include "display/hint_trail.h"

#include <algorithm>
#include <cstdlib>

#include "display/draw_tile.h"
#include "display/hint_trail.h"
#include "display/overlays.h"
#include "display/slow_drawing.h"
#include "game/board.h"
#include "display/screen.h"
#include "game/game_world.h"

namespace {

// The bonus catcher is an ape facing the way it last moved.
constexpr int kCatcherCode = 45;
// Falling objects this far above the board are not drawn yet.
constexpr int kHighestFallingY = -71;

int ShownBuffer(const Screen& screen) {
    const GameWorld& world = screen.World();
    if (world.Mode == GameMode::Editing || world.Mode == GameMode::SetComplete || !screen.viewOptions.ComplexAnimation)
        return 0;
    return (world.Game.Tick / 2) % 2;   // the lake frames alternate every two steps
}

void CopyGround(Screen& screen) {
    const GameWorld& world = screen.World();
    const ViewGeometry& v = screen.view;
    const Surface& buffer = screen.groundBuffers[static_cast<std::size_t>(ShownBuffer(screen))];
    // The final screen's buffer holds the view itself, whatever the scroll position.
    const bool final = world.Mode == GameMode::SetComplete;
    const int sx = final ? 0 : v.ScrollX - kCellPixels * v.BufferColumn;
    const int sy = final ? 0 : v.ScrollY - kCellPixels * v.BufferRow;
    if (ViewIsScaled(screen)) {
        StretchBlt(screen.window, v.ViewLeft, v.ViewTop, v.ViewWidth, v.ViewHeight, buffer, sx, sy, v.ViewBoardWidth,
                   v.ViewBoardHeight, RasterOp::SrcCopy);
        return;
    }
    const int w = std::min(v.ViewWidth, kCellPixels * v.BufferColumns);
    const int h = std::min(v.ViewHeight, kCellPixels * v.BufferRows);
    BitBlt(screen.window, v.ViewLeft + (v.ViewWidth - w) / 2, v.ViewTop + (v.ViewHeight - h) / 2, w, h, buffer, sx, sy,
           RasterOp::SrcCopy);
}

// A flying slot's code: negative codes are floor items, positive ones objects.
void DrawFlying(Screen& screen, const FlyingSlot& slot, int x, int y) {
    const int layer = slot.Code < 0 ? FloorLayer : ObjectLayer;
    DrawTile(screen, screen.window, std::abs(slot.Code), layer, x, y, TileDrawMode::View);
}

void DrawFallingScene(Screen& screen) {
    const GameWorld& world = screen.World();
    const GameState& game = world.Game;
    if (game.InBonusLevel)
        DrawTile(screen, screen.window, kCatcherCode + game.CatcherMove, ObjectLayer, kCellPixels * game.PlayerX,
                 game.PlayerY, TileDrawMode::View);
    for (const FlyingSlot& slot : game.FlyingSlots)
        if (slot.Code != 0 && slot.Y >= kHighestFallingY) DrawFlying(screen, slot, slot.X, slot.Y);
}

void DrawBoardObjects(Screen& screen) {
    const GameWorld& world = screen.World();
    const ViewGeometry& v = screen.view;
    const GameState& game = world.Game;
    const int firstColumn = std::max(v.BufferColumn - 1, 0), firstRow = std::max(v.BufferRow - 1, 0);
    const int lastColumn = std::min<int>(v.BufferColumn + v.BufferColumns - 1, world.Level.Width - 1);
    const int lastRow = std::min<int>(v.BufferRow + v.BufferRows - 1, world.Level.Height - 1);
    for (int layer = FloorLayer; layer <= ObjectLayer; ++layer) {
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                if (layer == ObjectLayer && column == game.AttackerX && row == game.AttackerY) continue;
                const int code = world.board.At(layer, column, row);
                if (code > 9)
                    DrawTile(screen, screen.window, code, layer, kCellPixels * column, kCellPixels * row, TileDrawMode::View);
            }
        }
    }
    if (game.AttackerX >= 0 && game.AttackerY >= 0)
        DrawTile(screen, screen.window, world.board.At(ObjectLayer, game.AttackerX, game.AttackerY), ObjectLayer,
                 kCellPixels * game.AttackerX, kCellPixels * game.AttackerY, TileDrawMode::Attacker);
    for (const FlyingSlot& slot : game.FlyingSlots)
        if (slot.Code != 0) DrawFlying(screen, slot, kCellPixels * slot.X, kCellPixels * slot.Y);
}

}  // namespace

bool ViewIsScaled(const Screen& screen) {
    const ViewGeometry& v = screen.view;
    return v.ViewWidth != v.ViewBoardWidth || v.ViewHeight != v.ViewBoardHeight;
}

void RedrawView(Screen& screen) {
    const GameWorld& world = screen.World();
    const ViewGeometry& v = screen.view;
    if (v.ViewWidth == 0 || v.ViewHeight == 0) return;
    const double started = screen.display.SlowDrawingWatch >= 1 ? TimeOfDay(screen) : 0.0;

    CopyGround(screen);
    if (world.Mode == GameMode::SetComplete || world.Game.InBonusLevel) {
        DrawFallingScene(screen);
    } else {
        DrawBoardObjects(screen);
        DrawHintTrail(screen);
    }
    ShowModeMessage(screen);

    if (screen.display.SlowDrawingWatch >= 1) WatchRedraw(screen, started);
}
